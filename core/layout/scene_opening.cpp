/*
 * Lays the base of a scene, with the sound manager chosen by mode, and returns the canvas for the
 * scene's own parts.
 */
#include "core/layout/scene_opening.h"

#include "core/layout/sound_kit.h"

namespace layout {

GameObject& BeginScene(SceneKit& kit, std::string background, Mode mode) {
  kit.Camera();
  if (mode == Mode::kCake) {
    AddSoundManagerUnicorn(kit);
  } else {
    AddSoundManager(kit);
  }
  GameObject& canvas = kit.Canvas();
  kit.FullScreen(canvas, "Background", std::move(background));
  return canvas;
}

}  // namespace layout
