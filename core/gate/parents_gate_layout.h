#pragma once

#include <functional>
#include <string>

#include "core/gate/parents_gate.h"
#include "core/layout/scene_kit.h"

namespace layout {

// The scene's parents' gate, hidden, on the loading canvas: a panel that catches every touch, a
// card with the question in words, the box the answer shows in, a keypad of digits with delete
// and OK, and a close button. Whether it is on comes from the setting (or the host's run
// setting).
ParentsGate& AddParentsGate(SceneKit& kit);

// Puts the button's click behind the gate: the click asks the scene's gate, and `action` (bound
// weakly, engine::WeakCall) runs once a grown-up passes it. `what` says what waits, for the
// error line of a scene without a gate ("start a video for coins").
void BehindParentsGate(GameObject& button, std::string what, std::function<void()> action);

}  // namespace layout
