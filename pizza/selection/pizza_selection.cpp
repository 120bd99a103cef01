#include "pizza/selection/pizza_selection.h"

#include <string>

#include "core/flow/fade_screen.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/core/weak_call.h"
#include "platform/engine.h"

namespace {
constexpr engine::Vec3 kHiddenScale{0.3f, 0.3f, 1};
constexpr engine::Vec3 kPopScale{1.2f, 1.2f, 1};
constexpr engine::Vec3 kRestingScale{1, 1, 1};
constexpr double kFadeDelaySeconds = 0.5;
constexpr double kAfterFadeSeconds = 1;
constexpr double kHomeDelaySeconds = 2.5;
}  // namespace

void PizzaSelection::Start() {
  engine().analytics().LogEvent("PizzaSelection");
  ResetSelection();
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_3);
}

void PizzaSelection::ResetSelection() {
  GameManager::Instance().ResetForNewPizza();
}

engine::GameObject* PizzaSelection::CardAt(int index) {
  if (index < 0 || index >= static_cast<int>(allBtns.size())) {
    engine().log().Error("pizza selection: no card " + std::to_string(index) + " among " +
                         std::to_string(allBtns.size()));
    return nullptr;
  }
  engine::GameObject* card = allBtns[static_cast<size_t>(index)].get();
  if (!card) engine().log().Error("pizza selection: card " + std::to_string(index) + " is gone");
  return card;
}

void PizzaSelection::Next() {
  if (currentBtn >= static_cast<int>(allBtns.size()) - 1) return;
  // A card index set wrongly on the scene leaves the carousel as it is rather than blank.
  if (!CardAt(currentBtn + 1)) return;
  ++currentBtn;
  ShowCurrentCard();
}

void PizzaSelection::Back() {
  if (currentBtn <= 0) return;
  if (!CardAt(currentBtn - 1)) return;
  --currentBtn;
  ShowCurrentCard();
}

void PizzaSelection::ShowCurrentCard() {
  for (const auto& card : allBtns) {
    if (!card) continue;
    card->SetActive(false);
    card->localScale = kHiddenScale;
  }
  engine::GameObject* shown = CardAt(currentBtn);
  if (!shown) return;
  shown->SetActive(true);
  engine()
      .tweens()
      .Scale(*shown, kPopScale, kPopSeconds)
      .OnComplete(engine::WeakCall(*this, &PizzaSelection::SettleCards, *shown));
}

void PizzaSelection::SettleCards(engine::GameObject& popped) {
  // The card on show now, which a quick second tap may have changed since this pop began.
  engine::GameObject* current = CardAt(currentBtn);
  if (current) engine().tweens().Scale(*current, kRestingScale, kPopSeconds);
  // A card paged away from mid-pop still settles, so no hidden card is left enlarged.
  if (&popped != current) engine().tweens().Scale(popped, kRestingScale, kPopSeconds);
}

void PizzaSelection::SelectPizza(int n) {
  if (n < 0 || n >= kPizzaCount) {
    engine().log().Error("pizza selection: there is no pizza " + std::to_string(n));
    return;
  }
  engine().analytics().LogEvent("LevelStart" + std::to_string(n));
  GameManager::Instance().selectedPizza = n;
  StartRoutine(SwitchScene());
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}

engine::Routine PizzaSelection::SwitchScene() {
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("pizza selection: no loading screen to leave through");
  }
  co_await engine::Wait(kFadeDelaySeconds);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  engine().analytics().LogEvent("PizzaSelectionEnd");
  co_await engine::Wait(kAfterFadeSeconds);
}

void PizzaSelection::Home() {
  StartRoutine(HomeLater());
}

engine::Routine PizzaSelection::HomeLater() {
  co_await engine::Wait(kHomeDelaySeconds);
  WaitHome();
}

void PizzaSelection::WaitHome() {
  engine().LoadScene("ModeSelection");
}
