/*
 * Runs the eating scene as a chain of stages held in a few flags. Start shows the baked pizza in
 * the chosen shape and picks that shape's cutting set. SelecNumberOfSlices opens the cutting, and
 * Update then starts one line at a time, with LineDrawn reopening the gate until the wanted count
 * is reached. CuttingEnded sets canEat, after which the bite spots report their bites through
 * Tapped. The count kept there starts cakeEatingAnim once, which finishes the pizza, pays the
 * reward and shows the loading screen.
 */
#include "pizza/eating/eating_scene.h"

#include <string>
#include <type_traits>

#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "pizza/eating/tap_to_eat.h"
#include "pizza/pieces/topping_pieces.h"
#include "pizza/pieces/topping_rows.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/tween/ease.h"

namespace {
constexpr float kPanelLeavesSeconds = 0.25f;
constexpr float kLineSeconds = 1;
constexpr double kBeforeOverlaySeconds = 0.2;
constexpr double kBeforePromptSeconds = 0.2;
constexpr double kBetweenBitesSeconds = 0.25;
constexpr double kHomeDelaySeconds = 2.5;

void StopSteam(engine::ParticleEffect* smoke) {
  if (smoke) smoke->Stop();
}
}  // namespace

void EatingScene::ShowForShape(const Objects& list, const char* listName) {
  const int shape = GameManager::Instance().selectedShape;
  scene_data::SetShown(scene_data::EntryAt(engine(), list, shape, listName), true);
}

void EatingScene::Start() {
  engine().analytics().LogEvent("EatingScene");
  GameManager& game = GameManager::Instance();
  ShowForShape(AllPizza, "AllPizza");
  ShowForShape(cheeseOfAllPizza, "cheeseOfAllPizza");
  for (size_t i = 0; i < toppingsOfAllPizza.size() && i < topping_rows::kToppings.size(); ++i) {
    if (topping_rows::Added(game, static_cast<int>(i)))
      ShowForShape(toppingsOfAllPizza[i], topping_rows::kToppings[i].baked);
  }
  const Objects* sets[][2] = {{&p1_lines, &p1_knifePositions},
                              {&p2_lines, &p2_knifePositions},
                              {&p3_lines, &p3_knifePositions},
                              {&p4_lines, &p4_knifePositions},
                              {&p5_lines, &p5_knifePositions}};
  static_assert(std::extent_v<decltype(sets)> == pizza_pieces::kShapeCount,
                "a cutting set per shape");
  if (game.selectedShape >= 0 && game.selectedShape < pizza_pieces::kShapeCount) {
    lines = *sets[game.selectedShape][0];
    knifePositions = *sets[game.selectedShape][1];
  } else {
    // No lines: the panel's choices are refused, so the child is not left with a half-cut pizza.
    engine().log().Error("eating: no cutting set for shape " + std::to_string(game.selectedShape));
  }
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_1);
  ActiveGridHandIndicator();
}

void EatingScene::ActiveGridHandIndicator() {
  if (engine().preferences().GetInt(prefs::kGridHandInd) == 0) {
    scene_data::SetShown(gridHandIndicator.get(), true);
  }
}

void EatingScene::SelecNumberOfSlices(int n) {
  // A second choice while the knife is cutting would start a line that is already being drawn.
  if (chosen_) return;
  // Each cut needs one line and two knife markers: n = 3 needs 3 lines and 6 markers. The test n
  // >= 1 comes first, so a negative n does not reach the cast to size_t, which would turn it into
  // a huge number.
  const bool fits = n >= 1 && static_cast<size_t>(n) <= lines.size() &&
                    static_cast<size_t>(n) * 2 <= knifePositions.size();
  if (!fits) {
    engine().log().Error("eating: " + std::to_string(n) + " cuts chosen, the shape has " +
                         std::to_string(lines.size()) + " lines and " +
                         std::to_string(knifePositions.size()) + " knife markers");
    return;
  }
  // Set only after the check, so a refused number leaves the panel open for another choice.
  chosen_ = true;
  scene_data::SetShown(gridHandIndicator.get(), false);
  engine().preferences().SetInt(prefs::kGridHandInd, 1);
  reqNumberOfLines = n;
  canTakeTapInput = true;
  if (slicesGrid && gridOutPos) {
    engine().tweens().Move(*slicesGrid, gridOutPos->position(), kPanelLeavesSeconds);
  }
}

void EatingScene::Update() {
  // The number of lines drawn is also the index of the next one. dummyTap starts out true, so the
  // lines follow one another without a tap whenever canTakeTapInput is set.
  if (canTakeTapInput && linesDrawn < reqNumberOfLines && dummyTap) StartLine(linesDrawn);
}

