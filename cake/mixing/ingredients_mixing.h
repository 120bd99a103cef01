#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The cake mixing scene's controller. It owns the order of the steps: flour, milk, baking
// powder, the egg (placed on the bowl, broken with a tap), the butter; then it sends the used
// things off, brings in the chosen cake's fruit and, once the fruit is in, lets the beater mix
// the batter by itself and leaves through the loading panel. Each step is opened by switching
// the next ingredient's touch area on and showing its hint; the drags call in when they are
// done.
class IngredientsMixing : public engine::Behaviour<IngredientsMixing> {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr double kFirstHintSeconds = 1;
  static constexpr double kEggCrackSeconds = 0.2;
  static constexpr float kEggDropSeconds = 0.5f;
  static constexpr float kMoveOutDelay = 0.5f;
  static constexpr float kMoveOutSeconds = 0.5f;
  static constexpr float kMoveOutTilt = 30;   // degrees
  static constexpr float kMoveOutBackUp = 2;  // world units, before running off
  static constexpr float kRunOffTiltSeconds = 0.2f;
  static constexpr float kRunOffSeconds = 1;
  static constexpr float kRunOffX = 18;  // world units, past either edge
  static constexpr double kFruitAfterSeconds = 1.5;
  static constexpr float kFruitJumpHeight = 1;  // world units
  static constexpr float kFruitJumpSeconds = 1;
  static constexpr float kBatterFadeSeconds = 3;

  // Ingredients.
  Object flour, milk, bakingPowder, egg, eggholder, butterHolder, salt, eggInBowl;
  Object tapButtonForEgg;
  // Bowl layers.
  Object flourBowlLayer, milkBowlLayer, saltBowlLayer, mixingLayer, fruitLayer;
  // Per-cake pictures: two batter frames per cake (2n, 2n + 1), one fruit per cake.
  std::vector<std::string> mixingLayerAnimSp;
  std::vector<std::string> fruitSprites;
  // Fruit and beater.
  Object fruitToBeAdded, fruitScePos, beeterMachine;
  // Target markers.
  Object flourBowlPos, milkBowlPos, bakingPowderBowlPos, eggBowlPos, eggWhiteBowlPos;
  Object butterBowlPos1, butterBowlPos2;
  // Hints and controls.
  Object flourIndicator, milkIndicator, bakingPowderIndicator, eggIndicator, butterIndicator;
  Object eggTapInd, fruitInd;
  Object skipbutton;
  Object LoadingPanel;

  void Start() override;

  void ItroduceMilk();
  void IntroduceBakingPowder();
  void IntroduceEgg();
  void EggTap();
  void IntroduceButter();
  void MoveOutItemsAndStartFruits();
  void CallBeeterMachine();
  void Skip();

  // The butter piece: the first child of the butter holder.
  engine::GameObject* butterPiece() const;
  // The whisk: the beater's first child's first child.
  engine::GameObject* whisk() const;

 private:
  // Opens a step: the ingredient can be touched and its hint shows.
  void Open(const Object& ingredient, const Object& hint, const char* step);
  void ShowCakePictures();
  engine::Routine InitiateScene();
  engine::Routine FallEggInBowl();
  // side: 1 for the things on the right, which leave to the right; -1 for those on the left.
  void MoveOut(engine::GameObject* item, float side);
  void RunOff(engine::GameObject& item, float side);
  engine::Routine IntroduceFruitLater();
  void IntroduceFruit();
  void FruitArrived();
  engine::Routine BeetTheMixture();
  void ShowLoadingPanel();
  // The fruit picture of the selected cake, or null (with an error line) when it has none.
  const std::string* FruitPicture();
};

// On the breaking egg; its breaking clip calls EGG_BREAK_CALLBACK as the shell cracks. The
// scene needs nothing then: the egg's fall is timed by the controller.
class EggBreakingAnimationCallBack : public engine::Behaviour<EggBreakingAnimationCallBack> {
 public:
  engine::Ref<IngredientsMixing> _ingredientsMixingScript;

  EggBreakingAnimationCallBack() {
    Expose<&EggBreakingAnimationCallBack::EGG_BREAK_CALLBACK>("EGG_BREAK_CALLBACK");
  }

  void EGG_BREAK_CALLBACK() {}
};
