#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/headless/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"

namespace {

// The game's build list with this build's pictures and sounds, opened at one scene and run past
// its opening fade, collecting error lines.
struct OpenScene {
  kit::GameHost game{scenes::GameBuildList()};
  engine::HeadlessHost* host = &game.host();

  explicit OpenScene(const std::string& scene) {
    game.Load(scene);
    host->RunFor(1.6);
  }
  engine::Engine& engine() const { return host->engine(); }
  const std::vector<std::string>& errors() const { return game.errors(); }

  // The buttons a child can press now, in hierarchy order.
  std::vector<engine::Button*> Buttons() const {
    std::vector<engine::Button*> out;
    engine().ForEachObject([&](engine::GameObject& object) {
      auto* button = object.GetComponent<engine::Button>();
      if (button && button->interactable && button->isActiveAndEnabled()) out.push_back(button);
    });
    return out;
  }
  void StopEverySound() const {
    engine().ForEachObject([](engine::GameObject& object) {
      if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
    });
  }
  bool AnythingPlays() const {
    bool plays = false;
    engine().ForEachObject([&](engine::GameObject& object) {
      if (auto* source = object.GetComponent<engine::AudioSource>(); source && source->isPlaying())
        plays = true;
    });
    return plays;
  }
};

// Every scene on the way into the game, with the number of buttons a child can press once it
// has opened: the walk must find them all.
struct WayInScene {
  const char* name;
  size_t buttons;
};
constexpr WayInScene kWayIn[] = {
    {"PrivacyConsent", 2},  // accept, read the policy
    {"Splash", 0},
    {"1MainMenu", 6},        // play, rate, more games, privacy, cake party, the in-game menu
    {"ModeSelection", 4},    // pizza, cake, home, the in-game menu
    {"2PizzaSelection", 5},  // the first card, Next, home, video for coins, the in-game menu
    {"5DoughMaking", 4},
    {"1_MainMenu", 0},
    {"Order", 2},  // it runs by itself; back to the cakes, the in-game menu
    {"2_Selection", 0},
    {"MainMenuUnicorn", 5},  // play, more games, privacy, home, the in-game menu
    {"CakeSplash", 0},
    {"CakeSelectionUnicorn", 8},  // the six cakes, back, the in-game menu
    {"CakeMixing", 2},  // back, the in-game menu; the skip button shows from the second visit
    {"CakeBaking", 2},  // back, the in-game menu; the oven door is a button once the cake is baked
};

// The presses of the way in that are silent by design: motion, or the scene they lead to, answers
// them.
struct SilentPress {
  const char* scene;
  const char* button;
};
constexpr SilentPress kSilentByDesign[] = {
    {"ModeSelection", "PizzaButton"},
    {"ModeSelection", "CakeButton"},
    {"ModeSelection", "HomeButton"},
    {"2PizzaSelection", "NextButton"},
};
bool SilentByDesign(const std::string& scene, const std::string& button) {
  return std::any_of(std::begin(kSilentByDesign), std::end(kSilentByDesign),
                     [&](const SilentPress& p) { return scene == p.scene && button == p.button; });
}
// More than a breath grows a button in one frame; a swell or a throb starting grows it more.
constexpr float kMovedInAFrame = 0.005f;

// A finger on any button of the way in reaches it, darkens it while held, and is answered when
// lifted: by a sound, or where the press is silent by design, by nothing heard and, by the next
// frame, the button moving or the scene it leads to.
TEST(WayIn, EveryButtonDarkensUnderTheFingerAndAnswersWhenReleased) {
  for (const WayInScene& scene : kWayIn) {
    SCOPED_TRACE(scene.name);
    ASSERT_EQ(OpenScene(scene.name).Buttons().size(), scene.buttons);
    for (size_t index = 0; index < scene.buttons; ++index) {
      OpenScene open(scene.name);  // afresh: a press may leave the scene
      engine::Button& button = *open.Buttons()[index];
      SCOPED_TRACE(button.gameObject().name());
      const engine::Graphic* picture = button.gameObject().GetComponent<engine::Graphic>();
      ASSERT_NE(picture, nullptr);
      const float brightness = picture->color.r;
      open.StopEverySound();
      const engine::Vec2 at = open.host->ScreenPointOf(button.gameObject());
      open.host->PressAt(at);
      open.host->Frame();
      EXPECT_TRUE(button.held()) << "something else took the finger";
      EXPECT_LT(picture->color.r, brightness) << "not darkened while held";
      const float heldScale = button.gameObject().localScale.x;
      open.host->ReleaseAt(at);
      open.host->Frame();
      if (SilentByDesign(scene.name, button.gameObject().name())) {
        EXPECT_FALSE(open.AnythingPlays()) << "heard, though silent by design";
        open.host->Frame();
        // A scene that has gone takes its buttons with it.
        if (open.engine().sceneName() == scene.name) {
          EXPECT_GT(button.gameObject().localScale.x, heldScale + kMovedInAFrame) << "stood still";
        }
      } else {
        EXPECT_TRUE(open.AnythingPlays()) << "silent";
      }
      EXPECT_TRUE(open.errors().empty()) << open.errors().front();
    }
  }
}

// A child's first seconds are never silent: the consent and every splash play music.
TEST(WayIn, TheConsentAndTheSplashesPlayMusic) {
  for (const char* scene :
       {"PrivacyConsent", "Splash", "1_MainMenu", "2_Selection", "CakeSplash"}) {
    SCOPED_TRACE(scene);
    OpenScene open(scene);
    EXPECT_TRUE(open.AnythingPlays()) << "silent";
    EXPECT_TRUE(open.errors().empty()) << open.errors().front();
  }
}

// A button whose operation waits before anything shows keeps moving until something does.
TEST(WayIn, AButtonThatWaitsKeepsMovingThroughTheWait) {
  struct Case {
    const char* scene;
    const char* button;
    double wait;
  };
  const Case cases[] = {
      {"ModeSelection", "Canvas/HomeButton", 0.5},
      {"2PizzaSelection", "Canvas/HomeButton", 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenScene open(c.scene);
    engine::GameObject* button = open.engine().Find(c.button);
    ASSERT_NE(button, nullptr);
    open.host->Tap(*button);
    const std::string scene = open.engine().sceneName();
    float last = button->localScale.x;
    int still = 0;
    for (double t = 0; t < c.wait - 0.1; t += 0.1) {
      open.host->RunFor(0.1);
      ASSERT_EQ(open.engine().sceneName(), scene);
      if (button->localScale.x == last) ++still;
      last = button->localScale.x;
    }
    EXPECT_EQ(still, 0) << "stood still during the wait";
  }
}

}  // namespace
