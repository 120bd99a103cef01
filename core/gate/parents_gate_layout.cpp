/*
 * Builds the parents' gate as a tree of pictures, labels and buttons, and wires the clicks to the
 * one ParentsGate component on the root. That component is then handed the parts it works with,
 * and its panel is switched off last, so the gate is built hidden. BehindParentsGate is the other
 * half: it stores an action on a button and makes the click ask first.
 */
#include "core/gate/parents_gate_layout.h"

#include <string>

#include "core/gate/parents_gate_names.h"
#include "core/layout/press_answer.h"

namespace layout {

namespace {
constexpr Vec2 kCardSize{1500, 920};
constexpr Vec2 kKeySize{176, 176};
// Two rows of six keys, a thumb's reach apart: 1 to 5 and delete, 6 to 9, 0 and OK.
constexpr float kKeyStep = 200;
// Columns lie at -500 + 200 * n, so from -500 to 500. With keys 176 wide the gaps are 24, and the
// last key ends at 588, inside the card's half width of 750.
constexpr float kFirstKeyX = -500;
constexpr float kTopRowY = -120;
constexpr float kBottomRowY = -320;

// The pop is bound here, before the caller binds the key's own operation. kPop plays no click, so
// the mode passed has no effect.
GameObject& Key(SceneKit& kit, GameObject& panel, std::string name, std::string picture, Vec2 at) {
  GameObject& key = kit.Button(panel, std::move(name), std::move(picture), at, kKeySize);
  // The gate clicks for its keys; the key itself swells under the finger and back.
  AnswerEachPress(key, Mode::kPizza, Answer::kPop);
  return key;
}

// The digit travels as a bound argument, so all ten keys share ParentsGate::Type.
GameObject& DigitKey(SceneKit& kit, GameObject& panel, ParentsGate& gate, int digit, Vec2 at) {
  GameObject& key = Key(kit, panel, gate::KeyName(digit), "gate_key", at);
  key.GetComponent<engine::Button>()->onClick.Bind(gate, &ParentsGate::Type, digit);
  kit.Label(key, "Face", std::to_string(digit), {0, 4}, 100, kInk, {150, 150});
  return key;
}
}  // namespace

ParentsGate& AddParentsGate(SceneKit& kit) {
  engine::Engine& engine = kit.engine();
  GameObject& root = engine.CreateObject(gate::kGateObject, &kit.LoadingCanvas());
  auto& parentsGate = root.AddComponent<ParentsGate>();
  parentsGate.gateOn = gate::GateOn(engine);

  GameObject& panel = kit.FullScreen(root, gate::kPanel, "gate_backdrop");
  // The panel is the input blocker: nothing of the scene under it can be pressed while it shows.
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  GameObject& card = kit.Picture(panel, gate::kCard, "gate_card", {0, 0}, kCardSize);
  kit.Label(card, gate::kTitle, "Grown-ups only", {0, 385}, 60, kInk, {900, 90});
  GameObject& question = kit.Label(card, gate::kQuestion, "", {0, 225}, 72, kInk, {1300, 110});
  GameObject& entryBox = kit.Picture(card, gate::kEntryBox, "gate_entry", {0, 75}, {420, 150});
  GameObject& entry = kit.Label(entryBox, gate::kEntry, "", {0, 0}, 110, kInk, {380, 130});

  for (int digit = 1; digit <= 9; ++digit) {
    // 1 and 6 both start at column 0. Digit 7 gives (7 - 1) % 5 = 1, so x = -300 in the bottom
    // row.
    const int place = (digit - 1) % 5;
    const float y = digit <= 5 ? kTopRowY : kBottomRowY;
    DigitKey(kit, card, parentsGate, digit, {kFirstKeyX + kKeyStep * static_cast<float>(place), y});
  }
  // Zero is placed by hand in column 4, after 9, since the loop's formula would give it column -1.
  DigitKey(kit, card, parentsGate, 0, {kFirstKeyX + kKeyStep * 4, kBottomRowY});
  Key(kit, card, gate::kDeleteKey, "gate_key_delete", {kFirstKeyX + kKeyStep * 5, kTopRowY})
      .GetComponent<engine::Button>()
      ->onClick.Bind(parentsGate, &ParentsGate::Delete);
  GameObject& ok =
      Key(kit, card, gate::kOkKey, "gate_key_ok", {kFirstKeyX + kKeyStep * 5, kBottomRowY});
  ok.GetComponent<engine::Button>()->onClick.Bind(parentsGate, &ParentsGate::Submit);
  kit.Label(ok, "Face", gate::kOkFace, {0, 4}, 72, kInk, {150, 150});
  kit.Button(card, gate::kCloseButton, "gate_close", {640, 380},
             {kMinimumTouchSize, kMinimumTouchSize}, parentsGate, &ParentsGate::Close);

  parentsGate.panel = panel;
  parentsGate.card = card;
  parentsGate.question = *question.GetComponent<engine::Text>();
  parentsGate.entryBox = entryBox;
  parentsGate.entry = *entry.GetComponent<engine::Text>();
  parentsGate.wrongSound = kit.Sound(root, "error_soft");
  // Only the panel is switched off, not the root that holds the component and the sound.
  panel.SetActive(false);
  return parentsGate;
}

void BehindParentsGate(GameObject& button, std::string what, std::function<void()> action) {
  auto& gated = button.AddComponent<ParentsGateButton>();
  gated.what = std::move(what);
  gated.action = std::move(action);
  if (auto* control = button.GetComponent<engine::Button>()) {
    control->onClick.Bind(gated, &ParentsGateButton::Ask);
  } else {
    // The action stays stored, but no click is bound that could ask for it.
    button.engine().log().Error("'" + button.name() + "' waits for the gate but is not a button");
  }
}

}  // namespace layout
