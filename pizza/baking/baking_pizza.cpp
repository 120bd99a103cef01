/*
 * Drives the baking scene from the raw pizza to the loading screen. Start dresses the pizza for
 * the selected shape and shows the toppings that were added. The child then presses the oven
 * button twice (open, tray in), On, Off, and the oven button twice more (open, tray out). The oven
 * button has one handler for its four presses, told apart by btn_click_counter, so it is disabled
 * whenever an early press would upset the count. Tween callbacks and routines carry the flow from
 * one step to the next, and marks and hands point at what to press.
 */
#include "pizza/baking/baking_pizza.h"

#include <array>

#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "pizza/pieces/topping_rows.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

constexpr float kTraySeconds = 0.5f;
constexpr float kTrayJumpHeight = 1;
constexpr float kBarSeconds = 4;
// Shorter than kBarSeconds: the pizza turns baked and Off becomes usable at 2.5 s, while the bar
// runs on to 4 s. Off can therefore be pressed up to 1.5 s before BarFilled runs.
constexpr double kBakedAfterSeconds = 2.5;
constexpr double kFireworksSeconds = 1;
constexpr double kFadeSeconds = 1;
constexpr double kHomeDelaySeconds = 2.5;
// A switch that is not yet (or no longer) of use is greyed, so that a child sees why a press
// on it does nothing.
constexpr engine::Color kUsable = engine::Color::White();
constexpr engine::Color kSpent{0.55f, 0.55f, 0.55f, 1};

// Changes only the direct children that carry an image; a null group and children without an image
// are passed over.
void GivePiecesPicture(engine::GameObject* group, const std::string& picture) {
  if (!group) return;
  for (size_t i = 0; i < group->childCount(); ++i) {
    engine::GameObject* piece = group->GetChild(i);
    if (auto* image = piece ? piece->GetComponent<engine::Image>() : nullptr) {
      image->picture = picture;
    }
  }
}

// The button state and the colour are set together, so that a switch looks the way it behaves. The
// object, its button and its image may each be missing.
void SetUsable(engine::GameObject* object, bool usable) {
  if (!object) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->interactable = usable;
  if (auto* image = object->GetComponent<engine::Image>()) image->color = usable ? kUsable : kSpent;
}

void PlayApplySound() {
  if (SoundManager::instance) SoundManager::instance->PlayApplySound();
}

}  // namespace

// The selected shape is the index into each picture list, so the base, sauce and cheese lists must
// keep the same order of shapes.
const std::string* BakingPizza::PictureOfShape(const std::vector<std::string>& pictures,
                                               const char* listName) {
  return scene_data::ValueAt(engine(), pictures, GameManager::Instance().selectedShape, listName);
}

void BakingPizza::Start() {
  scene_data::ShowPicture(pizza.get(), PictureOfShape(shapeSp, "shapeSp"));
  scene_data::ShowPicture(ketchupObj.get(), PictureOfShape(ketchupSp, "ketchupSp"));
  ShowToppings();
  sound::Play(&SoundManager::bg_4);
  engine().analytics().LogEvent("BakingPizzaScene_Start");
}

void BakingPizza::ShowToppings() {
  const GameManager& game = GameManager::Instance();
  // A group's index is also its topping number, so the order of toppingGroups must match the
  // numbering in topping_rows. Groups are only switched on here; one that was not added keeps the
  // state it already had.
  for (size_t i = 0; i < toppingGroups.size(); ++i) {
    if (topping_rows::Added(game, static_cast<int>(i)))
      scene_data::SetShown(toppingGroups[i].get(), true);
  }
}

void BakingPizza::ClickOvenButton() {
  // The count moves on before the step runs, so each step is taken once: values 0 to 3 are the
  // four steps, and a later press reaches default and does nothing.
  const int press = btn_click_counter;
  ++btn_click_counter;
  switch (press) {
    case 0:
      PlayApplySound();
      scene_data::SetShown(ovenCover.get(), false);
      scene_data::SetShown(ind_1.get(), false);
      scene_data::SetShown(ind_2.get(), true);
      scene_data::SetShown(HandIndicator.get(), false);
      break;
    case 1:
      // Stays disabled until OvenOff. A press while the tray moves or the pizza bakes would count
      // as the third one and open the door too early.
      if (ovenBtn) SetUsable(&ovenBtn->gameObject(), false);
      PlayApplySound();
      scene_data::SetShown(HandIndicator2.get(), false);
      MoveTray(pizzaTrayInPos, &BakingPizza::ActivateButton);
      scene_data::SetShown(ind_2.get(), false);
      break;
    case 2:
      // Silent by design; the button's swell and the door opening answer the child.
      scene_data::SetShown(ovenCover.get(), false);
      scene_data::SetShown(ind_3.get(), false);
      scene_data::SetShown(ind_4.get(), true);
      scene_data::SetShown(HandIndicator3.get(), false);
      break;
    case 3:
      if (ovenBtn) SetUsable(&ovenBtn->gameObject(), false);
      PlayApplySound();
      scene_data::SetShown(HandIndicator5.get(), false);
      MoveTray(pizzaTrayOutPos, &BakingPizza::TrayOut);
      scene_data::SetShown(ind_4.get(), false);
      break;
    default:
      break;
  }
}

