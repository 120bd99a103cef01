/*
 * Tests the PizzaSelection component by calling its methods directly on bare cards, without the
 * built scene or any taps. A Carousel assembles the component, eight cards, a loading object and a
 * fade screen in a kit fixture and runs the first frame, in which the component starts. A test
 * then sets a page with Show, calls Next, Back, SelectPizza or Home, and steps frames to the
 * moment it wants to check. Times are given to the frame, often one frame before and one after a
 * delay ends. GameManager is shared by the whole process, so the Carousel resets it when it goes.
 */
#include "pizza/selection/pizza_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/fade_screen.h"
#include "core/game_manager.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;
using kit::Vec3;

constexpr int kCards = PizzaSelection::kPizzaCount;
constexpr double kFrame = 1.0 / 60;
// The size of a card that is not current. Only x and y shrink; z stays 1.
constexpr Vec3 kHidden{0.3f, 0.3f, 1};
constexpr Vec3 kResting{1, 1, 1};

void ExpectScale(const GameObject& object, Vec3 scale) {
  EXPECT_FLOAT_EQ(object.localScale.x, scale.x) << object.name();
  EXPECT_FLOAT_EQ(object.localScale.y, scale.y) << object.name();
  EXPECT_FLOAT_EQ(object.localScale.z, scale.z) << object.name();
}

// A started carousel of eight bare cards as a scene sets it up, with a loading object and a
// fade screen. The process-wide game state is left as a new pizza finds it.
struct Carousel {
  // Must stay the first member: the references below are initialised from it in order of
  // declaration, and it is destroyed after them.
  kit::Fixture f{{.extraScenes = {"ModeSelection", "3GroceryShop"}}};
  PizzaSelection& selection = f.Object("PizzaSelection").Add<PizzaSelection>();
  // Plain pointers to objects the fixture made, in the same order as selection.allBtns, so an
  // index means the same card in both.
  std::vector<GameObject*> cards;
  GameObject& loading = f.Object("Loading");
  FadeScreen& fade = f.Object("Fade").Picture("fade_black", {1920, 1080}).Add<FadeScreen>();

  // The cards, the loading object and the opening page are all in place before the first frame,
  // because Start runs in it and has to find them.
  Carousel() {
    for (int i = 0; i < kCards; ++i) {
      GameObject& card = f.Object("Card" + std::to_string(i));
      selection.allBtns.push_back(card);
      cards.push_back(&card);
    }
    loading.SetActive(false);
    selection.Loading = loading;
    Show(0);
    f.Frame();  // Start
  }
  ~Carousel() { GameManager::Instance().ResetForNewPizza(); }

  // The carousel as paging leaves it with `index` current (a card only if there is one).
  void Show(int index) {
    // Stored without a range check, so a test can set up an impossible state: with -3 or 12 no
    // card matches and all eight end up hidden and small.
    selection.currentBtn = index;
    for (int i = 0; i < kCards; ++i) {
      cards[i]->SetActive(i == index);
      cards[i]->localScale = i == index ? kResting : kHidden;
    }
  }
  // A snapshot of each card's visibility and x scale, taken before and after a call so that one ==
  // shows whether any card changed.
  std::vector<std::pair<bool, float>> Looks() const {
    std::vector<std::pair<bool, float>> looks;
    for (const GameObject* card : cards)
      looks.emplace_back(card->activeSelf(), card->localScale.x);
    return looks;
  }
  std::vector<std::string> Events() const { return f.events().events(); }
  bool AnyCardAnimating() {
    return std::any_of(cards.begin(), cards.end(), [&](const GameObject* card) {
      return f.engine().tweens().IsTweening(*card);
    });
  }
};

