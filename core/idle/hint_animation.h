#pragma once

#include "core/layout/scene_opening.h"
#include "platform/objects/game_object.h"

namespace idle {

using Mode = layout::Mode;

// Makes a hint (a pointing hand, an arrow) bob and pulse for `seconds` and then hide itself:
// an Animator whose clip ends with the event ON_END, and the Indicator of the mode to answer it.
// Showing the hint again plays it again.
void AddHintAnimation(engine::GameObject& hint, float seconds, Mode mode);

}  // namespace idle
