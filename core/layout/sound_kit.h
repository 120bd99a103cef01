#pragma once

#include "core/layout/scene_kit.h"
#include "core/sound/sound_manager.h"

namespace layout {

// The scene's sound manager with the game's standard clips in every field and group. Each scene
// then starts the music that is its own.
SoundManager& AddSoundManager(SceneKit& kit);
unicorn::SoundManagerUnicorn& AddSoundManagerUnicorn(SceneKit& kit);

}  // namespace layout
