/*
 * Watch hands Grant to the live AdCall as its callback, so the press itself adds no coins; Grant
 * adds them, then plays the sound and shows the label where those are set.
 */
#include "ads/rewarded_coins.h"

#include "ads/ad_call.h"
#include "ads/show_ad.h"
#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "platform/core/weak_call.h"
#include "platform/engine.h"

namespace {
constexpr double kLabelSeconds = 2.5;
}

void RewardedCoins::Watch() {
  if (auto* ads = engine().FindObjectOfType<AdCall>())
    ads->showRWRI(engine::WeakCall(*this, &RewardedCoins::Grant));
  else
    engine().log().Info("RewardedCoins: no ads in this run");
}

void RewardedCoins::Grant() {
  if (auto* facade = gameObject().GetComponent<showAD>()) facade->rewardInt();
  GameManager::AddDollars(coins);
  if (RewardSound) RewardSound->Play();
  if (RewardLabel) {
    RewardLabel->SetActive(true);
    feedback::Pop(*RewardLabel, {1.3f, 1.3f, 1}, 0.2f, {1, 1, 1}, 0.2f);
    StartRoutine(HideLabel());
  }
}

engine::Routine RewardedCoins::HideLabel() {
  co_await engine::WaitRealtime(kLabelSeconds);
  // Checked again, because the label may have gone during the wait.
  if (RewardLabel) RewardLabel->SetActive(false);
}
