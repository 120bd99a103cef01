#pragma once

#include "platform/scene/build_list.h"

namespace engine {
class Engine;
}

namespace workbench {

// A small scene that exercises the engine end to end: a camera; a box that can be dragged onto a
// tray; a lamp; and a canvas with a title and two buttons, one that switches the lamp (counting
// the clicks in a preference and logging an event) and one that opens the shelf scene.
void BuildWorkbench(engine::Engine& engine);

// The second scene of the workbench: a jar and a button (or the back key) that returns to the
// workbench, so that scene loads have somewhere to go.
void BuildShelf(engine::Engine& engine);

// The workbench and the shelf, for driving the engine without the game: the simulator's own
// tests and engine demos.
engine::BuildList WorkbenchBuildList();

}  // namespace workbench