void BakingPizza::MoveTray(const ObjectRef& to, void (BakingPizza::*landed)()) {
  if (!pizzaTray || !to) {
    // Without a tray or a place for it the routine still has to go on, or the child is stuck.
    engine().log().Error("pizza baking: no tray or no place to move it to");
    (this->*landed)();
    return;
  }
  // The tray takes on the target's scale as well as its place. Both tweens last half a second, and
  // only the jump carries the callback, so landed runs once.
  engine().tweens().Scale(*pizzaTray, to->localScale, kTraySeconds);
  engine()
      .tweens()
      .Jump(*pizzaTray, to->position(), kTrayJumpHeight, 1, kTraySeconds)
      .OnComplete(engine::WeakCall(*this, landed));
}

void BakingPizza::ActivateButton() {
  SetUsable(OnBtn.get(), true);
  scene_data::SetShown(HandIndicator3.get(), true);
}

void BakingPizza::TrayOut() {
  StartRoutine(SwitchScene());
}

void BakingPizza::OvenOn() {
  sound::Play(&SoundManager::lamp_on_off);
  SetUsable(OnBtn.get(), false);
  // The door closes for the baking, which is why the third oven press has to open it again.
  scene_data::SetShown(ovenCover.get(), true);
  scene_data::SetShown(HandIndicator3.get(), false);
  StartRoutine(BakeTheCake());
}

engine::Routine BakingPizza::BakeTheCake() {
  sound::Play(&SoundManager::oven_sound);
  if (smoke) smoke->Play();
  // The bar runs beside this routine and does not steer it: the pizza changes after the wait
  // below, with or without a bar.
  if (fillBar) {
    engine()
        .tweens()
        .Fill(*fillBar, 1, kBarSeconds)
        .OnComplete(engine::WeakCall(*this, &BakingPizza::BarFilled));
  } else {
    engine().log().Error("pizza baking: no progress bar");
  }
  co_await engine::Wait(kBakedAfterSeconds);

  // No wait separates the steps from here on, so the cheese and the toppings change together and
  // the pizza is not seen half baked.
  scene_data::ShowPicture(bakedCheeseObj.get(), PictureOfShape(cheeseSp, "cheeseSp"));
  scene_data::SetShown(bakedCheeseObj.get(), true);
  scene_data::SetShown(UnbakedcheeseObj.get(), false);
  GivePiecesPicture(capsicumObj.get(), bakedCapsicumSp);
  GivePiecesPicture(olivesObj.get(), bakedOliveSp);
  GivePiecesPicture(peproniObj.get(), bakedPeproniSp);
  GivePiecesPicture(mushroomObj.get(), bakeMushroomSp);
  SetUsable(OffBtn.get(), true);
  sound::Stop(&SoundManager::oven_sound);
  sound::Play(&SoundManager::oven_completed_sound);
}

void BakingPizza::BarFilled() {
  // The fill image sits inside a frame, so hiding the parent removes the whole bar.
  if (engine::GameObject* frame = fillBar ? fillBar->gameObject().parent() : nullptr) {
    frame->SetActive(false);
  }
  // Once Off has been pressed this hand would point at a spent switch beside the hand that
  // shows the real next step.
  if (!offPressed_) scene_data::SetShown(HandIndicator4.get(), true);
}

void BakingPizza::OvenOff() {
  // Tells a later BarFilled that this step is over: with Off pressed at 3 s, the bar still fills
  // at 4 s, and the hand at the Off switch then stays hidden.
  offPressed_ = true;
  sound::Play(&SoundManager::lamp_on_off);
  SetUsable(OffBtn.get(), false);
  scene_data::SetShown(HandIndicator4.get(), false);
  scene_data::SetShown(HandIndicator5.get(), true);
  // The count stands at 2 by now, so the next press opens the door and the one after it takes the
  // tray out.
  if (ovenBtn) SetUsable(&ovenBtn->gameObject(), true);
  scene_data::SetShown(ind_3.get(), true);
}

engine::Routine BakingPizza::SwitchScene() {
  if (SoundManager::instance) SoundManager::instance->PlayFireworkds_Par();
  co_await engine::Wait(kFireworksSeconds);
  // The second wait belongs to the fade. With a fade screen the loading screen appears 2 s after
  // the tray has landed, without one after 1 s.
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) {
    fade->FadeToBlack();
    co_await engine::Wait(kFadeSeconds);
  }
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("pizza baking: no loading screen to leave through");
  }
  engine().analytics().LogEvent("BakingPizzaScene_End");
}

void BakingPizza::Home() {
  StartRoutine(WaitHome());
}

engine::Routine BakingPizza::WaitHome() {
  // Hands on the routine made by LoadSceneAfter, which Home starts; the scene changes 2.5 s after
  // the press.
  return flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kPizzaMainMenu);
}
