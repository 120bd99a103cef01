#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// A small scene that exercises the engine end to end: a camera, a canvas with a button and a
// label, and a box that can be dragged onto a tray.
void BuildWorkbench(engine::Engine& engine);

}  // namespace scenes
