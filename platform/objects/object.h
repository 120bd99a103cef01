#pragma once

#include <cstdint>

namespace engine {

class Object;

// What a weak reference keeps of its target's life: the target's slot in the process's table of
// lives and the generation the slot had when the target took it. Plain data, so it can be copied
// and stored anywhere, and asking whether the target still lives reads only the table, never the
// target: that stays safe once the target's memory is gone.
class LifeStamp {
 public:
  LifeStamp() = default;  // never alive
  bool alive() const;

 private:
  friend class Object;
  LifeStamp(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

  uint32_t slot_ = 0;  // slot 0 is never handed out, so a default stamp reads as dead
  uint32_t generation_ = 0;
};

// Base of everything a scene owns (objects and components). Each holds a slot in the table of
// lives that weak references observe, so a reference to something destroyed reads as empty
// instead of dangling. Copying an Object gives the copy a life of its own.
class Object {
 public:
  Object() : life_(TakeSlot()), id_(NextId()) {}
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { EndLife(); }

  // Unique for the process; never reused, so it can key contact pairs and routines.
  uint64_t instanceId() const { return id_; }
  bool alive() const { return life_.alive(); }
  LifeStamp life() const { return life_; }

  // For holders of plain pointers that cannot afford a life check on every use (the tween step
  // reads thousands of targets a frame): they mark what they hold, and the count of marked
  // objects that have ended tells them when to look for the ones that have gone.
  void MarkWatched() { watched_ = true; }
  static uint64_t watchedEnds() { return watchedEnds_; }

 protected:
  // Called when the engine destroys the object; references read as empty from here on even if
  // the memory is still held for the rest of the teardown.
  void EndLife() {
    if (!alive()) return;
    if (watched_) ++watchedEnds_;
    FreeSlot(life_.slot_);
  }

 private:
  friend class LifeStamp;
  static uint64_t NextId();
  static LifeStamp TakeSlot();
  static void FreeSlot(uint32_t slot);

  // The table of lives: each slot's current generation. A slot's generation moves on when its
  // object ends, so every stamp taken before reads as dead, whoever takes the slot next. Read on
  // every weak reference's access, hence a plain array reached in one load; objects belong to the
  // game's thread, like the id counter.
  static uint32_t* generations_;
  static uint64_t watchedEnds_;

  LifeStamp life_;
  uint64_t id_;
  bool watched_ = false;
};

inline bool LifeStamp::alive() const {
  return Object::generations_[slot_] == generation_;
}

}  // namespace engine
