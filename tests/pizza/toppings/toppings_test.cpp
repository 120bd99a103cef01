/*
 * Checks the toppings scene from the offered bowls to the exit: which bowls each pizza queues,
 * which pictures a shape gets, which flags are recorded and when Next appears. Each test builds
 * its own ToppingsHost, and those that need toppings first go through SauceAndCheese, because no
 * handful can be taken before that. The Offers table is the expected result for both the queue
 * test and the full play-through, so a change to a pizza's toppings is made there once. Dropping a
 * thing in the wrong place, a shape out of range and both ways out of the scene have tests of
 * their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pizza/selection/pizza_rows.h"
#include "platform/ui/image.h"
#include "tests/kit/carry.h"
#include "tests/pizza/toppings/toppings_host.h"

namespace {

using topping_rows::kToppings;
using topping_rows::ToppingRow;
using toppings_test::BowlOf;
using toppings_test::HandfulOf;
using toppings_test::OnPizzaOf;
using toppings_test::ToppingsHost;
namespace names = toppings::names;

// The bowls each pizza offers, in the order they are offered.
struct Offer {
  int pizza;
  std::vector<std::string> toppings;
};

// Names in the order of kToppings, which is also the order expected of the queue when no bowl is
// hidden.
std::vector<std::string> AllToppings() {
  std::vector<std::string> all;
  for (const ToppingRow& row : kToppings)
    all.emplace_back(row.name);
  return all;
}

// The order within a row matters: the queue is compared element by element, and the play-through
// puts the toppings on in this order.
const std::vector<Offer>& Offers() {
  static const std::vector<Offer> offers = {
      {0, {"Olives", "Mushrooms", "Onion"}},
      {1, {"Olives", "Pepperoni", "Mushrooms", "Onion"}},
      {2, {"Olives", "Capsicum", "Pepperoni", "Mushrooms", "Onion"}},
      {3, {"Pepperoni", "Mushrooms", "Onion"}},
      {4, {"Olives", "Capsicum", "Pepperoni", "Mushrooms", "Onion"}},
      {5, {"HawaiianPepperoni", "HawaiianTomato", "HawaiianOlives", "HawaiianMiniOlives"}},
      {6,
       {"SupremePepperoni", "SupremeLeaves", "SupremeOlives", "SupremeMiniOlives",
        "SupremeCapsicum"}},
      {7,
       {"TexanOlives", "TexanMiniOlives", "TexanPepperoni", "TexanLeaves", "TexanGreenCapsicum",
        "TexanRedCapsicum", "TexanOrangeCapsicum"}},
      // Outside the menu nothing is hidden: every bowl is queued.
      {pizza_rows::kPizzaCount, AllToppings()},
      {-1, AllToppings()},
  };
  return offers;
}

std::vector<std::string> QueuedNames(ToppingsHost& t) {
  std::vector<std::string> queued;
  for (const auto& bowl : t.scene().selectedItemsList) {
    std::string name = bowl->name();
    // The suffix is cut off by its length without being compared, so every queued object must be
    // named as BowlOf names it.
    queued.push_back(name.substr(0, name.size() - std::string(names::kBowlSuffix).size()));
  }
  return queued;
}

const ToppingRow& Row(const std::string& name) {
  for (const ToppingRow& row : kToppings)
    if (name == row.name) return row;
  // A misspelt name in a test or in Offers ends that test with an exception instead of picking a
  // wrong row.
  throw std::invalid_argument(name);
}

TEST(Toppings, EachPizzaShowsAndQueuesOnlyItsOwnBowlsWithTheSauceAndGraterAlways) {
  for (const Offer& offer : Offers()) {
    SCOPED_TRACE("pizza " + std::to_string(offer.pizza));
    ToppingsHost t(offer.pizza);
    EXPECT_EQ(QueuedNames(t), offer.toppings);
    const std::set<std::string> offered(offer.toppings.begin(), offer.toppings.end());
    for (const ToppingRow& row : kToppings) {
      // Every row is checked, not just the offered ones, so a bowl that should be hidden but is
      // active fails here too.
      EXPECT_EQ(t.Find(BowlOf(row)).activeSelf(), offered.count(row.name) == 1) << row.name;
      if (offered.count(row.name)) {
        // Even the first handful is locked at the start, since the sauce and the cheese come
        // before it.
        EXPECT_FALSE(t.Handful(row).is_dragable) << row.name;
      }
    }
    EXPECT_TRUE(t.Shown(names::kSauceBowl));
    EXPECT_TRUE(t.Shown(names::kGrater));
    EXPECT_EQ(t.game().EventCount("IngredientsAddOnScene"), 1);
    EXPECT_TRUE(t.errors().empty()) << t.errors().front();
  }
}

TEST(Toppings, ThePizzaAndItsSauceTakeThePicturesOfTheChosenShape) {
  const char* shapes[] = {"round", "square", "heart", "star", "flower"};
  for (int shape = 0; shape < 5; ++shape) {
    ToppingsHost t(0, shape);
    EXPECT_EQ(t.Find(names::kPizza).GetComponent<engine::Image>()->picture,
              std::string("pizza_base_") + shapes[shape]);
    EXPECT_EQ(t.Find(names::kSauceLayer).GetComponent<engine::Image>()->picture,
              std::string("pizza_sauce_") + shapes[shape]);
  }
}

// A shape index from nowhere leaves the round pictures and says so, and the scene plays on.
TEST(Toppings, AShapeOutsideTheListIsLoggedAndTheSceneStillPlays) {
  // There are five shapes, 0 to 4, so 9 is past the end.
  ToppingsHost t(0, 9);
  EXPECT_FALSE(t.errors().empty());
  EXPECT_EQ(t.Find(names::kPizza).GetComponent<engine::Image>()->picture, "pizza_base_round");
  t.SauceAndCheese();
  EXPECT_TRUE(t.Handful(Row("Olives")).is_dragable);
}

// Sauce, cheese, then every offered topping: the flags recorded are exactly the toppings put on
// (the onion none), the Next button shows after the second and stays.
TEST(Toppings, TheFlagsRecordedAreExactlyTheToppingsPutOnAndNextShowsAfterTheSecond) {
  for (const Offer& offer : Offers()) {
    // The two offers outside the menu serve the queue test only; -1 and kPizzaCount are skipped
    // here.
    if (!pizza_rows::IsPizza(offer.pizza)) continue;
    SCOPED_TRACE("pizza " + std::to_string(offer.pizza));
    ToppingsHost t(offer.pizza);
    t.SauceAndCheese();
    // A scale of 1 is the sauce layer fully spread.
    EXPECT_FLOAT_EQ(t.Find(names::kSauceLayer).localScale.x, 1);
    std::set<std::string> putOn;
    for (size_t i = 0; i < offer.toppings.size(); ++i) {
      const ToppingRow& row = Row(offer.toppings[i]);
      // The next handful opens some frames after the last one lands, so its turn is waited for.
      ASSERT_TRUE(t.RunUntil([&] { return t.Handful(row).is_dragable; })) << row.name;
      // Only the handful whose turn it is can be picked up.
      for (size_t later = i + 1; later < offer.toppings.size(); ++later)
        EXPECT_FALSE(t.Handful(Row(offer.toppings[later])).is_dragable);
      t.CarryToPizza(HandfulOf(row));
      putOn.insert(row.name);
      EXPECT_TRUE(t.Shown(OnPizzaOf(row))) << row.name;
      EXPECT_FALSE(t.Handful(row).is_dragable);
      // For i = 0 Next must still be hidden; from i = 1, the second topping, it must be shown
      // after each one.
      EXPECT_EQ(t.Shown(names::kNext), i >= 1) << "after topping " << i + 1;
      for (int any = 0; any < topping_rows::kToppingCount; ++any) {
        const ToppingRow& other = kToppings[static_cast<size_t>(any)];
        // Rows that are not baked have no flag to compare. All the others are checked after each
        // topping, so one that sets a neighbour's flag, or sets its own too early, is caught at
        // that step.
        if (!topping_rows::Baked(other)) continue;
        EXPECT_EQ(topping_rows::Added(GameManager::Instance(), any), putOn.count(other.name) == 1)
            << other.name;
      }
    }
    EXPECT_TRUE(t.scene().selectedItemsList.empty());
    EXPECT_FALSE(t.Shown(names::kHintHand));
    EXPECT_TRUE(t.errors().empty()) << t.errors().front();
  }
}

TEST(Toppings, AHandfulReleasedAwayFromThePizzaJumpsBackAndCanBeCarriedAgain) {
  ToppingsHost t(3);
  t.SauceAndCheese();
  const ToppingRow& pepperoni = Row("Pepperoni");
  engine::GameObject& handful = t.Find(HandfulOf(pepperoni));
  // Taken after SauceAndCheese, when the handful is already on offer, so this is the resting place
  // it must come back to.
  const engine::Vec3 home = handful.position();
  kit::Carry(t.host(), handful,
             t.host().ScreenPointOf(t.Find(names::kHome)) + engine::Vec2{300, -200});
  EXPECT_FALSE(t.Shown(OnPizzaOf(pepperoni)));
  EXPECT_FALSE(GameManager::Instance().isPeproniAdded);
  // The way back takes time, and the position is compared only once the handful can be touched and
  // neither it nor its parent is moving.
  ASSERT_TRUE(t.WaitUntilStill(HandfulOf(pepperoni)));
  EXPECT_NEAR(handful.position().x, home.x, 1e-4f);
  EXPECT_NEAR(handful.position().y, home.y, 1e-4f);
  t.CarryToPizza(HandfulOf(pepperoni));
  EXPECT_TRUE(t.Shown(OnPizzaOf(pepperoni)));
  EXPECT_TRUE(GameManager::Instance().isPeproniAdded);
  // Once it has landed, the handful's own image is off and the topping's picture on the pizza
  // stands in for it.
  EXPECT_FALSE(t.Find(HandfulOf(pepperoni)).GetComponent<engine::Image>()->enabled());
}

TEST(Toppings, TheSauceBowlDroppedBesideThePizzaReturnsLevelAndCanBeTriedAgain) {
  ToppingsHost t;
  ASSERT_TRUE(t.WaitUntilStill(names::kSauceBowl));
  engine::GameObject& bowl = t.Find(names::kSauceBowl);
  const engine::Vec3 home = bowl.position();
  kit::Carry(t.host(), bowl, t.host().ScreenPointOf(bowl) + engine::Vec2{0, 250});
  ASSERT_TRUE(t.WaitUntilStill(names::kSauceBowl));
  EXPECT_NEAR(bowl.position().x, home.x, 1e-4f);
  // The bowl may tilt while it is carried, so its angle is checked as well as its place.
  EXPECT_NEAR(bowl.localEulerAngles.z, 0, 1e-4f);
  // Any scale but 1 means that the pouring was not completed by this drop.
  EXPECT_NE(t.Find(names::kSauceLayer).localScale.x, 1);
  // Its hand went when it was picked up; a child who waits is shown it again, from the bowl.
  EXPECT_FALSE(t.Shown(names::kHintHand));
  // The clock starts once the bowl is back at rest, so the hand must appear more than 5.5 and at
  // most about 7 seconds after that.
  const double letGo = t.Now();
  ASSERT_TRUE(t.RunUntil([&] { return t.Shown(names::kHintHand); }, 7));
  EXPECT_GT(t.Now() - letGo, 5.5) << "not before the wait is over";
  // It starts its slide on the bowl (world units; one frame of the slide at most).
  EXPECT_NEAR(t.Find(names::kHintHand).position().x, home.x, 0.1) << "it slides from the bowl";
  EXPECT_NEAR(t.Find(names::kHintHand).position().y, home.y, 0.1);
  t.CarryToPizza(names::kSauceBowl);
  EXPECT_TRUE(t.RunUntil([&] { return t.Find(names::kSauceLayer).localScale.x == 1; }, 5));
}

TEST(Toppings, HomeLoadsTheMainMenuTwoAndAHalfSecondsLater) {
  ToppingsHost t;
  t.host().Tap(t.Find(names::kHome));
  const double pressed = t.Now();
  ASSERT_TRUE(t.RunUntil([&] { return t.engine().sceneName() == names::kHomeScene; }, 4));
  // The tolerance is two frames at 60 per second, about 0.033 seconds, since the load can only be
  // seen on a whole frame.
  EXPECT_NEAR(t.Now() - pressed, 2.5, 2.0 / 60 + 1e-6);
}

TEST(Toppings, NextLeavesThroughTheLoadingScreenForTheBaking) {
  ToppingsHost t(0);
  t.SauceAndCheese();
  // Two of this pizza's three toppings are enough for Next; the onion is left in its bowl.
  for (const char* name : {"Olives", "Mushrooms"}) {
    ASSERT_TRUE(t.RunUntil([&] { return t.Handful(Row(name)).is_dragable; }));
    t.CarryToPizza(HandfulOf(Row(name)));
  }
  ASSERT_TRUE(t.Shown(names::kNext));
  t.host().Tap(t.Find(names::kNext));
  // The loading screen must be up right after the tap, before another frame is run; the scene
  // itself changes later.
  EXPECT_TRUE(t.Shown(names::kLoading));
  EXPECT_TRUE(t.RunUntil([&] { return t.engine().sceneName() == names::kNextScene; }, 8));
}

}  // namespace
