/*
 * Checks the steps that carry the game from one scene to the next: loading screens that fill a
 * bar, the cover that fades, the button that starts both, the tap-to-continue panel and the
 * opening and closing clips. A fixture starts in a scene named "Fixture", and tests that expect a
 * load register "Next" as well, so the engine's scene name tells whether the load happened.
 * Loading screens are filled in and hidden first, then shown, because their time counts from the
 * showing.
 */
#include <gtest/gtest.h>

#include "core/flow/fade_screen.h"
#include "core/flow/loading_screen.h"
#include "core/flow/scene_animation.h"
#include "core/flow/tap_to_continue.h"
#include "core/flow/ui_button.h"
#include "platform/ui/button.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

engine::Image& NewBar(kit::Fixture& f) {
  return *f.Object("Bar").Picture("bar_fill", {880, 70}).object().GetComponent<engine::Image>();
}

// A hidden loading screen with its bar, aimed at the scene "Next".
struct LoadingFixture {
  // Must stay the first member: members are initialised in order of declaration, and the bar and
  // the loading screen are created inside this fixture.
  kit::Fixture f;
  engine::Image& bar;
  LoadingScreen& loading;
  explicit LoadingFixture(int fps)
      : f({.fps = fps, .extraScenes = {"Next"}}),
        bar(NewBar(f)),
        loading(f.Object("Loading").Add<LoadingScreen>()) {
    loading.SceneName = "Next";
    loading.FillBar = bar;
    loading.gameObject().SetActive(false);
  }
};

// Frames from showing the loading screen until the scene changes.
int FramesUntilLoaded(LoadingFixture& s) {
  // The frame in which the name changes is counted too. After 1000 frames, 33 s at 30 a second, it
  // gives up with −1, so a load that never comes fails the test and does not hang it.
  for (int frame = 1; frame <= 1000; ++frame) {
    s.f.Frame();
    if (s.f.engine().sceneName() == "Next") return frame;
  }
  return -1;
}

TEST(LoadingScreen, LoadsOnceAbout6_67SecondsAfterItIsShownAt30Fps) {
  LoadingFixture s(30);
  s.loading.gameObject().SetActive(true);
  EXPECT_EQ(s.bar.fillAmount, 0);
  // 200 frames to fill and one for the load make 201 / 30 = 6.70 s. The tolerance of 0.05 s is one
  // and a half frames at this rate.
  const int frames = FramesUntilLoaded(s);
  // Full after 200 frames of 1/30 s; the load applies at the start of the next frame.
  EXPECT_NEAR(frames / 30.0, 6.67, 0.05);
}

TEST(LoadingScreen, ShowingItAgainStartsOverAndAllowsASecondRequest) {
  LoadingFixture s(30);
  s.loading.SceneName = "NoSuchScene";  // refused: the screen stays
  s.loading.gameObject().SetActive(true);
  s.f.RunFor(7);
  // Seven seconds are past the filling time, so the request has gone out. The flag stays set
  // although the load was refused, and the single log line shows that later frames do not ask
  // again.
  EXPECT_TRUE(s.loading.single);
  EXPECT_EQ(s.f.engine().sceneName(), "Fixture");
  EXPECT_EQ(std::count_if(s.f.logLines().begin(), s.f.logLines().end(),
                          [](const std::string& l) { return l.find("NoSuchScene") != l.npos; }),
            1)
      << "requested once, not every frame";
  s.loading.gameObject().SetActive(false);
  s.loading.SceneName = "Next";
  // Showing is what resets the screen: the bar and the flag are checked before a frame runs.
  s.loading.gameObject().SetActive(true);
  EXPECT_EQ(s.bar.fillAmount, 0);
  EXPECT_FALSE(s.loading.single);
  EXPECT_GT(FramesUntilLoaded(s), 0);
}

TEST(LoadingScreen, WithoutABarSaysItCannotMoveOn) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& object = f.Object("Loading").object();
  object.SetActive(false);
  object.AddComponent<LoadingScreen>().SceneName = "Next";
  object.SetActive(true);
  f.RunFor(7);
  EXPECT_TRUE(f.Logged("error: 'Loading' has no bar to fill, so it will never move on"));
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
}

TEST(LoadingNew, HidesItsObjectInsteadOfLoading) {
  kit::Fixture f;
  auto& bar = NewBar(f);
  auto& overlay = f.Object("Overlay").object();
  overlay.SetActive(false);
  auto& loading = overlay.AddComponent<LoadingNew>();
  loading.FillBar = bar;
  // The object to hide is the one that carries the component. The looks at 6.5 and 6.8 s lie on
  // either side of the moment the bar is full.
  loading.LoadingObject = overlay;
  overlay.SetActive(true);
  f.RunFor(6.5);
  EXPECT_TRUE(overlay.activeSelf());
  f.RunFor(0.3);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
}

