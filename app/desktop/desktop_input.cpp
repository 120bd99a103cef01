/*
 * Translates window events into pointer calls in design coordinates, remembering what is held and
 * where. That memory lets Handle drop events that do not fit the current state, and lets
 * ReleaseAll end each press at its last known position.
 */
#include "app/desktop/desktop_input.h"

#include <SDL.h>

namespace desktop {

void DesktopInput::Handle(const SDL_Event& event, const engine::Letterbox& window,
                          engine::Vec2 windowSize, engine::Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseAt_ = window.WindowToDesign(
          {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A second press while held, or a release with nothing held (as after ReleaseAll), stops
      // here, so the engine gets downs and ups in pairs.
      if (down == mouseHeld_) break;
      mouseHeld_ = down;
      if (down) {
        input.PointerDown(mouseAt_, 0);
      } else {
        input.PointerUp(mouseAt_, 0);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      // Movement counts only as a drag; a mouse with no button held sends nothing.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
      mouseAt_ = window.WindowToDesign(
          {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      input.PointerMove(mouseAt_, 0);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions are fractions of the window.
      const engine::Vec2 at =
          window.WindowToDesign({event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y});
      const int64_t id = event.tfinger.fingerId;
      auto touch = touches_.find(id);
      if (event.type == SDL_FINGERDOWN) {
        if (touch != touches_.end()) break;
        // Numbers count up from 1 and are not reused, so a touch never shares 0 with the mouse: if
        // the first touch lifts and another lands, that one is finger 2.
        touch = touches_.emplace(id, Touch{nextFinger_++, at}).first;
        input.PointerDown(at, touch->second.finger);
      } else if (touch != touches_.end()) {
        touch->second.at = at;
        if (event.type == SDL_FINGERMOTION) {
          input.PointerMove(at, touch->second.finger);
        } else {
          input.PointerUp(at, touch->second.finger);
          touches_.erase(touch);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      // Holding the key down repeats the event; only the first one counts as a back press.
      if (event.key.repeat == 0 &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.BackKey();
      break;
    default:
      break;
  }
}

void DesktopInput::ReleaseAll(engine::Input& input) {
  if (mouseHeld_) input.PointerUp(mouseAt_, 0);
  mouseHeld_ = false;
  for (const auto& [id, touch] : touches_)
    input.PointerUp(touch.at, touch.finger);
  // With the entries gone, a late motion or lift of a released touch finds no match and is
  // ignored.
  touches_.clear();
}

}  // namespace desktop
