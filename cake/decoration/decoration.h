#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

namespace engine {
class GameObject;
}

namespace decoration {
struct Category;
}

// The decoration scene's controller. The child opens one category's grid at a time with its tab
// and taps an item to put it on the cake; once every category has an item, the submit button
// shows, and submitting takes the cake to three judges who score it before the cake selection
// comes back with this cake marked as made.
class Decoration : public engine::Behaviour<Decoration> {
 public:
  using Object = engine::Ref<engine::GameObject>;
  using Picture = engine::Ref<engine::Image>;
  using Pictures = std::vector<std::string>;

  static constexpr float kGridSlideSeconds = 0.25f;
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopSeconds = 0.25f;

  // The cake: its base, its cream and every decoration layer are its children.
  Object cake;
  Picture cakeImg, creamLayer;
  Picture cakeStand, toppingLayer, eyesLayer, cupcakeLayer, stickLayer, unicornLayer;
  // The bunting: every child is a pennant.
  Object buntiesLayer;

  // One grid per tab, in tab order; in each, the first child of the first child holds the item
  // buttons in item order, and each item's first child is its tick.
  std::vector<Object> gridsList;
  Object gridInPos, gridOutPos;
  int selGrid = -1;
  Object submitButton;

  // Per cake index.
  Pictures cakeImgSprites;
  // Per item number.
  Pictures cakeStandSprites, toppingsSprites, eyesSprites, buntiesSprites, cupcakeSprites,
      stickSprites, unicronSprites;

  bool standApplied = false;
  bool toppingsApplied = false;
  bool eyesApplied = false;
  bool buntiesApplied = false;
  bool cupcakeApplied = false;
  bool stickApplied = false;
  bool unicornApplied = false;

  Object reviewObject;
  // Exactly the first three are used. A judge's first child's first child is its score bubble,
  // whose first child carries the score text; its second child carries a particle effect.
  std::vector<Object> judges = std::vector<Object>(3);
  Object cakePos;
  Picture fadingLayer;
  Object LoadingPanel;

  void Start() override;

  void SelectGrid(int n);
  void ApplyStand(int n);
  void ApplyToppings(int n);
  void ApplyEyes(int n);
  void ApplyBunties(int n);
  void ApplyCupCake(int n);
  void ApplyStick(int n);
  void ApplyUnicorn(int n);
  void SubmitForReview();

 private:
  void Apply(const decoration::Category& category, int n);
  // Moves the tick of the category's grid (gridIndex in gridsList) to item tickIndex.
  void MarkTick(int gridIndex, int tickIndex);
  void CheckForAllItemsApplied();
  engine::Routine Review();
  void ShowScore(engine::GameObject& judge, int score);
  void SaveCakeAsMade();

  bool reviewing_ = false;
};
