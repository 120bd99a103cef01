#pragma once

#include <utility>

namespace engine {

// Run-time state of a component that a copy does not inherit. Duplicating an object copies its
// components' settings, and each copy starts afresh: a copied button is not held, a copied
// animator starts its default state, a copied effect has no particles of the original's.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient& /*other*/) {}
  Transient& operator=(const Transient& /*other*/) {
    value_ = T{};
    return *this;
  }

  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
