#include "core/flow/filling_bar.h"

#include "platform/engine.h"

namespace flow {

void FillingBar::Restart(const engine::Component& owner) const {
  if (image) {
    image->SetFillAmount(0);
  } else {
    owner.engine().log().Error("'" + owner.gameObject().name() +
                               "' has no bar to fill, so it will never move on");
  }
  *done = false;
}

bool FillingBar::Grow(float ratePerSecond, float deltaTime) const {
  engine::Image* bar = image.get();
  if (!bar) return false;
  if (bar->fillAmount < 1) {
    // Frame durations such as 1/30 do not add up exactly in floating point; a bar within a hair
    // of full is full, so that it fills in 1/rate seconds and not one frame later.
    const float grown = bar->fillAmount + ratePerSecond * deltaTime;
    bar->SetFillAmount(grown > 1 - 1e-5f ? 1 : grown);
  }
  if (bar->fillAmount < 1 || *done) return false;
  *done = true;
  return true;
}

}  // namespace flow
