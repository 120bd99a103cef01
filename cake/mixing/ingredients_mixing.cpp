/*
 * Runs the cake-mixing scene as a chain of steps, each of which makes one ingredient touchable and
 * shows its hint. Start sets the chosen cake's pictures and, after a wait, points at the flour.
 * Some steps lead on by themselves: the egg's fall opens the butter, clearing the table brings in
 * the fruit, and the beating ends at the loading panel. Routines and tween callbacks keep the
 * order by time, so the wait lengths matter as much as the calls.
 */
#include "cake/mixing/ingredients_mixing.h"

#include <cstdint>
#include <string>

#include "cake/mixing/tween_animation.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/scene_data.h"
#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

namespace {

using Sounds = unicorn::SoundManagerUnicorn;

// A null object, or one without a touch area, is passed over quietly, so the steps can hand in
// whatever their references hold.
void SetTouchable(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* area = object->GetComponent<engine::TouchArea>()) area->SetEnabled(on);
}

void SetAnimating(engine::GameObject* object, bool on) {
  if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
    animator->SetEnabled(on);
}

void PlayTweenAnimation(engine::GameObject* object) {
  if (auto* tween = object ? object->GetComponent<mixing::TweenAnimation>() : nullptr)
    tween->Play();
}

}  // namespace

void IngredientsMixing::Start() {
  engine().analytics().LogEvent("UnicornIngredientsMixing");
  ShowCakePictures();
  if (Sounds::instance) sound::Play(Sounds::instance->bgsound2);
  StartRoutine(InitiateScene());
  engine::Preferences& saved = engine().preferences();
  // A stored 0 is turned into 1 without showing the button, so skipping is offered only from a
  // later start that reads the 1 back. Any other value changes nothing.
  const int seen = saved.GetInt(prefs::kIsSkippable);
  if (seen == 0) {
    saved.SetInt(prefs::kIsSkippable, 1);
  } else if (seen == 1) {
    scene_data::SetShown(skipbutton.get(), true);
  }
}

const std::string* IngredientsMixing::FruitPicture() {
  return scene_data::ValueAt(engine(), fruitSprites,
                             unicorn::GameManagerUnicorn::Instance().selectedCake,
                             "mixing fruitSprites");
}

void IngredientsMixing::ShowCakePictures() {
  scene_data::ShowPicture(fruitToBeAdded.get(), FruitPicture());
  // The frames of all cakes lie in one list, two per cake: cake 3 uses entries 6 and 7. The index
  // is widened before it is doubled, so the product cannot overflow an int.
  const int64_t first =
      2 * static_cast<int64_t>(unicorn::GameManagerUnicorn::Instance().selectedCake);
  engine::GameObject* batter = mixingLayer.get();
  if (!batter || batter->childCount() < 2) {
    engine().log().Error("mixing: the batter needs two frames to show");
    return;
  }
  scene_data::ShowPicture(batter->GetChild(0), scene_data::ValueAt(engine(), mixingLayerAnimSp,
                                                                   first, "mixing batter frames"));
  scene_data::ShowPicture(
      batter->GetChild(1),
      scene_data::ValueAt(engine(), mixingLayerAnimSp, first + 1, "mixing batter frames"));
}

engine::Routine IngredientsMixing::InitiateScene() {
  co_await engine::Wait(kFirstHintSeconds);
  scene_data::SetShown(flourIndicator.get(), true);
}

// A missing ingredient is logged but does not stop the step: SetTouchable ignores the null and the
// hint is still shown.
void IngredientsMixing::Open(const Object& ingredient, const Object& hint, const char* step) {
  if (!ingredient) engine().log().Error(std::string("mixing: no ") + step + " to bring in");
  SetTouchable(ingredient.get(), true);
  scene_data::SetShown(hint.get(), true);
}

void IngredientsMixing::ItroduceMilk() {
  Open(milk, milkIndicator, "milk");
}

