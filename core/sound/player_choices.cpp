/*
 * Applies the saved sound and music switches to the engine; a stored 1 means off and every other
 * value means on.
 */
#include "core/sound/player_choices.h"

#include "core/pref_keys.h"

namespace sound {

void KeepSoundOffIfSwitchedOff(engine::Engine& engine) {
  if (engine.preferences().GetInt(prefs::kSoundValue) == 1) engine.audio().SetMasterVolume(0);
}

void FollowMusicSwitch(engine::Engine& engine,
                       std::initializer_list<const engine::Ref<engine::AudioSource>*> music) {
  const bool silenced = engine.preferences().GetInt(prefs::kMusicValue) == 1;
  for (const auto* source : music) {
    // A source that is gone is skipped; the rest still follow.
    if (engine::AudioSource* playing = source->get()) playing->mute = silenced;
  }
}

}  // namespace sound
