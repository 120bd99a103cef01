/*
 * Plays the shape selection scene with simulated touches and checks paging, sound, the stored
 * choice and both ways out. ShapeHost loads the scene and runs a first frame, TapAndSettle pages
 * and waits 0.6 s, and ShownCard tells which card is active. Choosing a card writes
 * GameManager::selectedShape and opens the loading screen, whereas Home leaves that value alone.
 * The host resets GameManager when it is destroyed, so the tests read selectedShape while their
 * host is still alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "core/carousel/carousel_arrows.h"
#include "core/flow/fade_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/pizza/shape/shape_host.h"

namespace {

using shape_test::ShapeHost;
namespace names = shape::names;

// Indexed by shape. More names than kShapeCount do not compile, but if the count grows the missing
// entries become null pointers and must be filled in.
constexpr const char* kCardPictures[ShapeSelection::kShapeCount] = {
    "shape_card_round", "shape_card_square", "shape_card_heart", "shape_card_star",
    "shape_card_flower"};

// Neither lookup is checked, so the name must belong to an object in the scene that has a Button.
bool Pressable(ShapeHost& s, const char* arrow) {
  return s.Find(arrow)->GetComponent<engine::Button>()->interactable;
}

TEST(ShapeSelectionScene, OpensOnTheFirstOfFiveCardsEachWithItsOwnPicture) {
  ShapeHost s;
  EXPECT_EQ(s.ShownCard(), 0);
  for (int i = 0; i < ShapeSelection::kShapeCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Card(i).GetComponent<engine::Image>()->picture, kCardPictures[i]);
  }
  EXPECT_EQ(s.EventCount("ShapeSelection"), 1);
  EXPECT_FALSE(s.Find("LoadingScreen")->activeInHierarchy());
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Paging stops at both ends, and the arrow that leads nowhere is dimmed and takes no press.
TEST(ShapeSelectionScene, PagingStopsAtTheEndsWithTheDeadArrowDimmed) {
  struct Case {
    const char* name;
    int from;
    const char* arrow;
    int to;
    bool backPressable, nextPressable;
  };
  // Where from equals to, the tapped arrow is the dead one. "next onto the last" pages three times
  // to card 3, then once more to card 4, where Next goes dead and Back stays live.
  const Case cases[] = {
      {"back on the first card", 0, names::kBack, 0, false, true},
      {"next from the first", 0, names::kNext, 1, true, true},
      {"back from the second", 1, names::kBack, 0, false, true},
      {"next onto the last", 3, names::kNext, 4, true, false},
      {"next on the last card", 4, names::kNext, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each row, so the count of Next taps below starts from card 0.
    ShapeHost s;
    for (int i = 0; i < c.from; ++i)
      s.TapAndSettle(names::kNext);
    // Confirms the starting card first, so a failure further down belongs to the arrow under test.
    ASSERT_EQ(s.ShownCard(), c.from);
    s.TapAndSettle(c.arrow);
    EXPECT_EQ(s.ShownCard(), c.to);
    EXPECT_EQ(s.selection().currentBtn, c.to);
    EXPECT_FLOAT_EQ(s.Card(c.to).localScale.x, 1);
    EXPECT_EQ(Pressable(s, names::kBack), c.backPressable);
    EXPECT_EQ(Pressable(s, names::kNext), c.nextPressable);
    const auto* backPicture = s.Find(names::kBack)->GetComponent<engine::Image>();
    EXPECT_EQ(backPicture->color, c.backPressable ? engine::Color::White() : arrows::kOffTint);
  }
}

// Paging is silent by design: a press on either arrow is heard nowhere, and the arrow swells from
// the next frame on and settles back.
TEST(ShapeSelectionScene, AnArrowPagesSilentlyAndSwellsAtOnce) {
  // Collects the sources anew on each call, so one that appears after the press is checked as
  // well.
  const auto sources = [](ShapeHost& s) {
    std::vector<engine::AudioSource*> all;
    s.engine().ForEachObject([&](engine::GameObject& object) {
      if (auto* source = object.GetComponent<engine::AudioSource>()) all.push_back(source);
    });
    return all;
  };
  struct Case {
    const char* arrow;
    int from, to;
  };
  for (const Case& c : {Case{names::kNext, 0, 1}, Case{names::kBack, 1, 0}}) {
    SCOPED_TRACE(c.arrow);
    ShapeHost s;
    // Back is dead on card 0, so its case pages to card 1 first.
    for (int i = 0; i < c.from; ++i)
      s.TapAndSettle(names::kNext);
    // Silences whatever already plays, such as music or sounds from the paging above; anything
    // heard afterwards comes from the press.
    for (engine::AudioSource* source : sources(s))
      source->Stop();
    engine::GameObject& arrow = *s.Find(c.arrow);
    s.host().Press(arrow);
    s.host().Frame();
    s.host().Release();
    s.host().Frame();
    // The new card is in front right after the release frame, with no settling time.
    EXPECT_EQ(s.ShownCard(), c.to);
    for (engine::AudioSource* source : sources(s))
      EXPECT_FALSE(source->isPlaying()) << source->gameObject().name() << " heard";
    s.host().Frame();
    EXPECT_GT(arrow.localScale.x, 1.005f) << "the arrow stood still";
    s.host().RunFor(0.6);
    EXPECT_FLOAT_EQ(arrow.localScale.x, 1);
  }
}

TEST(ShapeSelectionScene, ACardStoresItsShapeAndLeavesThroughTheLoadingScreen) {
  ShapeHost s;
  // Differs from the 3 expected below, so that value can only come from the tap.
  GameManager::Instance().selectedShape = 0;
  for (int i = 0; i < 3; ++i)
    s.TapAndSettle(names::kNext);
  s.host().Press(s.Card(3));
  s.host().Frame();
  EXPECT_EQ(s.EventCount("ShapeSelectionEnd"), 0) << "not before the release";
  s.host().Release();
  s.host().Frame();
  // At the release: the shape, the end event and the loading screen, the fade not yet.
  EXPECT_EQ(GameManager::Instance().selectedShape, 3);
  EXPECT_EQ(s.EventCount("ShapeSelectionEnd"), 1);
  ASSERT_TRUE(s.Find("LoadingScreen")->activeInHierarchy());
  const double shownAt = s.engine().time().time;
  auto* fade = s.engine().FindObjectOfType<FadeScreen>();
  ASSERT_NE(fade, nullptr);
  const auto* cover = fade->gameObject().GetComponent<engine::Image>();
  // Either a disabled or a fully transparent cover counts as not yet fading.
  EXPECT_FALSE(cover->enabled() && cover->color.a > 0) << "the fade waits half a second";
  // Runs just past the half second, so the fade has had time to begin.
  s.host().RunFor(0.55);
  EXPECT_TRUE(cover->enabled()) << "fading to black";

  while (s.engine().sceneName() == names::kScene && s.engine().time().time < shownAt + 10)
    s.host().Frame();
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  // 1 / 0.15 is about 6.67 s from showing the loading screen to the next scene, with 0.025 s
  // allowed either way.
  EXPECT_NEAR(s.engine().time().time - shownAt, 1 / 0.15, 1.5 / 60);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(ShapeSelectionScene, HomeKeepsTheShapeChosenBefore) {
  ShapeHost s;
  // Set to 2 while card 0 is in front, so storing the shown card on the way out would be noticed.
  GameManager::Instance().selectedShape = 2;
  s.host().Tap(*s.Find(names::kHome));
  // 2.4 s falls just short of the wait and the further 0.2 s goes past it, which pins the change
  // between 2.4 and 2.6 s.
  s.host().RunFor(2.4);
  EXPECT_EQ(s.engine().sceneName(), names::kScene) << "home waits 2.5 s";
  s.host().RunFor(0.2);
  EXPECT_EQ(s.engine().sceneName(), "1MainMenu");
  EXPECT_EQ(GameManager::Instance().selectedShape, 2);
}

TEST(ShapeSelectionScene, AShapeThatDoesNotExistIsRefusedAndLogged) {
  // The nearest values outside the valid range 0 to kShapeCount - 1, one on each side.
  for (int wrong : {-1, ShapeSelection::kShapeCount}) {
    SCOPED_TRACE(wrong);
    ShapeHost s;
    // With 1 stored beforehand, clamping -1 to 0 or 5 to 4 would show up as a change.
    GameManager::Instance().selectedShape = 1;
    s.selection().SelectShape(wrong);
    EXPECT_EQ(GameManager::Instance().selectedShape, 1);
    EXPECT_FALSE(s.Find("LoadingScreen")->activeInHierarchy());
    EXPECT_EQ(s.errors().size(), 1u);
  }
}

// The scene player pages with the arrows to the card of --shape and taps it.
TEST(ShapeSelectionScene, AutoplayPagesToTheWantedShapeAndTapsIt) {
  // No paging, paging part of the way, and paging to the last card.
  for (int wanted : {0, 2, 4}) {
    SCOPED_TRACE(wanted);
    ShapeHost s;
    sim::AutoplayOptions options;
    options.shape = {wanted};
    sim::autoplay::Player player(s.host(), options);
    player.SceneLoaded();
    const double until = s.engine().time().time + 20;
    // Stops at the end event, which is logged when a card is chosen, so the loading screen need
    // not run out. The 20 s limit keeps a stuck player from looping on.
    while (s.EventCount("ShapeSelectionEnd") == 0 && s.engine().time().time < until) {
      if (!sim::autoplay::PlayShapeSelection(player)) s.host().Frame();
    }
    EXPECT_EQ(GameManager::Instance().selectedShape, wanted);
    EXPECT_EQ(s.EventCount("ShapeSelectionEnd"), 1);
  }
}

}  // namespace
