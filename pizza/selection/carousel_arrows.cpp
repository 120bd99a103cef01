/*
 * Compares the carousel's current card with its first and last on each update and switches the
 * arrows to match.
 */
#include "pizza/selection/carousel_arrows.h"

#include "pizza/selection/pizza_selection.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {
void SetLeadsSomewhere(engine::Button* arrow, bool leads) {
  // The button's own state serves as the memory, so the tint is written only on a change.
  if (!arrow || arrow->interactable == leads) return;
  arrow->interactable = leads;
  auto* picture = arrow->gameObject().GetComponent<engine::Graphic>();
  if (picture) picture->color = leads ? engine::Color::White() : CarouselArrows::kOffTint;
}
}  // namespace

void CarouselArrows::Update() {
  if (!carousel) return;
  // Cast before subtracting, so an empty list gives -1 instead of wrapping.
  const int last = static_cast<int>(carousel->allBtns.size()) - 1;
  SetLeadsSomewhere(next.get(), carousel->currentBtn < last);
  SetLeadsSomewhere(back.get(), carousel->currentBtn > 0);
}
