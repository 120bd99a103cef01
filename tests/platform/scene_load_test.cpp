/*
 * Checks that LoadScene answers at once whether its target is in the build, while the swap itself
 * waits for the next frame. The fixture's own scene, "Fixture", holds build position 0 and the
 * extra scenes follow it. A test makes its request and, where the outcome of a load matters, steps
 * frames before it looks at the scene, its objects or the log.
 */
#include <gtest/gtest.h>

#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

// Requests a load and then goes on with its own work, as a scene button does.
struct LoadThenWork : engine::Behaviour<LoadThenWork> {
  std::string target;
  bool workedAfterRequest = false;
  bool sceneStillOldAfterRequest = false;
  void Start() override {
    engine().LoadScene(target);
    sceneStillOldAfterRequest = engine().sceneName() == "Fixture";
    workedAfterRequest = true;
  }
};

TEST(SceneLoad, TakesEffectNextFrameWhileTheRequestingOperationRunsOn) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& loader = f.Object("Loader").Add<LoadThenWork>();
  // Set before the first frame, because Start reads it there.
  loader.target = "Next";
  // Tells whether the component still lives. The plain reference must not be touched once the
  // second frame has torn the old scene down.
  engine::Ref<LoadThenWork> ref = loader;
  f.Frame();  // Start runs, requests the load
  EXPECT_TRUE(loader.workedAfterRequest);
  EXPECT_TRUE(loader.sceneStillOldAfterRequest);
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
  EXPECT_TRUE(ref) << "the old scene lives until the next frame";
  f.Frame();
  EXPECT_EQ(f.engine().sceneName(), "Next");
  EXPECT_EQ(f.engine().sceneBuildIndex(), 1);
  EXPECT_FALSE(ref);
}

TEST(SceneLoad, UnknownNameOrPositionIsRefusedAndTheSceneStays) {
  kit::Fixture f;
  f.Object("Stays");
  EXPECT_FALSE(f.engine().LoadScene("NoSuchScene"));
  EXPECT_FALSE(f.engine().LoadScene(7));
  EXPECT_FALSE(f.engine().LoadScene(-1));
  // Gives a load that was wrongly queued the time to take effect before the scene is checked.
  f.Frames(2);
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
  EXPECT_NE(f.engine().Find("Stays"), nullptr);
  EXPECT_TRUE(f.Logged("error: scene 'NoSuchScene' is not in the build"));
  EXPECT_TRUE(f.Logged("error: build position 7 is not in the build"));
}

// The build positions run from 0 to the scene count less one: a case on each bound and past it.
TEST(SceneLoad, APositionIsTakenFromZeroToTheLastSceneAndRefusedAtTheCount) {
  struct Case {
    int position;
    bool taken;
  };
  for (const Case c : {Case{-1, false}, Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.position);
    kit::Fixture f({.extraScenes = {"Next"}});
    // With two scenes, 1 is the last position and 2 the first one refused. Position 0 is the
    // running scene, so a reload is accepted too.
    ASSERT_EQ(f.engine().buildList().size(), 2u);
    EXPECT_EQ(f.engine().LoadScene(c.position), c.taken);
  }
}

TEST(SceneLoad, KeptObjectsSurviveAndTheRestIsTornDown) {
  auto calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& kept = f.Object("Kept").object();
  kept.AddComponent<kit::Probe>("K", calls);
  f.Object("Child", &kept);
  f.Object("Gone").Add<kit::Probe>("G", calls);
  f.Frame();
  f.engine().KeepAcrossLoads(kept);
  f.engine().KeepAcrossLoads(*kept.GetChild(0));  // refused: not a root
  EXPECT_TRUE(f.Logged("only root objects"));
  // Drops what both probes noted while starting up, so the list holds calls from the load alone.
  calls->clear();
  f.engine().LoadScene("Next");
  f.Frame();
  // The whole list is compared, so a single call on "K" would fail it as well.
  EXPECT_EQ(*calls, (std::vector<std::string>{"G:OnDisable", "G:OnDestroy"}));
  EXPECT_NE(f.engine().Find("Kept"), nullptr);
  EXPECT_NE(f.engine().Find("Kept/Child"), nullptr);
  EXPECT_EQ(f.engine().Find("Gone"), nullptr);
}

}  // namespace
