#pragma once

#include <cstdint>
#include <map>

#include "platform/input/input.h"
#include "platform/render/letterbox.h"

union SDL_Event;

namespace desktop {

// Turns SDL's mouse, touch and key events into the engine's one finger and back key. The mouse
// is finger 0; each touch gets a finger number of its own, so that a second finger is ignored
// by the engine as on a phone. Mouse events that SDL makes up from touches are skipped: the
// touches themselves are delivered.
class DesktopInput {
 public:
  // window: where the design screen sits in the window, in window coordinates; windowSize: the
  // window's size in the same coordinates.
  void Handle(const SDL_Event& event, const engine::Letterbox& window, engine::Vec2 windowSize,
              engine::Input& input);
  // The window lost the keyboard and mouse: whatever was held is released where it was.
  void ReleaseAll(engine::Input& input);

 private:
  bool mouseHeld_ = false;
  engine::Vec2 mouseAt_;
  struct Touch {
    int finger;
    engine::Vec2 at;
  };
  std::map<int64_t, Touch> touches_;
  int nextFinger_ = 1;
};

}  // namespace desktop
