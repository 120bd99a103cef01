#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/routine/routine.h"

// A grown-up's button: watch a rewarded ad for extra coins. The coins come when the ad says the
// reward is earned; the facade's own log line is written too, through the sibling showAD.
class RewardedCoins : public engine::Behaviour<RewardedCoins> {
 public:
  int coins = 0;
  engine::Ref<engine::GameObject> RewardLabel;  // "+N coins", shown for a moment
  engine::Ref<engine::AudioSource> RewardSound;

  void Watch();
  void Grant();

 private:
  engine::Routine HideLabel();
};
