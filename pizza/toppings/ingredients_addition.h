#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The toppings scene's controller. It brings in the sauce bowl, then the cheese grater, then the
// topping bowls of the chosen pizza, one handful at a time in allItemsList order, with the hint
// hand sliding from the next item to the pizza; it records every topping that lands in the game
// state for the baking and eating scenes, and shows the Next button from the second topping on.
class IngredientsAddition : public engine::Behaviour<IngredientsAddition> {
 public:
  using Object = engine::Ref<engine::GameObject>;
  static constexpr float kJumpHeight = 1;  // world units
  static constexpr float kJumpSeconds = 1;
  static constexpr float kHintSeconds = 1;
  static constexpr double kHomeDelaySeconds = 2.5;

  Object pizza;
  Object ketchupObj;
  Object cheeseObj;
  Object olivesObj, capsicumObj, peproniObj, mushroomObj, onionObj;
  Object HawaiianPeperoniObj, HawaiianTomatoObj, HawaiianOliveObj, HawaiianMiniOliveObj;
  Object PeperoniSupremeObj, LeavesSupremeObj, OlivesSupremeObj, MiniOlivesSupremeObj,
      CapsicumSupremeObj;
  Object OlivesTexanObj, MiniOlivesTexanObj, PeperoniTexanObj, LeavesTexanObj,
      GreenCapsicumTexanObj, RedCapsicumTexanObj, OrangeCapsicumTexanObj;
  std::vector<std::string> shapeSp, ketchupSp;
  Object ketchupBowl;
  Object oliveBowl, capsicumBowl, peproniBowl, mushroomBowl, cheeseCutter, onionBowl;
  Object HawaiianPeperoniBowl, HawaiianTomatoBowl, HawaiianOliveBowl, HawaiianMiniOliveBowl;
  Object PeperoniSupremeBowl, LeavesSupremeBowl, OlivesSupremeBowl, MiniOlivesSupremeBowl,
      CapsicumSupremeBowl;
  Object OlivesTexanBowl, MiniOlivesTexanBowl, PeperoniTexanBowl, LeavesTexanBowl,
      GreenCapsicumTexanBowl, RedCapsicumTexanBowl, OrangeCapsicumTexanBowl;
  Object ketchupBowlPos, ketchupBowlPizaPos;
  Object oliveBowlPos, capsicumBowlPos, peproniBowlPos, mushroomBowlPos, cheeseCutterPos, onionPos;
  Object HawaiianPeperoniBowlPos, HawaiianTomatoPos, HawaiianOlivePos, HawaiianMiniOlivePos;
  Object PeperoniSupremePos, LeavesSupremePos, OlivesSupremePos, MiniOlivesSupremePos,
      CapsicumSupremePos;
  Object OlivesTexanPos, MiniOlivesTexanPos, PeperoniTexanPos, LeavesTexanPos,
      GreenCapsicumTexanPos, RedCapsicumTexanPos, OrangeCapsicumTexanPos;
  Object Loading;
  Object NextBtn;
  std::vector<Object> allItemsList;
  std::vector<Object> selectedItemsList;
  Object handIndicator;
  int32_t count = 0;
  // Per topping index: its bowl, the slot it lands in and its pieces on the pizza. What the
  // scene plays from; the fields above name the same objects.
  std::vector<Object> toppingBowls, toppingSlots, toppingsOnPizza;

  void Start() override;

  void KetchupAdded();
  void CheeseAdded();
  void ItemAdded();
  void Home();

  // The step that waits for the child, counted from 0 (the sauce, the cheese, then each topping
  // in turn), or -1 while none does; and its thing to take (the sauce bowl, the grater, the next
  // bowl). The hint is shown from it again by HintAgain.
  int WaitingStep() const;
  engine::GameObject* WaitingThing() const;
  void HintAgain();

 private:
  engine::Routine IntroduceKetchupBowl();
  engine::Routine AfterKetchup();
  engine::Routine AfterCheese();
  engine::Routine WaitHome();
  void KetchupBowlLanded();
  void OfferBowls();
  // Makes the handful of the first queued bowl draggable and points the hint at it.
  void OfferFirstQueued();
  // The hint hand slides from the object to the pizza, over and over.
  void RunHintFrom(const engine::GameObject& from, float delay = 0);
};
