#pragma once

#include "core/gate/parents_gate.h"
#include "core/layout/scene_kit.h"

namespace layout {

// The scene's parents' gate, hidden, on the loading canvas: a panel that catches every touch, the
// words for the grown-up, the button to hold with its ring, and a close button. Whether it is on
// comes from the setting (or the host's run setting).
ParentsGate& AddParentsGate(SceneKit& kit);

}  // namespace layout
