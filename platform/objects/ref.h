#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/objects/object.h"

namespace engine {

class CloneContext;

// Untyped part of a weak reference. Copies made while an object subtree is being duplicated
// register with the active CloneContext so that references into the copied subtree can be
// pointed at the copies afterwards.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) { Reset(target); }
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  Object* object() const { return life_.alive() ? target_ : nullptr; }
  bool empty() const { return object() == nullptr; }

 protected:
  void Reset(Object* target) {
    target_ = target;
    life_ = target ? target->life() : LifeStamp();
  }

 private:
  friend class CloneContext;
  Object* target_ = nullptr;
  LifeStamp life_;
};

// Weak reference to a scene object or component. Reads as empty once the target is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
  Ref(T* target) : RefBase(target) {}   // NOLINT(google-explicit-constructor)
  Ref(T& target) : RefBase(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(other.get()) {}  // NOLINT(google-explicit-constructor)

  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref targets objects and components");
    return static_cast<T*>(object());
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace engine
