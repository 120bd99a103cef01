/*
 * Keeps the object tree, its activity and its transforms consistent as they change. Structural
 * edits move ownership between child lists and the engine's roots, tell the engine, and then let
 * Lifecycle run the hooks if the effective activity changed. Activity and matrices are worked out
 * on demand: activity is checked against the engine's hierarchy version, matrices against the
 * local fields and the parent's stamp. Hooks are held back while the engine is building or once
 * destruction has been requested.
 */
#include "platform/objects/game_object.h"

#include <algorithm>
#include <cstring>

#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/objects/internal/lifecycle.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name_(std::move(objectName)),
      engine_(&engine),
      hierarchyVersion_(&engine.hierarchyVersion_) {}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  engine_->NameChanged();
}

GameObject::~GameObject() = default;

// An object that is itself off answers without asking its parent. Otherwise the question climbs
// through the parents' caches, stopping at the first one already current.
bool GameObject::WorkOutActiveInHierarchy() const {
  activeCached_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
  activeVersion_ = *hierarchyVersion_;
  return activeCached_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  // Must precede the Lifecycle calls: they ask activeInHierarchy, which would otherwise still
  // answer from the cache.
  engine_->ActivityChanged();
  // Under an inactive parent the effective state stays inactive whichever way the flag goes, so no
  // hook is due.
  if (!parentActive || engine_->building_ || destroyRequested_) return;
  if (active) {
    Lifecycle::WakeSubtree(*this);
  } else {
    Lifecycle::SleepSubtree(*this);
  }
}

GameObject* GameObject::GetChild(size_t index) const {
  if (index >= children_.size()) {
    engine_->log().Error("child index " + std::to_string(index) + " out of range for '" + name_ +
                         "' (" + std::to_string(children_.size()) + " children)");
    return nullptr;
  }
  return children_[index].get();
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name() == childName) return child.get();
  }
  return nullptr;
}

namespace {
template <class List>
int IndexIn(const List& list, const GameObject* object) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

// The target is the final index, since the insertion follows the removal. In [A, B, C, D], moving
// from 1 to 9 clamps 9 to 3, leaves [A, C, D] and inserts B at 3, giving [A, C, D, B].
template <class List>
void MoveTo(List& list, int from, int to) {
  to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto moved = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(moved));
}
}  // namespace

int GameObject::GetSiblingIndex() const {
  return parent_ ? IndexIn(parent_->children_, this) : IndexIn(engine_->roots_, this);
}

void GameObject::SetSiblingIndex(int index) {
  const int from = GetSiblingIndex();
  engine_->StructureChanged();
  if (parent_) {
    MoveTo(parent_->children_, from, index);
  } else {
    MoveTo(engine_->roots_, from, index);
  }
}

void GameObject::SetAsLastSibling() {
  // The size is one past the last index; MoveTo clamps it back.
  SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size())
                          : static_cast<int>(engine_->roots_.size()));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

// Ownership passes to the caller, or null comes back when the object is not a direct child. The
// order of the remaining children is kept.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  const int index = IndexIn(children_, &child);
  if (index < 0) return nullptr;
  auto owned = std::move(children_[static_cast<size_t>(index)]);
  children_.erase(children_.begin() + index);
  owned->parent_ = nullptr;
  owned->ForgetWorld();
  engine_->HierarchyChanged();
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the object itself, so self-parenting is refused too. A cycle would make the
  // walks up parent_ endless.
  if (newParent && newParent->IsChildOf(*this)) {
    engine_->log().Error("cannot parent '" + name_ + "' under its own descendant '" +
                         newParent->name() + "'");
    return;
  }
  // Read while the old parent is still linked; detaching clears parent_, and these would then give
  // local values.
  const Mat4 world = WorldMatrix();
  const Vec3 worldEuler = eulerAngles();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = activeInHierarchy();

  std::unique_ptr<GameObject> owned =
      parent_ ? parent_->DetachChild(*this) : engine_->DetachRoot(*this);
  engine_->Adopt(std::move(owned), newParent);
  ForgetWorld();

  if (worldPositionStays) {
    SetPosition(world.t);
    SetEulerAngles(worldEuler);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
    // Local scale is world scale over parent scale: 6 under a parent of 2 becomes 3. A parent
    // scale of 0 has no quotient, so the world value is kept as it is.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                  divide(worldScale.z, parentScale.z)};
  }
  const bool nowActive = activeInHierarchy();
  // Hooks run only when the move changed the effective state, and last, so they see the final
  // parent and transform.
  if (wasActive != nowActive && !engine_->building_ && !destroyRequested_) {
    if (nowActive) {
      Lifecycle::WakeSubtree(*this);
    } else {
      Lifecycle::SleepSubtree(*this);
    }
  }
}

namespace {
// Bits, not values: -0 and 0 compare equal but may turn into different matrices, and a NaN that
// never equals itself would otherwise be worked out again on every call.
bool SameBits(const Vec3& a, const Vec3& b) {
  return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}
}  // namespace

const Mat4& GameObject::CachedLocal() const {
  if (!localKnown_ || !SameBits(localFromPosition_, localPosition) ||
      !SameBits(localFromEuler_, localEulerAngles) || !SameBits(localFromScale_, localScale)) {
    local_ = Mat4::TRS(localPosition, localEulerAngles, localScale);
    localFromPosition_ = localPosition;
    localFromEuler_ = localEulerAngles;
    localFromScale_ = localScale;
    localKnown_ = true;
    // The world matrix was built from the old local one. CachedWorld remakes it and moves the
    // stamp, which is how descendants learn of the change.
    worldKnown_ = false;
  }
  return local_;
}

const Mat4& GameObject::CachedWorld() const {
  // A parent's stamp only counts up, so a child that saw stamp n of it sees a difference after
  // any change. The parent itself is compared too, and reparenting forgets the matrix outright.
  const Mat4* parentWorld = parent_ ? &parent_->CachedWorld() : nullptr;
  // Read after the parent's CachedWorld, which may have just raised it. If the child saved 4 and
  // the parent now stands at 5, the child is remade and raises its own stamp, so the change
  // travels down level by level.
  const uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
  // Has to come before the test below, because CachedLocal clears worldKnown_ when a local field
  // changed.
  const Mat4& local = CachedLocal();
  if (!worldKnown_ || worldParent_ != parent_ || worldParentStamp_ != parentStamp) {
    world_ = parentWorld ? *parentWorld * local : local;
    worldParent_ = parent_;
    worldParentStamp_ = parentStamp;
    ++worldStamp_;
    worldKnown_ = true;
  }
  return world_;
}

void GameObject::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 GameObject::eulerAngles() const {
  Vec3 sum = localEulerAngles;
  for (const GameObject* o = parent_; o; o = o->parent_)
    sum += o->localEulerAngles;
  return sum;
}

void GameObject::SetEulerAngles(Vec3 world) {
  // The reverse of the sum in eulerAngles: a world angle of 70 under a parent at 40 is stored as
  // 30.
  localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = Scale(s, o->localScale);
  return s;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before activation, since Lifecycle and the hooks reach the object through owner_.
  component->owner_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  engine_->ComponentsChanged();
  if (!engine_->building_ && !destroyRequested_ && activeInHierarchy()) {
    Lifecycle::Activate(attached);
  }
}

bool GameObject::SendMessage(std::string_view message) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    // The call stands left of the ||, so later components still get the message after one has
    // handled it.
    handled = components_[i]->SendMessage(message) || handled;
  }
  return handled;
}

}  // namespace engine
