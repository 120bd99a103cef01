#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

namespace engine {
class Button;
}
class CardCarousel;

// The arrows of the game's carousels and shelves look switched off where they lead nowhere, so a
// child is not left pressing a dead arrow.
namespace arrows {

// How an arrow that leads nowhere is drawn: its picture's tint.
inline constexpr engine::Color kOffTint{0.65f, 0.65f, 0.65f, 0.45f};

// Dims the arrow and stops it taking presses when it leads nowhere; brightens it again when it
// does. Only on a change, so the button's own darkening while held is left alone. A missing
// arrow is left alone.
void SetLeadsSomewhere(engine::Button* arrow, bool leads);

}  // namespace arrows

// Shows a carousel's arrows as switched off where they lead nowhere (Back on the first card,
// Next on the last): dimmed, and not pressable, so a child is not left pressing a dead arrow.
class CarouselArrows : public engine::Behaviour<CarouselArrows> {
 public:
  engine::Ref<CardCarousel> carousel;
  engine::Ref<engine::Button> next, back;

  void Update() override;
};
