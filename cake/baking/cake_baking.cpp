/*
 * Runs the baking scene as a chain of timed steps, each started by a tween's end, a coroutine's
 * wait or a call from outside. Start shows the chosen cake's pictures and pops the oven and bowl
 * in. BakeTheCake, TapOnOvenToStop and CreamApplied then each set off the next stretch of the
 * chain, so they must come in that order. Scene references may be null: a missing one is skipped
 * or logged, and the chain still moves on.
 */
#include "cake/baking/cake_baking.h"

#include "cake/baking/cake_bowl_drag.h"
#include "cake/baking/knife_drag.h"
#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "core/idle/popup.h"
#include "core/scene_data.h"
#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

using unicorn::SoundManagerUnicorn;

constexpr engine::Vec3 kOne{1, 1, 1};
constexpr engine::Vec3 kPeak{1.2f, 1.2f, 1};
constexpr float kPopHalfSeconds = 0.25f;
constexpr double kIntroWaitSeconds = 0.5;
constexpr float kHolderGrowSeconds = 0.5f;
constexpr float kBowlOutSeconds = 1;
// The oven and the cream holder both leave to this x.
constexpr float kOffStageX = 18;  // world units, past the right edge
constexpr float kOvenLeavesSeconds = 1;
constexpr float kCreamHolderJumpHeight = 1;
constexpr float kCreamHolderSeconds = 1;
constexpr double kCreamReadyAfterSeconds = 1;
constexpr engine::Vec3 kCreamBarGone{0.3f, 0.3f, 1};
constexpr double kLeaveWaitSeconds = 0.5;
constexpr float kHolderTiltDegrees = 30;
constexpr float kHolderTiltSeconds = 0.5f;
constexpr float kHolderStepBack = 2;  // world units to the left, as if to take a swing
constexpr float kHolderSwingSeconds = 0.2f;
constexpr float kHolderLeavesSeconds = 1;
constexpr double kFadeAfterSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

SoundManagerUnicorn* Sounds() {
  return SoundManagerUnicorn::instance.get();
}

// Null for a null parent or an index past the last child, so lookups can be nested without checks
// between them.
engine::GameObject* ChildOf(engine::GameObject* parent, size_t index) {
  return parent && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

void SetTouchAreaOn(engine::GameObject* object, bool on) {
  if (auto* area = object ? object->GetComponent<engine::TouchArea>() : nullptr) {
    area->SetEnabled(on);
  }
}

// Grows to 1.2 and settles at 1 in half a second. The scales are absolute, so this also brings in
// objects laid out at scale 0, such as the oven and the bowl.
void Pop(engine::GameObject* object) {
  if (object) feedback::Pop(*object, kPeak, kPopHalfSeconds, kOne, kPopHalfSeconds);
}

}  // namespace

void CakeBaking::Start() {
  engine().analytics().LogEvent("UnicornCakeBaking");
  sound::Play(&SoundManagerUnicorn::bgsound2);
  ShowPictures();
  StartRoutine(IntroduceOven());
}

void CakeBaking::ShowPictures() {
  const int n = unicorn::GameManagerUnicorn::Instance().selectedCake;
  engine::Engine& e = engine();
  // An index past a list shows the pictures the scene was laid out with, and says so.
  scene_data::ShowPicture(cakeFlavourObj.get(),
                          scene_data::ValueAt(e, cakeFalvourSprite, n, "cakeFalvourSprite"));
  // Children are found by position: index 1 of the cake is the baked picture, index 0 the batter.
  // Reordering them in the layout would change the wrong picture.
  scene_data::ShowPicture(ChildOf(cake.get(), 1),
                          scene_data::ValueAt(e, cakeCookedSprite, n, "cakeCookedSprite"));
  scene_data::ShowPicture(ChildOf(creamHolder.get(), 0),
                          scene_data::ValueAt(e, creamHolderSprite, n, "creamHolderSprite"));
  engine::GameObject* knifeObject = knife ? &knife->gameObject() : nullptr;
  scene_data::ShowPicture(ChildOf(ChildOf(knifeObject, 1), 0),
                          scene_data::ValueAt(e, knifeCreamSprite, n, "knifeCreamSprite"));
  scene_data::ShowPicture(creamLayer.get(),
                          scene_data::ValueAt(e, creamLayerSprite, n, "creamLayerSprite"));
}

// The oven pops at 0.5 s and the bowl at 1 s. The oven and its front start together because they
// are separate objects that must look like one.
engine::Routine CakeBaking::IntroduceOven() {
  co_await engine::Wait(kIntroWaitSeconds);
  Pop(oven.get());
  Pop(ovenFront.get());
  co_await engine::Wait(kIntroWaitSeconds);
  Pop(cakeBowl ? &cakeBowl->gameObject() : nullptr);
  scene_data::SetShown(cakeBowlInd.get(), true);
  scene_data::SetShown(ind_1.get(), true);
}

