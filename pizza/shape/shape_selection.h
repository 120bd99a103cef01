#pragma once

#include <vector>

#include "core/carousel/card_carousel.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The shape carousel: one shape card on show, paged with the Next and Back arrows; tapping a
// card chooses that shape for the dough and leaves for the rolling. The shape is kept in the
// game state, where the later scenes read it to pick their per-shape pictures.
class ShapeSelection : public engine::Behaviour<ShapeSelection, CardCarousel> {
 public:
  ShapeSelection() : Behaviour("shape selection") {}

  // Shape indices run from 0 to kShapeCount - 1.
  static constexpr int kShapeCount = 5;

  engine::Ref<engine::GameObject> Loading;

  void Start() override;

  // Every tap leaves again with its own shape: the last one wins.
  void SelectShape(int n);
  // Goes back to the main menu 2.5 s later, unless the scene has been left by then.
  void Home();

 private:
  engine::Routine SwitchScene();
};
