#pragma once

#include "core/layout/scene_kit.h"

class UiManager;
namespace unicorn {
class UiManagerUnicorn;
}

namespace layout {

// Where a scene's settings button sits and which way its buttons fan out along the top edge.
struct MenuSpot {
  Vec2 settingsAt{820, 420};
  float step = -180;  // design pixels from one button to the next: negative fans leftwards
};

// The in-game menu of a pizza-mode scene or menu: the settings button, the buttons it fans out
// (music, sound, home, rating, privacy, exit), and the dialog layer with the exit, rate-us and
// watch-video dialogs, on a canvas of its own over the scene and under the fade.
UiManager& AddInGameMenu(SceneKit& kit, MenuSpot spot = {});
// Cake mode's: the same with back and replay among the buttons, and its own dialogs' bindings.
unicorn::UiManagerUnicorn& AddInGameMenuUnicorn(SceneKit& kit, MenuSpot spot = {});

}  // namespace layout
