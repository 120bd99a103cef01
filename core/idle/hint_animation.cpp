/*
 * Builds a keyframed clip from the hint's current position and scale, then adds an animator to
 * play it and a component to answer its closing event. The event name in the clip has to match the
 * one the indicator exposes, or the hint would stay up. Place and scale the hint before the call,
 * since the clip stores those values.
 */
#include "core/idle/hint_animation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/idle/indicator.h"
#include "platform/anim/animator.h"

namespace idle {

namespace {
constexpr float kBobSeconds = 0.8f;  // one nudge down and back
constexpr float kBobHeight = 18;     // local units: design pixels for a hint on a canvas
constexpr float kSwell = 1.1f;

std::shared_ptr<engine::AnimationClip> HintClip(engine::GameObject& hint, float seconds) {
  const float start = hint.localPosition.y;
  const float scale = hint.localScale.x;
  std::vector<engine::Keyframe> bob, swell;
  // Rounds to whole nudges, at least one, and stretches them to fill the time: 3 s / 0.8 is 3.75,
  // so 4 nudges of 0.75 s.
  const int nudges = std::max(1, static_cast<int>(std::lround(seconds / kBobSeconds)));
  const float each = seconds / static_cast<float>(nudges);
  for (int i = 0; i < nudges; ++i) {
    const float t = each * static_cast<float>(i);
    bob.push_back({t, start});
    bob.push_back({t + each / 2, start - kBobHeight});
    swell.push_back({t, scale});
    swell.push_back({t + each / 2, scale * kSwell});
  }
  // The loop ends on a half-way key, so these last keys bring the hint back to rest.
  bob.push_back({seconds, start});
  swell.push_back({seconds, scale});
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = seconds;
  clip->Curve("", engine::AnimatedProperty::kPositionY, bob)
      .Curve("", engine::AnimatedProperty::kScaleX, swell)
      .Curve("", engine::AnimatedProperty::kScaleY, swell)
      .Event(seconds, "ON_END");
  return clip;
}
}  // namespace

void AddHintAnimation(engine::GameObject& hint, float seconds, Mode mode) {
  auto& animator = hint.AddComponent<engine::Animator>();
  animator.AddState("Hint", HintClip(hint, seconds));
  animator.defaultState = "Hint";
  if (mode == Mode::kCake) {
    hint.AddComponent<unicorn::IndicatorUnicorn>();
  } else {
    hint.AddComponent<Indicator>();
  }
}

}  // namespace idle
