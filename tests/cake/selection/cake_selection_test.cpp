#include "cake/selection/cake_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cake/selection/cake_selection_layout.h"
#include "cake/selection/cake_selection_names.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/kit/game_host.h"

namespace {

namespace names = cake_selection::names;
constexpr int kCakes = cake_selection::kCakeCount;
constexpr double kFrame = 1.0 / 60;

// The real "CakeSelectionUnicorn" beside an empty mixing scene, loaded and started, with the
// saved preferences given. The chosen cake is put back as it was when the host goes: it is
// process-wide.
struct SelectionHost : kit::GameHost {
  explicit SelectionHost(engine::PreferenceValues saved = {},
                         std::function<void(engine::Engine&)> tweak = {})
      : kit::GameHost(kit::SceneBeside(names::kScene, BuildCakeSelectionScene,
                                       {names::kNextScene, "ModeSelection"}, std::move(tweak)),
                      std::move(saved)) {
    Load(0);
    start = engine().time().time;
  }
  ~SelectionHost() { unicorn::GameManagerUnicorn::Instance().selectedCake = cakeBefore; }

  int cakeBefore = unicorn::GameManagerUnicorn::Instance().selectedCake;
  double start = 0;

  CakeSelection& selection() { return *engine().FindObjectOfType<CakeSelection>(); }
  engine::GameObject& Button(int cake) { return Require(names::Button(cake)); }
  bool BadgeShown(int cake) { return Button(cake).GetChild(0)->activeInHierarchy(); }
  double Elapsed() { return engine().time().time - start; }
  // Past the opening: the fading layer has cleared.
  void Opened() {
    host().RunFor(CakeSelection::kFadeDelaySeconds + CakeSelection::kFadeSeconds + kFrame);
  }
  int Saved(std::string_view key) { return engine().preferences().GetInt(key); }
  bool AnyPlaying(const sound::Sources& group) {
    return std::any_of(group.begin(), group.end(),
                       [](const auto& source) { return source && source->isPlaying(); });
  }
  unicorn::SoundManagerUnicorn& sounds() { return *unicorn::SoundManagerUnicorn::instance; }
};

TEST(CakeSelectionScene, OpensWithSixCakesEachWithItsOwnPictureBehindAFadingCover) {
  SelectionHost s;
  std::set<std::string> pictures;
  for (int cake = 0; cake < kCakes; ++cake) {
    SCOPED_TRACE(cake);
    const std::string& picture = s.Button(cake).GetComponent<engine::Image>()->picture;
    EXPECT_EQ(picture, s.selection().cakeButotnSprites[static_cast<size_t>(cake)]);
    pictures.insert(picture);
    EXPECT_TRUE(s.BadgeShown(cake));
  }
  EXPECT_EQ(pictures.size(), static_cast<size_t>(kCakes));
  EXPECT_TRUE(s.Shown(names::kHand));
  EXPECT_FALSE(s.Shown(names::kLoading));
  EXPECT_EQ(s.events(), std::vector<std::string>{"UnicornCakeSelection"});
  EXPECT_TRUE(s.sounds().bgSound1->isPlaying());

  // The cover stays opaque for half a second, then clears over one, and keeps fingers off the
  // cakes until it has.
  auto& cover = *s.Require(names::kFadingLayer).GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(cover.color.a, 1);
  s.host().RunFor(0.4);
  EXPECT_FLOAT_EQ(cover.color.a, 1);
  s.host().Tap(s.Button(1));
  EXPECT_EQ(s.EventCount("UnicornCakeSelectionEnd"), 0) << "a cake chosen unseen";
  s.host().RunFor(0.5);
  EXPECT_GT(cover.color.a, 0);
  EXPECT_LT(cover.color.a, 1);
  s.host().RunFor(0.6 + kFrame);
  EXPECT_FLOAT_EQ(cover.color.a, 0);
  EXPECT_FALSE(cover.enabled()) << "a clear cover would still catch every finger";
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// The tap chooses at once; the cake swells to 1.2 and settles at 1.1, the praise follows, and
// the loading panel shows 1.5 s after the tap and loads the mixing when its bar is full.
TEST(CakeSelectionScene, ATapChoosesTheCakeAndTheLoadingPanelShows1_5SecondsLater) {
  for (int cake : {0, 3, kCakes - 1}) {
    SCOPED_TRACE(cake);
    SelectionHost s;
    s.Opened();
    unicorn::GameManagerUnicorn::Instance().selectedCake = 3;
    engine::GameObject& button = s.Button(cake);
    float peak = 0;
    s.host().SetAfterFrame([&] { peak = std::max(peak, button.localScale.x); });
    s.host().Tap(button);
    const double tapped = s.engine().time().time;
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, cake);
    EXPECT_EQ(s.events(),
              (std::vector<std::string>{"UnicornCakeSelection", "UnicornCakeSelectionEnd"}));
    EXPECT_TRUE(s.AnyPlaying(s.sounds().list_click_sounds));
    EXPECT_FALSE(s.AnyPlaying(s.sounds().list_appreciation_sounds));

    s.host().RunFor(0.5 - kFrame - (s.engine().time().time - tapped));
    EXPECT_FALSE(s.AnyPlaying(s.sounds().list_appreciation_sounds))
        << "not before the scaling ends";
    s.host().RunFor(2 * kFrame);
    s.host().SetAfterFrame({});  // the button goes with the scene
    EXPECT_FLOAT_EQ(peak, 1.2f);
    EXPECT_FLOAT_EQ(button.localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(button.localScale.y, 1.1f);
    EXPECT_TRUE(s.AnyPlaying(s.sounds().list_appreciation_sounds));

    while (!s.Shown(names::kLoading) && s.engine().time().time < tapped + 3)
      s.host().Frame();
    EXPECT_NEAR(s.engine().time().time - tapped, 1.5, 1.5 * kFrame);
    EXPECT_EQ(s.events(),
              (std::vector<std::string>{"UnicornCakeSelection", "UnicornCakeSelectionEnd",
                                        "CakeSelectionEnd"}));
    const double shown = s.engine().time().time;
    while (s.engine().sceneName() == names::kScene && s.engine().time().time < shown + 10)
      s.host().Frame();
    EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
    EXPECT_NEAR(s.engine().time().time - shown, 1 / 0.15, 1.5 * kFrame);
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, cake);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

// After the first tap every cake button is out of play: a second tap, on the same cake or
// another, during the scaling or the wait, changes nothing.
TEST(CakeSelectionScene, ASecondTapDuringTheScalingOrTheWaitDoesNothing) {
  struct Case {
    const char* name;
    int second;
    double after;
  };
  const Case cases[] = {
      {"the same cake while it swells", 2, 0.1},
      {"another cake while it settles", 4, 0.35},
      {"another cake during the wait", 0, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionHost s;
    s.Opened();
    s.host().Tap(s.Button(2));
    s.host().RunFor(c.after);
    s.host().Tap(s.Button(c.second));
    s.host().RunFor(1.6);
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, 2);
    EXPECT_EQ(s.EventCount("UnicornCakeSelectionEnd"), 1);
    EXPECT_EQ(s.EventCount("CakeSelectionEnd"), 1);
    EXPECT_FLOAT_EQ(s.Button(2).localScale.x, 1.1f);
    if (c.second != 2) {
      EXPECT_LT(s.Button(c.second).localScale.x, 1.05f) << "breathing, not popped";
    }
    EXPECT_TRUE(s.Shown(names::kLoading));
    for (int cake = 0; cake < kCakes; ++cake)
      EXPECT_FALSE(s.Button(cake).GetComponent<engine::Button>()->enabled()) << cake;
  }
}

// "OneTimes" marks the first choice ever: it hides the hand and is saved then, and only then.
TEST(CakeSelectionScene, OnlyTheFirstChoiceEverHidesTheHandAndSavesOneTimes) {
  struct Case {
    const char* name;
    engine::PreferenceValues saved;
    bool tap;
    bool handAfter;
    bool keyAfter;
  };
  const Case cases[] = {
      {"first visit, no choice", {}, false, true, false},
      {"first choice ever", {}, true, false, true},
      {"a later choice", {{"OneTimes", 1}}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionHost s(c.saved);
    s.Opened();
    ASSERT_TRUE(s.Shown(names::kHand));
    if (c.tap) s.host().Tap(s.Button(1));
    s.host().RunFor(1);
    EXPECT_EQ(s.Shown(names::kHand), c.handAfter);
    EXPECT_EQ(s.engine().preferences().HasKey(prefs::kOneTimes), c.keyAfter);
    if (c.keyAfter) {
      EXPECT_EQ(s.Saved(prefs::kOneTimes), 1);
    }
  }
}

// A cake whose "LevelNumber" flag is 1 loses its badge, and only its badge: its picture stays,
// and it can still be chosen. Other values, and keys of cakes there are no buttons for, change
// nothing.
TEST(CakeSelectionScene, AFinishedCakeLosesOnlyItsBadgeAndStaysSelectable) {
  // A second child on the finished cake's button, which must stay.
  SelectionHost s({{"LevelNumber2", 1}, {"LevelNumber4", 2}, {"LevelNumber12", 1}},
                  [](engine::Engine& e) { e.CreateObject("Sticker", e.Find(names::Button(2))); });
  for (int cake = 0; cake < kCakes; ++cake)
    EXPECT_EQ(s.BadgeShown(cake), cake != 2) << cake;
  engine::GameObject& finished = s.Button(2);
  EXPECT_TRUE(finished.activeInHierarchy());
  EXPECT_EQ(finished.GetComponent<engine::Image>()->picture, "cake_btn_blueberry");
  EXPECT_TRUE(finished.FindChild("Sticker")->activeInHierarchy());
  s.Opened();
  s.host().Tap(finished);
  EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, 2);
  EXPECT_EQ(s.EventCount("UnicornCakeSelectionEnd"), 1);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Back leads to the choice of pizza or cake at once, with no cake chosen.
TEST(CakeSelectionScene, BackLeadsToTheModeSelectionWithNoCakeChosen) {
  SelectionHost s;
  s.Opened();
  s.host().Tap(s.Require(names::kBack));
  s.host().Frame();  // the load asked for applies at the start of the next frame
  EXPECT_EQ(s.engine().sceneName(), "ModeSelection");
  EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, s.cakeBefore);
  EXPECT_EQ(s.EventCount("UnicornCakeSelectionEnd"), 0);
}

// Indices that name no button, or buttons with no picture in the list, are refused with an error
// line and never indexed; the rest of the scene plays on.
TEST(CakeSelectionScene, IndicesBeyondTheListsAreRefusedWithAnErrorLine) {
  {
    SCOPED_TRACE("a choice of a cake with no button");
    SelectionHost s;
    s.Opened();
    for (int wrong : {-1, kCakes, 40}) {
      s.selection().SelectCake(wrong);
    }
    EXPECT_EQ(s.errors().size(), 3u);
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, s.cakeBefore);
    EXPECT_EQ(s.events(), std::vector<std::string>{"UnicornCakeSelection"});
    EXPECT_TRUE(s.Shown(names::kHand));
    EXPECT_TRUE(s.Button(0).GetComponent<engine::Button>()->enabled()) << "still choosing";
    s.host().Tap(s.Button(5));
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, 5);
  }
  {
    SCOPED_TRACE("more buttons than pictures");
    SelectionHost s({{"LevelNumber5", 1}}, [](engine::Engine& e) {
      auto& selection = *e.FindObjectOfType<CakeSelection>();
      selection.cakeButotnSprites.resize(4);
      for (const auto& button : selection.cakeButtons)
        button->GetComponent<engine::Image>()->picture = "cake_btn_kiwi";
    });
    EXPECT_EQ(s.errors().size(), 2u);
    for (int cake = 0; cake < kCakes; ++cake) {
      const std::string& picture = s.Button(cake).GetComponent<engine::Image>()->picture;
      EXPECT_EQ(picture == "cake_btn_kiwi", cake >= 4) << cake;
    }
    EXPECT_FALSE(s.BadgeShown(5)) << "a button without a picture is still a button";
    s.Opened();
    s.host().Tap(s.Button(4));
    EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, 4);
  }
}

}  // namespace
