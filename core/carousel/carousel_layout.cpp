/*
 * Places the two paging buttons level with the card, binds them to the carousel's Next and Back,
 * and hands both to a CarouselArrows on the carousel's own object, which dims whichever leads
 * nowhere.
 */
#include "core/carousel/carousel_layout.h"

#include "core/carousel/carousel_arrows.h"
#include "core/layout/press_answer.h"
#include "platform/ui/button.h"

namespace carousel {

void LayArrows(layout::SceneKit& kit, layout::GameObject& canvas, CardCarousel& carousel,
               const Look& look, ArrowNames names) {
  // Mirrored about the canvas centre, not the card: arrowX 500 puts next at 500 and back at -500
  // whatever cardAt.x is.
  layout::GameObject& next =
      kit.Button(canvas, names.next, "btn_next", {look.arrowX, look.cardAt.y}, look.arrowSize,
                 carousel, &CardCarousel::Next);
  layout::GameObject& back =
      kit.Button(canvas, names.back, "btn_prev", {-look.arrowX, look.cardAt.y}, look.arrowSize,
                 carousel, &CardCarousel::Back);
  auto& arrows = carousel.gameObject().AddComponent<CarouselArrows>();
  arrows.carousel = carousel;
  arrows.next = *next.GetComponent<engine::Button>();
  arrows.back = *back.GetComponent<engine::Button>();
  // Paging is silent by design: the arrow swells under the finger as the next card pops in.
  layout::AnswerEachPress(next, layout::Mode::kPizza, layout::Answer::kPop);
  layout::AnswerEachPress(back, layout::Mode::kPizza, layout::Answer::kPop);
}

}  // namespace carousel
