#include "core/gate/parents_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/gate/parents_gate_layout.h"
#include "core/gate/parents_gate_names.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/services/recording_application.h"
#include "scenes/build_list.h"
#include "tests/kit/fixture.h"
#include "tests/kit/game_host.h"

namespace {

using Urls = std::vector<std::string>;
constexpr const char* kPage = "https://example.org/parents";

// A scene with nothing but the gate, built by the game's own builder, beside an empty scene to
// leave for. `runSetting` is what the host hands the game for the gate, if anything.
struct GateScene {
  kit::Fixture f{kit::Fixture::Options{.extraScenes = {"Elsewhere"}}};
  engine::Ref<ParentsGate> gate;

  explicit GateScene(std::optional<std::string> runSetting = std::nullopt) {
    if (runSetting) f.application().SetRunSetting(std::string(gate::kRunSetting), *runSetting);
    layout::SceneKit kit(f.engine());
    gate = layout::AddParentsGate(kit);
    f.Frame();
  }
  engine::GameObject& Object(const char* name) {
    engine::GameObject* found = f.engine().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  bool Shown() { return Object(gate::kPanel).activeInHierarchy(); }
  const Urls& pages() { return f.application().openedUrls(); }
  float Ring() { return Object(gate::kRing).GetComponent<engine::Image>()->fillAmount; }
};

TEST(ParentsGate, AHoldOfThreeSecondsOpensThePageOnceAndClosesTheGate) {
  GateScene scene;
  EXPECT_FALSE(scene.Shown()) << "hidden until a page is asked for";
  gate::OpenPage(scene.f.engine(), kPage);
  EXPECT_TRUE(scene.Shown());
  EXPECT_TRUE(scene.pages().empty());

  scene.f.Press(scene.Object(gate::kHoldButton));
  scene.f.RunFor(1.5);
  EXPECT_NEAR(scene.Ring(), 0.5f, 0.02f) << "the ring fills as the button is held";
  scene.f.RunFor(1.4);
  EXPECT_TRUE(scene.pages().empty()) << "opened before the hold was up";
  scene.f.RunFor(0.2);
  EXPECT_EQ(scene.pages(), Urls{kPage});
  EXPECT_FALSE(scene.Shown());

  scene.f.RunFor(4);  // the grown-up's finger is still down
  scene.f.Release();
  scene.f.Frame();
  EXPECT_EQ(scene.pages(), Urls{kPage}) << "one hold, one page";
  EXPECT_TRUE(scene.f.logLines().size() == 1 && scene.f.Logged("opened page"))
      << "no error on the way";
}

// Every way out of the gate short of a full hold leaves the game as it was, with nothing opened.
TEST(ParentsGate, LettingGoEarlyClosingOrLeavingTheSceneOpensNothing) {
  struct Case {
    const char* name;
    void (*leave)(GateScene&);
  };
  const Case cases[] = {
      {"let go at 2.5 s",
       [](GateScene& s) {
         s.f.Press(s.Object(gate::kHoldButton));
         s.f.RunFor(2.5);
         s.f.Release();
         s.f.Frame();
       }},
      {"a poke", [](GateScene& s) { s.f.Tap(s.Object(gate::kHoldButton)); }},
      {"the close button", [](GateScene& s) { s.f.Tap(s.Object(gate::kCloseButton)); }},
      {"the back key mid-hold",
       [](GateScene& s) {
         s.f.Press(s.Object(gate::kHoldButton));
         s.f.RunFor(2);
         s.f.engine().input().BackKey();
         s.f.Frame();
       }},
      {"a scene load mid-hold",
       [](GateScene& s) {
         s.f.Press(s.Object(gate::kHoldButton));
         s.f.RunFor(2);
         s.f.engine().LoadScene("Elsewhere");
         s.f.Frame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateScene scene;
    gate::OpenPage(scene.f.engine(), kPage);
    c.leave(scene);
    if (scene.f.engine().sceneName() == "Fixture") {
      EXPECT_FALSE(scene.Shown()) << "the child is back in the game at once";
      EXPECT_EQ(scene.Ring(), 0);
      // A later hold of the closed gate's button, were it reached, is not a pass.
      scene.f.RunFor(4);
    } else {
      EXPECT_FALSE(scene.gate) << "the gate went with its scene";
      scene.f.RunFor(4);
    }
    EXPECT_TRUE(scene.pages().empty());
  }
}

TEST(ParentsGate, AGateClosedEarlyOpensOnlyThePageAskedForNext) {
  GateScene scene;
  gate::OpenPage(scene.f.engine(), "https://example.org/first");
  scene.f.Tap(scene.Object(gate::kCloseButton));
  gate::OpenPage(scene.f.engine(), "https://example.org/second");
  scene.f.Press(scene.Object(gate::kHoldButton));
  scene.f.RunFor(3.1);
  EXPECT_EQ(scene.pages(), Urls{"https://example.org/second"});
}

// A slowed game (a slow-motion effect, a paused clock) does not lengthen the grown-up's hold.
TEST(ParentsGate, TheHoldIsCountedInRealTime) {
  GateScene scene;
  scene.f.engine().time().timeScale = 0.25f;
  gate::OpenPage(scene.f.engine(), kPage);
  scene.f.Press(scene.Object(gate::kHoldButton));
  scene.f.Frame();  // the press
  scene.f.Frames(179);
  EXPECT_TRUE(scene.pages().empty());
  scene.f.Frames(1);
  EXPECT_EQ(scene.pages(), Urls{kPage})
      << "3 s of real time is 180 frames after the press at 60 a second";
}

TEST(ParentsGate, WithTheGateOffThePageOpensAtOnce) {
  GateScene scene("off");
  EXPECT_FALSE(scene.gate->gateOn) << "the builder takes the run setting";
  gate::OpenPage(scene.f.engine(), kPage);
  EXPECT_EQ(scene.pages(), Urls{kPage});
  EXPECT_FALSE(scene.Shown());
}

TEST(ParentsGate, TheBuilderTakesTheSettingUnlessTheHostGaveAnother) {
  struct Case {
    std::optional<std::string> runSetting;
    bool on;
    size_t errors;
  };
  const Case cases[] = {
      {std::nullopt, settings::kParentsGate, 0},
      {"on", true, 0},
      {"off", false, 0},
      {"OFF", true, 1},  // not a value the host gives: the gate stays on, and says so
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runSetting.value_or("(none)"));
    GateScene scene(c.runSetting);
    EXPECT_EQ(scene.gate->gateOn, c.on);
    size_t errors = 0;
    for (const std::string& line : scene.f.logLines())
      errors += line.starts_with("error: ");
    EXPECT_EQ(errors, c.errors);
  }
}

// A scene the gate was left out of never lets an ungated page through.
TEST(ParentsGate, WithoutAGateOnTheSceneAPageOpensOnlyWithTheGateOff) {
  {
    kit::Fixture f;
    gate::OpenPage(f.engine(), kPage);
    EXPECT_TRUE(f.application().openedUrls().empty());
    ASSERT_EQ(f.logLines().size(), 1u);
    EXPECT_EQ(f.logLines()[0],
              "error: refused to open \"https://example.org/parents\": this scene has no "
              "parents' gate");
  }
  {
    kit::Fixture f;
    f.application().SetRunSetting(std::string(gate::kRunSetting), "off");
    gate::OpenPage(f.engine(), kPage);
    EXPECT_EQ(f.application().openedUrls(), Urls{kPage});
  }
}

TEST(ParentsGate, AGateHiddenWhileOpenComesBackClosedAndForgetsThePage) {
  GateScene scene;
  gate::OpenPage(scene.f.engine(), kPage);
  scene.f.Press(scene.Object(gate::kHoldButton));
  scene.f.RunFor(1);
  scene.Object(gate::kGateObject).SetActive(false);
  scene.f.Frame();
  scene.Object(gate::kGateObject).SetActive(true);
  scene.f.RunFor(4);
  EXPECT_FALSE(scene.Shown());
  EXPECT_TRUE(scene.pages().empty());
}

TEST(ParentsGate, AGateThatCannotShowRefusesThePage) {
  GateScene scene;
  scene.Object(gate::kGateObject).SetActive(false);
  gate::OpenPage(scene.f.engine(), kPage);
  scene.f.RunFor(4);
  EXPECT_TRUE(scene.pages().empty());
  EXPECT_TRUE(scene.f.Logged("cannot be shown"));
}

// Whichever mode's sound manager the scene has plays one of its clicks.
bool AClickPlays() {
  const auto playing = [](const auto& sources) {
    return std::any_of(sources.begin(), sources.end(),
                       [](const auto& source) { return source && source->isPlaying(); });
  };
  if (SoundManager::instance) return playing(SoundManager::instance->list_click_sounds);
  if (unicorn::SoundManagerUnicorn::instance) {
    return playing(unicorn::SoundManagerUnicorn::instance->list_click_sounds);
  }
  return false;
}

// The real scenes with this build's pictures and sounds: every page button of the game opens the
// gate, the scene under it takes no touch, and the page opens once a grown-up has held on.
TEST(ParentsGate, EveryPageButtonOfTheGameWaitsForTheGate) {
  const std::string storePage =
      settings::StorePageOf(engine::RecordingApplication::kDefaultPackageIdentifier);
  struct Case {
    const char* scene;
    const char* button;
    std::string page;
  };
  const Case cases[] = {
      {"PrivacyConsent", "PolicyLinkButton", std::string(settings::kPrivacyPolicyUrl)},
      {"1MainMenu", "PrivacyButton", std::string(settings::kPrivacyPolicyUrl)},
      {"1MainMenu", "RateButton", storePage},
      {"1MainMenu", "MoreGamesButton", std::string(settings::kDeveloperPageUrl)},
      {"MainMenuUnicorn", "MoreGamesButton", std::string(settings::kDeveloperPageUrl)},
      {"MainMenuUnicorn", "PrivacyButton", std::string(settings::kPrivacyPolicyUrl)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    kit::GameHost game(scenes::GameBuildList());
    engine::HeadlessHost& host = game.host();
    game.Load(c.scene);
    host.RunFor(1.6);
    host.Tap(game.Require(c.button));
    host.RunFor(1);
    EXPECT_TRUE(host.application().openedUrls().empty()) << "opened without the gate";
    ASSERT_TRUE(game.Shown(gate::kPanel));

    // A child's taps anywhere on the scene land on the gate's panel.
    host.Tap(game.Require(c.button));
    host.RunFor(1);
    EXPECT_TRUE(host.application().openedUrls().empty());
    EXPECT_EQ(game.engine().sceneName(), c.scene);

    // The press is answered at once: a click and the button growing under the finger.
    engine::GameObject& hold = game.Require(gate::kHoldButton);
    game.engine().ForEachObject([](engine::GameObject& object) {
      if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
    });
    host.Press(hold);
    host.Frames(6);
    EXPECT_TRUE(AClickPlays());
    EXPECT_GT(hold.localScale.x, 1.05f);
    host.RunFor(3);
    EXPECT_EQ(host.application().openedUrls(), Urls{c.page});
    EXPECT_FALSE(game.Shown(gate::kPanel));
    host.Release();
    host.Frame();
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
  }
}

}  // namespace