TEST(FadeScreen, UncoversOnWakeAndCoversIn1_5Seconds) {
  kit::Fixture f;
  auto& cover = f.Object("Fade").Picture("fade_black", {1920, 1080}).object();
  auto& image = *cover.GetComponent<engine::Image>();
  auto& fade = cover.AddComponent<FadeScreen>();
  // Read before any frame has run: if the cover became opaque only later, the scene could flash up
  // first.
  EXPECT_EQ(image.color.a, 1) << "a scene opens covered";
  f.RunFor(0.75);
  EXPECT_GT(image.color.a, 0);
  EXPECT_TRUE(image.enabled());
  f.RunFor(0.75);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_FALSE(image.enabled());

  // The finished uncovering has switched the image off, so covering has to switch it on again, and
  // it begins from full transparency.
  fade.FadeToBlack();
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(image.color.a, 0);
  f.RunFor(1.5);
  EXPECT_EQ(image.color.a, 1);
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(image.color.r, 1) << "the tint stays white";
}

TEST(FadeScreen, CoveringDuringTheOpeningFadeEndsCovered) {
  kit::Fixture f;
  auto& cover = f.Object("Fade").Picture("fade_black", {1920, 1080}).object();
  auto& fade = cover.AddComponent<FadeScreen>();
  f.RunFor(0.5);
  // The opening fade is a third of the way through its 1.5 s. Left running, it would end by
  // clearing the alpha and switching the image off, so the wait of 2 s goes beyond the end of both
  // fades.
  fade.FadeToBlack();
  f.RunFor(2);
  EXPECT_TRUE(cover.GetComponent<engine::Image>()->enabled());
  EXPECT_EQ(cover.GetComponent<engine::Image>()->color.a, 1);
}

TEST(UiButton, TwoTapsShowTheSameLoadingScreenCoverTheSceneAndLoadOnce) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& cover = f.Object("Fade").Picture("fade_black", {1920, 1080}).object();
  cover.AddComponent<FadeScreen>();
  auto& bar = NewBar(f);
  auto& loadingObject = f.Object("Loading").object();
  loadingObject.SetActive(false);
  auto& loading = loadingObject.AddComponent<LoadingScreen>();
  loading.SceneName = "Next";
  loading.FillBar = bar;
  auto& buttonObject = f.Object("Go").Picture("btn_play", {360, 360}).object();
  buttonObject.AddComponent<engine::Button>();
  buttonObject.AddComponent<UiButton>().Loading = loadingObject;
  f.Frame();
  f.Tap(buttonObject);
  f.Tap(buttonObject);
  EXPECT_TRUE(loadingObject.activeSelf());
  int loads = 0;
  // Set after the taps but long before the load, which is due some 6.67 s after showing, so a
  // second load caused by the second tap would be counted.
  f.engine().SetSceneLoadedListener([&](const std::string&) { ++loads; });
  f.RunFor(1.5);
  EXPECT_EQ(cover.GetComponent<engine::Image>()->color.a, 1);
  f.RunFor(5.5);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(f.engine().sceneName(), "Next");
}

TEST(TapToContinue, ShowsItsObjectAndHidesItselfHalfASecondLater) {
  kit::Fixture f;
  auto& next = f.Object("AdLoading").object();
  next.SetActive(false);
  auto& panel = f.Object("Panel").Add<TapToContinue>();
  panel.AdLoadingObject = next;
  panel.OnClickContinue();
  // The looks at 0.45 and 0.55 s bracket the half second.
  f.RunFor(0.45);
  EXPECT_FALSE(next.activeSelf());
  f.RunFor(0.1);
  EXPECT_TRUE(next.activeSelf());
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST(SceneAnimation, PlaysTheOpeningClipAndClipEventsSwitchTheAnimatorOff) {
  kit::Fixture f;
  auto& title = f.Object("Title").object();
  auto clip = std::make_shared<engine::AnimationClip>();
  // The curve and the event both end at 0.5 s, so after 1 s the title has reached y = 0 and the
  // event has switched the animator off.
  clip->duration = 0.5f;
  clip->Curve("", engine::AnimatedProperty::kPositionY, {{0, 5}, {0.5f, 0}})
      .Event(0.5f, "AnimatorOff");
  auto& animator = title.AddComponent<engine::Animator>();
  animator.AddState("loadingStart", clip);
  animator.AddState("loadingEnd", clip);
  auto& driver = title.AddComponent<LoaderUnLoader>();
  f.RunFor(1);
  EXPECT_EQ(animator.currentState(), "loadingStart");
  EXPECT_FALSE(animator.enabled());
  EXPECT_FLOAT_EQ(title.localPosition.y, 0);
  driver.UnloadSceneAnimation();
  // Without being switched on again here, the animator stopped by the first clip's event could not
  // play the closing clip.
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(animator.currentState(), "loadingEnd");
  title.AddComponent<LoadingAnimHandler>();
  EXPECT_TRUE(title.SendMessage("OnEndAnimation"));
  EXPECT_FALSE(animator.enabled());
}

}  // namespace
