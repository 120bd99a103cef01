#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// A panel that waits for a tap, then shows AdLoadingObject and hides itself half a second later.
class TapToContinue : public engine::Behaviour<TapToContinue> {
 public:
  engine::Ref<engine::GameObject> AdLoadingObject;

  void OnClickContinue();
  void WaitforAd();

 private:
  engine::Routine Continue();
};
