#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/sim/json_lines.h"

namespace sim {

// --narrate: what happens in a run as sentences a person reads, one line per scene load, per
// gesture of the child and per analytics event that marks a step:
//
//    26.2 s  3GroceryShop     the child drags Cheese onto Cart
//
// A gesture is told once it is over (at its release), so a drag is one line however many frames
// the finger moved in. Names are the objects the touches went to, as --input reports them.
class Narration {
 public:
  explicit Narration(LineWriter& out) : out_(out) {}

  void SceneLoaded(double t, std::string_view scene);
  void Event(double t, std::string_view name);
  // The object that took the press; empty when the press hit nothing.
  void Press(std::string_view object);
  void Drag() { moved_ = true; }
  // endedOver: what lay under the finger where it let go, besides what it carried.
  void Release(double t, std::string_view endedOver);

 private:
  void Tell(double t, std::string_view what);
  // endedOver unset: the gesture was cut short (a scene load let go of the finger).
  void TellGesture(double t, std::optional<std::string_view> endedOver);

  LineWriter& out_;
  std::string scene_;
  std::optional<std::string> pressed_;  // set while a finger is down
  bool moved_ = false;
};

}  // namespace sim
