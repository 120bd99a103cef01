#include "core/layout/press_answer.h"

#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace layout {

namespace {
constexpr float kThrobScale = 1.12f;
constexpr float kThrobSeconds = 0.3f;
}  // namespace

void PlayClick(Mode mode) {
  if (mode == Mode::kCake) {
    if (unicorn::SoundManagerUnicorn::instance) {
      unicorn::SoundManagerUnicorn::instance->PlayClickSound();
    }
  } else if (SoundManager::instance) {
    SoundManager::instance->PlayClickSound();
  }
}

std::function<void()> Clicking(Mode mode, std::function<void()> then) {
  return [mode, then = std::move(then)] {
    PlayClick(mode);
    if (then) then();
  };
}

std::function<void()> ClickingAndThrobbing(Mode mode, GameObject& control,
                                           std::function<void()> then) {
  engine::Ref<GameObject> ref = control;
  return [mode, ref, then = std::move(then)] {
    PlayClick(mode);
    if (GameObject* object = ref.get()) {
      // A second press starts the throb over rather than stacking a second one on it.
      engine::TweenManager& tweens = object->engine().tweens();
      tweens.Kill(*object);
      object->localScale = {1, 1, 1};
      tweens.Scale(*object, kThrobScale, kThrobSeconds).SetLoops(-1, engine::LoopType::kYoyo);
    }
    if (then) then();
  };
}

}  // namespace layout
