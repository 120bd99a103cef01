#pragma once

#include "platform/objects/game_object.h"
#include "platform/objects/math.h"
#include "platform/particles/particle_effect.h"

namespace layout {

// The stream that a container pours when tilted by `tilt` degrees: particles leaving `spout`
// (in the container's own space) straight down the screen, in the colour of what it holds, each
// falling at least `fall` design pixels, so that the stream reaches what it pours into.
// Stopped until the pour starts it.
engine::ParticleEffect& PourStream(engine::GameObject& container, engine::Vec2 spout, float tilt,
                                   engine::Color colour, float fall);

// Where `spout` lies relative to the container's centre once it is turned by `degrees`: what a
// scene subtracts from the point above the bowl's mouth to place the tilted container.
engine::Vec2 TurnedSpout(engine::Vec2 spout, float degrees);

}  // namespace layout
