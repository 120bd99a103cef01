#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

namespace engine {

class Engine;

// A node of a scene: name, active flag, transform, ordered children and components. Objects are
// owned by their parent (roots by the engine's scene list); everything else holds Ref<>s.
class alignas(64) GameObject final : public Object {
  // First, beside the local position and in the same cache line: the tween step reads the one and
  // writes the other for every moving object of a frame, a cache line per object.
  GameObject* parent_ = nullptr;

 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  // The engine hears of every rename, so a lookup by name can keep an index.
  const std::string& name() const { return name_; }
  void SetName(std::string name);

  // Local transform: position, Euler rotation in degrees, scale; relative to the parent.
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale = Vec3::One();

  Engine& engine() const { return *engine_; }

  // --- Activity ---
  bool activeSelf() const { return activeSelf_; }
  // Asked for every component several times a frame; the answer changes only when some object's
  // flag or parent does, which moves the engine's hierarchy version on.
  bool activeInHierarchy() const {
    return activeVersion_ == *hierarchyVersion_ ? activeCached_ : WorkOutActiveInHierarchy();
  }
  // Showing or hiding runs OnEnable/OnDisable (and first-time Awake) on every component whose
  // effective state changes; hiding drops the routines of the components that go inactive.
  void SetActive(bool active);

  // --- Hierarchy ---
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // Null (with an error line) when the index is out of range.
  GameObject* GetChild(size_t index) const;
  GameObject* FindChild(std::string_view childName) const;  // direct children only
  int GetSiblingIndex() const;
  // Clamped into range, as scenes pass counts computed from data.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Moves this object under another parent (null: the scene root). With worldPositionStays the
  // world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject& ancestor) const;  // true for itself too
  // Visits this object and every descendant, parents before children.
  template <class F>
  void ForEachInSubtree(F&& visit);

  // --- Transform ---
  // Both are kept between calls and worked out again only when a local field (this object's, or
  // for the world matrix an ancestor's) has changed since; what they return is bit for bit what
  // working them out afresh would give.
  Mat4 LocalMatrix() const { return CachedLocal(); }
  Mat4 WorldMatrix() const { return CachedWorld(); }
  Vec3 position() const { return CachedWorld().t; }
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // parents' rotations added up (exact for the z-only rotations of 2D)
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const { return CachedWorld().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const {
    return CachedWorld().Inverse().TransformPoint(world);
  }

  // --- Components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.callsUpdate_ = detail::HasOwnUpdate<T>();
    component.callsFixedUpdate_ = detail::HasOwnFixedUpdate<T>();
    component.hearsTriggers_ = detail::HasOwnTriggerHooks<T>();
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = As<T>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* typed = As<T>(c.get())) out.push_back(typed);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false);
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Calls the named exposed operation on every component; false when none has it.
  bool SendMessage(std::string_view message);

  // Requested destruction; the engine carries it out at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class Engine;
  friend class Lifecycle;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  static T* As(Component* component);
  std::unique_ptr<GameObject> DetachChild(GameObject& child);

  bool WorkOutActiveInHierarchy() const;

  std::string name_;
  Engine* engine_;
  // The engine's hierarchy version, reached without the engine's definition so that
  // activeInHierarchy can be inline here.
  const uint64_t* hierarchyVersion_;
  bool activeSelf_ = true;
  // activeInHierarchy as of the engine's hierarchy version activeVersion_ (0: never asked).
  mutable bool activeCached_ = false;
  mutable uint64_t activeVersion_ = 0;
  bool destroyRequested_ = false;
  bool keptAcrossLoads_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  // The transform's caches. The local fields are public and written from anywhere (game code,
  // tweens, animation), so nothing hears of a change: the local matrix keeps the three vectors it
  // was made from, and a lookup compares their bits (nine words) instead of a rotation's sines
  // and cosines. The world matrix keeps the parent it was made under and that parent's world
  // stamp, which moves on whenever the parent's world matrix is made again; a lookup walks up
  // comparing and multiplies only below what changed.
  const Mat4& CachedLocal() const;
  const Mat4& CachedWorld() const;
  void ForgetWorld() const { worldKnown_ = false; }

  mutable Vec3 localFromPosition_, localFromEuler_, localFromScale_;
  mutable Mat4 local_;
  mutable Mat4 world_;
  mutable const GameObject* worldParent_ = nullptr;
  mutable uint64_t worldParentStamp_ = 0;
  mutable uint64_t worldStamp_ = 0;  // counts the times world_ was made
  mutable bool localKnown_ = false;
  mutable bool worldKnown_ = false;
};

template <class T>
T* GameObject::As(Component* component) {
  // A final class has no subclasses, so the component is one exactly when its type is T: a
  // comparison, where a failed dynamic_cast walks the component's whole class hierarchy. Lookups
  // of the engine's own components (touch areas, pictures, buttons) were a sixth of a round.
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <class F>
void GameObject::ForEachInSubtree(F&& visit) {
  visit(*this);
  // Index loop: a visit may append children; those are visited too.
  for (size_t i = 0; i < children_.size(); ++i)
    children_[i]->ForEachInSubtree(visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* found = GetComponent<T>()) return found;
  for (const auto& child : children_) {
    if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (auto* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