void IngredientsMixing::IntroduceBakingPowder() {
  Open(bakingPowder, bakingPowderIndicator, "baking powder");
}

void IngredientsMixing::IntroduceEgg() {
  Open(egg, eggIndicator, "egg");
}

void IngredientsMixing::IntroduceButter() {
  // The piece to drag is the holder's first child, while the holder itself stays behind until the
  // table is cleared. An empty holder gives null, which Open logs.
  Open(Object(butterPiece()), butterIndicator, "butter");
}

engine::GameObject* IngredientsMixing::butterPiece() const {
  engine::GameObject* holder = butterHolder.get();
  return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}

// The whisk sits two levels down, as the first child of the machine's first child. If either level
// is missing the result is null, which the animation helpers accept.
engine::GameObject* IngredientsMixing::whisk() const {
  engine::GameObject* beater = beeterMachine.get();
  engine::GameObject* arm = beater && beater->childCount() > 0 ? beater->GetChild(0) : nullptr;
  return arm && arm->childCount() > 0 ? arm->GetChild(0) : nullptr;
}

void IngredientsMixing::EggTap() {
  StartRoutine(FallEggInBowl());
}

engine::Routine IngredientsMixing::FallEggInBowl() {
  scene_data::SetShown(eggTapInd.get(), false);
  scene_data::SetShown(tapButtonForEgg.get(), false);
  engine::GameObject* whole = egg.get();
  engine::GameObject* breaking = whole && whole->childCount() > 0 ? whole->GetChild(0) : nullptr;
  // Only the egg's own image goes off, not the object, because the breaking egg shown next is its
  // child.
  if (whole) {
    if (auto* image = whole->GetComponent<engine::Image>()) image->SetEnabled(false);
  }
  scene_data::SetShown(breaking, true);
  co_await engine::Wait(kEggCrackSeconds);
  engine::GameObject* content =
      breaking && breaking->childCount() > 2 ? breaking->GetChild(2) : nullptr;
  // The drop lasts as long as the wait after it, so the falling content is swapped for the egg in
  // the bowl just as it lands. If it cannot drop, the error is logged and the routine still goes
  // on to the butter.
  if (content && eggWhiteBowlPos) {
    engine().tweens().MoveY(*content, eggWhiteBowlPos->position().y, kEggDropSeconds);
  } else {
    engine().log().Error("mixing: no egg content, or no height in the bowl, for the egg to drop");
  }
  co_await engine::Wait(kEggDropSeconds);
  scene_data::SetShown(egg.get(), false);
  scene_data::SetShown(eggInBowl.get(), true);
  IntroduceButter();
  scene_data::SetShown(butterIndicator.get(), true);
}

void IngredientsMixing::MoveOutItemsAndStartFruits() {
  // Each backs up a little, tilted, then runs off the far edge leaning the other way: those on
  // the right run off to the right, those on the left to the left.
  for (const Object& item : {eggholder, milk, flour})
    MoveOut(item.get(), 1);
  for (const Object& item : {butterHolder, salt})
    MoveOut(item.get(), -1);
  // Started together with the moves and timed on its own: the fruit comes after
  // kFruitAfterSeconds, whether or not the items have left by then.
  StartRoutine(IntroduceFruitLater());
}

void IngredientsMixing::MoveOut(engine::GameObject* item, float side) {
  if (!item) return;
  engine::TweenManager& tweens = engine().tweens();
  // Tilt and back-up share one delay and one duration, so they end together; the end of the move
  // then starts RunOff. With side 1 the item backs to the left, with side -1 to the right.
  tweens.LocalRotate(*item, {0, 0, side * kMoveOutTilt}, kMoveOutSeconds).SetDelay(kMoveOutDelay);
  tweens.MoveX(*item, item->position().x - side * kMoveOutBackUp, kMoveOutSeconds)
      .SetDelay(kMoveOutDelay)
      .OnComplete(engine::WeakCall(*this, &IngredientsMixing::RunOff, *item, side));
}

