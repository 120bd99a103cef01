/*
 * Implements the two sound managers, one per game mode, and the free functions that reach them
 * from elsewhere. Each manager registers itself in its static `instance` on Awake, applies the
 * saved sound and music switches, then follows the music switch on every Update. Its play methods
 * draw a random member from a group through PlayRandom. The functions in namespace sound look up
 * `instance` at each call, so callers need not know whether the scene has a manager.
 */
#include "core/sound/sound_manager.h"
#include "core/sound/sound_groups.h"

#include "core/sound/player_choices.h"

engine::Ref<SoundManager> SoundManager::instance;
engine::Ref<unicorn::SoundManagerUnicorn> unicorn::SoundManagerUnicorn::instance;

namespace {
// The first manager of a kind to wake registers; a second one while the first still exists
// removes its own object.
template <class Manager>
void Register(Manager& self) {
  // The comparison with &self lets a manager that is already registered pass through here again
  // without destroying its own object.
  if (Manager::instance && Manager::instance.get() != &self) {
    self.engine().Destroy(self.gameObject());
    return;
  }
  Manager::instance = self;
}

}  // namespace

void SoundManager::Awake() {
  // Register returns normally for a rejected duplicate too, so the rest of Awake runs for it as
  // well.
  Register(*this);
  sound::KeepSoundOffIfSwitchedOff(engine());
  // Applied here and not just in Update, so that music started before the first Update is already
  // muted when the switch is off.
  sound::FollowMusicSwitch(engine(), {&bg_1, &bg_2, &bg_3, &bg_4});
}
void SoundManager::Update() {
  sound::FollowMusicSwitch(engine(), {&bg_1, &bg_2, &bg_3, &bg_4});
}
void SoundManager::PlayClickSound() {
  sound::PlayRandom(engine(), list_click_sounds);
}
void SoundManager::PlayAppreciationSound() {
  // One call makes three independent draws: a voice or cheer from this group, a particle sound and
  // a confetti effect. An empty group drops its own part and leaves the other two.
  sound::PlayRandom(engine(), list_appreciation_sounds);
  PlayParticleSound();
  PlayConfeti_Par();
}
void SoundManager::PlayApplySound() {
  sound::PlayRandom(engine(), list_apply_sounds);
}
void SoundManager::PlayPickupSound() {
  sound::PlayRandom(engine(), list_pickup_sounds);
}
void SoundManager::PlayEnterSound() {
  sound::PlayRandom(engine(), list_enter_sounds);
}
void SoundManager::PlayParticleSound() {
  sound::PlayRandom(engine(), list_particle_sounds);
}
void SoundManager::PlayConfeti_Par() {
  sound::PlayRandom(engine(), confeti);
}
void SoundManager::PlayFireworkds_Par() {
  sound::PlayRandom(engine(), fireworks);
}
void SoundManager::PlayCoins_Par() {
  sound::PlayRandom(engine(), coins_cash);
}
void SoundManager::StopAll_LoopingSounds() {
  // Reaches only the sources listed in all_stoppable_sounds; a looping source held in another
  // field plays on unless the scene lists it there too.
  sound::StopAll(all_stoppable_sounds);
}

namespace unicorn {

void SoundManagerUnicorn::Awake() {
  Register(*this);
  sound::KeepSoundOffIfSwitchedOff(engine());
  sound::FollowMusicSwitch(engine(), {&bgSound1, &bgsound2, &bgsound3});
}
void SoundManagerUnicorn::Update() {
  sound::FollowMusicSwitch(engine(), {&bgSound1, &bgsound2, &bgsound3});
}
void SoundManagerUnicorn::PlayClickSound() {
  sound::PlayRandom(engine(), list_click_sounds);
}
void SoundManagerUnicorn::PlayAppreciationSound() {
  sound::PlayRandom(engine(), list_appreciation_sounds);
  PlayParticleSound();
  PlayConfeti_Par();
}
void SoundManagerUnicorn::PlayApplySound() {
  sound::PlayRandom(engine(), list_apply_sounds);
}
void SoundManagerUnicorn::PlayPickupSound() {
  sound::PlayRandom(engine(), list_pickup_sounds);
}
void SoundManagerUnicorn::PlayEnterSound() {
  sound::PlayRandom(engine(), list_enter_sounds);
}
void SoundManagerUnicorn::PlayParticleSound() {
  sound::PlayRandom(engine(), list_particle_sounds);
}
void SoundManagerUnicorn::PlayGameCompletionSound() {
  sound::PlayRandom(engine(), list_game_complete);
}
void SoundManagerUnicorn::PlayWrongDragSound() {
  // Despite the singular name this is a group, so a random member plays as with the others.
  sound::PlayRandom(engine(), wrong_drag_sound);
}
void SoundManagerUnicorn::PlayConfeti_Par() {
  sound::PlayRandom(engine(), confeti);
}
void SoundManagerUnicorn::PlayFireworkds_Par() {
  sound::PlayRandom(engine(), fireworks);
}
void SoundManagerUnicorn::PlayCoins_Par() {
  sound::PlayRandom(engine(), coins_cash);
}
void SoundManagerUnicorn::StopAll_LoopingSounds() {
  sound::StopAll(all_stoppable_sounds);
}

}  // namespace unicorn

namespace sound {

// Takes a pointer to a field, so a caller can name a clip without holding a manager:
// Play(&SoundManager::bg_1) plays bg_1 of the current one. The inner call gets a Ref and so picks
// the overload in sound_groups.h, which skips an empty one.
void Play(SoundManager::Source SoundManager::*clip) {
  if (SoundManager* sounds = SoundManager::instance.get()) Play(sounds->*clip);
}

void Play(unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*clip) {
  if (auto* sounds = unicorn::SoundManagerUnicorn::instance.get()) Play(sounds->*clip);
}

// A pointer to a method selects this overload instead of the clip one; it fits methods that take
// no arguments and return nothing.
void Play(void (SoundManager::*play)()) {
  if (SoundManager* sounds = SoundManager::instance.get()) (sounds->*play)();
}

void Play(void (unicorn::SoundManagerUnicorn::*play)()) {
  if (auto* sounds = unicorn::SoundManagerUnicorn::instance.get()) (sounds->*play)();
}

void PlayClickOfEitherMode() {
  // With both managers present only the pizza-mode one clicks. With neither, the cake-mode branch
  // finds a null instance and does nothing.
  if (SoundManager::instance) {
    Play(&SoundManager::PlayClickSound);
  } else {
    Play(&unicorn::SoundManagerUnicorn::PlayClickSound);
  }
}

void Stop(SoundManager::Source SoundManager::*clip) {
  // Stop has no overload for a Ref, unlike Play, hence the get().
  if (SoundManager* sounds = SoundManager::instance.get()) Stop((sounds->*clip).get());
}

void Stop(unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*clip) {
  if (auto* sounds = unicorn::SoundManagerUnicorn::instance.get()) Stop((sounds->*clip).get());
}

}  // namespace sound