TEST(PizzaSelectionPaging, StopsAtTheEndsAndIgnoresAnIndexThatNamesNoCard) {
  struct Case {
    const char* name;
    int from;
    void (PizzaSelection::*page)();
    bool logsError;
  };
  // An end of the row is an ordinary place to be and logs nothing, whereas an index outside 0 to 7
  // is reported as an error. In all four cases the index and the cards stay as they were.
  const Case cases[] = {
      {"Next on the last card", kCards - 1, &PizzaSelection::Next, false},
      {"Back on the first card", 0, &PizzaSelection::Back, false},
      {"Next from an index below the cards", -3, &PizzaSelection::Next, true},
      {"Back from an index beyond the cards", 12, &PizzaSelection::Back, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Carousel carousel;
    carousel.Show(c.from);
    const auto before = carousel.Looks();
    (carousel.selection.*c.page)();
    // Asked before any frame runs, so a tween that was started and quickly finished could not slip
    // through.
    EXPECT_FALSE(carousel.AnyCardAnimating());
    carousel.f.RunFor(0.6);
    EXPECT_EQ(carousel.selection.currentBtn, c.from);
    EXPECT_EQ(carousel.Looks(), before);
    EXPECT_EQ(carousel.f.Logged("error:"), c.logsError);
  }
}

TEST(PizzaSelectionPaging, PopsTheNewCardTo1_2AndSettlesItAt1WithTheOthersHiddenSmall) {
  struct Case {
    const char* name;
    int from;
    void (PizzaSelection::*page)();
    int to;
  };
  const Case cases[] = {
      {"Next", 2, &PizzaSelection::Next, 3},
      {"Back", 5, &PizzaSelection::Back, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Carousel carousel;
    carousel.Show(c.from);
    float peak = 0;
    GameObject& shown = *carousel.cards[c.to];
    // Samples the new card after each frame, since the peak is passed in the middle of the pop and
    // cannot be seen from the end state.
    carousel.f.SetAfterFrame([&] { peak = std::max(peak, shown.localScale.x); });
    (carousel.selection.*c.page)();
    // The index and the old card's small size change within the call itself; only the new card
    // takes time.
    EXPECT_EQ(carousel.selection.currentBtn, c.to);
    ExpectScale(*carousel.cards[c.from], kHidden);
    // The pop lasts 0.5 s; two more frames allow for rounding in the frame count.
    carousel.f.RunFor(0.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(peak, 1.2f);
    for (int i = 0; i < kCards; ++i) {
      EXPECT_EQ(carousel.cards[i]->activeSelf(), i == c.to) << i;
      ExpectScale(*carousel.cards[i], i == c.to ? kResting : kHidden);
    }
  }
}

TEST(PizzaSelectionPaging, TwoQuickNextsLeaveTheNewerCardShownAndBothAtRest) {
  // All three gaps are shorter than the 0.5 s pop, so the second Next arrives while card 1 is
  // still animating, or before its first frame when the gap is 0.
  for (double gap : {0.0, 0.1, 0.24}) {
    SCOPED_TRACE(gap);
    Carousel carousel;
    carousel.selection.Next();
    carousel.f.RunFor(gap);
    carousel.selection.Next();
    carousel.f.RunFor(1);
    EXPECT_EQ(carousel.selection.currentBtn, 2);
    EXPECT_FALSE(carousel.cards[1]->activeSelf());
    EXPECT_TRUE(carousel.cards[2]->activeSelf());
    // Card 1 was passed over in mid-pop. It ends switched off but at full size, unlike card 0,
    // which was at rest when it was left and keeps the small size.
    ExpectScale(*carousel.cards[1], kResting);
    ExpectScale(*carousel.cards[2], kResting);
    ExpectScale(*carousel.cards[0], kHidden);
    EXPECT_FALSE(carousel.AnyCardAnimating());
  }
}

TEST(PizzaSelectionChoice, LogsTheLevelStartThenLeaves) {
  for (int n : {0, 3, 7}) {
    SCOPED_TRACE(n);
    Carousel carousel;
    carousel.selection.SelectPizza(n);
    const std::string levelStart = "LevelStart" + std::to_string(n);
    EXPECT_EQ(GameManager::Instance().selectedPizza, n);
    EXPECT_TRUE(carousel.loading.activeSelf());
    EXPECT_EQ(carousel.Events(), (std::vector<std::string>{"PizzaSelection", levelStart}));
    // Stops one frame short of the half second: the choice and the loading object are there at
    // once, but the end event must not be. The single frame after it brings the event.
    carousel.f.RunFor(0.5 - kFrame);
    EXPECT_EQ(carousel.Events().size(), 2u) << "not yet";
    carousel.f.Frame();
    EXPECT_EQ(carousel.Events(),
              (std::vector<std::string>{"PizzaSelection", levelStart, "PizzaSelectionEnd"}));
    // The fade begins with the end event, so after its full length the cover is enabled and
    // opaque.
    carousel.f.RunFor(FadeScreen::kFadeSeconds);
    const auto* cover = carousel.fade.gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(cover->enabled());
    EXPECT_FLOAT_EQ(cover->color.a, 1) << "covered by the fade to black";
  }
}

// The second tap comes 0.2 s after the first, while the first one's half-second wait is still
// running. It replaces the stored pizza but does not cancel that wait, so two end events follow.
TEST(PizzaSelectionChoice, ALaterTapWinsAndEachTapLeavesAgain) {
  Carousel carousel;
  carousel.selection.SelectPizza(2);
  carousel.f.RunFor(0.2);
  carousel.selection.SelectPizza(5);
  carousel.f.RunFor(2);
  EXPECT_EQ(GameManager::Instance().selectedPizza, 5);
  EXPECT_EQ(carousel.Events(),
            (std::vector<std::string>{"PizzaSelection", "LevelStart2", "LevelStart5",
                                      "PizzaSelectionEnd", "PizzaSelectionEnd"}));
}

TEST(PizzaSelectionChoice, RefusesAPizzaThatDoesNotExist) {
  // The nearest values on either side of the valid range 0 to 7.
  for (int n : {-1, kCards}) {
    SCOPED_TRACE(n);
    Carousel carousel;
    carousel.selection.SelectPizza(n);
    carousel.f.RunFor(2);
    EXPECT_TRUE(
        carousel.f.Logged("error: pizza selection: there is no pizza " + std::to_string(n)));
    // Still 0 as the reset leaves it, so the refused number was not stored on the way to the
    // error.
    EXPECT_EQ(GameManager::Instance().selectedPizza, 0);
    EXPECT_FALSE(carousel.loading.activeSelf());
    EXPECT_EQ(carousel.Events(), std::vector<std::string>{"PizzaSelection"});
  }
}

TEST(PizzaSelectionStart, ANewPizzaAfterASupremeOneStartsWithNothingRecorded) {
  // Every flag that a previous pizza may have left set.
  constexpr bool GameManager::*kFlags[] = {
      &GameManager::hasSelCheese,
      &GameManager::isOliveAdded,
      &GameManager::isCapsicumAdded,
      &GameManager::isPeproniAdded,
      &GameManager::isCheeseAdded,
      &GameManager::isMushroomAdded,
      &GameManager::isHawaiianPeperroniAdded,
      &GameManager::isHawaiianTomatoAdded,
      &GameManager::isHawaiianOliveAdded,
      &GameManager::isHawaiianMiniOliveAdded,
      &GameManager::isSupremeLeavesAdded,
      &GameManager::isSupremeOliveAdded,
      &GameManager::isSupremeMiniOliveAdded,
      &GameManager::isSupremePeperoniAdded,
      &GameManager::isSupremeCapsicumAdded,
      &GameManager::isTexanPeperoniAdded,
      &GameManager::isTexanOliveAdded,
      &GameManager::isTexanLeavesAdded,
      &GameManager::isTexanMiniOliveAdded,
      &GameManager::isTexanCapsicumRedAdded,
      &GameManager::isTexanCapsicumGreenAdded,
      &GameManager::isTexanCapsicumOrangeAdded,
  };
  // Everything is set to something other than its cleared value first, so that a field the reset
  // misses shows up.
  GameManager& game = GameManager::Instance();
  game.selectedPizza = 6;
  game.selectedShape = 3;
  for (bool GameManager::*flag : kFlags)
    game.*flag = true;
  // Remembered to compare the pointer afterwards: the reset clears the pizza's choices but must
  // not unbind the store.
  engine::Preferences* store = game.store();
  auto& cake = unicorn::GameManagerUnicorn::Instance();
  // The cake state is a separate singleton that the Carousel does not reset, so the test puts the
  // old value back itself at the end.
  const int cakeBefore = cake.selectedCake;
  cake.selectedCake = 5;

  // Building the carousel is the step under test, as its constructor runs the frame in which the
  // selection starts.
  Carousel carousel;
  EXPECT_EQ(carousel.Events(), std::vector<std::string>{"PizzaSelection"});
  EXPECT_EQ(game.selectedPizza, 0);
  EXPECT_EQ(game.selectedShape, 0);
  for (size_t i = 0; i < std::size(kFlags); ++i)
    EXPECT_FALSE(game.*kFlags[i]) << "flag " << i;
  EXPECT_EQ(game.store(), store) << "the cash store stays bound";
  EXPECT_EQ(cake.selectedCake, 5) << "cake mode's choice is not the pizza's to clear";
  cake.selectedCake = cakeBefore;
}

TEST(PizzaSelectionHome, LoadsTheModeSelection2_5SecondsLater) {
  Carousel carousel;
  carousel.selection.Home();
  // One frame before the 2.5 s are over the old scene must still be loaded; two frames later the
  // new one is.
  carousel.f.RunFor(2.5 - kFrame);
  EXPECT_EQ(carousel.f.engine().sceneName(), "Fixture");
  carousel.f.RunFor(2 * kFrame);
  EXPECT_EQ(carousel.f.engine().sceneName(), "ModeSelection");
}

}  // namespace
