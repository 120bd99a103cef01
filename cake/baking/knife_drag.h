#pragma once

#include "core/drag/drag.h"
#include "platform/objects/ref.h"

class CakeBaking;

// The cream knife. Held, it shows cream on its blade; every physics step it stays on the object
// named "Cake" the cream layer grows a little more opaque, and the cream bar shows how far it
// has come. Once the cream covers the cake the knife goes back to its place for good and the
// scene moves on; let go before, it hops back and the cream spread so far stays.
class KnifeDrag : public engine::Behaviour<KnifeDrag, unicorn::DragUnicorn> {
 public:
  static constexpr float kCreamPerStep = 0.005f;
  static constexpr float kCreamComplete = 0.95f;

  engine::Ref<CakeBaking> _script;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnTriggerStay(engine::GameObject& other) override;

 private:
  // Shows the knife with cream on it, or the plain knife.
  void ShowCream(bool withCream);
  void Spread();
};
