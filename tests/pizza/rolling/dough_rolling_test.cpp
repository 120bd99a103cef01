#include <gtest/gtest.h>

#include <string>

#include "app/sim/autoplay/player.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/touch_area.h"
#include "platform/render/file_picture_catalogue.h"
#include "platform/ui/image.h"
#include "tests/pizza/rolling/rolling_host.h"

namespace {

using engine::Vec2;
using rolling_test::RollingHost;
namespace names = rolling::names;

constexpr const char* kShapes[] = {"round", "square", "heart", "star", "flower"};

TEST(DoughRollingPin, MovesOnlyUpAndDownAndStaysInsideItsBounds) {
  RollingHost s;
  RollerDrag& roller = s.Roller();
  int moves = 0;
  roller.ActionMoveEvent->AddListener([&moves] { ++moves; });
  const engine::Vec3 start = s.Pin().position();

  // Diagonally: the pin follows the finger's height only.
  s.PressAndMove({300, 200});
  EXPECT_FLOAT_EQ(s.Pin().position().x, start.x);
  EXPECT_GT(s.Pin().position().y, start.y + 1);
  EXPECT_NEAR(s.host().ScreenPointOf(s.Pin()).y, s.PinOnScreen().y, 0.01f);

  // Far above the top bound: it stops at its last place inside, and still reports the moves.
  const float highest = roller.max_y->position().y;
  const Vec2 finger = s.PinOnScreen() + Vec2{300, 0};
  s.MoveBy(finger, {0, 800}, 40);
  const float lastInside = s.Pin().position().y;
  EXPECT_LT(lastInside, highest);
  const int movesBefore = moves;
  s.MoveBy(finger + Vec2{0, 800}, {0, 100}, 5);
  EXPECT_FLOAT_EQ(s.Pin().position().y, lastInside);
  EXPECT_FLOAT_EQ(s.Pin().position().x, start.x);
  EXPECT_EQ(moves, movesBefore + 5);

  // Far below the bottom bound: the same.
  s.MoveBy(finger + Vec2{0, 900}, {0, -2000}, 40);
  EXPECT_GT(s.Pin().position().y, roller.min_y->position().y);
  EXPECT_FLOAT_EQ(s.Pin().position().x, start.x);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(DoughRollingPin, LettingGoStopsTheRollingAndTakingHoldResumesWhereItStopped) {
  RollingHost s;
  // The hint hand waits on the pin until the first press.
  EXPECT_TRUE(s.Find(names::kPinHint)->activeInHierarchy());
  s.PressAndMove({0, 200});
  EXPECT_FALSE(s.Find(names::kPinHint)->activeInHierarchy());
  EXPECT_TRUE(s.Flattening().enabled());
  EXPECT_TRUE(s.Turning().enabled());
  EXPECT_TRUE(s.RollingSound());
  const double rolled = s.Flattening().stateTime();
  EXPECT_GT(rolled, 0.3);

  s.Release();
  EXPECT_FALSE(s.Flattening().enabled());
  EXPECT_FALSE(s.Turning().enabled());
  EXPECT_FALSE(s.RollingSound());
  const double stoppedAt = s.Flattening().stateTime();
  s.host().RunFor(1);
  EXPECT_DOUBLE_EQ(s.Flattening().stateTime(), stoppedAt) << "frozen while let go";

  s.PressAndMove({0, 100}, 10);
  EXPECT_TRUE(s.Flattening().enabled());
  EXPECT_TRUE(s.RollingSound());
  EXPECT_GT(s.Flattening().stateTime(), stoppedAt);
  EXPECT_LT(s.Flattening().stateTime(), stoppedAt + 11.0 / 60 + 1e-6) << "resumed, not restarted";
}

// A dough left half-rolled brings the hand back after a wait, and the next roll sends it away.
TEST(DoughRollingPin, TheHandComesBackToAHalfRolledDough) {
  RollingHost s;
  s.PressAndMove({0, 200});
  s.Release();
  s.host().RunFor(5.5);
  EXPECT_FALSE(s.Find(names::kPinHint)->activeInHierarchy()) << "not before the wait is over";
  s.host().RunFor(0.6);
  EXPECT_TRUE(s.Find(names::kPinHint)->activeInHierarchy());
  s.PressAndMove({0, -150}, 10);
  EXPECT_FALSE(s.Find(names::kPinHint)->activeInHierarchy());
  s.Release();
  s.RollUntilFlat();
  s.host().RunFor(8);
  EXPECT_FALSE(s.Find(names::kPinHint)->activeInHierarchy()) << "a flat dough waits for nothing";
}

TEST(DoughRollingPin, APressWithoutAMoveAnswersButRollsNothing) {
  RollingHost s;
  s.host().Press(s.Pin());
  s.host().Frame();
  EXPECT_TRUE(SoundManager::instance->list_pickup_sounds.front()->isPlaying());
  s.host().RunFor(1);
  EXPECT_FALSE(s.Flattening().enabled());
  EXPECT_FALSE(s.RollingSound());
  EXPECT_DOUBLE_EQ(s.Flattening().stateTime(), 0);
}

// Each shape index picks its own cutter from the start and its own shaped dough when the cutter
// lands, both at the picture's own size.
TEST(DoughRollingScene, TheChosenShapePicksTheCutterAndTheShapedDough) {
  for (int shape = 0; shape < 5; ++shape) {
    SCOPED_TRACE(kShapes[shape]);
    RollingHost s(shape);
    engine::GameObject& cutter = *s.Find(names::kCutter);
    engine::GameObject& shaped = *s.Find(names::kShapedDough);
    const auto* cutterPicture = cutter.GetComponent<engine::Image>();
    EXPECT_EQ(cutterPicture->picture, std::string("rolling_cutter_") + kShapes[shape]);
    EXPECT_FALSE(shaped.activeInHierarchy());

    const double flatAt = s.RollUntilFlat();
    // The pin leaves, the screen fades out and in (1 + 1 + 1.5 s), the cutter jumps for 1 s.
    s.host().RunFor(flatAt + 4.4 - s.engine().time().time);
    EXPECT_FALSE(shaped.activeInHierarchy()) << "not before the cutter lands";
    s.host().RunFor(0.2);
    ASSERT_TRUE(shaped.activeInHierarchy());
    EXPECT_FALSE(s.Dough().activeInHierarchy());
    const auto* shapedPicture = shaped.GetComponent<engine::Image>();
    EXPECT_EQ(shapedPicture->picture, std::string("rolling_dough_") + kShapes[shape]);
    const engine::Vec2 own = s.assets().pictures->NaturalSize(shapedPicture->picture).value();
    EXPECT_EQ(shapedPicture->size, own);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

TEST(DoughRollingScene, FromTheFirstRollToTheToppingsInGameTime) {
  RollingHost s;
  EXPECT_EQ(s.EventCount("DoughRolling"), 1);
  EXPECT_TRUE(SoundManager::instance->bg_2->isPlaying());
  const double flatAt = s.RollUntilFlat();
  EXPECT_FALSE(s.RollingSound());
  EXPECT_EQ(s.EventCount("DoughRollingEnd"), 0);
  engine::GameObject& loading = *s.Find("LoadingScreen");
  // The pin goes, and nothing can be touched from here on.
  s.host().RunFor(1.1);
  EXPECT_FALSE(s.Pin().GetComponent<engine::TouchArea>()->enabled());
  while (!loading.activeInHierarchy() && s.engine().time().time < flatAt + 10)
    s.host().Frame();
  ASSERT_TRUE(loading.activeInHierarchy());
  const double shownAt = s.engine().time().time;
  EXPECT_EQ(s.EventCount("DoughRollingEnd"), 1);
  // Fade 1 + 1 + 1.5, stamp 2, fireworks 1: the loading screen 6.5 s after the dough is flat.
  EXPECT_NEAR(shownAt - flatAt, 6.5, 1.5 / 60);
  while (s.engine().sceneName() == names::kScene && s.engine().time().time < shownAt + 10)
    s.host().Frame();
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  EXPECT_NEAR(s.engine().time().time - shownAt, 1 / 0.15, 1.5 / 60);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// A saved or scene-set shape the lists have no picture for is logged and skipped; the child still
// gets through to the toppings.
TEST(DoughRollingScene, AShapeWithoutPicturesIsLoggedAndThePlayGoesOn) {
  RollingHost s(7);
  EXPECT_FALSE(s.errors().empty());
  s.RollUntilFlat();
  s.host().RunFor(15);
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(s.errors().size(), 2u) << "the cutter's and the shaped dough's pictures";
}

TEST(DoughRollingScene, HomeGoesToTheMainMenuAfterAMoment) {
  RollingHost s;
  s.host().Tap(*s.Find(names::kHome));
  s.host().RunFor(2.4);
  EXPECT_EQ(s.engine().sceneName(), names::kScene);
  s.host().RunFor(0.2);
  EXPECT_EQ(s.engine().sceneName(), "1MainMenu");
}

// The scene player rolls the pin up and down until the dough is flat, and the scene does the
// rest.
TEST(DoughRollingScene, AutoplayRollsTheDoughFlatAndReachesTheToppings) {
  RollingHost s(3);
  sim::AutoplayOptions options;
  sim::autoplay::Player player(s.host(), options);
  player.SceneLoaded();
  const double until = s.engine().time().time + 60;
  while (s.engine().sceneName() == names::kScene && s.engine().time().time < until) {
    if (!sim::autoplay::PlayDoughRolling(player)) s.host().Frame();
  }
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(s.EventCount("DoughRollingEnd"), 1);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

}  // namespace
