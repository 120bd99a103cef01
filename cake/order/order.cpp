/*
 * Plays the scene as one timed routine, started once the pen is at rest: ringing, writing, the
 * note and the next scene follow at 2 s steps. Without a sound manager the sounds are skipped and
 * the timing stays the same.
 */
#include "cake/order/order.h"

#include "cake/order/order_names.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

namespace {
unicorn::SoundManagerUnicorn* Sounds() {
  return unicorn::SoundManagerUnicorn::instance.get();
}
}  // namespace

void Order::Start() {
  engine().analytics().LogEvent("UnicornOrderStart");
  if (auto* sounds = Sounds()) sound::Play(sounds->bgSound1);
  // The pen rests until the call has come in, whatever state the scene left its clip in.
  SetWriting(false);
  StartRoutine(NoteOrder());
}

engine::Routine Order::NoteOrder() {
  co_await engine::Wait(kStepSeconds);
  scene_data::SetShown(vib.get(), true);
  if (auto* sounds = Sounds()) sound::Play(sounds->phoneRingSound);
  co_await engine::Wait(kStepSeconds);

  // The pen's clip lasts 4 × (0.9 + 0.1) = 4 s; begun 4 s in, it still runs as the note shows at 6
  // s.
  SetWriting(true);
  if (auto* sounds = Sounds()) sound::Play(sounds->writingSound);
  co_await engine::Wait(kStepSeconds);

  const int drawn = engine().random().Range(0, kOrderPictureCount);
  scene_data::ShowPicture(order.get(),
                          scene_data::ValueAt(engine(), orderSprite, drawn, "order: orderSprite"));
  scene_data::SetShown(order.get(), true);
  engine().analytics().LogEvent("UnicornOrderEnd");
  co_await engine::Wait(kStepSeconds);

  engine().LoadScene(order::names::kNextScene);
}

void Order::SetWriting(bool writing) {
  auto* animator = pen ? pen->GetComponent<engine::Animator>() : nullptr;
  if (!animator) {
    // Logged only when switching on, so the call in Start doesn't report the same missing pen
    // twice.
    if (writing) engine().log().Error("order: the pen has no writing animation");
    return;
  }
  animator->SetEnabled(writing);
}
