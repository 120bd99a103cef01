#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

namespace flow {

// The bar that loading screens and splashes fill: it restarts empty, grows by a rate per second
// of game time while below full (the image caps it at 1), and reports the first frame that finds
// it full, once per start.
struct FillingBar {
  engine::Ref<engine::Image> image;
  bool* done = nullptr;  // the component's own once-only flag (a field the scene can see)

  // Empties the bar. Without a bar nothing can fill, so the owner would never move on: that is
  // said once, at each start, at error level.
  void Restart(const engine::Component& owner) const;
  // True on the first call that finds the bar full since the last restart.
  bool Grow(float ratePerSecond, float deltaTime) const;
};

}  // namespace flow
