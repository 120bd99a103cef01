#include "core/layout/pour_stream.h"

#include <cmath>

#include "platform/engine.h"

namespace layout {

engine::ParticleEffect& PourStream(engine::GameObject& container, engine::Vec2 spout, float tilt,
                                   engine::Color colour, float fall) {
  constexpr engine::FloatRange kSpeed{330, 400};
  engine::GameObject& at = container.engine().CreateObject("Stream", &container);
  at.localPosition = {spout.x, spout.y, 0};
  auto& stream = at.AddComponent<engine::ParticleEffect>();
  stream.playOnAwake = false;
  stream.Stop();
  stream.emissionRate = 70;
  // The slowest speck lives long enough to fall all the way; a faster one sinks a little into
  // what it pours into, as it fades.
  const float reach = fall / kSpeed.min;
  stream.lifetime = {reach, reach + 0.05f};
  stream.startSpeed = kSpeed;
  // Straight down on the screen, whatever the container's tilt.
  stream.direction = 270 - tilt;
  stream.spread = 8;
  stream.startSize = {18, 28};
  stream.startColor = colour;
  stream.endAlpha = 0.3f;
  stream.picture = "dough_speck";
  return stream;
}

// Turns counter-clockwise about the origin: {100, 0} at 90 degrees becomes {0, 100}.
engine::Vec2 TurnedSpout(engine::Vec2 spout, float degrees) {
  const float r = degrees * engine::kDegToRad;
  return {spout.x * std::cos(r) - spout.y * std::sin(r),
          spout.x * std::sin(r) + spout.y * std::cos(r)};
}

}  // namespace layout
