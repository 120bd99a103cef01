#include <gtest/gtest.h>

#include "cake/decoration/score_stars.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "cake/decoration/decoration.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_effect.h"
#include "platform/prefs/preferences.h"
#include "platform/render/picture_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/cake/decoration/decoration_host.h"

namespace {

using decoration_test::DecorationHost;
using decoration_test::Grid;
using decoration_test::Item;
using decoration_test::Tab;
using engine::GameObject;
namespace names = decoration::names;

constexpr double kFrame = 1.0 / 60;
constexpr int kCategories = decoration::kCategoryCount;

constexpr std::array<const char*, 6> kCakePictures{"decor_cake_strawberry", "decor_cake_banana",
                                                   "decor_cake_blueberry",  "decor_cake_orange",
                                                   "decor_cake_cherry",     "decor_cake_kiwi"};

// Each category's layer on the cake, in tab order (the bunting's first pennant for the bunting).
constexpr std::array<const char*, kCategories> kLayers{
    "Canvas/Cake/CakeStand",        "Canvas/Cake/Toppings", "Canvas/Cake/Eyes",
    "Canvas/Cake/Bunting/Pennant0", "Canvas/Cake/Cupcake",  "Canvas/Cake/Stick",
    "Canvas/Cake/Unicorn"};

engine::Image& ImageOf(DecorationHost& d, std::string_view path) {
  return *d.Find(path).GetComponent<engine::Image>();
}

bool TickShown(DecorationHost& d, int category, int item) {
  return d.Find(Item(category, item)).GetChild(0)->activeSelf();
}

std::vector<bool*> Flags(Decoration& s) {
  return {&s.standApplied,   &s.toppingsApplied, &s.eyesApplied,   &s.buntiesApplied,
          &s.cupcakeApplied, &s.stickApplied,    &s.unicornApplied};
}

bool AnyGridMoving(DecorationHost& d) {
  for (int c = 0; c < kCategories; ++c) {
    if (d.engine().tweens().IsTweening(d.Find(Grid(c)))) return true;
  }
  return false;
}

TEST(CakeDecoration, OpensWithTheChosenCakeBareAndEveryGridWaitingOffScreen) {
  for (int cake = 0; cake < static_cast<int>(kCakePictures.size()); ++cake) {
    SCOPED_TRACE(cake);
    DecorationHost d(cake);
    EXPECT_EQ(ImageOf(d, "Canvas/Cake/CakeBase").picture, kCakePictures[cake]);
    EXPECT_EQ(ImageOf(d, "Canvas/Cake/CreamLayer").picture, kCakePictures[cake]);
    for (const char* layer : kLayers)
      EXPECT_FALSE(ImageOf(d, layer).enabled()) << layer;
    const float out = d.scene().gridOutPos->position().x;
    for (int c = 0; c < kCategories; ++c)
      EXPECT_FLOAT_EQ(d.Find(Grid(c)).position().x, out);
    EXPECT_EQ(d.scene().selGrid, -1);
    EXPECT_FALSE(d.Shown(names::kSubmit));
    EXPECT_FALSE(d.Shown(names::kReview));
    EXPECT_FALSE(d.Shown(names::kLoading));
    EXPECT_TRUE(d.Shown(names::kTabHint));
    EXPECT_TRUE(unicorn::SoundManagerUnicorn::instance->bgsound2->isPlaying());
    EXPECT_EQ(d.game().events(), std::vector<std::string>{"UnicornDecorationStart"});
    EXPECT_TRUE(d.errors().empty()) << d.errors().front();
  }
}

// Every category offers at least four items, each with a picture of its own that this build
// made, in the grid's button order.
TEST(CakeDecoration, EveryCategoryOffersFourItemsEachWithItsOwnPicture) {
  DecorationHost d;
  Decoration& s = d.scene();
  const std::vector<const Decoration::Pictures*> lists{
      &s.cakeStandSprites, &s.toppingsSprites, &s.eyesSprites,   &s.buntiesSprites,
      &s.cupcakeSprites,   &s.stickSprites,    &s.unicronSprites};
  std::set<std::string> seen;
  for (int c = 0; c < kCategories; ++c) {
    SCOPED_TRACE(c);
    const Decoration::Pictures& pictures = *lists[static_cast<size_t>(c)];
    ASSERT_GE(pictures.size(), 4u);
    const GameObject& items = *s.gridsList[static_cast<size_t>(c)]->GetChild(0)->GetChild(0);
    ASSERT_EQ(items.childCount(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_TRUE(seen.insert(pictures[i]).second) << pictures[i] << " used twice";
      EXPECT_TRUE(d.game().assets().pictures->NaturalSize(pictures[i])) << pictures[i];
      EXPECT_EQ(items.GetChild(i)->GetChild(1)->GetComponent<engine::Image>()->picture,
                pictures[i]);
    }
  }
  for (const char* cake : kCakePictures)
    EXPECT_TRUE(d.game().assets().pictures->NaturalSize(cake)) << cake;
}

// The grid on show leaves with in-back easing (first drawing back) and the chosen one arrives
// after it with out-back easing (overshooting its place); the tab already shown only clicks.
TEST(CakeDecoration, TabsSlideTheirGridInAndTheShownTabOnlyClicks) {
  DecorationHost d;
  const float in = d.scene().gridInPos->position().x;
  const float out = d.scene().gridOutPos->position().x;
  d.OpenTab(2);
  EXPECT_EQ(d.scene().selGrid, 2);
  for (int c = 0; c < kCategories; ++c)
    EXPECT_FLOAT_EQ(d.Find(Grid(c)).position().x, c == 2 ? in : out) << c;

  d.host().Tap(d.Find(Tab(5)));
  d.host().RunFor(0.05);
  EXPECT_LT(d.Find(Grid(2)).position().x, in) << "in-back draws back first";
  bool overshot = false;
  for (double t = 0; t < 0.5; t += kFrame) {
    d.host().Frame();
    overshot = overshot || d.Find(Grid(5)).position().x < in - 0.01f;
  }
  EXPECT_TRUE(overshot) << "out-back overshoots its place";
  EXPECT_FLOAT_EQ(d.Find(Grid(5)).position().x, in);
  EXPECT_FLOAT_EQ(d.Find(Grid(2)).position().x, out);

  // The shown tab again: a click, and nothing moves.
  for (auto& click : unicorn::SoundManagerUnicorn::instance->list_click_sounds)
    click->Stop();
  d.host().Tap(d.Find(Tab(5)));
  bool clicked = false;
  for (auto& click : unicorn::SoundManagerUnicorn::instance->list_click_sounds)
    clicked = clicked || click->isPlaying();
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(AnyGridMoving(d));
  d.host().RunFor(0.6);
  EXPECT_FLOAT_EQ(d.Find(Grid(5)).position().x, in);
  EXPECT_EQ(d.scene().selGrid, 5);
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

// In every category: an item puts its picture on the cake and ticks itself; another item of the
// same category replaces the picture, keeps the flag and takes the tick.
TEST(CakeDecoration, ReapplyingACategoryReplacesItsPictureKeepsItsFlagAndMovesTheTick) {
  DecorationHost d;
  for (int c = 0; c < kCategories; ++c) {
    SCOPED_TRACE(c);
    const std::string stem = decoration::kCategoryStems[static_cast<size_t>(c)];
    for (int item : {1, 3}) {
      SCOPED_TRACE(item);
      d.Apply(c, item);
      const std::string picture = "decor_" + stem + "_" + std::to_string(item);
      const engine::Image& layer = ImageOf(d, kLayers[static_cast<size_t>(c)]);
      EXPECT_EQ(layer.picture, picture);
      EXPECT_TRUE(layer.enabled());
      EXPECT_TRUE(*Flags(d.scene())[static_cast<size_t>(c)]);
      for (int other = 0; other < decoration::kItemsPerCategory; ++other)
        EXPECT_EQ(TickShown(d, c, other), other == item) << other;
    }
  }
  // The bunting's every pennant, and the unicorn, take the picture's own size.
  const engine::PictureCatalogue& pictures = *d.game().assets().pictures;
  const GameObject& bunting = d.Find("Canvas/Cake/Bunting");
  for (size_t i = 0; i < bunting.childCount(); ++i) {
    const auto& pennant = *bunting.GetChild(i)->GetComponent<engine::Image>();
    EXPECT_EQ(pennant.picture, "decor_bunting_3");
    EXPECT_EQ(pennant.size, *pictures.NaturalSize("decor_bunting_3"));
  }
  EXPECT_EQ(ImageOf(d, "Canvas/Cake/Unicorn").size, *pictures.NaturalSize("decor_unicorn_3"));
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

// The cupcake, the stick and the unicorn pop as they land: up to 1.2 and back to 1 in 0.5 s.
TEST(CakeDecoration, TheToppersPopAsTheyLand) {
  DecorationHost d;
  for (int c : {4, 5, 6}) {
    SCOPED_TRACE(c);
    d.OpenTab(c);
    GameObject& layer = d.Find(kLayers[static_cast<size_t>(c)]);
    d.scene()
        .gridsList[static_cast<size_t>(c)]
        ->GetChild(0)
        ->GetChild(0)
        ->GetChild(2)
        ->GetComponent<engine::Button>()
        ->Click();
    d.host().RunFor(0.25);
    EXPECT_NEAR(layer.localScale.x, 1.2f, 0.01f);
    d.host().RunFor(0.3);
    EXPECT_FLOAT_EQ(layer.localScale.x, 1);
  }
}

// The rectangle a picture covers on the design screen.
struct ScreenBox {
  engine::Vec2 min, max;
  bool Overlaps(const ScreenBox& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};
ScreenBox BoxOf(DecorationHost& d, const GameObject& object) {
  const auto& image = *object.GetComponent<engine::Image>();
  const engine::Vec3 a = object.TransformPoint({-image.size.x / 2, -image.size.y / 2, 0});
  const engine::Vec3 b = object.TransformPoint({image.size.x / 2, image.size.y / 2, 0});
  const engine::Vec3 sa = d.engine().WorldToScreenPoint(a);
  const engine::Vec3 sb = d.engine().WorldToScreenPoint(b);
  return {{std::min(sa.x, sb.x), std::min(sa.y, sb.y)},
          {std::max(sa.x, sb.x), std::max(sa.y, sb.y)}};
}

// Whichever items are on it, the cake stays in full view beside the grid on show and above the
// tabs, so the child sees each choice land; and it stays on the screen.
TEST(CakeDecoration, TheShownGridAndTheTabsLeaveTheDecoratedCakeInView) {
  DecorationHost d;
  const ScreenBox screen{{0, 0}, {1920, 1080}};
  for (int item = 0; item < decoration::kItemsPerCategory; ++item) {
    SCOPED_TRACE(item);
    for (int c = 0; c < kCategories; ++c) {
      d.Apply(c, item);
      d.host().RunFor(0.5);  // the toppers' pops are over
      const ScreenBox panel = BoxOf(d, *d.Find(Grid(c)).GetChild(0));
      std::vector<ScreenBox> controls{panel};
      for (int t = 0; t < kCategories; ++t)
        controls.push_back(BoxOf(d, d.Find(Tab(t))));
      controls.push_back(BoxOf(d, d.Find(names::kBack)));
      controls.push_back(BoxOf(d, d.Find(names::kSubmit)));
      d.Find("Canvas/Cake").ForEachInSubtree([&](GameObject& part) {
        const auto* image = part.GetComponent<engine::Image>();
        if (!image || !image->enabled()) return;
        const ScreenBox box = BoxOf(d, part);
        for (const ScreenBox& control : controls)
          EXPECT_FALSE(box.Overlaps(control)) << part.name() << " is covered";
        EXPECT_TRUE(box.min.x >= screen.min.x && box.min.y >= screen.min.y &&
                    box.max.x <= screen.max.x && box.max.y <= screen.max.y)
            << part.name() << " leaves the screen";
      });
    }
  }
}

// About one apply in three is cheered as well: the appreciation sound and its confetti.
TEST(CakeDecoration, AboutOneApplyInThreeIsCheered) {
  DecorationHost d;
  d.engine().random().Seed(11);
  engine::ParticleEffect& confetti = *unicorn::SoundManagerUnicorn::instance->confeti[0];
  int cheered = 0;
  constexpr int kApplies = 300;
  for (int i = 0; i < kApplies; ++i) {
    confetti.Stop();
    confetti.Clear();
    d.scene().ApplyToppings(i % decoration::kItemsPerCategory);
    if (confetti.isPlaying()) ++cheered;
  }
  EXPECT_GT(cheered, kApplies / 3 - 25);
  EXPECT_LT(cheered, kApplies / 3 + 25);
}

// Whatever the order of the categories, the submit button shows on the tap that applies the last
// one, and not before.
TEST(CakeDecoration, SubmitShowsOnThePressThatAppliesTheLastCategory) {
  const std::vector<std::vector<int>> orders{
      {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, {3, 0, 6, 1, 5, 2, 4}};
  for (const std::vector<int>& order : orders) {
    DecorationHost d;
    for (size_t k = 0; k < order.size(); ++k) {
      SCOPED_TRACE(order[k]);
      d.OpenTab(order[k]);
      // Twice in the first category: a second item is no new category.
      if (k == 0) d.host().Tap(d.Find(Item(order[k], 1)));
      EXPECT_FALSE(d.Shown(names::kSubmit));
      GameObject& item = d.Find(Item(order[k], 2));
      d.host().Press(item);
      d.host().Frame();
      EXPECT_FALSE(d.Shown(names::kSubmit));
      d.host().Release();
      d.host().Frame();  // the click
      EXPECT_EQ(d.Shown(names::kSubmit), k + 1 == order.size());
    }
    EXPECT_TRUE(d.errors().empty()) << d.errors().front();
  }
}

// Before any tab has been tapped no grid is on show, but an item pressed then (by a script, say)
// still goes on the cake and is ticked in its own grid, with nothing indexed out of range.
TEST(CakeDecoration, AnItemPressedBeforeAnyTabIsAppliedAndTickedInItsOwnGrid) {
  DecorationHost d;
  d.Find(Item(2, 3)).GetComponent<engine::Button>()->Click();
  EXPECT_EQ(d.scene().selGrid, -1);
  EXPECT_TRUE(d.scene().eyesApplied);
  EXPECT_EQ(ImageOf(d, "Canvas/Cake/Eyes").picture, "decor_eyes_3");
  EXPECT_TRUE(TickShown(d, 2, 3));
  EXPECT_FALSE(AnyGridMoving(d));
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
  // The tick is there when the child opens the grid.
  d.OpenTab(2);
  EXPECT_TRUE(TickShown(d, 2, 3));
}

// An item number beyond the category's pictures, or a tab beyond the grids, is refused with an
// error line: nothing changes on the cake and no flag is set for what is not shown.
TEST(CakeDecoration, AnItemOrTabBeyondTheSceneDataIsRefusedWithAnErrorLine) {
  DecorationHost d;
  Decoration& s = d.scene();
  s.ApplyEyes(4);
  s.ApplyUnicorn(-1);
  s.SelectGrid(7);
  EXPECT_FALSE(s.eyesApplied);
  EXPECT_FALSE(s.unicornApplied);
  EXPECT_FALSE(ImageOf(d, "Canvas/Cake/Eyes").enabled());
  EXPECT_EQ(s.selGrid, -1);
  EXPECT_FALSE(AnyGridMoving(d));
  EXPECT_EQ(d.errors().size(), 3u);
}

// From the submit tap: 7.7 s of review, then the loading panel back to the cake selection. The
// cake has moved to the judges' table, each judge shows a score, and the cake is saved as made;
// a cake made before is written as made again.
TEST(CakeDecoration, TheReviewScoresTheCakeSavesItAndLeavesAfterSevenPointSevenSeconds) {
  for (const engine::PreferenceValues& saved :
       {engine::PreferenceValues{}, engine::PreferenceValues{{"LevelNumber4", 1}}}) {
    DecorationHost d(4, saved);
    for (int c = 0; c < kCategories; ++c)
      d.Apply(c, 0);
    d.host().RunFor(0.3);
    const double submitted = d.Now();
    d.Find(names::kSubmit).GetComponent<engine::Button>()->Click();
    d.Find(names::kSubmit)
        .GetComponent<engine::Button>()
        ->Click();  // a second tap: no second review
    while (!d.Shown(names::kLoading) && d.Now() < submitted + 10)
      d.host().Frame();
    EXPECT_NEAR(d.Now() - submitted, 7.7, 1e-6);
    EXPECT_EQ(d.engine().preferences().GetInt(prefs::LevelNumber(4)), 1);
    EXPECT_EQ(d.game().EventCount("UnicornDecorationEnd"), 1);
    EXPECT_EQ(d.game().events().back(), "UnicornDecorationEnd");

    GameObject& cake = d.Find("Canvas/Review/Cake");
    const GameObject& spot = *d.scene().cakePos;
    EXPECT_EQ(cake.GetSiblingIndex(), static_cast<int>(cake.parent()->childCount()) - 1);
    EXPECT_FLOAT_EQ(cake.position().x, spot.position().x);
    EXPECT_FLOAT_EQ(cake.position().y, spot.position().y);
    EXPECT_FLOAT_EQ(cake.localScale.x, spot.localScale.x);
    for (int j = 0; j < decoration::kJudgeCount; ++j) {
      SCOPED_TRACE(j);
      GameObject& judge = d.Find(names::kJudgePrefix + std::to_string(j));
      EXPECT_TRUE(judge.activeInHierarchy());
      EXPECT_FLOAT_EQ(judge.localScale.x, 1);
      GameObject& bubble = *judge.GetChild(0)->GetChild(0);
      EXPECT_TRUE(bubble.activeInHierarchy());
      const int score = std::stoi(bubble.GetChild(0)->GetComponent<engine::Text>()->text);
      EXPECT_GE(score, 4);
      EXPECT_LE(score, 10);
      // Beside the number, a star for every two points, rounded up.
      GameObject& stars = *bubble.FindChild("ScoreStars");
      int lit = 0;
      for (size_t star = 0; star < stars.childCount(); ++star)
        lit += stars.GetChild(star)->GetComponent<engine::Image>()->color.a == 1 ? 1 : 0;
      EXPECT_EQ(lit, (score + 1) / 2) << "score " << score;
    }
    EXPECT_FLOAT_EQ(ImageOf(d, names::kFadingLayer).color.a, 0);
    d.host().RunFor(6.8);
    EXPECT_EQ(d.engine().sceneName(), names::kNextScene);
    EXPECT_TRUE(d.errors().empty()) << d.errors().front();
  }
}

TEST(ScoreStars, AStarForEveryTwoPointsRoundedUpAndNeverMoreThanTheRow) {
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0},  {1, 1},  {4, 2}, {7, 4},
                                       {9, 5},  {10, 5}, {11, 5}, {40, 5}};
  for (const auto& [points, lit] : cases)
    EXPECT_EQ(ScoreStars::LitFor(points, 5), lit) << points;
}

// Over many reviews each score is one of 4 to 10, and both ends come up.
TEST(CakeDecoration, ScoresRunFromFourToTenAcrossManyReviews) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    DecorationHost d(0, {}, 20);
    d.engine().random().Seed(seed);
    Decoration& s = d.scene();
    for (int c = 0; c < kCategories; ++c)
      s.gridsList[static_cast<size_t>(c)]
          ->GetChild(0)
          ->GetChild(0)
          ->GetChild(0)
          ->GetComponent<engine::Button>()
          ->Click();
    d.host().Frame();
    d.Find(names::kSubmit).GetComponent<engine::Button>()->Click();
    d.host().RunFor(6);
    for (int j = 0; j < decoration::kJudgeCount; ++j) {
      const std::string& text = d.Find(names::kJudgePrefix + std::to_string(j))
                                    .GetChild(0)
                                    ->GetChild(0)
                                    ->GetChild(0)
                                    ->GetComponent<engine::Text>()
                                    ->text;
      ASSERT_FALSE(text.empty());
      const int score = std::stoi(text);
      EXPECT_GE(score, 4);
      EXPECT_LE(score, 10);
      seen.insert(score);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8, 9, 10}));
}

// A cake index the scene has no picture for: the child can still decorate and submit the layout's
// cake; the review marks no cake as made, says why, and still leaves.
TEST(CakeDecoration, AnUnknownCakeIsDecoratedButMarksNoCakeAsMade) {
  for (int cake : {-1, 6, 12}) {
    SCOPED_TRACE(cake);
    DecorationHost d(cake);
    EXPECT_FALSE(ImageOf(d, "Canvas/Cake/CakeBase").picture.empty());
    ASSERT_EQ(d.errors().size(), 1u);
    d.DecorateAndSubmit();
    d.host().RunFor(7.8);
    EXPECT_TRUE(d.Shown(names::kLoading));
    EXPECT_EQ(d.errors().size(), 2u);
    for (const auto& [key, value] :
         static_cast<const engine::MemoryPreferences&>(d.engine().preferences()).values())
      EXPECT_NE(key.rfind(prefs::kLevelNumberPrefix, 0), 0u) << key;
  }
}

TEST(CakeDecoration, TheBackButtonLeadsToTheCakeSelection) {
  DecorationHost d;
  d.host().Tap(d.Find(names::kBack));
  d.host().Frame();
  EXPECT_EQ(d.engine().sceneName(), "CakeSelectionUnicorn");
}

// The autoplay player opens each tab, picks an item, submits and watches the review through.
TEST(CakeDecorationPlayer, DecoratesEveryCategorySubmitsAndReachesTheCakeSelection) {
  DecorationHost d(2);
  sim::AutoplayOptions options;
  sim::autoplay::Player player(d.host(), options);
  player.SceneLoaded();
  while (d.engine().sceneName() == names::kScene && d.Now() < 60) {
    if (!sim::autoplay::PlayDecoration(player)) d.host().Frame();
  }
  EXPECT_EQ(d.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(d.engine().preferences().GetInt(prefs::LevelNumber(2)), 1);
  EXPECT_EQ(d.game().EventCount("UnicornDecorationEnd"), 1);
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

}  // namespace