void IngredientsMixing::RunOff(engine::GameObject& item, float side) {
  engine::TweenManager& tweens = engine().tweens();
  tweens.LocalRotate(item, {0, 0, -side * kMoveOutTilt}, kRunOffTiltSeconds);
  // The target is an absolute x, unlike the back-up, which is measured from where the item stands.
  // Side -1 therefore ends at -kRunOffX.
  tweens.MoveX(item, side * kRunOffX, kRunOffSeconds);
}

engine::Routine IngredientsMixing::IntroduceFruitLater() {
  co_await engine::Wait(kFruitAfterSeconds);
  IntroduceFruit();
}

void IngredientsMixing::IntroduceFruit() {
  const std::string* picture = FruitPicture();
  scene_data::ShowPicture(fruitToBeAdded.get(), picture);
  scene_data::ShowPicture(fruitLayer.get(), picture);
  engine::GameObject* fruit = fruitToBeAdded.get();
  engine::GameObject* place = fruitScePos.get();
  // Without both there is no jump, and so no call to FruitArrived, which is what makes the fruit
  // touchable.
  if (!fruit || !place) {
    engine().log().Error("mixing: no fruit, or no place for it to arrive at");
    return;
  }
  engine()
      .tweens()
      .Jump(*fruit, place->position(), kFruitJumpHeight, 1, kFruitJumpSeconds)
      .OnComplete(engine::WeakCall(*this, &IngredientsMixing::FruitArrived));
}

void IngredientsMixing::FruitArrived() {
  Open(fruitToBeAdded, fruitInd, "fruit");
}

void IngredientsMixing::CallBeeterMachine() {
  scene_data::SetShown(fruitInd.get(), false);
  StartRoutine(BeetTheMixture());
}

// Apart from the fade, the waits add up to 6.2 seconds: 2.7 before the whisk turns and 3.5 after
// it stops. The whisk, the batter and the sound manager are looked up again after a wait instead
// of being kept across it, since they may change meanwhile.
engine::Routine IngredientsMixing::BeetTheMixture() {
  co_await engine::Wait(1);
  PlayTweenAnimation(beeterMachine.get());
  co_await engine::Wait(1);
  PlayTweenAnimation(whisk());
  co_await engine::Wait(0.7);
  SetAnimating(whisk(), true);
  Sounds* sounds = Sounds::instance.get();
  if (sounds) sound::Play(sounds->beaterSound);
  engine::GameObject* batter = mixingLayer.get();
  SetAnimating(batter, true);
  // Both frames fade in together while the batter's animator runs. The wait below uses the same
  // length, so the fade time is also how long the beating lasts.
  for (size_t i = 0; batter && i < 2 && i < batter->childCount(); ++i) {
    if (auto* image = batter->GetChild(i)->GetComponent<engine::Image>())
      engine().tweens().Fade(*image, 1, kBatterFadeSeconds);
  }
  co_await engine::Wait(kBatterFadeSeconds);
  SetAnimating(whisk(), false);
  SetAnimating(mixingLayer.get(), false);
  sound::Stop(&Sounds::beaterSound);
  co_await engine::Wait(1);
  if ((sounds = Sounds::instance.get())) sounds->PlayAppreciationSound();
  co_await engine::Wait(2.5);
  ShowLoadingPanel();
}

void IngredientsMixing::Skip() {
  engine().analytics().LogEvent("UnicornIngredientsMixingEnd");
  ShowLoadingPanel();
}

// Shared by Skip and by the end of the beating. Without a panel the error is logged and the scene
// stays as it is.
void IngredientsMixing::ShowLoadingPanel() {
  if (LoadingPanel) {
    LoadingPanel->SetActive(true);
  } else {
    engine().log().Error("mixing: no loading panel to leave through");
  }
}
