#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

// A panel that waits for a tap, then shows AdLoadingObject and hides itself half a second later.
class TapToContinue : public engine::Behaviour<TapToContinue> {
 public:
  engine::Ref<engine::GameObject> AdLoadingObject;

  void OnClickContinue();
  void WaitforAd();

 private:
  engine::Routine Continue();
};
