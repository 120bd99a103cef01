#pragma once

#include "core/layout/scene_kit.h"
#include "core/sound/sound_manager.h"

namespace layout {

// The scene's sound manager with the game's standard clips in every field and group. Each scene
// then starts the music that is its own.
SoundManager& AddSoundManager(SceneKit& kit);
unicorn::SoundManagerUnicorn& AddSoundManagerUnicorn(SceneKit& kit);

enum class Mode { kPizza, kCake };
// What every scene starts with: the camera, the mode's sound manager, and the canvas with the
// background picture over the whole screen. Returns the canvas.
GameObject& BeginScene(SceneKit& kit, std::string background, Mode mode = Mode::kPizza);

}  // namespace layout
