#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The dough making scene's controller. It brings the five ingredients in one after another
// (water, olive oil, salt, corn flour, yeast), each jumping into view with its hint hand, pops a
// tick on the checklist for each finished pour, then sends the spoon into the bowl. When the
// mixing animation has played to its end it sends the spoon off, lets the fireworks go and
// leaves through the loading screen.
class DoughMaking : public engine::Behaviour<DoughMaking> {
 public:
  using Object = engine::Ref<engine::GameObject>;
  static constexpr float kJumpHeight = 1;  // world units
  static constexpr float kJumpSeconds = 0.5f;
  static constexpr float kTickPopSeconds = 0.25f;
  static constexpr float kSpoonLeavesX = 20;  // world units, off the right edge
  static constexpr float kSpoonLeavesSeconds = 1;
  static constexpr double kFadeDelaySeconds = 1.5;
  static constexpr double kAfterFadeSeconds = 1;
  static constexpr double kHomeDelaySeconds = 2.5;

  Object jug, oliveOil, salt, cornFlour, yeast;
  Object waterLayer, oliveOilLayer, saltLayer, cornLayer, yeastLayer;
  Object mixingLayer;
  Object spoon;
  std::vector<Object> ticks;
  int32_t tick_counter = 0;
  Object Loading;
  Object jug_scene_pos, jug_bowl_pos;
  Object oliveOil_scene_pos, oliveOil_bowl_pos;
  Object salt_scene_pos, salt_bowl_pos;
  Object corn_scene_pos, corn_bowl_pos;
  Object yeast_scene_pos, yeast_bowl_pos;
  Object spoon_bowl_pos;

  void Start() override;

  void StartScene();
  void MarkCompletionOfTask();
  void MixingCompleted();
  void IntroduceJug();
  void IntroduceOliveOil();
  void IntroduceSalt();
  void IntroduceCornFlour();
  void IntroduceYeast();
  void IntroduceSpoon();
  void Home();

 private:
  // Jumps the ingredient to its waiting place; when it lands it can be touched and, unless it is
  // the jug (whose hand shows from the start), its hand shows.
  void Introduce(const Object& ingredient, const Object& place, bool showHand);
  void IngredientLanded(engine::GameObject& ingredient, bool showHand);
  void SpoonLanded();
  void SpoonLeft();
  void TickPopped();
  void NextAfter(int32_t finished);
  engine::Routine Leave();
};
