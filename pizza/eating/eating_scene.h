#pragma once

#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/particles/particle_effect.h"

namespace engine {
class GameObject;
}

// The eating scene's controller. The child picks how many cuts the baked pizza gets, a knife
// draws the cut lines one after another, and then each tap on a bite spot takes a bite; from the
// ninth bite the rest of the pizza is eaten by itself, the child is paid and the next pizza waits.
class EatingScene : public engine::Behaviour<EatingScene> {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  // Per shape index.
  Objects AllPizza;
  Objects cheeseOfAllPizza;
  Objects oliveOfAllPizza, capsicumOfAllPizza, peproniOfAllPizza, mushroomOfAllPizza;
  Objects HawaiianPeperoniOfAllPizza, HawaiianTomatoOfAllPizza, HawaiianMiniOlivesOfAllPizza,
      HawaiianOlivesOfAllPizza;
  Objects SupremeCapsicumOfAllPizza, SupremeLeavesOfAllPizza, SupremeMiniOlivesOfAllPizza,
      SupremeOlivesOfAllPizza, SupremePeperoniOfAllPizza;
  Objects TexanCapsicumGreenOfAllPizza, TexanCapsicumRedOfAllPizza, TexanCapsicumOrangeOfAllPizza,
      TexanLeavesOfAllPizza, TexanMiniOlivesOfAllPizza, TexanOlivesOfAllPizza,
      TexanPeperoniOfAllPizza;
  // Per topping index, then per shape index: its groups of pieces, none for a topping that stays
  // off the baked pizza. What the scene shows from; the lists above hold the same objects.
  std::vector<Objects> toppingsOfAllPizza;
  // In the order in which the automatic eating bites them.
  Objects tapObjects;
  engine::Ref<engine::ParticleEffect> smoke;
  int tapCounter = 0;
  engine::Ref<engine::GameObject> knife;
  // The set in use; knife markers in pairs, start then end, two per line.
  Objects lines, knifePositions;
  Objects p1_lines, p1_knifePositions, p2_lines, p2_knifePositions, p3_lines, p3_knifePositions,
      p4_lines, p4_knifePositions, p5_lines, p5_knifePositions;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> eatTxtOnScreen;
  engine::Ref<engine::GameObject> slicesGrid;
  engine::Ref<engine::GameObject> gridOutPos;
  engine::Ref<engine::GameObject> gridHandIndicator;
  bool canEat = false;
  engine::Ref<engine::GameObject> particle;
  bool autoEaten = false;
  bool dummyTap = true;
  int reqNumberOfLines = 0;
  int linesDrawn = 0;
  bool canTakeTapInput = false;
  engine::Ref<engine::GameObject> LoadingNew;

  static constexpr int kSmokeStopsAtBite = 5;
  static constexpr int kAutoEatingAtBite = 9;
  static constexpr int kLeastReward = 15, kMostReward = 49;

  void Start() override;
  void Update() override;

  // Bound to the panel's buttons, each with its own number of cuts; only the first choice counts.
  void SelecNumberOfSlices(int n);
  void ActiveGridHandIndicator();
  void Tapped();
  void RewardGiven(int i);
  void Home();

 private:
  void StartLine(int k);
  void LineDrawn();
  void CuttingEnded();
  engine::Routine LoadingWait();
  engine::Routine cakeEatingAnim();
  engine::Routine WaitHome();
  void ShowForShape(const Objects& list, const char* listName);
  bool chosen_ = false;
};
