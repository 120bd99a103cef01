#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/text.h"

namespace engine {
class Engine;
}

// Stands between a child and everything that leaves the game or starts an ad: a grown-up reads a
// sum or a product written in words and types its two-digit answer on a keypad, then OK. A child
// who cannot read can only guess; a press or a hold types one digit at most, and a few wrong
// answers close the gate with nothing done. One per scene, reached through `instance`.
class ParentsGate : public engine::Behaviour<ParentsGate> {
 public:
  // A grown-up who slips gets another question or two; a child guessing gets no further.
  static constexpr int kWrongAnswersToClose = 3;
  // Longer than any answer, so that a third digit makes the answer wrong instead of being
  // dropped: taps of a child that ran on past two digits are never taken as the answer.
  static constexpr size_t kLongestEntry = 3;

  static engine::Ref<ParentsGate> instance;

  bool gateOn = true;
  // The panel shown while the gate is open (it catches every touch), the question, the box the
  // typed answer shows in (and what it says), and the sound of a wrong answer. The keys are
  // bound to Type, Delete and Submit, the close button to Close.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> question;
  engine::Ref<engine::GameObject> entryBox;
  engine::Ref<engine::Text> entry;
  engine::Ref<engine::AudioSource> wrongSound;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // With the gate on, shows it with a new question and runs `pass` once, when a grown-up has
  // answered it; with the gate off, runs `pass` at once. `what` says what waits, for the error
  // line of a gate that cannot be shown ("open \"https://…\"").
  void Ask(std::string what, std::function<void()> pass);

  // The keypad.
  void Type(int digit);
  void Delete();
  void Submit();
  // Closes the gate and does nothing; the back key does the same.
  void Close();

  bool isOpen() const { return open_; }

 private:
  void NewQuestion();
  void ShowEntry();
  void Shut();
  // A key that can do nothing now (OK with nothing typed, a digit past the longest answer)
  // still answers: the answer box shakes.
  void Refuse();

  std::function<void()> pass_;
  std::string typed_;
  std::string asked_;  // the question shown last, so that the next one differs
  int answer_ = 0;
  int wrongAnswers_ = 0;
  bool open_ = false;
};

namespace gate {

// The run setting a host may give to switch the gate for one run ("on" or "off").
inline constexpr std::string_view kRunSetting = "parents-gate";

// Whether the gate stands in this run: the host's run setting when it gave one, else
// settings::kParentsGate. A value other than "on" or "off" is an error line and the gate stays on.
bool GateOn(engine::Engine& engine);

// How everything that leaves the game or starts an ad is done: through the scene's gate when it
// has one. A scene without a gate runs `pass` at once when the gate is off, and otherwise refuses
// it with an error line ("refused to " + what + …), since nothing ungated may reach a child.
void Ask(engine::Engine& engine, std::string what, std::function<void()> pass);
// Every page outside the game: Ask, then open the address.
void OpenPage(engine::Engine& engine, std::string_view url);

}  // namespace gate

// A button whose operation waits for a grown-up: its click asks the scene's gate, and `action`
// (bound weakly, engine::WeakCall) runs once the gate is passed. For operations of objects that
// outlive a scene (the ads' dialogs), the gate asked is the one of the scene at the click.
class ParentsGateButton : public engine::Behaviour<ParentsGateButton> {
 public:
  std::string what;
  std::function<void()> action;

  void Ask();
};
