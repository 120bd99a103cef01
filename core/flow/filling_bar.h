#pragma once

#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace flow {

// The bar that loading screens and splashes fill: it restarts empty, grows by a rate per second
// of game time while below full (the image caps it at 1), and reports the first frame that finds
// it full, once per start.
struct FillingBar {
  engine::Ref<engine::Image> image;
  bool* done = nullptr;  // the component's own once-only flag (a field the scene can see)

  void Restart() const;
  // True on the first call that finds the bar full since the last restart.
  bool Grow(float ratePerSecond, float deltaTime) const;
};

}  // namespace flow
