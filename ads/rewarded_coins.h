#pragma once

#include "platform/audio/audio_source.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/routine/routine.h"

// A grown-up's button: watch a rewarded ad for extra coins. The coins come when the ad says the
// reward is earned; the facade's own log line is written too, through the sibling showAD. When
// no ad can be shown (no inventory, or no ad network behind this build) the button says so
// rather than leave the grown-up waiting.
class RewardedCoins : public engine::Behaviour<RewardedCoins> {
 public:
  int coins = 0;
  engine::Ref<engine::GameObject> RewardLabel;  // "+N coins", shown for a moment
  engine::Ref<engine::GameObject> NoAdLabel;    // "no video is ready", shown for a moment
  engine::Ref<engine::AudioSource> RewardSound;

  void Watch();
  void Grant();
  void NoVideoReady();

 private:
  // One label at a time; a new one replaces the one showing, and hides on its own schedule.
  void ShowForAMoment(engine::GameObject& label);
  engine::Routine HideLabels();
  engine::RoutineHandle hiding_;
};
