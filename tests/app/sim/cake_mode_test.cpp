#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "cake/selection/cake_selection_names.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

// The game time of the first line at or after `from` that holds the fragment, or -1.
double TimeOf(const std::string& out, const std::string& fragment, size_t* from) {
  const size_t at = out.find(fragment, *from);
  if (at == std::string::npos) return -1;
  const size_t line = out.rfind("{\"t\":", at);
  *from = at + fragment.size();
  return std::stod(out.substr(line + 5));
}

// Cake mode from a first launch back to the cakes, for every cake: every scene in order, every
// cake-mode event (the order's and the selection's with their times; the review's 7.7 s are
// the decoration's own tests'), and the cake saved as made, which the selection then shows.
TEST(CakeMode, EveryCakePlaysFromTheFirstLaunchBackToTheCakes) {
  for (int cake = 0; cake < cake_selection::kCakeCount; ++cake) {
    SCOPED_TRACE("cake " + std::to_string(cake));
    engine::test_support::ScratchDirectory prefs;
    const SimResult run = RunGame({"--prefs", prefs.path().string(), "--autoplay", "cake", "--cake",
                                   std::to_string(cake), "--events", "--scenes", "--print-prefs"});
    ASSERT_EQ(run.status, 0) << run.err;
    size_t at = 0;
    const double order = TimeOf(run.out, R"("scene":"Order")", &at);
    const double orderStart = TimeOf(run.out, R"("event":"UnicornOrderStart")", &at);
    const double orderEnd = TimeOf(run.out, R"("event":"UnicornOrderEnd")", &at);
    const double selection = TimeOf(run.out, R"("scene":"CakeSelectionUnicorn")", &at);
    ASSERT_GE(order, 0) << run.out;
    EXPECT_DOUBLE_EQ(orderStart, order);
    EXPECT_NEAR(orderEnd - order, 6, 0.02);
    EXPECT_NEAR(selection - order, 8, 0.02);  // the load takes effect on the next frame
    const double tap = TimeOf(run.out, R"("event":"UnicornCakeSelectionEnd")", &at);
    EXPECT_NEAR(TimeOf(run.out, R"("event":"CakeSelectionEnd")", &at) - tap, 1.5, 0.02);
    for (const char* step : {R"("scene":"CakeMixing")", R"("event":"UnicornIngredientsMixing")",
                             R"("scene":"CakeBaking")", R"("event":"UnicornCakeBaking")",
                             R"("event":"UnicornCakeBakingEnd")", R"("scene":"CakeDecoration")",
                             R"("event":"UnicornDecorationStart")"})
      EXPECT_GE(TimeOf(run.out, step, &at), 0) << step << "\n" << run.out;
    const double reviewEnd = TimeOf(run.out, R"("event":"UnicornDecorationEnd")", &at);
    EXPECT_GE(reviewEnd, 0);
    EXPECT_GE(TimeOf(run.out, R"("scene":"CakeSelectionUnicorn")", &at), reviewEnd);
    EXPECT_EQ(run.out.find("UnicornIngredientsMixingEnd"), std::string::npos) << "no skip";
    EXPECT_NE(run.out.find(R"({"key":"LevelNumber)" + std::to_string(cake) + R"(","value":1})"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"({"key":"OneTimes","value":1})"), std::string::npos);
    EXPECT_NE(run.out.find(R"({"key":"isSkippable","value":1})"), std::string::npos);
    EXPECT_TRUE(run.unexpectedErr().empty()) << run.err;
  }
}

// Both modes twice in one run: pizza, cake, pizza, cake, each to its end.
TEST(CakeMode, AllModesTwicePlaysPizzaCakePizzaCake) {
  const SimResult run = RunGame({"--autoplay", "all", "--rounds", "2", "--scenes"});
  ASSERT_EQ(run.status, 0) << run.err;
  size_t at = 0;
  double last = -1;
  for (const char* end : {R"("scene":"10Eating")", R"("scene":"CakeDecoration")",
                          R"("scene":"10Eating")", R"("scene":"CakeDecoration")"}) {
    const double t = TimeOf(run.out, end, &at);
    EXPECT_GT(t, last) << end;
    last = t;
  }
}

}  // namespace
}  // namespace sim::test
