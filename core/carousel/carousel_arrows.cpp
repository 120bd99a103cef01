/*
 * Compares the carousel's current index with both ends of its card list on each update and
 * switches the two arrows to match.
 */
#include "core/carousel/carousel_arrows.h"

#include "core/carousel/card_carousel.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace arrows {

void SetLeadsSomewhere(engine::Button* arrow, bool leads) {
  if (!arrow || arrow->interactable == leads) return;
  arrow->interactable = leads;
  auto* picture = arrow->gameObject().GetComponent<engine::Graphic>();
  if (picture) picture->color = leads ? engine::Color::White() : kOffTint;
}

}  // namespace arrows

void CarouselArrows::Update() {
  if (!carousel) return;
  // With no cards this is -1, so at index 0 both arrows are off.
  const int last = static_cast<int>(carousel->allBtns.size()) - 1;
  arrows::SetLeadsSomewhere(next.get(), carousel->currentBtn < last);
  arrows::SetLeadsSomewhere(back.get(), carousel->currentBtn > 0);
}
