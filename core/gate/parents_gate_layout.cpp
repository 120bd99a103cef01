/*
 * Builds the gate's object tree on the loading canvas and returns the component that runs it, with
 * its panel, ring and hold button already wired. The component sits on the root object, and
 * everything that shows is under the panel. The close button is bound while it is made, whereas
 * the hold button is only handed to the component.
 */
#include "core/gate/parents_gate_layout.h"

#include "core/gate/parents_gate_names.h"

namespace layout {

namespace {
constexpr Vec2 kRingAt{0, -105};
}  // namespace

ParentsGate& AddParentsGate(SceneKit& kit) {
  engine::Engine& engine = kit.engine();
  GameObject& root = engine.CreateObject(gate::kGateObject, &kit.LoadingCanvas());
  auto& parentsGate = root.AddComponent<ParentsGate>();
  parentsGate.gateOn = gate::GateOn(engine);

  GameObject& panel = kit.FullScreen(root, gate::kPanel, "gate_backdrop");
  // The panel is the input blocker: nothing of the scene under it can be pressed while it shows.
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  kit.Picture(panel, "ParentsGateCard", "gate_card", {0, 0}, {1040, 680});
  kit.Label(panel, gate::kWords, "Grown-ups: hold for 3 seconds", {0, 140}, 60, kInk, {940, 90});
  kit.Picture(panel, "ParentsGateRingTrack", "gate_ring_track", kRingAt, {360, 360});
  GameObject& ring = kit.Picture(panel, gate::kRing, "gate_ring", kRingAt, {360, 360});
  auto& ringImage = *ring.GetComponent<engine::Image>();
  ringImage.fillMethod = engine::Image::FillMethod::kRadial360;
  ringImage.fillOrigin = engine::Image::FillOrigin::kRightOrTop;
  // At 0 the ring is empty and only the track shows, which has the same centre and size; 0.5 would
  // cover half of it.
  ringImage.fillAmount = 0;
  GameObject& hold = kit.Button(panel, gate::kHoldButton, "gate_hold", kRingAt, {240, 240});
  kit.Button(panel, gate::kCloseButton, "gate_close", {430, 270},
             {kMinimumTouchSize, kMinimumTouchSize}, parentsGate, &ParentsGate::Close);

  parentsGate.panel = panel;
  parentsGate.ring = ringImage;
  parentsGate.holdButton = *hold.GetComponent<engine::Button>();
  // Only the panel is hidden, so the root and its component stay active.
  panel.SetActive(false);
  return parentsGate;
}

}  // namespace layout
