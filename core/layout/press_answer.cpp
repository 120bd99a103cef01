/*
 * Answers a button's press with a click sound, a motion, or both. AnswerEachPress turns the
 * caller's choice into the component's two separate settings and binds it to the button; Answer
 * then acts on those settings at each press.
 */
#include "core/layout/press_answer.h"

#include "core/feedback/pop.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace layout {

namespace {
constexpr float kThrobScale = 1.12f;
constexpr float kThrobSeconds = 0.3f;
}  // namespace

void PressAnswer::Answer() {
  if (clicks) {
    if (mode == Mode::kCake) {
      sound::Play(&unicorn::SoundManagerUnicorn::PlayClickSound);
    } else {
      sound::Play(&SoundManager::PlayClickSound);
    }
  }
  switch (motion) {
    case Motion::kNone:
      break;
    case Motion::kThrob: {
      // A second press starts the throb over rather than stacking a second one on it.
      engine::TweenManager& tweens = engine().tweens();
      // Kill comes before the reset, so that no running tween writes the scale afterwards. The
      // throb then swings between 1 and 1.12, 0.3 s each way, which suits a button whose resting
      // scale is 1.
      tweens.Kill(gameObject());
      gameObject().localScale = {1, 1, 1};
      tweens.Scale(gameObject(), kThrobScale, kThrobSeconds).SetLoops(-1, engine::LoopType::kYoyo);
      break;
    }
    case Motion::kPop:
      feedback::Pop(gameObject(), {kPopPeak, kPopPeak, 1}, kPopUpSeconds, {1, 1, 1},
                    kPopDownSeconds);
      break;
  }
}

void AnswerEachPress(engine::GameObject& button, Mode mode, Answer answer) {
  auto& answering = button.AddComponent<PressAnswer>();
  answering.mode = mode;
  // Sound and motion are chosen apart: kClickAndThrob sets both, kClick only the sound, kPop and
  // kThrob only a motion.
  answering.clicks = answer == Answer::kClick || answer == Answer::kClickAndThrob;
  answering.motion = answer == Answer::kPop ? PressAnswer::Motion::kPop
                     : answer == Answer::kClickAndThrob || answer == Answer::kThrob
                         ? PressAnswer::Motion::kThrob
                         : PressAnswer::Motion::kNone;
  if (auto* control = button.GetComponent<engine::Button>()) {
    control->onClick.Bind(answering, &PressAnswer::Answer);
  } else {
    button.engine().log().Error("'" + button.name() + "' answers presses but is not a button");
  }
}

}  // namespace layout