void EatingScene::StartLine(int k) {
  // Closes the gate while the line is drawn; otherwise the next Update would start the same k
  // again, as linesDrawn grows only in LineDrawn.
  canTakeTapInput = false;
  // Line k = 2 runs from marker 4 to marker 5.
  engine::GameObject* from = scene_data::EntryAt(engine(), knifePositions, 2 * k, "knifePositions");
  engine::GameObject* to =
      scene_data::EntryAt(engine(), knifePositions, 2 * k + 1, "knifePositions");
  engine::GameObject* line = scene_data::EntryAt(engine(), lines, k, "lines");
  if (knife && from && to) {
    knife->SetPosition(from->position());
    knife->SetEulerAngles(from->eulerAngles());
    knife->SetActive(true);
    engine().tweens().Move(*knife, to->position(), kLineSeconds).SetEase(engine::Ease::kLinear);
  }
  if (!line) {
    // Counted as cut all the same, so that the child still gets to eat.
    LineDrawn();
    return;
  }
  // Only y changes, so the line keeps its width. Duration and linear ease match the knife's move,
  // so that both advance together; the end of this tween, not the knife's, moves the cutting on.
  engine::Vec3 scale = line->localScale;
  scale.y = 1;
  engine()
      .tweens()
      .Scale(*line, scale, kLineSeconds)
      .SetEase(engine::Ease::kLinear)
      .OnComplete(engine::WeakCall(*this, &EatingScene::LineDrawn));
}

void EatingScene::LineDrawn() {
  scene_data::SetShown(knife.get(), false);
  ++linesDrawn;
  if (linesDrawn >= reqNumberOfLines) {
    CuttingEnded();
  } else {
    canTakeTapInput = true;
  }
}

void EatingScene::CuttingEnded() {
  engine().log().Error("false");
  StartRoutine(LoadingWait());
  // Bites count from here on, before the prompt shows: LoadingWait brings the overlay after 0.2 s
  // and the prompt after 0.4 s.
  canEat = true;
  if (SoundManager::instance) SoundManager::instance->PlayAppreciationSound();
  scene_data::SetShown(particle.get(), true);
}

engine::Routine EatingScene::LoadingWait() {
  co_await engine::Wait(kBeforeOverlaySeconds);
  scene_data::SetShown(LoadingNew.get(), true);
  co_await engine::Wait(kBeforePromptSeconds);
  scene_data::SetShown(eatTxtOnScreen.get(), true);
}

void EatingScene::Tapped() {
  ++tapCounter;
  if (tapCounter >= kSmokeStopsAtBite) StopSteam(smoke.get());
  // A scene with fewer spots than that starts it with its last one, so the pizza always ends.
  const bool allBitten = static_cast<size_t>(tapCounter) >= tapObjects.size();
  // With 12 spots the ninth bite starts the automatic eating, with 6 spots the sixth. autoEaten
  // keeps taps that arrive while it runs from starting a second run and paying a second reward.
  if ((tapCounter == kAutoEatingAtBite || allBitten) && !autoEaten) {
    autoEaten = true;
    // Needed for a pizza with fewer than five spots, where the count above has not stopped the
    // steam.
    StopSteam(smoke.get());
    StartRoutine(cakeEatingAnim());
  }
  if (SoundManager::instance) sound::Play(SoundManager::instance->bite_sound);
}

engine::Routine EatingScene::cakeEatingAnim() {
  if (SoundManager::instance) SoundManager::instance->PlayFireworkds_Par();
  for (size_t i = 0; i < tapObjects.size(); ++i) {
    if (engine::GameObject* spot = tapObjects[i].get()) {
      // Each bite the pizza loses by itself is heard, as the child's were.
      if (eating::BiteOff(*spot) && SoundManager::instance) {
        sound::Play(SoundManager::instance->bite_sound);
      }
    }
    // The pause follows every entry, bitten or not, so 12 spots take 3 s however many the child
    // has eaten.
    co_await engine::Wait(kBetweenBitesSeconds);
  }
  RewardGiven(engine().random().Range(kLeastReward, kMostReward + 1));
  engine().analytics().LogEvent("EatingSceneEnd");
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("eating: no loading screen to leave through");
  }
}

void EatingScene::RewardGiven(int i) {
  GameManager::AddDollars(i);
}

void EatingScene::Home() {
  engine().analytics().LogEvent("LevelComplete" +
                                std::to_string(GameManager::Instance().selectedPizza));
  StartRoutine(WaitHome());
}

engine::Routine EatingScene::WaitHome() {
  return flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kModeSelection);
}
