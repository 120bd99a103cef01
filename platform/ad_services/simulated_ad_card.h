#pragma once

#include "platform/objects/component.h"

namespace engine {

class SimulatedAds;

// Drives the simulated ad services from the engine's frames and carries their card's close
// control. The services belong to the host and outlive the engine, so holding them plainly is
// safe; the card's objects are this component's own subtree.
class SimulatedAdCard final : public Behaviour<SimulatedAdCard> {
 public:
  SimulatedAds* services = nullptr;

  void Update() override;
  void Close();
};

}  // namespace engine