// Two tweens of the same 6 s run side by side. The picture's fade leads only to CakeBaked; the
// bar's fill leads to BarFilled, which lets the child go on. A missing baked picture therefore
// doesn't block the scene.
void CakeBaking::BakeTheCake() {
  scene_data::SetShown(ind_1.get(), false);
  sound::Play(&SoundManagerUnicorn::ovenHeatingsound);
  scene_data::SetShown(ovenDoorClose.get(), true);
  scene_data::SetShown(ovenDoorOpen.get(), false);
  engine::TweenManager& tweens = engine().tweens();
  if (auto* baked = ChildOf(cake.get(), 1); baked && baked->GetComponent<engine::Image>()) {
    tweens.Fade(*baked->GetComponent<engine::Image>(), 1, kBakeSeconds)
        .OnComplete(engine::WeakCall(*this, &CakeBaking::CakeBaked));
  } else {
    engine().log().Error("cake baking: no baked-cake picture to bake");
  }
  StartRoutine(SteamLater());
  // The layout starts the needle at 75 degrees, so it turns through 150 to reach -75.
  if (tempNeedle) tweens.Rotate(*tempNeedle, {0, 0, kNeedleHotDegrees}, kBakeSeconds);
  if (progressBar) {
    tweens.Fill(*progressBar, 1, kBakeSeconds)
        .OnComplete(engine::WeakCall(*this, &CakeBaking::BarFilled));
  } else {
    // Without its bar the bake would never end and the child would wait for ever.
    engine().log().Error("cake baking: no baking bar");
    BarFilled();
  }
}

// Starts halfway through the 6 s bake; the steam runs until CallCreamHolder stops it.
engine::Routine CakeBaking::SteamLater() {
  co_await engine::Wait(kSteamAfterSeconds);
  if (smoke) smoke->Play();
}

void CakeBaking::CakeBaked() {
  StartRoutine(BakingCompleted());
}

engine::Routine CakeBaking::BakingCompleted() {
  // Room for a cake left too long in the oven; for now it only waits.
  co_await engine::Wait(kBakedWaitSeconds);
}

// Also called straight from BakeTheCake when there is no bar, hence the null check on progressBar
// here.
void CakeBaking::BarFilled() {
  if (engine::GameObject* holder = progressBar ? progressBar->gameObject().parent() : nullptr) {
    if (auto* pulse = holder->GetComponent<My_Popup>()) pulse->SetEnabled(true);
  }
  scene_data::SetShown(cakeDragOutInd.get(), true);
  SetDoorButtonOn(true);
  sound::Play(&SoundManagerUnicorn::ovenENDsound);
  scene_data::SetShown(ind_2.get(), true);
}

void CakeBaking::SetDoorButtonOn(bool on) {
  if (auto* button = ovenDoorClose ? ovenDoorClose->GetComponent<engine::Button>() : nullptr) {
    button->interactable = on;
  }
}

void CakeBaking::TapOnOvenToStop() {
  // The first tap wins: a second would start the growing and the bowl's move again.
  if (ovenHasStopped) return;
  ovenHasStopped = true;
  // The door comes back while the oven rolls away; its button has done its work.
  SetDoorButtonOn(false);
  scene_data::SetShown(ind_2.get(), false);
  if (SoundManagerUnicorn* sounds = Sounds()) {
    sounds->PlayClickSound();
    sound::Stop(sounds->ovenHeatingsound.get());
    sounds->PlayConfeti_Par();
    sounds->PlayParticleSound();
  }
  scene_data::SetShown(ovenDoorClose.get(), false);
  scene_data::SetShown(ovenDoorOpen.get(), true);
  engine::GameObject* holder = progressBar ? progressBar->gameObject().parent() : nullptr;
  if (!holder) {
    // With no holder to grow there is no tween to wait for, so the next step is called directly.
    HolderGrown();
    return;
  }
  if (auto* pulse = holder->GetComponent<My_Popup>()) pulse->SetEnabled(false);
  // The pulse may have left the holder at some other scale. Ending its tweens and resetting to 1
  // gives the growth a known start and nothing to compete with.
  engine().tweens().Kill(*holder);
  holder->localScale = kOne;
  engine()
      .tweens()
      .Scale(*holder, kPeak, kHolderGrowSeconds)
      .OnComplete(engine::WeakCall(*this, &CakeBaking::HolderGrown));
}

