/*
 * Turns presses on the cut pizza into bites or into a small answer. A spot's press goes through
 * BiteOff, which switches off its touch area and shows its mask, and a successful bite is reported
 * to EatingScene::Tapped. A press on the pizza below changes no count. Both handlers wait for the
 * scene's canEat.
 */
#include "pizza/eating/tap_to_eat.h"

#include "core/sound/sound_manager.h"
#include "pizza/eating/eating_names.h"
#include "pizza/eating/eating_scene.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

void TapToEat::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (!_eatingScript || !_eatingScript->canEat) return;
  if (eating::BiteOff(gameObject())) _eatingScript->Tapped();
}

namespace {
constexpr float kWobbleScale = 1.12f;
constexpr float kWobbleSeconds = 0.12f;
// The canvas lies this far in front of the camera.
constexpr float kCanvasDepth = 10;
}  // namespace

void TapOnBitten::OnPointerDown(const engine::PointerEvent& event) {
  if (!_eatingScript || !_eatingScript->canEat) return;
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
  const engine::Vec3 at =
      engine().ScreenToWorldPoint({event.screenPosition.x, event.screenPosition.y, kCanvasDepth});
  engine::GameObject* nearest = nullptr;
  float best = 0;
  for (const auto& spot : _eatingScript->tapObjects) {
    if (!spot || !eating::Bitten(*spot)) continue;
    const engine::Vec3 d = spot->position() - at;
    // Squared distance is enough to rank the spots: offsets of 3 and 4 give 25. On a tie the
    // earlier spot in tapObjects stays.
    const float distance = d.x * d.x + d.y * d.y;
    if (!nearest || distance < best) {
      nearest = spot.get();
      best = distance;
    }
  }
  engine::GameObject* mask = nearest ? nearest->FindChild(eating::names::kBiteMask) : nullptr;
  if (!mask) return;
  // A wobble cut short could leave the mask at, say, 1.06, so the scale is reset and the next one
  // starts from 1.
  engine().tweens().Kill(*mask);
  mask->localScale = {1, 1, 1};
  engine()
      .tweens()
      .Scale(*mask, {kWobbleScale, kWobbleScale, 1}, kWobbleSeconds)
      .SetLoops(2, engine::LoopType::kYoyo);
}

namespace eating {

bool Bitten(const engine::GameObject& spot) {
  const engine::GameObject* mask = spot.FindChild(names::kBiteMask);
  return mask && mask->activeSelf();
}

bool BiteOff(engine::GameObject& spot) {
  auto* area = spot.GetComponent<engine::TouchArea>();
  if (area && !area->enabled()) return false;
  // A bitten spot takes no more touches: they go to the pizza under it (TapOnBitten), and to a
  // neighbour not yet bitten where the two overlap.
  if (area) area->SetEnabled(false);
  if (engine::GameObject* mask = spot.FindChild(names::kBiteMask)) {
    mask->SetActive(true);
  } else {
    // The bite still counts, so a spot without a mask does not hold up the meal.
    spot.engine().log().Error(std::string("eating: bite spot '") + spot.name() + "' has no mask");
  }
  return true;
}

}  // namespace eating
