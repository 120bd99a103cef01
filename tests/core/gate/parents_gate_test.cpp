#include "core/gate/parents_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/admob_ads.h"
#include "app/sim/grown_up.h"
#include "core/gate/parents_gate_layout.h"
#include "core/gate/parents_gate_names.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/services/random.h"
#include "platform/services/recording_application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "tests/kit/fixture.h"
#include "tests/kit/game_host.h"

namespace {

using engine::GameObject;
using Urls = std::vector<std::string>;
constexpr const char* kPage = "https://example.org/parents";

GameObject* Find(engine::Engine& engine, const std::string& name) {
  return engine.Find(name);
}

// The error lines of a fixture's run, but for the sounds a fixture has no clips for.
std::vector<std::string> Errors(const kit::Fixture& f) {
  std::vector<std::string> errors;
  for (const std::string& line : f.logLines()) {
    if (line.starts_with("error: ") && !line.ends_with("cannot play: it has no clip"))
      errors.push_back(line);
  }
  return errors;
}

// What the gate asks, as it reads on the scene.
std::string QuestionOn(engine::Engine& engine) {
  GameObject* label = Find(engine, gate::kQuestion);
  const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

// The keys a grown-up taps for the number, in order, then OK: found by name, as the keypad is
// laid out.
void Type(engine::HeadlessHost& host, const std::string& digits, bool thenOk = true) {
  for (const char digit : digits) {
    GameObject* key = Find(host.engine(), gate::KeyName(digit - '0'));
    ASSERT_NE(key, nullptr) << "no key " << digit;
    host.Tap(*key);
  }
  if (!thenOk) return;
  GameObject* ok = Find(host.engine(), gate::kOkKey);
  ASSERT_NE(ok, nullptr);
  host.Tap(*ok);
}

// A grown-up reads the question on the card, works it out and types the answer.
void AnswerAsAGrownUp(engine::HeadlessHost& host) {
  const std::string question = QuestionOn(host.engine());
  const std::optional<int> answer = sim::WorkOut(question);
  ASSERT_TRUE(answer) << "cannot read \"" << question << "\"";
  Type(host, std::to_string(*answer));
}

// A number that is not the answer to the question showing: the answer plus one, read the same way.
std::string AWrongAnswer(engine::HeadlessHost& host) {
  const std::optional<int> answer = sim::WorkOut(QuestionOn(host.engine()));
  return std::to_string(answer.value_or(0) + 1);
}

// Every control of the gate: what a finger can take under its panel.
std::vector<GameObject*> Controls(engine::Engine& engine, bool withTheCross = true) {
  std::vector<GameObject*> controls;
  GameObject* panel = Find(engine, gate::kPanel);
  if (!panel) return controls;
  panel->ForEachInSubtree([&](GameObject& object) {
    if (!object.activeInHierarchy() || !object.GetComponent<engine::Button>()) return;
    if (!withTheCross && object.name() == gate::kCloseButton) return;
    controls.push_back(&object);
  });
  return controls;
}

// A scene with nothing but the gate, built by the game's own builder, beside an empty scene to
// leave for. `runSetting` is what the host hands the game for the gate, if anything.
struct GateScene {
  kit::Fixture f;
  engine::Ref<ParentsGate> gate;

  explicit GateScene(std::optional<std::string> runSetting = std::nullopt, int fps = 60)
      : f(kit::Fixture::Options{.fps = fps, .extraScenes = {"Elsewhere"}}) {
    if (runSetting) f.application().SetRunSetting(std::string(gate::kRunSetting), *runSetting);
    layout::SceneKit kit(f.engine());
    gate = layout::AddParentsGate(kit);
    f.Frame();
  }
  // The object, which the test needs: a failure, and an exception that ends the test, when the
  // gate has no such object.
  GameObject& Object(const std::string& name) {
    GameObject* found = f.engine().Find(name);
    EXPECT_NE(found, nullptr) << name;
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
  }
  bool Shown() { return Object(gate::kPanel).activeInHierarchy(); }
  const Urls& pages() { return f.application().openedUrls(); }
  std::string Entry() { return Object(gate::kEntry).GetComponent<engine::Text>()->text; }
};

TEST(ParentsGate, AGrownUpsAnswerOpensThePageAtOnceAndClosesTheGate) {
  // Straight away; after fixing a slip with the delete key; on the second and on the third
  // question after wrong answers.
  struct Case {
    const char* name;
    int wrongAnswersFirst;
    bool slipFirst;
  };
  const Case cases[] = {
      {"first time", 0, false},
      {"a slip deleted", 0, true},
      {"after one wrong answer", 1, false},
      {"after two wrong answers", ParentsGate::kWrongAnswersToClose - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateScene scene;
    EXPECT_FALSE(scene.Shown()) << "hidden until something is asked for";
    gate::OpenPage(scene.f.engine(), kPage);
    ASSERT_TRUE(scene.Shown());
    EXPECT_TRUE(scene.pages().empty());
    for (int i = 0; i < c.wrongAnswersFirst; ++i)
      Type(scene.f, AWrongAnswer(scene.f));
    if (c.slipFirst) {
      Type(scene.f, "7", false);
      scene.f.Tap(scene.Object(gate::kDeleteKey));
      EXPECT_EQ(scene.Entry(), "");
    }
    ASSERT_TRUE(scene.Shown());
    const std::optional<int> answer = sim::WorkOut(QuestionOn(scene.f.engine()));
    ASSERT_TRUE(answer);
    Type(scene.f, std::to_string(*answer), false);
    EXPECT_EQ(scene.Entry(), std::to_string(*answer)) << "the answer shows as it is typed";
    // The page opens on the OK key's release, with no wait of any kind.
    scene.f.Press(scene.Object(gate::kOkKey));
    scene.f.Frame();
    EXPECT_TRUE(scene.pages().empty()) << "a key takes effect on release";
    scene.f.Release();
    scene.f.Frame();
    EXPECT_EQ(scene.pages(), Urls{kPage});
    EXPECT_FALSE(scene.Shown());
    scene.f.RunFor(2);
    EXPECT_EQ(scene.pages(), Urls{kPage}) << "one answer, one page";
    EXPECT_EQ(Errors(scene.f), std::vector<std::string>{}) << "no error on the way";
  }
}

// Answers that are not the answer: each is a wrong answer, and the third closes the gate with
// nothing opened. The answer box keeps what was typed up to three digits, so that digits a
// child runs on with never leave the answer in it.
TEST(ParentsGate, AFewWrongAnswersCloseItWithNothingOpened) {
  struct Case {
    const char* name;
    std::string (*typed)(engine::HeadlessHost&);
  };
  const Case cases[] = {
      {"the answer plus one", AWrongAnswer},
      {"one digit", [](engine::HeadlessHost&) { return std::string("0"); }},
      {"the answer and a digit more",
       [](engine::HeadlessHost& host) {
         return std::to_string(sim::WorkOut(QuestionOn(host.engine())).value_or(0)) + "1";
       }},
      {"four digits that start with the answer",
       [](engine::HeadlessHost& host) {
         return std::to_string(sim::WorkOut(QuestionOn(host.engine())).value_or(0)) + "12";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateScene scene;
    gate::OpenPage(scene.f.engine(), kPage);
    std::set<std::string> asked;
    for (int wrong = 1; wrong <= ParentsGate::kWrongAnswersToClose; ++wrong) {
      ASSERT_TRUE(scene.Shown()) << "closed before wrong answer " << wrong;
      asked.insert(QuestionOn(scene.f.engine()));
      const std::string typed = c.typed(scene.f);
      Type(scene.f, typed, false);
      EXPECT_EQ(scene.Entry(), typed.substr(0, ParentsGate::kLongestEntry));
      Type(scene.f, "");
      EXPECT_EQ(scene.Entry(), "");
    }
    EXPECT_FALSE(scene.Shown());
    EXPECT_EQ(asked.size(), static_cast<size_t>(ParentsGate::kWrongAnswersToClose))
        << "each wrong answer brings a new question";
    EXPECT_TRUE(scene.pages().empty());
  }
}

// OK with nothing typed and delete with nothing to delete are no answer: nothing is counted.
TEST(ParentsGate, KeysWithNothingToDoAreNoAnswer) {
  GateScene scene;
  gate::OpenPage(scene.f.engine(), kPage);
  const std::string question = QuestionOn(scene.f.engine());
  for (int i = 0; i < 10; ++i) {
    scene.f.Tap(scene.Object(gate::kOkKey));
    scene.f.Tap(scene.Object(gate::kDeleteKey));
  }
  EXPECT_TRUE(scene.Shown());
  EXPECT_EQ(QuestionOn(scene.f.engine()), question);
  AnswerAsAGrownUp(scene.f);
  EXPECT_EQ(scene.pages(), Urls{kPage});
}

// The question is new each time the gate opens and after each wrong answer, is one a grown-up
// reads (a sum or a product in words with a two-digit answer), and comes from the game's random
// source: the same seed asks the same questions.
TEST(ParentsGate, EachOpeningAsksANewQuestionFromTheGamesRandomSource) {
  const auto questions = [](uint64_t seed) {
    GateScene scene;
    scene.f.engine().random().Seed(seed);
    std::vector<std::string> asked;
    for (int opening = 0; opening < 60; ++opening) {
      gate::OpenPage(scene.f.engine(), kPage);
      asked.push_back(QuestionOn(scene.f.engine()));
      if (opening % 3 == 0) {
        Type(scene.f, AWrongAnswer(scene.f));
        asked.push_back(QuestionOn(scene.f.engine()));
      }
      scene.f.Tap(scene.Object(gate::kCloseButton));
    }
    EXPECT_TRUE(scene.pages().empty());
    return asked;
  };
  const std::vector<std::string> asked = questions(7);
  std::set<std::string> kinds;
  for (size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(asked[i]);
    if (i > 0) {
      EXPECT_NE(asked[i], asked[i - 1]) << "the same question twice running";
    }
    const std::optional<int> answer = sim::WorkOut(asked[i]);
    ASSERT_TRUE(answer);
    EXPECT_GE(*answer, 10);
    EXPECT_LE(*answer, 99);
    EXPECT_EQ(asked[i].find_first_of("0123456789"), std::string::npos) << "numbers in words";
    kinds.insert(asked[i].find(" times ") != std::string::npos ? "times" : "plus");
  }
  EXPECT_EQ(kinds.size(), 2u) << "sums and products";
  EXPECT_GT(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size() / 2);
  EXPECT_EQ(questions(7), asked) << "a seeded run asks the same questions";
  EXPECT_NE(questions(8), asked);
}

// A child at the gate who cannot read: touches on its controls chosen at random, until the gate
// passes or closes. Most touches are taps; one in ten keeps the finger down for up to 4 s.
// Thousands of tries, each with its own seed for the question and for the touches: the gate
// passes at most once in a hundred, also for a child who never touches the cross.
TEST(ParentsGate, RandomTouchesOnItsControlsPassAtMostOnceInAHundredTries) {
  constexpr int kTries = 3000;
  constexpr int kMostTouches = 400;
  constexpr int kFps = 10;  // long presses cost few frames; the gate counts no time
  for (const bool withTheCross : {true, false}) {
    SCOPED_TRACE(withTheCross ? "every control" : "never the cross");
    GateScene scene(std::nullopt, kFps);
    engine::HeadlessHost& host = scene.f;
    int passes = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const auto seed = static_cast<uint64_t>(attempt) + (withTheCross ? 0 : 1000000);
      host.engine().random().Seed(seed);
      engine::Random child(seed * 7919 + 13);
      const size_t before = scene.pages().size();
      gate::OpenPage(host.engine(), kPage);
      const std::vector<GameObject*> controls = Controls(host.engine(), withTheCross);
      ASSERT_GE(controls.size(), 2u);
      for (int touch = 0; touch < kMostTouches && scene.Shown(); ++touch) {
        GameObject& control =
            *controls[static_cast<size_t>(child.Range(0, static_cast<int>(controls.size())))];
        host.Press(control);
        host.Frames(child.Range(0, 10) == 0 ? child.Range(kFps / 2, 4 * kFps + 1)
                                            : child.Range(1, 3));
        host.Release();
        host.Frame();
      }
      passes += scene.pages().size() > before ? 1 : 0;
      if (scene.Shown()) scene.f.Tap(scene.Object(gate::kCloseButton));
    }
    std::printf("[ chance ] %s: %d passes in %d tries\n",
                withTheCross ? "every control" : "never the cross", passes, kTries);
    EXPECT_LE(passes * 100, kTries);
  }
}

// No press and no hold, of any length on any control, passes the gate; nor does the same
// control tapped again and again.
TEST(ParentsGate, NoPressOrHoldAloneEverPasses) {
  GateScene scene(std::nullopt, 10);
  engine::HeadlessHost& host = scene.f;
  gate::OpenPage(host.engine(), kPage);
  const std::vector<GameObject*> controls = Controls(host.engine());
  ASSERT_GE(controls.size(), 13u) << "ten digits, delete, OK and the cross";
  for (size_t i = 0; i < controls.size(); ++i) {
    const std::string name = controls[i]->name();
    SCOPED_TRACE(name);
    for (const double seconds : {0.1, 0.5, 3.5, 10.0, 60.0}) {
      // Each hold on a gate just opened, with nothing typed before it.
      if (scene.Shown()) scene.f.Tap(scene.Object(gate::kCloseButton));
      gate::OpenPage(host.engine(), kPage);
      host.Press(scene.Object(name));
      host.RunFor(seconds);
      EXPECT_TRUE(scene.pages().empty()) << "held " << seconds << " s";
      host.Release();
      host.Frame();
      EXPECT_TRUE(scene.pages().empty()) << "let go after " << seconds << " s";
    }
    if (scene.Shown()) scene.f.Tap(scene.Object(gate::kCloseButton));
    gate::OpenPage(host.engine(), kPage);
    for (int tap = 0; tap < 40 && scene.Shown(); ++tap)
      host.Tap(scene.Object(name));
    EXPECT_TRUE(scene.pages().empty()) << "tapped again and again";
    if (scene.Shown()) scene.f.Tap(scene.Object(gate::kCloseButton));
  }
}

// Every way out of the gate short of the answer leaves the game as it was, with nothing opened.
TEST(ParentsGate, ClosingItOrLeavingTheSceneOpensNothing) {
  struct Case {
    const char* name;
    void (*leave)(GateScene&);
  };
  const Case cases[] = {
      {"the close button", [](GateScene& s) { s.f.Tap(s.Object(gate::kCloseButton)); }},
      {"the back key half-way through the answer",
       [](GateScene& s) {
         Type(s.f, std::to_string(sim::WorkOut(QuestionOn(s.f.engine())).value_or(0)).substr(0, 1),
              false);
         s.f.engine().input().BackKey();
         s.f.Frame();
       }},
      {"a scene load half-way through the answer",
       [](GateScene& s) {
         Type(s.f, std::to_string(sim::WorkOut(QuestionOn(s.f.engine())).value_or(0)).substr(0, 1),
              false);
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
      // Opened again, the gate starts afresh: what was typed before is gone.
      gate::OpenPage(scene.f.engine(), kPage);
      EXPECT_EQ(scene.Entry(), "");
      AnswerAsAGrownUp(scene.f);
      EXPECT_EQ(scene.pages(), Urls{kPage});
    } else {
      EXPECT_FALSE(scene.gate) << "the gate went with its scene";
      scene.f.RunFor(1);
      EXPECT_TRUE(scene.pages().empty());
    }
  }
}

TEST(ParentsGate, AGateClosedEarlyRunsOnlyWhatIsAskedForNext) {
  GateScene scene;
  gate::OpenPage(scene.f.engine(), "https://example.org/first");
  scene.f.Tap(scene.Object(gate::kCloseButton));
  int started = 0;
  gate::Ask(scene.f.engine(), "start something", [&started] { ++started; });
  AnswerAsAGrownUp(scene.f);
  EXPECT_TRUE(scene.pages().empty());
  EXPECT_EQ(started, 1);
}

// A slowed or paused game (a slow-motion effect, time scale 0) leaves the gate as usable.
TEST(ParentsGate, TheGateWorksWithTheGameClockStopped) {
  GateScene scene;
  scene.f.engine().time().timeScale = 0;
  gate::OpenPage(scene.f.engine(), kPage);
  scene.f.Frames(3);
  AnswerAsAGrownUp(scene.f);
  EXPECT_EQ(scene.pages(), Urls{kPage});
}

TEST(ParentsGate, WithTheGateOffWhatIsAskedForRunsAtOnce) {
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

// A scene the gate was left out of never lets anything ungated through.
TEST(ParentsGate, WithoutAGateOnTheSceneNothingRunsUnlessTheGateIsOff) {
  {
    kit::Fixture f;
    int started = 0;
    gate::OpenPage(f.engine(), kPage);
    gate::Ask(f.engine(), "start a video for coins", [&started] { ++started; });
    EXPECT_TRUE(f.application().openedUrls().empty());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(f.logLines(),
              (std::vector<std::string>{
                  "error: refused to open \"https://example.org/parents\": this scene has no "
                  "parents' gate",
                  "error: refused to start a video for coins: this scene has no parents' gate"}));
  }
  {
    kit::Fixture f;
    f.application().SetRunSetting(std::string(gate::kRunSetting), "off");
    gate::OpenPage(f.engine(), kPage);
    EXPECT_EQ(f.application().openedUrls(), Urls{kPage});
  }
}

TEST(ParentsGate, AGateHiddenWhileOpenComesBackClosedAndForgetsWhatWaited) {
  GateScene scene;
  gate::OpenPage(scene.f.engine(), kPage);
  const std::string answer = std::to_string(sim::WorkOut(QuestionOn(scene.f.engine())).value_or(0));
  Type(scene.f, answer, false);
  scene.Object(gate::kGateObject).SetActive(false);
  scene.f.Frame();
  scene.Object(gate::kGateObject).SetActive(true);
  scene.f.Frame();
  EXPECT_FALSE(scene.Shown());
  scene.f.Tap(scene.Object(gate::kOkKey));  // were it reached
  scene.f.RunFor(1);
  EXPECT_TRUE(scene.pages().empty());
}

TEST(ParentsGate, AGateThatCannotShowRefuses) {
  GateScene scene;
  scene.Object(gate::kGateObject).SetActive(false);
  gate::OpenPage(scene.f.engine(), kPage);
  scene.f.RunFor(1);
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

void StopAllSounds(engine::Engine& engine) {
  engine.ForEachObject([](GameObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
  });
}

// The simulated ad services' full-screen card, made when the first ad shows.
bool AdShown(kit::GameHost& game) {
  const GameObject* card = game.Find("AdCard");
  return card && card->activeInHierarchy();
}

// Every control of the gate, as this build draws it, is a target a thumb hits alone: a box of
// at least 160 design pixels around its middle takes the touch for it and nothing else, on the
// screen.
void ExpectThumbSizedControls(kit::GameHost& game) {
  constexpr float kHalf = 79;  // inside a 160-pixel box
  for (GameObject* control : Controls(game.engine())) {
    SCOPED_TRACE(control->name());
    const engine::Vec2 at = game.host().ScreenPointOf(*control);
    for (const engine::Vec2 offset :
         {engine::Vec2{0, 0}, engine::Vec2{-kHalf, -kHalf}, engine::Vec2{kHalf, -kHalf},
          engine::Vec2{-kHalf, kHalf}, engine::Vec2{kHalf, kHalf}}) {
      const engine::Vec2 point = at + offset;
      EXPECT_TRUE(point.x >= 0 && point.x <= 1920 && point.y >= 0 && point.y <= 1080);
      const GameObject* hit = engine::Input::HitTest(game.engine(), point);
      EXPECT_TRUE(hit && (hit == control || hit->IsChildOf(*control)))
          << "at " << offset.x << "," << offset.y << ": " << (hit ? hit->name() : "nothing");
    }
  }
}

// The real scenes with this build's pictures and sounds: everything that leaves the game or
// starts an ad opens the gate, the scene under it takes no touch, each key answers at once, and
// what was asked for happens once a grown-up has answered.
TEST(ParentsGate, EverythingThatLeavesTheGameOrStartsAnAdWaitsForTheGate) {
  const std::string storePage =
      settings::StorePageOf(engine::RecordingApplication::kDefaultPackageIdentifier);
  const engine::AndroidCall wifiSettings{
      "android.app.Activity",
      "runOnUiThread",
      {"android.content.Intent", "android.settings.WIFI_SETTINGS", "startActivity"}};
  struct Case {
    const char* scene;
    const char* button;
    std::string page;  // or, when empty, an ad or the Wi-Fi settings
    bool online = true;
  };
  const Case cases[] = {
      {"PrivacyConsent", "PolicyLinkButton", std::string(settings::kPrivacyPolicyUrl)},
      {"1MainMenu", "PrivacyButton", std::string(settings::kPrivacyPolicyUrl)},
      {"1MainMenu", "RateButton", storePage},
      {"1MainMenu", "MoreGamesButton", std::string(settings::kDeveloperPageUrl)},
      {"MainMenuUnicorn", "MoreGamesButton", std::string(settings::kDeveloperPageUrl)},
      {"MainMenuUnicorn", "PrivacyButton", std::string(settings::kPrivacyPolicyUrl)},
      {"2PizzaSelection", "WatchVideoButton", ""},
      {"2PizzaSelection", "RetryInternetButton", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    // The ads keep what they learnt of the networks for the run; each case is a run of its own.
    admobAds::ResetStaticsForTests();
    kit::GameHost game(scenes::GameBuildList());
    engine::HeadlessHost& host = game.host();
    host.application().SetInternetReachable(c.online);
    // The ads start on the first scene and stay for the run.
    game.Load("PrivacyConsent");
    host.RunFor(1.6);
    if (std::string(c.scene) != "PrivacyConsent") {
      game.Load(c.scene);
      host.RunFor(1.6);
    }
    const std::string retry = c.button;
    if (retry == "RetryInternetButton") {
      // Offline, a grown-up asks for the video: the no-internet dialog offers the settings.
      host.Tap(game.Require("WatchVideoButton"));
      AnswerAsAGrownUp(host);
      host.RunFor(0.5);
      ASSERT_TRUE(game.Shown("RewardNoInternet"));
    }
    host.Tap(game.Require(c.button));
    host.RunFor(1);
    EXPECT_TRUE(host.application().openedUrls().empty()) << "opened without the gate";
    EXPECT_TRUE(host.application().androidCalls().empty()) << "left without the gate";
    EXPECT_FALSE(AdShown(game)) << "an ad without the gate";
    ASSERT_TRUE(game.Shown(gate::kPanel));
    if (retry == "RetryInternetButton") {
      EXPECT_FALSE(game.Shown("RewardNoInternet")) << "the dialog would cover the gate";
    } else {
      // A child's touch where the button was lands on the gate.
      const GameObject* hit =
          engine::Input::HitTest(game.engine(), host.ScreenPointOf(game.Require(c.button)));
      EXPECT_TRUE(hit && hit->IsChildOf(game.Require(gate::kPanel)));
    }
    ExpectThumbSizedControls(game);

    // A key's press is answered at once: darker under the finger; on release, a click and a
    // swell.
    GameObject& key = game.Require(gate::KeyName(5));
    StopAllSounds(game.engine());
    host.Press(key);
    host.Frame();
    EXPECT_LT(key.GetComponent<engine::Image>()->color.r, 1.0f);
    host.Release();
    host.Frame();
    EXPECT_TRUE(AClickPlays());
    host.Frames(3);
    EXPECT_GT(key.localScale.x, 1.02f);
    host.Tap(game.Require(gate::kDeleteKey));
    host.RunFor(0.5);

    AnswerAsAGrownUp(host);
    EXPECT_FALSE(game.Shown(gate::kPanel));
    if (!c.page.empty()) {
      EXPECT_EQ(host.application().openedUrls(), Urls{c.page});
    } else if (c.online) {
      host.RunFor(2);
      EXPECT_TRUE(AdShown(game)) << "the video starts once a grown-up has answered";
    } else {
      EXPECT_EQ(host.application().androidCalls(), std::vector<engine::AndroidCall>{wifiSettings});
    }
    // Offline, the ads say at error level that nothing loads; that is theirs to say.
    if (c.online) {
      EXPECT_TRUE(game.errors().empty()) << game.errors().front();
    }
  }
}

}  // namespace