void CakeBaking::HolderGrown() {
  engine::GameObject* bowl = cakeBowl ? &cakeBowl->gameObject() : nullptr;
  if (!bowl || !bowlScenePos) {
    engine().log().Error("cake baking: no bowl or no place for it outside the oven");
    BowlOut();
    return;
  }
  // The bowl is smaller in the oven (the layout's marker there has scale 0.75), so it regains full
  // size on the way out. Only the move reports the end; both last 1 s.
  engine().tweens().Scale(*bowl, kOne, kBowlOutSeconds);
  engine()
      .tweens()
      .Move(*bowl, bowlScenePos->position(), kBowlOutSeconds)
      .OnComplete(engine::WeakCall(*this, &CakeBaking::BowlOut));
}

void CakeBaking::BowlOut() {
  scene_data::SetShown(ovenDoorClose.get(), true);
  scene_data::SetShown(ovenDoorOpen.get(), false);
  // The door lies over the bowl, not in the oven's picture: both travel together.
  for (engine::GameObject* part : {oven.get(), ovenFront.get()}) {
    if (!part) continue;
    // Each part keeps its distance from the oven: a part 2 units to its right would end at 20
    // while the oven ends at 18. Without an oven the part itself goes to 18.
    const float from = oven ? oven->position().x : part->position().x;
    engine().tweens().MoveX(*part, kOffStageX + (part->position().x - from), kOvenLeavesSeconds);
  }
  StartRoutine(CallCreamHolder());
}

engine::Routine CakeBaking::CallCreamHolder() {
  if (creamHolder && creamHolderScePos) {
    engine().tweens().Jump(*creamHolder, creamHolderScePos->position(), kCreamHolderJumpHeight, 1,
                           kCreamHolderSeconds);
  } else {
    engine().log().Error("cake baking: no cream holder or no place for it");
  }
  // As long as the holder's jump, so the knife and cake take touches only once the cream has
  // landed.
  co_await engine::Wait(kCreamReadyAfterSeconds);
  SetTouchAreaOn(cake.get(), true);
  SetTouchAreaOn(knife ? &knife->gameObject() : nullptr, true);
  if (smoke) smoke->Stop();
  scene_data::SetShown(creamInd.get(), true);
  scene_data::SetShown(creamProgBar.get(), true);
  Pop(creamProgBar.get());
}

engine::Image* CakeBaking::CreamFill() const {
  engine::GameObject* fill = ChildOf(creamProgBar.get(), 0);
  return fill ? fill->GetComponent<engine::Image>() : nullptr;
}

void CakeBaking::CreamApplied() {
  if (engine::GameObject* bar = creamProgBar.get()) {
    // The callback runs after the pop, so it holds a Ref and asks for the bar then, not a raw
    // pointer kept from now.
    engine::Ref<engine::GameObject> barRef = *bar;
    feedback::Pop(*bar, kPeak, kPopHalfSeconds, kCreamBarGone, kPopHalfSeconds,
                  [barRef] { scene_data::SetShown(barRef.get(), false); });
  }
  StartRoutine(SwitchScene());
}

engine::Routine CakeBaking::SwitchScene() {
  co_await engine::Wait(kLeaveWaitSeconds);
  if (engine::GameObject* holder = creamHolder.get()) {
    engine::TweenManager& tweens = engine().tweens();
    tweens.Rotate(*holder, {0, 0, kHolderTiltDegrees}, kHolderTiltSeconds)
        .SetDelay(static_cast<float>(kLeaveWaitSeconds));
    tweens.MoveX(*holder, holder->position().x - kHolderStepBack, kHolderTiltSeconds)
        .SetDelay(static_cast<float>(kLeaveWaitSeconds))
        .OnComplete(engine::WeakCall(*this, &CakeBaking::HolderTurned));
  }
  // The fade starts as the holder swings away, and the panel covers the rest of its way.
  co_await engine::Wait(kFadeAfterSeconds);
  if (fadingLayer) {
    if (auto* cover = fadingLayer->GetComponent<engine::Image>()) {
      engine().tweens().Fade(*cover, 1, kFadeSeconds);
    }
  }
  // Waits even when there is no fading layer, so the panel opens at the same moment either way.
  co_await engine::Wait(kFadeSeconds);
  engine().analytics().LogEvent("UnicornCakeBakingEnd");
  if (LoadingPanel) {
    LoadingPanel->SetActive(true);
  } else {
    engine().log().Error("cake baking: no loading panel to leave through");
  }
}

// The swing from 30 to -30 degrees takes 0.2 s while the holder slides off for 1 s, starting from
// the stepped-back place where the previous move ended.
void CakeBaking::HolderTurned() {
  engine::GameObject* holder = creamHolder.get();
  if (!holder) return;
  engine().tweens().Rotate(*holder, {0, 0, -kHolderTiltDegrees}, kHolderSwingSeconds);
  engine().tweens().MoveX(*holder, kOffStageX, kHolderLeavesSeconds);
}

void CakeBaking::CakeBurnt() {
  sound::Stop(&SoundManagerUnicorn::ovenHeatingsound);
  sound::Play(&SoundManagerUnicorn::burningSound);
}
