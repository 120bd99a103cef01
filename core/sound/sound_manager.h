#pragma once

#include "core/sound/sound_groups.h"
#include "platform/objects/component.h"

// The sound manager of a pizza-mode scene or menu: the scene's music, effects and particle
// effects, and operations that play a random member of a group. One per scene, reached through
// `instance`.
class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  Source bg_1, bg_2, bg_3, bg_4;
  Source food_eating_1, food_eating_2, med_eating;
  Source lamp_on_off, liq_pour, juice_sound, congrats_sound, doughMixing, cart_sound, bite_sound;
  Source coinsAdded_sound, coinsConsumed_sound, ove_door_sound, oven_sound, oven_completed_sound;
  Source roll_dough_sound, oil_pour_sound, water_pour_sound, salt_sound, flour_sound, tissue_sound;
  sound::Sources list_click_sounds, list_appreciation_sounds, list_apply_sounds,
      list_particle_sounds, list_enter_sounds, list_pickup_sounds, all_stoppable_sounds;
  sound::Effects confeti, fireworks, coins_cash;

  static engine::Ref<SoundManager> instance;

  void Awake() override;
  void Update() override;

  void PlayClickSound();
  void PlayAppreciationSound();
  void PlayApplySound();
  void PlayPickupSound();
  void PlayEnterSound();
  void PlayParticleSound();
  void PlayConfeti_Par();
  void PlayFireworkds_Par();
  void PlayCoins_Par();
  void StopAll_LoopingSounds();
  void MUSIC_ON() {}
  void MUSIC_OFF() {}
};

namespace unicorn {

// Cake mode's sound manager; independent of the pizza-mode one, with its own `instance`.
class SoundManagerUnicorn : public engine::Behaviour<SoundManagerUnicorn> {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  Source bgSound1, bgsound2, bgsound3;
  Source ovenHeatingsound, ovenENDsound, burningSound;
  Source pour_1Sound, pour_2Sound, pour_3Sound, beaterSound, phoneRingSound, writingSound;
  Source victorySound;
  sound::Sources list_click_sounds, list_appreciation_sounds, list_apply_sounds, list_game_complete,
      list_particle_sounds, list_enter_sounds, list_pickup_sounds, wrong_drag_sound,
      all_stoppable_sounds;
  sound::Effects confeti, fireworks, coins_cash;

  static engine::Ref<SoundManagerUnicorn> instance;

  void Awake() override;
  void Update() override;

  void PlayClickSound();
  void PlayAppreciationSound();
  void PlayApplySound();
  void PlayPickupSound();
  void PlayEnterSound();
  void PlayParticleSound();
  void PlayGameCompletionSound();
  void PlayWrongDragSound();
  void PlayConfeti_Par();
  void PlayFireworkds_Par();
  void PlayCoins_Par();
  void StopAll_LoopingSounds();
  void MUSIC_ON() {}
  void MUSIC_OFF() {}
};

}  // namespace unicorn

namespace sound {
// A clip of the scene's sound manager, by its field, when the scene has a manager of that mode.
void Play(SoundManager::Source SoundManager::*clip);
void Play(unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*clip);
void Stop(SoundManager::Source SoundManager::*clip);
void Stop(unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*clip);
// One of the scene's sound manager's plays (a click, a pick-up), when the scene has a manager of
// that mode.
void Play(void (SoundManager::*play)());
void Play(void (unicorn::SoundManagerUnicorn::*play)());
// The click of whichever sound manager the scene has, the pizza-mode one first: for what serves
// both modes' menus.
void PlayClickOfEitherMode();
}  // namespace sound
