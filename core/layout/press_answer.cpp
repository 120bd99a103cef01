/*
 * Adds a click sound, and if asked an endless throb, to an existing button. AnswerEachPress
 * attaches the component, sets it up and binds it to the click event; each click then runs Answer.
 * A scene without the sound manager of its mode gets no click sound, but the throb still runs.
 */
#include "core/layout/press_answer.h"

#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace layout {

namespace {
constexpr float kThrobScale = 1.12f;
constexpr float kThrobSeconds = 0.3f;

void PlayClick(Mode mode) {
  if (mode == Mode::kCake) {
    if (unicorn::SoundManagerUnicorn::instance) {
      unicorn::SoundManagerUnicorn::instance->PlayClickSound();
    }
  } else if (SoundManager::instance) {
    SoundManager::instance->PlayClickSound();
  }
}
}  // namespace

void PressAnswer::Answer() {
  PlayClick(mode);
  if (!throbs) return;
  // A second press starts the throb over rather than stacking a second one on it.
  engine::TweenManager& tweens = engine().tweens();
  // The old tween goes before the scale is reset, so that the new throb swings between 1 and 1.12
  // and not from a size in between.
  tweens.Kill(gameObject());
  gameObject().localScale = {1, 1, 1};
  tweens.Scale(gameObject(), kThrobScale, kThrobSeconds).SetLoops(-1, engine::LoopType::kYoyo);
}

void AnswerEachPress(engine::GameObject& button, Mode mode, Answer answer) {
  auto& answering = button.AddComponent<PressAnswer>();
  answering.mode = mode;
  answering.throbs = answer == Answer::kClickAndThrob;
  if (auto* control = button.GetComponent<engine::Button>()) {
    control->onClick.Bind(answering, &PressAnswer::Answer);
  } else {
    button.engine().log().Error("'" + button.name() + "' answers presses but is not a button");
  }
}

}  // namespace layout
