/*
 * Runs the dough scene as a chain of callbacks, with no per-frame polling here. An ingredient's
 * jump ends by making it touchable; a call to MarkCompletionOfTask then pops a tick, and the end
 * of that pop advances tick_counter and brings in the next object. After the fifth tick that
 * object is the spoon, and MixingCompleted later starts the departure. The counter is the only
 * record of progress, so every step depends on it moving once per finished pour.
 */
#include "pizza/dough/dough_making.h"

#include <cstdint>
#include <string>

#include "core/feedback/pop.h"
#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "pizza/dough/dough_ingredients.h"
#include "pizza/dough/spoon_drag.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"

namespace {

// The layout builds ticks at scale 0, so a pop grows one to 1.2 and settles it at 1, at 0.25 s for
// each part.
constexpr engine::Vec3 kTickPeak{1.2f, 1.2f, 1};
constexpr engine::Vec3 kTickRest{1, 1, 1};

// An object without a touch area is left as it is.
void SetTouchable(engine::GameObject& object, bool on) {
  if (auto* area = object.GetComponent<engine::TouchArea>()) area->SetEnabled(on);
}

}  // namespace

void DoughMaking::Start() {
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_4);
  engine().analytics().LogEvent("DoughMaking");
  StartScene();
}

void DoughMaking::StartScene() {
  engine().log().Info("scene started");
  IntroduceJug();
}

void DoughMaking::Introduce(const Object& ingredient, const Object& place, bool showHand) {
  engine::GameObject* object = ingredient.get();
  engine::GameObject* to = place.get();
  if (!object || !to) {
    engine().log().Error("dough making: an ingredient or its waiting place is missing");
    return;
  }
  // Out of reach until it lands: a finger and the jump would pull it two ways at once.
  SetTouchable(*object, false);
  engine()
      .tweens()
      .Jump(*object, to->position(), kJumpHeight, 1, kJumpSeconds)
      .OnComplete(engine::WeakCall(*this, &DoughMaking::IngredientLanded, *object, showHand));
}

void DoughMaking::IngredientLanded(engine::GameObject& ingredient, bool showHand) {
  SetTouchable(ingredient, true);
  // The hand is found by its position among the children: index 1 on an ingredient, whose stream
  // is built first, but index 0 on the spoon. Changing the build order in the layout would show
  // the wrong child.
  if (showHand && ingredient.childCount() > 1) ingredient.GetChild(1)->SetActive(true);
}

void DoughMaking::IntroduceJug() {
  // The scene is started again after each text of the welcome dialogue. A jug that has poured
  // (or is pouring) stays out of it: brought back it would stand by the bowl for good.
  if (const JugDrag* pour = jug ? jug->GetComponent<JugDrag>() : nullptr;
      pour && !pour->is_dragable)
    return;
  Introduce(jug, jug_scene_pos, false);
}
void DoughMaking::IntroduceOliveOil() {
  Introduce(oliveOil, oliveOil_scene_pos, true);
}
void DoughMaking::IntroduceSalt() {
  Introduce(salt, salt_scene_pos, true);
}
void DoughMaking::IntroduceCornFlour() {
  Introduce(cornFlour, corn_scene_pos, true);
}
void DoughMaking::IntroduceYeast() {
  Introduce(yeast, yeast_scene_pos, true);
}

// Unlike Introduce, this does not switch touch off first; it relies on the layout having built the
// spoon with its touch area disabled.
void DoughMaking::IntroduceSpoon() {
  engine::GameObject* object = spoon.get();
  engine::GameObject* to = spoon_bowl_pos.get();
  if (!object || !to) {
    engine().log().Error("dough making: the spoon or its place in the bowl is missing");
    return;
  }
  engine()
      .tweens()
      .Jump(*object, to->position(), kJumpHeight, 1, kJumpSeconds)
      .OnComplete(engine::WeakCall(*this, &DoughMaking::SpoonLanded));
}

void DoughMaking::SpoonLanded() {
  engine::GameObject* object = spoon.get();
  if (!object) return;
  if (object->childCount() > 0) object->GetChild(0)->SetActive(true);
  SetTouchable(*object, true);
}

// Reads the counter without advancing it; TickPopped does that once the pop is over. With the
// counter at 0, ticks[0] pops, the counter becomes 1 and NextAfter(0) brings in the olive oil.
void DoughMaking::MarkCompletionOfTask() {
  const int32_t finished = tick_counter;
  engine::GameObject* tick = scene_data::EntryAt(engine(), ticks, finished, "dough making ticks");
  if (!tick) {
    // No tick to pop: the scene still goes on to the next ingredient.
    TickPopped();
    return;
  }
  feedback::Pop(*tick, kTickPeak, kTickPopSeconds, kTickRest, kTickPopSeconds,
                engine::WeakCall(*this, &DoughMaking::TickPopped));
}

void DoughMaking::TickPopped() {
  const int32_t before = tick_counter;
  // Stops at the maximum, as signed overflow would be undefined.
  if (tick_counter < INT32_MAX) ++tick_counter;
  NextAfter(before);
}

// Takes the zero-based index of the ingredient just finished, not the advanced counter. Values
// outside 0 to 4 bring in nothing.
void DoughMaking::NextAfter(int32_t finished) {
  switch (finished) {
    case 0:
      IntroduceOliveOil();
      break;
    case 1:
      IntroduceSalt();
      break;
    case 2:
      IntroduceCornFlour();
      break;
    case 3:
      IntroduceYeast();
      break;
    case 4:
      IntroduceSpoon();
      break;
    default:
      break;
  }
}

void DoughMaking::MixingCompleted() {
  if (engine::GameObject* object = spoon.get()) {
    if (auto* stirring = object->GetComponent<SpoonDrag>()) {
      // Dragging ends before the jump begins, so that a finger and the tween do not both move the
      // spoon.
      stirring->is_dragable = false;
      stirring->is_down = false;
    }
    SetTouchable(*object, false);
    engine()
        .tweens()
        .Jump(*object, {kSpoonLeavesX, 0, 0}, kJumpHeight, 1, kSpoonLeavesSeconds)
        .OnComplete(engine::WeakCall(*this, &DoughMaking::SpoonLeft));
  } else {
    engine().log().Error("dough making: no spoon to send away");
  }
  // Started even when the spoon is missing, so the scene can still end. Its 1.5 s wait outlasts
  // the spoon's 1 s jump, which leaves the spoon gone about half a second before the fade.
  StartRoutine(Leave());
  if (SoundManager* sounds = SoundManager::instance.get()) {
    sound::Stop(sounds->doughMixing.get());
    sounds->PlayFireworkds_Par();
  }
}

void DoughMaking::SpoonLeft() {
  sound::Stop(&SoundManager::doughMixing);
}

// Loads no scene itself: that is left to the Loading panel, which the layout builds with the next
// scene's name. A missing FadeScreen only skips the fade.
engine::Routine DoughMaking::Leave() {
  engine().analytics().LogEvent("DoughMakingEnd");
  co_await engine::Wait(kFadeDelaySeconds);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("dough making: no loading screen to leave through");
  }
  co_await engine::Wait(kAfterFadeSeconds);
}

void DoughMaking::Home() {
  StartRoutine(flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kPizzaMainMenu));
}
