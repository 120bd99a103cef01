#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/input/pointer_handler.h"
#include "platform/objects/game_object.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

namespace engine {

class Engine;

// One finger and the back key. Hosts queue what the device reported; the engine delivers it at
// the pointer step of the next frame. A second finger is ignored while the first is down.
class Input {
 public:
  // --- Host side ---
  void PointerDown(Vec2 screen, int finger = 0) { queue_.push_back({Kind::kDown, screen, finger}); }
  void PointerMove(Vec2 screen, int finger = 0) { queue_.push_back({Kind::kMove, screen, finger}); }
  void PointerUp(Vec2 screen, int finger = 0) { queue_.push_back({Kind::kUp, screen, finger}); }
  void BackKey() { backQueued_ = true; }
  // Told of every delivered press, drag and release with the object that took it (or null),
  // and of a "lift" when a scene load takes the finger off.
  using Observer = std::function<void(std::string_view kind, const GameObject* target, Vec2 at)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  // --- Game side ---
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }
  bool backPressed() const { return backPressed_; }  // this frame
  GameObject* pressedObject() const { return pressed_.get(); }

  // --- Engine side ---
  void Dispatch(Engine& engine);
  // The topmost object under the point that takes touches: an object with a live touch area or
  // a picture that catches touches, in reverse drawing order.
  static GameObject* HitTest(const Engine& engine, Vec2 screen);
  // A scene load lifts a held finger: the observer hears a "lift" (with the object it pressed,
  // before that object goes with its scene); no handler does, as its scene is going.
  void LiftForLoad();
  void Reset();

 private:
  enum class Kind { kDown, kMove, kUp };
  struct Sample {
    Kind kind;
    Vec2 screen;
    int finger;
  };
  void Deliver(const Engine& engine, void (PointerHandler::*handler)(const PointerEvent&),
               const PointerEvent& event);
  void Notify(std::string_view kind, Vec2 at) const;

  std::vector<Sample> queue_;
  std::vector<Sample> delivering_;  // the frame's samples, in a list kept for its capacity
  bool backQueued_ = false;
  bool backPressed_ = false;
  bool held_ = false;
  int finger_ = 0;
  Vec2 position_;
  Vec2 lastDelivered_;
  Ref<GameObject> pressed_;
  Observer observer_;
  // The pointer handlers of the object last delivered to, as of the engine's structure version
  // handlersVersion_: a held finger reaches the same object every frame, and its components
  // change only with that version (removals included, which wait for the frame's end).
  struct Handler {
    Component* component;
    PointerHandler* handler;
  };
  std::vector<Handler> handlers_;
  const GameObject* handlersOf_ = nullptr;
  uint64_t handlersVersion_ = 0;
};

}  // namespace engine
