/*
 * Drives the in-game menus of the pizza and cake modes through a headless host, with taps, keys
 * and simulated time, and checks what the engine then shows, plays, saves or loads. A MenuHost
 * loads one of the small scenes from MenuScenes, runs the frame in which the menu starts, and
 * finds the menu of whichever class the scene has. Its game lives as long as it does, so saved
 * switches and audio state pass from one opened scene to the next. Time moves when a test runs the
 * host, so a check on an animation must first run past it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/sim/grown_up.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/menu/ui_manager.h"
#include "core/menu/ui_manager_unicorn.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"

namespace {

using engine::GameObject;

// Two scenes of each mode with nothing but their menu, one with none, and the menus' targets.
engine::BuildList MenuScenes() {
  engine::BuildList list;
  for (const char* name : {"PizzaScene", "OtherPizzaScene"}) {
    list.Add(name, [](engine::Engine& e) {
      layout::SceneKit kit(e);
      layout::BeginScene(kit, "bg_menu");
      layout::AddInGameMenu(kit);
    });
  }
  for (const char* name : {"CakeScene", "OtherCakeScene"}) {
    list.Add(name, [](engine::Engine& e) {
      layout::SceneKit kit(e);
      layout::BeginScene(kit, "bg_cake_menu", layout::Mode::kCake);
      layout::AddInGameMenuUnicorn(kit);
    });
  }
  list.Add("SceneWithoutMenu", [](engine::Engine& e) {
    layout::SceneKit kit(e);
    layout::BeginScene(kit, "bg_menu");
  });
  list.Add("1_MainMenu", [](engine::Engine&) {});
  list.Add("2_Selection", [](engine::Engine&) {});
  return list;
}

struct MenuHost {
  kit::GameHost game{MenuScenes()};

  explicit MenuHost(const char* scene = "PizzaScene") { Open(scene); }
  // Also opens later scenes in the same game, which is how tests see what a switch carries over. A
  // menu is ready for taps once the frame below has run.
  void Open(const char* scene) {
    game.Load(scene);
    game.host().Frame();  // menus start
  }
  engine::HeadlessHost& host() { return game.host(); }
  engine::Engine& engine() { return game.engine(); }
  // The engine's clock in seconds. RunUntil takes its target on this same clock, so a test keeps a
  // reading and adds to it, as in opened + 3.
  double now() { return engine().time().time; }
  // Looks the menu up at each call, so after Open it is the new scene's and not a reference into
  // the old one. The cake menu is dereferenced unchecked: call this only where the scene has a
  // menu, not in SceneWithoutMenu.
  InGameMenu& menu() {
    if (auto* pizza = engine().FindObjectOfType<UiManager>()) return *pizza;
    return *engine().FindObjectOfType<unicorn::UiManagerUnicorn>();
  }
  void Tap(const char* path) { host().Tap(game.Require(path)); }
  // The settings button, and the time the buttons take to fly out.
  void OpenMenu() {
    Tap("SettingsButton");
    host().RunFor(1.1);
  }
  // Advances to the given time since the menu's scene opened.
  void RunUntil(double time) { host().RunFor(time - now()); }
  bool AnyButtonShown() {
    for (const auto& button : menu().btns) {
      if (button->activeSelf()) return true;
    }
    return false;
  }
  // True when each button is active and within 0.001 of the marker at the same index, so
  // btn_positions must be at least as long as btns. One hidden or still moving button is enough
  // for false.
  bool ButtonsOut() {
    for (size_t i = 0; i < menu().btns.size(); ++i) {
      const GameObject& button = *menu().btns[i];
      if (!button.activeSelf() ||
          engine::Length(button.position() - menu().btn_positions[i]->position()) > 1e-3f)
        return false;
    }
    return true;
  }
  std::string PictureOf(const char* path) {
    return game.Require(path).GetComponent<engine::Image>()->picture;
  }
  // The music sources of the scene's sound manager, as the child hears them.
  bool MusicMuted() {
    // One unmuted source makes this false. With no sources it would stay true, so the false
    // expected before the switch is pressed also proves that the scene has music to mute.
    bool muted = true;
    game.Require("Music").ForEachInSubtree([&](GameObject& object) {
      if (auto* source = object.GetComponent<engine::AudioSource>()) muted = muted && source->mute;
    });
    return muted;
  }
};

TEST(InGameMenu, OpensAndStaysFiveSecondsAfterTheLastSwitchThenFliesBackInOneSecond) {
  MenuHost m;
  EXPECT_FALSE(m.AnyButtonShown());
  const double opened = m.now();
  m.Tap("SettingsButton");
  EXPECT_TRUE(m.menu().is_open);
  m.RunUntil(opened + 1.1);
  EXPECT_TRUE(m.ButtonsOut());

  m.RunUntil(opened + 3);
  // The switch comes three seconds after opening, so a wait counted from the opening would end at
  // opened + 5. The check at switched + 4.95, about opened + 7.95, fails unless the switch started
  // the five seconds again.
  const double switched = m.now();
  m.Tap("MusicButton");
  m.RunUntil(switched + 4.95);
  EXPECT_TRUE(m.menu().is_open) << "closed before five seconds after the switch";
  EXPECT_TRUE(m.ButtonsOut());
  m.RunUntil(switched + 5.1);
  EXPECT_FALSE(m.menu().is_open);
  EXPECT_TRUE(m.AnyButtonShown()) << "the buttons fly back over a second";
  m.RunUntil(switched + 6.1);
  EXPECT_FALSE(m.AnyButtonShown());
  EXPECT_TRUE(m.game.errors().empty());
}

TEST(InGameMenu, SettingsPressedWhileTheButtonsFlyBackSendsThemOutAgain) {
  for (const char* scene : {"PizzaScene", "CakeScene"}) {
    SCOPED_TRACE(scene);
    MenuHost m(scene);
    m.Tap("SettingsButton");
    m.host().RunFor(1.1);
    m.Tap("SettingsButton");  // closing
    EXPECT_FALSE(m.menu().is_open);
    m.host().RunFor(0.5);
    m.Tap("SettingsButton");  // open again, mid-flight
    EXPECT_TRUE(m.menu().is_open);
    m.host().RunFor(1.1);  // past the moment the killed moves would have hidden the buttons
    EXPECT_TRUE(m.ButtonsOut());
  }
}

TEST(InGameMenu, SoundOffCarriesToTheNextSceneAndSoundOnBringsItBack) {
  MenuHost m("PizzaScene");
  m.OpenMenu();
  m.Tap("SoundButton");
  EXPECT_EQ(m.engine().audio().masterVolume(), 0);
  // The saved value is 1 for off and 0 for on, the reverse of is_sound_on.
  EXPECT_EQ(m.engine().preferences().GetInt(prefs::kSoundValue), 1);
  EXPECT_EQ(m.PictureOf("SoundButton"), "btn_sound_off");

  // The scene without a menu shows that the volume does not depend on one. CakeScene must come
  // last, because the checks after the loop need a menu, here of the other class than the one that
  // was switched.
  for (const char* next : {"SceneWithoutMenu", "CakeScene"}) {
    SCOPED_TRACE(next);
    m.Open(next);
    EXPECT_EQ(m.engine().audio().masterVolume(), 0);
  }
  EXPECT_EQ(m.PictureOf("SoundButton"), "btn_sound_off");
  EXPECT_FALSE(m.menu().is_sound_on);
  m.OpenMenu();
  m.Tap("SoundButton");
  EXPECT_EQ(m.engine().audio().masterVolume(), 1);
  EXPECT_EQ(m.engine().preferences().GetInt(prefs::kSoundValue), 0);
  EXPECT_EQ(m.PictureOf("SoundButton"), "btn_sound_on");
}

// The music switch silences the scene's music from the next frame and in every later scene,
// menu or not, and brings it back when switched on; the sound effects are left alone.
TEST(InGameMenu, MusicOffSilencesTheMusicSourcesAndMusicOnBringsThemBack) {
  MenuHost m("PizzaScene");
  EXPECT_FALSE(m.MusicMuted());
  m.OpenMenu();
  m.Tap("MusicButton");
  EXPECT_EQ(m.engine().preferences().GetInt(prefs::kMusicValue), 1);
  EXPECT_EQ(m.PictureOf("MusicButton"), "btn_music_off");
  m.host().Frame();
  EXPECT_TRUE(m.MusicMuted());
  EXPECT_EQ(m.engine().audio().masterVolume(), 1);

  for (const char* next : {"SceneWithoutMenu", "OtherCakeScene"}) {
    SCOPED_TRACE(next);
    m.Open(next);
    EXPECT_TRUE(m.MusicMuted());
  }
  EXPECT_EQ(m.PictureOf("MusicButton"), "btn_music_off");
  EXPECT_FALSE(m.menu().is_music_on);
  m.OpenMenu();
  m.Tap("MusicButton");
  m.host().Frame();
  EXPECT_FALSE(m.MusicMuted());
  EXPECT_EQ(m.PictureOf("MusicButton"), "btn_music_on");
}

TEST(InGameMenu, TheBackKeyTwiceInPizzaModeOpensTheExitDialogOnce) {
  MenuHost m("PizzaScene");
  m.engine().input().BackKey();
  m.host().Frame();
  auto& menu = static_cast<UiManager&>(m.menu());
  EXPECT_TRUE(menu.is_exit_dialogue_open);
  EXPECT_TRUE(menu.exit_dialogue->activeInHierarchy());
  m.host().RunFor(0.7);  // shrinking back from 1.2
  m.engine().input().BackKey();
  // About 1.05 seconds after the first press, by which time the pop has settled at 1. A pop
  // started by the second press would be 0.35 seconds old and still away from 1.
  m.host().RunFor(0.35);
  EXPECT_FLOAT_EQ(menu.exit_dialogue->localScale.x, 1) << "the pop started again";
  m.host().RunFor(5);
  EXPECT_TRUE(menu.exit_dialogue->activeInHierarchy());

  m.Tap("MenuCanvas/MenuDialogues/MenuExitDialogue/Close");
  EXPECT_FALSE(menu.is_exit_dialogue_open);
  m.host().RunFor(1.1);
  EXPECT_FALSE(menu.exit_dialogue->activeInHierarchy());
  EXPECT_FALSE(menu.dialogues->activeInHierarchy());
  EXPECT_FLOAT_EQ(menu.exit_dialogue->localScale.x, 0.3f);
}

// A dialog missing from the scene is an error line, and the shade is not left over the scene with
// nothing on it to close.
TEST(InGameMenu, AMissingDialogLeavesTheSceneUncovered) {
  for (const char* scene : {"PizzaScene", "CakeScene"}) {
    SCOPED_TRACE(scene);
    MenuHost m(scene);
    m.menu().exit_dialogue = {};
    m.OpenMenu();
    m.Tap("MenuExitButton");
    EXPECT_FALSE(m.menu().dialogues->activeInHierarchy());
    EXPECT_EQ(m.game.errors().size(), 1u);
  }
}

TEST(InGameMenu, CakeModeIgnoresTheBackKey) {
  MenuHost m("CakeScene");
  m.engine().input().BackKey();
  m.host().RunFor(1);
  EXPECT_FALSE(m.menu().exit_dialogue->activeInHierarchy());
}

TEST(InGameMenu, CakeExitWhileTheRateDialogIsOpenHidesItAtOnceAndTheExitDialogStays) {
  MenuHost m("CakeScene");
  m.OpenMenu();
  m.Tap("MenuRateButton");
  m.host().RunFor(1.1);
  auto& menu = m.menu();
  EXPECT_TRUE(menu.rate_us_dialogue->activeInHierarchy());
  m.Tap("MenuExitButton");  // the menu's row stays above the dialog's shade
  // No RunFor comes between the tap and these checks, so a closing that took a second to play
  // would fail here.
  EXPECT_FALSE(menu.rate_us_dialogue->activeInHierarchy());
  EXPECT_FLOAT_EQ(menu.rate_us_dialogue->localScale.x, 0.3f);
  EXPECT_TRUE(menu.exit_dialogue->activeInHierarchy());
  // Long enough for a leftover closing step of the rate dialogue to run out, which would show if
  // it hid the exit dialogue too or left its scale off 1.
  m.host().RunFor(10);
  EXPECT_TRUE(menu.exit_dialogue->activeInHierarchy());
  EXPECT_FLOAT_EQ(menu.exit_dialogue->localScale.x, 1);
}

TEST(InGameMenu, ExitFromTheExitDialogQuitsTheGame) {
  for (const char* scene : {"PizzaScene", "CakeScene"}) {
    SCOPED_TRACE(scene);
    MenuHost m(scene);
    m.OpenMenu();
    m.Tap("MenuExitButton");
    m.host().RunFor(1.1);
    EXPECT_FALSE(m.host().application().quitRequested());
    m.Tap("MenuCanvas/MenuDialogues/MenuExitDialogue/Yes");
    EXPECT_TRUE(m.host().application().quitRequested());
  }
}

// The menu's pages wait for a grown-up at the parents' gate; meanwhile the back key is the gate's.
TEST(InGameMenu, PagesOpenOnlyThroughTheParentsGate) {
  for (const char* scene : {"PizzaScene", "CakeScene"}) {
    SCOPED_TRACE(scene);
    MenuHost m(scene);
    m.OpenMenu();
    m.Tap("MenuPrivacyButton");
    EXPECT_TRUE(m.game.Shown("ParentsGatePanel"));
    m.engine().input().BackKey();
    // The settings press is about 2.1 seconds old after this, inside the five seconds the menu
    // stays out, so the second press on privacy needs no new opening.
    m.host().RunFor(1);
    EXPECT_FALSE(m.game.Shown("ParentsGatePanel"));
    EXPECT_FALSE(m.menu().exit_dialogue->activeInHierarchy()) << "the back key went on to the menu";

    m.Tap("MenuPrivacyButton");  // the menu is still out
    EXPECT_TRUE(m.host().application().openedUrls().empty());
    const std::string question =
        m.game.Require("ParentsGateQuestion").GetComponent<engine::Text>()->text;
    // The answer is worked out from the question on the screen, so the test does not depend on
    // which sum is asked. A question that cannot be worked out gives no value, and the assert
    // stops before it is dereferenced.
    const std::optional<int> answer = sim::WorkOut(question);
    ASSERT_TRUE(answer) << question;
    // Typed key by key: an answer of 12 taps ParentsGateKey1, then ParentsGateKey2.
    for (const char digit : std::to_string(*answer))
      m.Tap(("ParentsGateKey" + std::string(1, digit)).c_str());
    m.Tap("ParentsGateOkKey");
    EXPECT_EQ(m.host().application().openedUrls(),
              std::vector<std::string>{std::string(settings::kPrivacyPolicyUrl)});
  }
}

// Home, back and replay of both menus, on the game's own scenes: each leads to a scene of the
// build.
TEST(InGameMenu, HomeBackAndReplayLeadToScenesOfTheBuild) {
  struct Case {
    const char* scene;
    const char* button;
    const char* leadsTo;
  };
  const Case cases[] = {
      {"8Toppings", "MenuHomeButton", "1_MainMenu"},
      {"ModeSelection", "MenuHomeButton", "1_MainMenu"},
      {"CakeBaking", "MenuHomeButton", "1_MainMenu"},
      {"CakeBaking", "MenuBackButton", "2_Selection"},
      {"CakeDecoration", "MenuReplayButton", "CakeDecoration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    kit::GameHost game(scenes::GameBuildList());
    game.Load(c.scene);
    game.host().RunFor(1);
    // Replay leads from CakeDecoration to CakeDecoration, so the name alone cannot tell a reload
    // from a press that did nothing. A different id for the canvas shows that the scene was built
    // again.
    const uint64_t before = game.Require("MenuCanvas").instanceId();
    game.host().Tap(game.Require("SettingsButton"));
    game.host().RunFor(1.1);
    game.host().Tap(game.Require(c.button));
    game.host().RunFor(0.1);
    EXPECT_EQ(game.engine().sceneName(), c.leadsTo);
    if (std::string_view(c.leadsTo) == c.scene) {
      EXPECT_NE(game.Require("MenuCanvas").instanceId(), before) << "not loaded afresh";
    }
  }
  // The pizza menu's back goes where its home does.
  MenuHost m("PizzaScene");
  static_cast<UiManager&>(m.menu()).Click_Back_Btn();
  m.host().Frame();
  EXPECT_EQ(m.engine().sceneName(), "1_MainMenu");
}

// Every button of both menus, once a child can reach it, answers a press with a sound.
TEST(InGameMenu, EveryButtonSoundsWhenPressed) {
  for (const char* scene : {"PizzaScene", "CakeScene"}) {
    std::vector<std::string> paths;
    {
      MenuHost m(scene);
      m.game.Require("MenuCanvas").ForEachInSubtree([&](GameObject& object) {
        if (!object.GetComponent<engine::Button>()) return;
        // Builds the path from the button up to the root: Yes becomes MenuExitDialogue/Yes, then
        // MenuDialogues/MenuExitDialogue/Yes, and so on. The full path keeps apart buttons of the
        // same name in different dialogues.
        std::string path = object.name();
        for (GameObject* up = object.parent(); up; up = up->parent())
          path = up->name() + "/" + path;
        paths.push_back(path);
      });
    }
    for (const std::string& path : paths) {
      SCOPED_TRACE(std::string(scene) + " " + path);
      MenuHost m(scene);
      m.OpenMenu();
      GameObject& button = m.game.Require(path);
      // A dialogue has to be showing before its buttons can be pressed. The pizza branch calls
      // Off_All_Dialogues first, so that the two SetActive calls after it have the last word; the
      // cake branch uses its menu's own opening call.
      if (GameObject* dialog = button.parent(); dialog->name().ends_with("Dialogue")) {
        if (auto* pizza = m.engine().FindObjectOfType<UiManager>()) {
          pizza->Off_All_Dialogues();
          dialog->SetActive(true);
          pizza->dialogues->SetActive(true);
        } else {
          m.engine().FindObjectOfType<unicorn::UiManagerUnicorn>()->OPEN_DIALOGUE(*dialog);
        }
        m.host().RunFor(1.1);
      }
      // Opening the menu and the dialogue may have left sounds playing; stopping them all means
      // that whatever plays below began with this press.
      m.engine().ForEachObject([](GameObject& object) {
        if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
      });
      m.host().Press(button);
      m.host().Frame();
      m.host().Release();
      m.host().Frame();
      bool plays = false;
      m.engine().ForEachObject([&](GameObject& object) {
        auto* source = object.GetComponent<engine::AudioSource>();
        if (source && source->isPlaying() &&
            !source->gameObject().IsChildOf(m.game.Require("Music")))
          plays = true;
      });
      EXPECT_TRUE(plays) << "silent";
    }
  }
}

}  // namespace
