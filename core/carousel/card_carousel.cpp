#include "core/carousel/card_carousel.h"

#include "core/scene_data.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace {
constexpr engine::Vec3 kHiddenScale{0.3f, 0.3f, 1};
constexpr engine::Vec3 kPopScale{1.2f, 1.2f, 1};
constexpr engine::Vec3 kRestingScale{1, 1, 1};
}  // namespace

engine::GameObject* CardCarousel::CardAt(int index) {
  return scene_data::EntryAt(engine(), allBtns, index, what_ + " cards");
}

void CardCarousel::Next() {
  if (currentBtn >= static_cast<int>(allBtns.size()) - 1) return;
  // A card missing from the scene leaves the carousel as it is rather than blank.
  if (!CardAt(currentBtn + 1)) return;
  ++currentBtn;
  ShowCurrentCard();
}

void CardCarousel::Back() {
  if (currentBtn <= 0) return;
  if (!CardAt(currentBtn - 1)) return;
  --currentBtn;
  ShowCurrentCard();
}

void CardCarousel::ShowCurrentCard() {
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
      .OnComplete(engine::WeakCall(*this, &CardCarousel::SettleCards, *shown));
}

void CardCarousel::SettleCards(engine::GameObject& popped) {
  // The card on show now, which a quick second tap may have changed since this pop began.
  engine::GameObject* current = CardAt(currentBtn);
  if (current) engine().tweens().Scale(*current, kRestingScale, kPopSeconds);
  // A card paged away from mid-pop still settles, so no hidden card is left enlarged.
  if (&popped != current) engine().tweens().Scale(popped, kRestingScale, kPopSeconds);
}
