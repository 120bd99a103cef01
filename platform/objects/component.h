#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/objects/object.h"
#include "platform/routine/routine.h"

namespace engine {

class Engine;
class GameObject;

// A behaviour attached to a GameObject. The engine calls the lifecycle hooks in the frame order
// documented in docs/engine.md; every hook defaults to doing nothing.
class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object until the engine attaches it and has run none of its hooks.
  Component(const Component& other)
      : Object(other),
        enabled_(other.enabled_),
        drawKind_(other.drawKind_),
        callsUpdate_(other.callsUpdate_),
        callsFixedUpdate_(other.callsFixedUpdate_),
        hearsTriggers_(other.hearsTriggers_),
        messages_(other.messages_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  // Switching a component off calls OnDisable (and on, OnEnable) when its object is active.
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Timed sequences owned by this component; dropped when its object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Named operations that animation events and scene data call by name.
  bool SendMessage(std::string_view name);

  virtual std::unique_ptr<Component> Clone() const = 0;

  // What the draw list makes of a component. The engine's drawable components say so themselves
  // when they are made, so that building the draw list asks no component for its type.
  enum class DrawKind : uint8_t { kNone, kImage, kText, kParticles };
  DrawKind drawKind() const { return drawKind_; }

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Trigger contacts with another object's touch area, counted per fixed step.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerStay(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}

  // Publishes a member function under a name for SendMessage (animation events and scene data
  // call operations by name):
  //   Expose<&LoaderUnLoader::AnimatorOff>("AnimatorOff");
  template <auto Method, class Self = void>
  void Expose(std::string name);

 protected:
  void SetDrawKind(DrawKind kind) { drawKind_ = kind; }

 private:
  friend class Contacts;
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;
  using Thunk = void (*)(Component&);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  DrawKind drawKind_ = DrawKind::kNone;
  // Whether the component's class has an Update or FixedUpdate of its own, as far as its type
  // shows (GameObject::AddComponent sets them); the frame calls no empty default.
  bool callsUpdate_ = true;
  bool callsFixedUpdate_ = true;
  // The same for the three trigger hooks together: contacts are told only to those that hear.
  bool hearsTriggers_ = true;
  std::vector<std::pair<std::string, Thunk>> messages_;
};

namespace detail {
template <class T>
struct MemberOf;
template <class C, class R>
struct MemberOf<R (C::*)()> {
  using Class = C;
};

// Whether T has a hook of its own in place of Component's empty one. A hook that cannot be seen
// from here (a private override, an overload set) counts as its own, so it is called.
template <class T>
constexpr bool HasOwnUpdate() {
  if constexpr (requires { &T::Update; }) {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  } else {
    return true;
  }
}
template <class T>
constexpr bool HasOwnFixedUpdate() {
  if constexpr (requires { &T::FixedUpdate; }) {
    return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  } else {
    return true;
  }
}
template <class T>
constexpr bool HasOwnTriggerHooks() {
  using Hook = void (Component::*)(GameObject&);
  if constexpr (requires {
                  &T::OnTriggerEnter;
                  &T::OnTriggerStay;
                  &T::OnTriggerExit;
                }) {
    return !std::is_same_v<decltype(&T::OnTriggerEnter), Hook> ||
           !std::is_same_v<decltype(&T::OnTriggerStay), Hook> ||
           !std::is_same_v<decltype(&T::OnTriggerExit), Hook>;
  } else {
    return true;
  }
}
}  // namespace detail

template <auto Method, class Self>
void Component::Expose(std::string name) {
  using Class = typename detail::MemberOf<decltype(Method)>::Class;
  messages_.emplace_back(std::move(name), [](Component& c) { (static_cast<Class&>(c).*Method)(); });
}

// Base for concrete components: supplies Clone from the copy constructor.
//   class Spinner : public engine::Behaviour<Spinner> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
