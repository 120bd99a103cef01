/*
 * Drives a panel's fill bar through uneven frames and checks, by game time, when its loader asks
 * for the next scene.
 */
#include "ads/big_bannerin_loading.h"

#include <gtest/gtest.h>

#include "tests/kit/fixture.h"

namespace {

// Frames of 1/20 s and 1/90 s in turn: the bar fills by game time, not by frames.
TEST(BigBannerinLoading, LoadsItsSceneOnceAboutSixPointSevenSecondsAfterBeingShown) {
  kit::Fixture::Options options;
  options.extraScenes = {"Next"};
  kit::Fixture f(options);
  auto panel = f.Object("Panel");
  auto& bar = f.Object("Bar", &panel.object()).Add<engine::Image>();
  panel.object().SetActive(false);
  auto& loading = panel.Add<BigBannerinLoading>();
  loading.FillBar = bar;
  loading.LoadingObject = panel.object();
  loading.SceneName = "Next";
  std::vector<std::string> loads;
  f.engine().SetSceneLoadedListener([&](const std::string& name) { loads.push_back(name); });

  panel.object().SetActive(true);
  const double shownAt = f.engine().time().time;
  double loadAskedAt = -1;
  bool sawOneTime = false;
  // 400 frames alternating 0.05 s and about 0.011 s come to roughly 12.2 s, well past the expected
  // load, so a loader that never asks ends the loop with `loads` empty.
  for (int i = 0; i < 400 && loads.empty(); ++i) {
    f.engine().Frame(i % 2 == 0 ? 1.0 / 20 : 1.0 / 90);
    if (loadAskedAt < 0 && f.engine().loadPending()) {
      loadAskedAt = f.engine().time().time;
      EXPECT_FALSE(panel.object().activeSelf());
    }
    if (!loads.empty()) break;
    sawOneTime = sawOneTime || loading.oneTime;
    if (bar.fillAmount < 0.7f) {
      EXPECT_FALSE(loading.oneTime);
    }
  }
  ASSERT_EQ(loads, std::vector<std::string>{"Next"});
  EXPECT_TRUE(sawOneTime);
  // The bar fills at 0.15 a second, so 1 / 0.15 is about 6.67 s; the request is noticed only after
  // a frame ends, hence the tolerance of one long frame.
  EXPECT_NEAR(loadAskedAt - shownAt, 1 / 0.15, 1.0 / 20 + 1e-6);
}

}  // namespace
