#pragma once

#include <initializer_list>

#include "core/sound/sound_groups.h"

// The sound and music switches of the in-game menus, as every scene follows them.
namespace sound {

// A scene that starts while the sound is switched off stays silent, menu or not: the master
// volume goes to 0 before anything plays. The switch alone turns it back up.
void KeepSoundOffIfSwitchedOff(engine::Engine& engine);

// The music sources are silenced (muted, so that they keep their place) while the music is
// switched off, and heard again once it is on; called every frame, so that a switch pressed in
// any scene is heard from the next frame. The sources are the manager's own fields, handed
// over as they are: copying them into a list every frame cost an allocation a frame.
void FollowMusicSwitch(engine::Engine& engine,
                       std::initializer_list<const engine::Ref<engine::AudioSource>*> music);

}  // namespace sound
