#pragma once

#include <string>

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace workbench {

// The workbench's stand-in for a button: it clicks when the finger that pressed it is lifted over
// it again, and can also answer the back key. Everything it does on a click is data, so one
// component serves every button of the test scenes.
class WorkbenchButton : public engine::Behaviour<WorkbenchButton>, public engine::PointerHandler {
 public:
  engine::Ref<engine::GameObject> toggles;  // shown or hidden on each click
  std::string loadsScene;                   // requested on each click
  std::string event;                        // analytics event logged on each click
  std::string countPreference;              // preference counting the clicks
  bool answersBackKey = false;

  void Update() override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  void Click();
};

}  // namespace workbench
