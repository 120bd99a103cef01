/*
 * Passes each frame's game and unscaled time, and the close tap, to the simulated services when
 * set.
 */
#include "platform/ad_services/simulated_ad_card.h"

#include "platform/ad_services/simulated_ads.h"
#include "platform/engine.h"

namespace engine {

void SimulatedAdCard::Update() {
  if (services) services->Advance(engine().time().time, engine().time().unscaledTime);
}

void SimulatedAdCard::Close() {
  if (services) services->CloseTapped();
}

}  // namespace engine
