#pragma once

#include <string>
#include <utility>

#include "core/drag/drag.h"

// A pizza-mode draggable object made for one target: the object of a given name whose trigger
// area it can touch. It knows at every physics step whether it is over the target (is_stay;
// leaving any trigger area clears it). A pick-up is answered with the pick-up sound at once, not
// only when the object lands. What the target is for depends on the object:
// - kDrop: let go over the target, the object is taken over for good (no longer draggable, its
//   touch area off) and DroppedOnTarget runs in place of the hop back (a pour);
// - kHold: it works on the target while held over it and hops back wherever it is let go (a
//   grater).
class TargetDrag : public Drag {
 public:
  enum class Use { kDrop, kHold };

  bool is_stay = false;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnTriggerStay(engine::GameObject& other) override;
  void OnTriggerExit(engine::GameObject& other) override;

 protected:
  TargetDrag(std::string target, Use use) : target_(std::move(target)), use_(use) {}

  // No longer draggable, and its touch area off: the object's own logic has it now.
  void TakeOver();
  // Let go over the target (kDrop), once it has been taken over.
  virtual void DroppedOnTarget() {}
  // Let go where it is not taken over, just before it hops back.
  virtual void BeforeHopBack() {}
  // Every physics step its trigger area stays on the target's.
  virtual void StaysOnTarget() {}
  // Its trigger area has left another one, the target's or not.
  virtual void LeftATrigger() {}

 private:
  std::string target_;
  Use use_;
};
