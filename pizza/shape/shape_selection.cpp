#include "pizza/shape/shape_selection.h"

#include <string>

#include "core/flow/fade_screen.h"
#include "core/game_manager.h"
#include "core/scene_data.h"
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

void ShapeSelection::Start() {
  engine().analytics().LogEvent("ShapeSelection");
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_1);
}

engine::GameObject* ShapeSelection::CardAt(int index) {
  return scene_data::EntryAt(engine(), allBtns, index, "shape selection cards");
}

void ShapeSelection::Next() {
  if (currentBtn >= static_cast<int>(allBtns.size()) - 1) return;
  // A card missing from the scene leaves the carousel as it is rather than blank.
  if (!CardAt(currentBtn + 1)) return;
  ++currentBtn;
  ShowCurrentCard();
}

void ShapeSelection::Back() {
  if (currentBtn <= 0) return;
  if (!CardAt(currentBtn - 1)) return;
  --currentBtn;
  ShowCurrentCard();
}

void ShapeSelection::ShowCurrentCard() {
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
      .OnComplete(engine::WeakCall(*this, &ShapeSelection::SettleCards, *shown));
}

void ShapeSelection::SettleCards(engine::GameObject& popped) {
  // The card on show now, which a quick second tap may have changed since this pop began.
  engine::GameObject* current = CardAt(currentBtn);
  if (current) engine().tweens().Scale(*current, kRestingScale, kPopSeconds);
  // A card paged away from mid-pop still settles, so no hidden card is left enlarged.
  if (&popped != current) engine().tweens().Scale(popped, kRestingScale, kPopSeconds);
}

void ShapeSelection::SelectShape(int n) {
  // Later scenes pick a picture per shape with it: an index they cannot have is refused here.
  if (n < 0 || n >= kShapeCount) {
    engine().log().Error("shape selection: there is no shape " + std::to_string(n));
    return;
  }
  GameManager::Instance().selectedShape = n;
  StartRoutine(SwitchScene());
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}

engine::Routine ShapeSelection::SwitchScene() {
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("shape selection: no loading screen to leave through");
  }
  engine().analytics().LogEvent("ShapeSelectionEnd");
  co_await engine::Wait(kFadeDelaySeconds);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  co_await engine::Wait(kAfterFadeSeconds);
}

void ShapeSelection::Home() {
  StartRoutine(HomeLater());
}

engine::Routine ShapeSelection::HomeLater() {
  co_await engine::Wait(kHomeDelaySeconds);
  engine().LoadScene("1MainMenu");
}
