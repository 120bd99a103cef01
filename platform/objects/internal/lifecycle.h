#pragma once

#include "platform/internal_guard.h"

namespace engine {

class Component;
class GameObject;

// The rules for when Awake, OnEnable and OnDisable run, in one place. Internal to the engine.
class Lifecycle {
 public:
  // Awake (once), then OnEnable if the component is enabled and not yet enabled.
  static void Activate(Component& component);
  // OnDisable if OnEnable ran since the last OnDisable.
  static void Deactivate(Component& component);
  // Activates the components of every object in the subtree that is active in the hierarchy,
  // parents before children, components in order.
  static void WakeSubtree(GameObject& root);
  // Deactivates the components of every object in the subtree that was active through root,
  // and drops their routines.
  static void SleepSubtree(GameObject& root);
  // OnDisable, routines dropped, OnDestroy (if it woke), references emptied; for the subtree.
  static void DestroySubtree(GameObject& root);
};

}  // namespace engine
