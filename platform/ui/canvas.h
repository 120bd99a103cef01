#pragma once

#include "platform/objects/component.h"

namespace engine {

// Root of the user interface. Its children are laid out in pixels of the 1920x1080 design
// screen and are drawn over the world, canvases with a higher sortingOrder on top.
class Canvas final : public Behaviour<Canvas> {
 public:
  static constexpr float kDesignWidth = 1920;
  static constexpr float kDesignHeight = 1080;
  int sortingOrder = 0;

  // Places the canvas over the main camera's view so that one unit is one design pixel.
  void Awake() override;
};

}  // namespace engine
