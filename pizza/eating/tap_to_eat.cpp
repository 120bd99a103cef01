/*
 * Turns a press on a bite spot into one bite, which is counted by the scene only if the spot was
 * still whole.
 */
#include "pizza/eating/tap_to_eat.h"

#include "pizza/eating/eating_names.h"
#include "pizza/eating/eating_scene.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

void TapToEat::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // Checked before BiteOff, so an early press leaves the spot unbitten.
  if (!_eatingScript || !_eatingScript->canEat) return;
  if (eating::BiteOff(gameObject())) _eatingScript->Tapped();
}

namespace eating {

bool BiteOff(engine::GameObject& spot) {
  auto* area = spot.GetComponent<engine::TouchArea>();
  if (area && !area->enabled()) return false;
  // The disabled area doubles as the record that this spot is bitten.
  if (area) area->SetEnabled(false);
  if (engine::GameObject* mask = spot.FindChild(names::kBiteMask)) {
    mask->SetActive(true);
  } else {
    spot.engine().log().Error(std::string("eating: bite spot '") + spot.name() + "' has no mask");
  }
  return true;
}

}  // namespace eating
