/*
 * Checks the way from the consent panel and the splashes through the menus to the first game
 * scenes, with empty extra scenes as load targets. A test adds a component, advances time or calls
 * what a button would call, then reads the open scene, the opened pages, the events, the
 * preferences or the sounds playing. Components start on a frame after they are added and a
 * requested load needs a frame to happen, which is why single frames separate the steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/flow/fade_screen.h"
#include "core/gate/parents_gate.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "frontend/consent/privacy_visit.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/mode_selection/mode_selection.h"
#include "frontend/splash/bar_splash_to_menu.h"
#include "frontend/splash/bar_splash_to_next.h"
#include "frontend/splash/cake_menu_splashes.h"
#include "frontend/splash/named_scene_splash.h"
#include "frontend/splash/timed_splash_to_next.h"
#include "platform/audio/sound_catalogue.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

// Scenes are numbered in build order with "Fixture" at 0, so "Splash" is 1, "1MainMenu" 2 and
// "ModeSelection" 3. Tests that check by number rely on this: the consent expects 1 and
// splashScene 2. Inserting or moving a name shifts those targets.
kit::Fixture::Options Catalogue(int fps = 60) {
  // Names at the positions the front end relies on.
  return {.fps = fps,
          .extraScenes = {"Splash", "1MainMenu", "ModeSelection", "2PizzaSelection", "Order",
                          "MainMenuUnicorn"}};
}

// These fixtures have no parents' gate of their own: the run goes without one, as a host may ask,
// so that the page buttons open their pages at once (tests/core/gate/ tests the gate).
void WithoutTheGate(kit::Fixture& f) {
  f.application().SetRunSetting(std::string(gate::kRunSetting), "off");
}

engine::Image& NewBar(kit::Fixture& f) {
  return *f.Object("Bar").Picture("bar_fill", {880, 70}).object().GetComponent<engine::Image>();
}

// Both sound managers with a clip in each source that the front end plays, built before the
// component under test starts.
struct FrontEndSounds {
  engine::MemorySoundCatalogue clips;
  SoundManager& pizza;
  unicorn::SoundManagerUnicorn& cake;

  explicit FrontEndSounds(kit::Fixture& f)
      : pizza(f.Object("SoundManager").Add<SoundManager>()),
        cake(f.Object("SoundManagerUnicorn").Add<unicorn::SoundManagerUnicorn>()) {
    pizza.bg_1 = Source(f, "bg_1");
    pizza.bg_2 = Source(f, "bg_2");
    pizza.list_click_sounds = {Source(f, "click")};
    cake.bgSound1 = Source(f, "bgSound1");
    cake.list_click_sounds = {Source(f, "cakeClick")};
  }
  engine::Ref<engine::AudioSource> Source(kit::Fixture& f, const char* name) {
    return f.Object(name).Add<engine::AudioSource>(clips.Add(name, 30));
  }
  // Lists names in the fixed order of the array, music and clicks of both managers alike.
  // Comparing the result with a one-name list thus also proves that the other four sources are
  // silent.
  std::vector<std::string> Playing() const {
    std::vector<std::string> out;
    for (const auto* source : {&pizza.bg_1, &pizza.bg_2, &pizza.list_click_sounds[0],
                               &cake.bgSound1, &cake.list_click_sounds[0]}) {
      if ((*source)->isPlaying()) out.push_back((*source)->gameObject().name());
    }
    return out;
  }
  // Clears menu music and earlier clicks, so that what Playing() returns next was started by the
  // action under test.
  void StopAll() const {
    for (auto* source : {&pizza.bg_1, &pizza.bg_2, &pizza.list_click_sounds[0], &cake.bgSound1,
                         &cake.list_click_sounds[0]}) {
      (*source)->Stop();
    }
  }
};

TEST(PrivacyVisit, WaitsUntilAcceptedAndPassesStraightThroughAfterwards) {
  kit::Fixture f(Catalogue());
  WithoutTheGate(f);
  auto& visit = f.Object("Panel").Add<PrivacyVisit>();
  visit.privacyPolicyUrl = "https://example.org/privacy";
  f.RunFor(3);
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
  visit.VisitLink();
  f.RunFor(1);
  EXPECT_EQ(f.engine().sceneName(), "Fixture") << "reading the policy does not accept it";
  EXPECT_EQ(f.application().openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_EQ(f.preferences().GetInt(prefs::kPrivacyPolicy), 0);
  visit.PrivacyAccept();
  f.Frame();
  EXPECT_EQ(f.engine().sceneBuildIndex(), 1);
  EXPECT_EQ(f.preferences().GetInt(prefs::kPrivacyPolicy), 1);

  // Preferences outlive the scene change, so the second panel finds the acceptance already saved;
  // scene 0 is "Fixture" again.
  f.engine().LoadScene(0);
  f.Frame();
  auto& again = f.Object("Panel").Add<PrivacyVisit>();
  f.Frame();  // starts: already accepted
  EXPECT_FALSE(again.gameObject().activeSelf());
  f.Frame();
  EXPECT_EQ(f.engine().sceneBuildIndex(), 1);
}

TEST(PrivacyPolicyPanel, ShowsTheFirstGroupAndHidesTheSecondWheneverEnabled) {
  kit::Fixture f;
  auto& panel = f.Object("Panel").object();
  panel.SetActive(false);
  auto& groups = panel.AddComponent<PrivacyPolicy_Velkamp>();
  groups.Set_01 = f.Object("One", &panel).object();
  groups.Set_02 = f.Object("Two", &panel).object();
  // Both groups begin in the opposite state to the expected one, the first hidden and the second
  // shown, so the test fails if enabling the panel changes only one of them.
  groups.Set_01->SetActive(false);
  panel.SetActive(true);
  EXPECT_TRUE(groups.Set_01->activeSelf());
  EXPECT_FALSE(groups.Set_02->activeSelf());
}

TEST(SplashScene, LoadsPosition2OnTheFirstFrameAfter5SecondsAt60Fps) {
  kit::Fixture f(Catalogue());
  auto& splash = f.Object("Splash").Add<splashScene>();
  splash.fillBar = NewBar(f);
  // The bar starts on the next frame (Start) and grows 0.2 per second from then on.
  const double shown = f.engine().time().time;
  double loadedAt = -1;
  f.engine().SetSceneLoadedListener([&](const std::string&) { loadedAt = f.engine().time().time; });
  f.RunFor(6);
  EXPECT_EQ(f.engine().sceneBuildIndex(), 2);
  // At 0.2 per second the bar fills in 5 s, or 300 frames at 60 a second. Two more frames cover
  // Start and the load, which makes about 5.033 s, give or take one frame.
  EXPECT_NEAR(loadedAt - shown, 5.0 + 2.0 / 60, 1.0 / 60 + 1e-6);
}

// Builds the splash into the scene, so that its fields are set before it wakes.
template <class T, class Set>
kit::Fixture::Builder WithSplash(Set set) {
  // The lambda copies the setter, since the fixture calls the builder after this function has
  // returned. The bar is made first because the setter needs it.
  return [set](engine::Engine& e) {
    auto& bar = e.CreateObject("Bar").AddComponent<engine::Image>("bar_fill");
    set(e.CreateObject("S").AddComponent<T>(), bar);
  };
}

// Each case brackets its load within a tenth of a second: for Splash the scene is still "Fixture"
// at 2.12 s and has to be "Splash" at 2.22 s. The two that go to the next position leave scene 0
// for scene 1, which the catalogue names "Splash".
TEST(SplashVariants, EachOpensTheNextScene) {
  struct Case {
    const char* name;
    kit::Fixture::Builder build;
    double seconds;
    const char* expected;
  };
  const Case cases[] = {
      {"SplashScript to the next position",
       WithSplash<SplashScript>([](auto& s, engine::Image& bar) { s.fillBar = bar; }), 6.72,
       "Splash"},
      {"Splash to the next position after 2.2 s",
       WithSplash<Splash>([](auto& s, engine::Image& bar) { s.fillBar = bar; }), 2.22, "Splash"},
      {"SplashUnicorn to the cake menu after 3 s",
       WithSplash<SplashUnicorn>([](auto& s, engine::Image& bar) { s.fillbar = bar; }), 3.04,
       "MainMenuUnicorn"},
      {"SplashUnicornNew to the cake menu after 3 s",
       WithSplash<SplashUnicornNew>([](auto& s, engine::Image& bar) { s.fillbar = bar; }), 3.04,
       "MainMenuUnicorn"},
      {"splashUnicorn to its scene after 4 s",
       WithSplash<unicorn::splashUnicorn>([](auto& s, engine::Image&) { s.main_scene = "Order"; }),
       4.02, "Order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto options = Catalogue();
    options.build = c.build;
    kit::Fixture f(options);
    f.RunFor(c.seconds - 0.1);
    EXPECT_EQ(f.engine().sceneName(), "Fixture") << "not yet";
    f.RunFor(0.1);
    EXPECT_EQ(f.engine().sceneName(), c.expected);
  }
}

TEST(ModeSelection, APizzaTapOvertakesAPendingHome) {
  kit::Fixture f(Catalogue());
  auto& mode = f.Object("Mode").Add<ModeSelection>();
  f.Frame();
  EXPECT_TRUE(f.events().Contains("ModeSelection"));
  // Home waits half a second, and Pizza comes 0.2 s into that wait. The 1 s run after the pizza
  // load passes the moment at which the scheduled home was due, so a call that outlived its scene
  // would show as "1MainMenu".
  mode.Home();
  f.RunFor(0.2);
  mode.Pizza();
  f.Frame();
  EXPECT_EQ(f.engine().sceneName(), "2PizzaSelection");
  f.RunFor(1);
  EXPECT_EQ(f.engine().sceneName(), "2PizzaSelection") << "the scheduled home went with its scene";
  EXPECT_TRUE(f.events().Contains("PizzaSelect"));
}

TEST(ModeSelection, HomeLoadsTheMainMenuHalfASecondLaterAndCakeLoadsTheOrder) {
  kit::Fixture f(Catalogue());
  auto& mode = f.Object("Mode").Add<ModeSelection>();
  mode.Home();
  f.RunFor(0.45);
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
  f.RunFor(0.1);
  EXPECT_EQ(f.engine().sceneName(), "1MainMenu");
  auto& again = f.Object("Mode").Add<ModeSelection>();
  again.Cake();
  f.Frame();
  EXPECT_EQ(f.engine().sceneName(), "Order");
  EXPECT_TRUE(f.events().Contains("CakeSelect"));
}

TEST(MainMenu, ReportsItselfAndOpensItsPages) {
  kit::Fixture f(Catalogue());
  WithoutTheGate(f);
  auto& menu = f.Object("Menu").Add<MainMenu>();
  menu.moreGames = "https://example.org/more";
  menu.pp_link = "https://example.org/privacy";
  f.Frame();
  EXPECT_TRUE(f.events().Contains("MainMenu"));
  menu.RateUs();
  menu.MoreGames();
  menu.PrivacyPolicy();
  // Pages are compared in the order pressed. The rating address does not come from the fields set
  // above, unlike the other two.
  EXPECT_EQ(f.application().openedUrls(),
            (std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.tinykitchen.game",
                "https://example.org/more", "https://example.org/privacy"}));
}

TEST(FrontEnd, EachMenuStartsItsOwnMusic) {
  struct Case {
    const char* name;
    std::function<void(kit::Fixture&)> add;
    const char* music;
  };
  const Case cases[] = {
      {"pizza main menu", [](kit::Fixture& f) { f.Object("Menu").Add<MainMenu>(); }, "bg_1"},
      {"mode selection", [](kit::Fixture& f) { f.Object("Mode").Add<ModeSelection>(); }, "bg_2"},
      {"cake main menu", [](kit::Fixture& f) { f.Object("Menu").Add<unicorn::MainMenu>(); },
       "bgSound1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f(Catalogue());
    // Both managers are present in every case, so a menu that starts the other manager's music, or
    // a second track, fails the comparison. They have to exist before the menu's Start runs.
    FrontEndSounds sounds(f);
    c.add(f);
    f.Frame();
    EXPECT_EQ(sounds.Playing(), std::vector<std::string>{c.music});
  }
}

TEST(MainMenu, PlayClicksShowsTheLoadingScreenAndCoversTheMenu) {
  kit::Fixture f(Catalogue());
  FrontEndSounds sounds(f);
  auto& cover = f.Object("Fade").Picture("fade_black", {1920, 1080}).object();
  cover.AddComponent<FadeScreen>();
  auto& menu = f.Object("Menu").Add<MainMenu>();
  auto& loading = f.Object("Loading").object();
  loading.SetActive(false);
  menu.Loading = loading;
  f.RunFor(2);  // the menu has opened: clear
  sounds.StopAll();
  menu.ClickPlayButton();
  EXPECT_EQ(sounds.Playing(), std::vector<std::string>{"click"});
  EXPECT_TRUE(loading.activeSelf());
  f.RunFor(1.5);
  EXPECT_EQ(cover.GetComponent<engine::Image>()->color.a, 1);
  EXPECT_EQ(f.engine().sceneName(), "Fixture") << "the loading screen does the loading";
}

TEST(MainMenus, EveryPageButtonClicks) {
  kit::Fixture f(Catalogue());
  WithoutTheGate(f);
  FrontEndSounds sounds(f);
  auto& pizza = f.Object("Menu").Add<MainMenu>();
  pizza.moreGames = "https://example.org/more";
  pizza.pp_link = "https://example.org/privacy";
  auto& cake = f.Object("CakeMenu").Add<unicorn::MainMenu>();
  cake.moreGames = "https://example.org/cake-more";
  cake.PP_Link = "https://example.org/cake-privacy";
  f.Frame();
  struct Case {
    std::function<void()> press;
    const char* click;
  };
  const Case cases[] = {{[&] { pizza.RateUs(); }, "click"},
                        {[&] { pizza.MoreGames(); }, "click"},
                        {[&] { pizza.PrivacyPolicy(); }, "click"},
                        {[&] { cake.ClickMoreGames(); }, "cakeClick"},
                        {[&] { cake.ClickPrivacyPolicy(); }, "cakeClick"}};
  for (const Case& c : cases) {
    // Without this the click of the previous press could still be playing and pass for the new
    // one.
    sounds.StopAll();
    c.press();
    EXPECT_EQ(sounds.Playing(), std::vector<std::string>{c.click});
  }
  const std::vector<std::string>& urls = f.application().openedUrls();
  // Stops here on a wrong count, since the indexes 3 and 4 below could otherwise read past the
  // end. The pizza menu opened pages 0 to 2 and the cake menu the last two.
  ASSERT_EQ(urls.size(), 5u);
  EXPECT_EQ(urls[3], "https://example.org/cake-more");
  EXPECT_EQ(urls[4], "https://example.org/cake-privacy");
}

TEST(CakeMainMenu, PlayClicksAndLoadsTheOrderAtOnce) {
  kit::Fixture f(Catalogue());
  FrontEndSounds sounds(f);
  auto& menu = f.Object("Menu").Add<unicorn::MainMenu>();
  f.Frame();
  sounds.StopAll();
  menu.ClickOnPlay();
  // Read before the next frame, because the load then replaces the scene that holds the sources.
  EXPECT_EQ(sounds.Playing(), std::vector<std::string>{"cakeClick"});
  f.Frame();
  EXPECT_EQ(f.engine().sceneName(), "Order");
}

TEST(SplashScript, ShowingItAgainRestartsItsBarAndItsLoad) {
  auto options = Catalogue();
  options.build = WithSplash<SplashScript>([](auto& s, engine::Image& bar) { s.fillBar = bar; });
  kit::Fixture f(options);
  f.RunFor(3);
  auto& splash = *f.engine().FindObjectOfType<SplashScript>();
  splash.gameObject().SetActive(false);
  splash.gameObject().SetActive(true);
  EXPECT_EQ(splash.fillBar->fillAmount, 0);
  // By the end of this run 9.6 s have passed since the splash first started, well beyond its load
  // time of about 6.7 s. Still being in "Fixture" proves that hiding it cancelled the first load;
  // the new one comes between 6.6 and 6.75 s after the splash is shown again.
  f.RunFor(6.6);
  EXPECT_EQ(f.engine().sceneName(), "Fixture");
  f.RunFor(0.15);
  EXPECT_EQ(f.engine().sceneName(), "Splash");
}

TEST(LevelCompleteAnalytics, AppendsTheSavedLevelWithATrailingSpaceBeforeIt) {
  kit::Fixture f;
  // With no level saved the report reads 0. The saved 7 is then checked through a second
  // component, added after the preference is set.
  f.Object("Report").Add<LevelCompleteAnalytics>();
  f.Frame();
  EXPECT_TRUE(f.events().Contains("LevelComplete 0"));
  f.preferences().SetInt("Level", 7);
  f.Object("Report2").Add<LevelCompleteAnalytics>();
  f.Frame();
  EXPECT_TRUE(f.events().Contains("LevelComplete 7"));
}

}  // namespace
