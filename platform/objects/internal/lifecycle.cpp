/*
 * Delivers component hooks in matched pairs and tears subtrees down. The flags awoken_,
 * enableDelivered_ and destroyed_ record what each component has received, so repeated calls do
 * not repeat a hook. Waking and sleeping recurse from parent to child; destruction works in passes
 * over a list gathered first.
 */
#include "platform/objects/internal/lifecycle.h"

#include <vector>

#include "platform/engine.h"
#include "platform/objects/game_object.h"

namespace engine {

void Lifecycle::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the hook runs, so that an Awake that leads back here does not start a second one.
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have hidden the object or switched the component off.
  if (c.enabled_ && !c.enableDelivered_ && c.owner_->activeInHierarchy()) {
    c.enableDelivered_ = true;
    c.OnEnable();
  }
}

void Lifecycle::Deactivate(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

void Lifecycle::WakeSubtree(GameObject& root) {
  if (!root.activeInHierarchy() || root.destroyRequested_) return;
  // Index loops: a hook may add components or children, which then wake too.
  for (size_t i = 0; i < root.components_.size(); ++i) {
    // An earlier component's hook may have hidden the object; the rest then stay asleep.
    if (!root.activeInHierarchy()) return;
    Activate(*root.components_[i]);
  }
  for (size_t i = 0; i < root.children_.size(); ++i)
    WakeSubtree(*root.children_[i]);
}

void Lifecycle::SleepSubtree(GameObject& root) {
  for (size_t i = 0; i < root.components_.size(); ++i) {
    Component& c = *root.components_[i];
    // Unconditional, unlike OnDisable, which Deactivate skips if OnEnable was not delivered.
    root.engine().routines().StopAllOf(c);
    Deactivate(c);
  }
  for (size_t i = 0; i < root.children_.size(); ++i) {
    // A hidden child was already asleep.
    if (root.children_[i]->activeSelf_) SleepSubtree(*root.children_[i]);
  }
}

namespace {
// Pass one of a destruction: OnDisable throughout, parents first.
void DisableForDestroy(GameObject& root, std::vector<GameObject*>& order) {
  order.push_back(&root);
  for (size_t i = 0; i < root.components().size(); ++i) {
    Lifecycle::Deactivate(*root.components()[i]);
  }
  for (size_t i = 0; i < root.childCount(); ++i)
    DisableForDestroy(*root.GetChild(i), order);
}
}  // namespace

void Lifecycle::DestroySubtree(GameObject& root) {
  std::vector<GameObject*> order;
  DisableForDestroy(root, order);
  // The whole subtree is marked before any OnDestroy runs, so SetActive, SetParent and Attach
  // called from one start no hooks on these objects.
  for (GameObject* object : order)
    object->destroyRequested_ = true;
  root.engine().StructureChanged();
  for (GameObject* object : order) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component& c = *object->components_[i];
      if (c.destroyed_) continue;
      object->engine().routines().StopAllOf(c);
      c.destroyed_ = true;
      // A component that never woke gets no OnDestroy, but its life still ends.
      if (c.awoken_) c.OnDestroy();
      c.EndLife();
    }
  }
  // Objects end after all their components, so the OnDestroy hooks run before any object in the
  // list has ended.
  for (GameObject* object : order)
    object->EndLife();
}

}  // namespace engine
