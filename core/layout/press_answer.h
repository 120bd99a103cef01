#pragma once

#include "core/layout/scene_opening.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace layout {

// How a button answers a child's press at once when its operation makes no sound of its own or
// waits before anything on screen changes: the mode's click, and for a wait, a throb that lasts
// until the scene goes, so the child sees that the press was taken. Where a press is meant to be
// silent, motion alone answers it: the throb, or a quick swell and back.
class PressAnswer : public engine::Behaviour<PressAnswer> {
 public:
  enum class Motion { kNone, kThrob, kPop };
  static constexpr float kPopPeak = 1.15f;
  static constexpr float kPopUpSeconds = 0.1f;
  static constexpr float kPopDownSeconds = 0.15f;

  Mode mode = Mode::kPizza;
  bool clicks = true;
  Motion motion = Motion::kNone;

  void Answer();
};

enum class Answer {
  kClick,          // the mode's click
  kClickAndThrob,  // the click, and a throb until the scene goes: for an action that waits
  kPop,            // a swell and back, and no sound: for a press meant to be silent
  kThrob,          // a throb until the scene goes, and no sound: a silent press that waits
};
// Gives the button a PressAnswer bound to its clicks, after the operations already bound.
void AnswerEachPress(engine::GameObject& button, Mode mode, Answer answer = Answer::kClick);

}  // namespace layout
