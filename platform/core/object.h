#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything a scene owns (objects and components). Each carries a life token that weak
// references observe, so a reference to something destroyed reads as empty instead of dangling.
// Copying an Object gives the copy a life of its own.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)), id_(NextId()) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  // Unique for the process; never reused, so it can key contact pairs and routines.
  uint64_t instanceId() const { return id_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  // Called when the engine destroys the object; references read as empty from here on even if
  // the memory is still held for the rest of the teardown.
  void EndLife() { life_.reset(); }

 private:
  template <class T>
  friend class Ref;
  friend class RefBase;
  static uint64_t NextId();

  std::shared_ptr<char> life_;
  uint64_t id_;
};

}  // namespace engine
