/*
 * Tests how the simulator answers the written sums that guard the grown-ups' part of the game.
 * WorkOut is checked first by itself, on fixed sentences and on questions drawn by the game's own
 * gate. The answer command, which reads a label and clicks keys, is then run by script on a small
 * keypad scene built here, and the clicks are read back from the log.
 */
#include "app/sim/grown_up.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "core/gate/gate_question.h"
#include "platform/engine.h"
#include "platform/services/random.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/app/sim/sim_run.h"

namespace sim::test {
namespace {

TEST(GrownUp, WorksOutSumsAndProductsWrittenInWordsAndNothingElse) {
  // Case, the closing question mark and the hyphen in twenty-one make no difference. Digits, a
  // third factor, a missing "What is" and an impossible number such as twenty-eleven all give no
  // answer rather than a guess.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"What is seven times three?", 21},
      {"What is nineteen plus nine?", 28},
      {"what is twenty-one plus nine", 30},
      {"What is twenty one plus nine?", 30},
      {"WHAT IS NINE TIMES NINE?", 81},
      {"What is ninety plus zero?", 90},
      {"", std::nullopt},
      {"Grown-ups only", std::nullopt},
      {"What is seven?", std::nullopt},
      {"What is seven minus three?", std::nullopt},
      {"What is 7 times 3?", std::nullopt},
      {"What is seven times three times two?", std::nullopt},
      {"What is seven times?", std::nullopt},
      {"seven times three", std::nullopt},
      {"What is twenty-eleven plus one?", std::nullopt},
  };
  for (const auto& [question, answer] : cases) {
    EXPECT_EQ(WorkOut(question), answer) << question;
  }
}

// What the game writes, the simulator reads back to the same answer.
TEST(GrownUp, ReadsEveryKindOfQuestionTheGateAsks) {
  // The fixed seed draws the same 2000 questions on each run, so a failure can be repeated.
  engine::Random random(3);
  for (int i = 0; i < 2000; ++i) {
    const gate::Question question = gate::DrawQuestion(random);
    EXPECT_EQ(WorkOut(question.words), question.answer) << question.words;
  }
}

// A keypad of its own, apart from the game's: the keys are found by what they read, and each
// click is logged by its key.
class Key : public engine::Behaviour<Key> {
 public:
  // Logs the object's name, K0 to K3, and not the face, so the test can tell which key was clicked
  // apart from what it reads.
  void Pressed() { engine().log().Info("key " + gameObject().name()); }
};

engine::BuildList KeypadBuild() {
  engine::BuildList builds;
  builds.Add("Keypad", [](engine::Engine& e) {
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& card = e.CreateObject("Card", &canvas);
    const auto label = [&e](engine::GameObject& parent, const char* name, std::string text) {
      engine::GameObject& object = e.CreateObject(name, &parent);
      object.AddComponent<engine::Text>(std::move(text)).size = {600, 100};
      return &object;
    };
    // Six times seven is 42, and the keypad has a 4 and a 2. The other two labels are there to
    // fail: Title is no question, and the answer to Hard, 81, needs an 8 that no key shows.
    label(card, "Question", "What is six times seven?");
    label(card, "Title", "Grown-ups only");
    label(card, "Hard", "What is nine times nine?");
    engine::GameObject& keys = e.CreateObject("Keys", &card);
    // The faces are out of number order and differ from the object names, so a key can be found
    // only by its label. The 7 belongs to no answer asked for here.
    const char* faces[] = {"4", "2", "OK", "7"};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& key = e.CreateObject(std::string("K") + std::to_string(i), &keys);
      // Centres at x = -600, -300, 0 and 300; with keys 200 wide that leaves gaps of 100, so no
      // two overlap.
      key.localPosition = {-600.0f + 300.0f * static_cast<float>(i), -300, 0};
      auto& image = key.AddComponent<engine::Image>();
      image.size = {200, 200};
      image.raycastTarget = true;
      key.AddComponent<engine::Button>().onClick.Bind(key.AddComponent<Key>(), &Key::Pressed);
      label(key, "Face", faces[i]);
    }
  });
  return builds;
}

SimResult RunKeypad(std::string_view script) {
  std::istringstream in{std::string(script)};
  std::ostringstream out, err;
  SimResult result;
  // Without --log the keys' messages would not reach standard output, where the tests look for
  // them.
  result.status = RunSimulator({"--script", "-", "--log"}, KeypadBuild(), {in, out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

// `answer PATH` reads the question on the label and clicks the keys that read the answer's
// digits, then the one that reads OK; a question it cannot read, or a key it cannot find, fails
// the script before any key is pressed.
TEST(GrownUp, TheAnswerCommandClicksTheKeysThatReadTheAnswer) {
  const SimResult answered = RunKeypad("launch\nanswer Question\n");
  ASSERT_EQ(answered.status, 0) << answered.err;
  std::vector<std::string> keys;
  for (const std::string& line : answered.outLines()) {
    if (const size_t at = line.find("\"msg\":\"key "); at != std::string::npos)
      keys.push_back(line.substr(at + 11, 2));
  }
  // The order counts as well: the digits from left to right, then OK.
  EXPECT_EQ(keys, (std::vector<std::string>{"K0", "K1", "K2"})) << "4, 2, OK";

  struct Case {
    const char* script;
    int status;
    const char* err;
  };
  // Status 1 means that the script was sound but the game did not show what was expected; status 2
  // means that the script asked for something it may not. The last script holds K3 down without
  // letting go, so no click comes of it.
  const Case failures[] = {
      {"launch\nanswer Title\n", 1,
       "kitchen-sim: line 2: answer Title: expected a sum or a product written in words, actual "
       "\"Grown-ups only\"\n"},
      {"launch\nanswer Hard\n", 1,
       "kitchen-sim: line 2: answer Hard: expected a key that reads \"8\" near \"Hard\", actual "
       "none is shown\n"},
      {"launch\nanswer Keys\n", 2, "kitchen-sim: line 2: answer Keys: \"Keys\" is not a label\n"},
      {"launch\nanswer Nowhere\n", 2,
       "kitchen-sim: line 2: answer Nowhere: no object \"Nowhere\" in scene \"Keypad\"\n"},
      {"launch\npress K3\nanswer Question\n", 2,
       "kitchen-sim: line 3: answer Question: a finger is already down; release it first\n"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.script);
    const SimResult failed = RunKeypad(c.script);
    EXPECT_EQ(failed.status, c.status);
    EXPECT_EQ(failed.err, c.err);
    // Checked for every failure: a wrong answer must not be left half typed.
    EXPECT_EQ(failed.out.find("\"msg\":\"key "), std::string::npos) << "a key was pressed";
  }
}

}  // namespace
}  // namespace sim::test
