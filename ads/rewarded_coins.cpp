/*
 * Pays coins for a watched ad and shows the outcome. Watch hands AdCall two callbacks: Grant adds
 * the coins, NoVideoReady only shows a label. Both labels share one hide timer, hiding_.
 */
#include "ads/rewarded_coins.h"

#include "ads/ad_call.h"
#include "ads/show_ad.h"
#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "core/sound/sound_groups.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace {
constexpr double kLabelSeconds = 2.5;
}

void RewardedCoins::Watch() {
  if (auto* ads = engine().FindObjectOfType<AdCall>())
    ads->showRWRI(engine::WeakCall(*this, &RewardedCoins::Grant),
                  engine::WeakCall(*this, &RewardedCoins::NoVideoReady));
  else
    engine().log().Info("RewardedCoins: no ads in this run");
}

void RewardedCoins::Grant() {
  if (auto* facade = gameObject().GetComponent<showAD>()) facade->rewardInt();
  GameManager::AddDollars(coins);
  sound::Play(RewardSound);
  if (RewardLabel) ShowForAMoment(*RewardLabel);
}

void RewardedCoins::NoVideoReady() {
  if (NoAdLabel) ShowForAMoment(*NoAdLabel);
}

void RewardedCoins::ShowForAMoment(engine::GameObject& label) {
  for (engine::GameObject* other : {RewardLabel.get(), NoAdLabel.get()})
    if (other && other != &label) other->SetActive(false);
  label.SetActive(true);
  feedback::Pop(label, {1.3f, 1.3f, 1}, 0.2f, {1, 1, 1}, 0.2f);
  // Without this, the earlier timer would hide the new label too soon: one shown 2 s after the
  // first would go after 0.5 s instead of 2.5.
  if (hiding_) StopRoutine(hiding_);
  hiding_ = StartRoutine(HideLabels());
}

engine::Routine RewardedCoins::HideLabels() {
  co_await engine::WaitRealtime(kLabelSeconds);
  // Cleared so that a later label does not stop a routine that has already done its waiting.
  hiding_ = {};
  if (RewardLabel) RewardLabel->SetActive(false);
  if (NoAdLabel) NoAdLabel->SetActive(false);
}
