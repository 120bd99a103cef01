#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
}
class PizzaSelection;

// Shows the carousel's arrows as switched off where they lead nowhere (Back on the first card,
// Next on the last): dimmed, and not pressable, so a child is not left pressing a dead arrow.
class CarouselArrows : public engine::Behaviour<CarouselArrows> {
 public:
  engine::Ref<PizzaSelection> carousel;
  engine::Ref<engine::Button> next, back;

  // How an arrow that leads nowhere is drawn: its picture's tint.
  static constexpr engine::Color kOffTint{0.65f, 0.65f, 0.65f, 0.45f};

  void Update() override;
};
