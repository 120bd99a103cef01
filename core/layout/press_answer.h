#pragma once

#include "core/layout/scene_opening.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace layout {

// How a button answers a child's press at once when its operation makes no sound of its own or
// waits before anything on screen changes: the mode's click, and for a wait, a throb that lasts
// until the scene goes, so the child sees that the press was taken.
class PressAnswer : public engine::Behaviour<PressAnswer> {
 public:
  Mode mode = Mode::kPizza;
  bool throbs = false;

  void Answer();
};

enum class Answer { kClick, kClickAndThrob };
// Gives the button a PressAnswer bound to its clicks, after the operations already bound.
void AnswerEachPress(engine::GameObject& button, Mode mode, Answer answer = Answer::kClick);

}  // namespace layout
