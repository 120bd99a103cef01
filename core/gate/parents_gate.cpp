#include "core/gate/parents_gate.h"

#include "core/gate/gate_question.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/prefs/json_string.h"

engine::Ref<ParentsGate> ParentsGate::instance;

namespace {
constexpr float kOpeningScale = 0.92f;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeDegrees = 8;
// Draws of a new question that may repeat the last one before one is taken as it comes; with
// over a hundred questions, the first draw nearly always differs.
constexpr int kRedraws = 8;
}  // namespace

void ParentsGate::Awake() {
  instance = *this;
}

void ParentsGate::OnEnable() {
  // A gate shown again after it was hidden mid-way is closed, not a blocker with nothing behind it.
  if (!open_ && panel) panel->SetActive(false);
}

void ParentsGate::OnDisable() {
  // A scene load or a hidden gate forgets what waited: it never runs later, unasked.
  open_ = false;
  pass_ = nullptr;
  typed_.clear();
  wrongAnswers_ = 0;
}

void ParentsGate::Ask(std::string what, std::function<void()> pass) {
  if (!gateOn) {
    if (pass) pass();
    return;
  }
  // A gate that cannot be shown or cannot ask would never let it through; it still refuses
  // rather than let it through ungated.
  if (!panel || !question || !entry || !isActiveAndEnabled()) {
    engine().log().Error("refused to " + what + ": the gate '" + gameObject().name() +
                         "' cannot be shown");
    return;
  }
  pass_ = std::move(pass);
  typed_.clear();
  ShowEntry();
  if (open_) return;
  open_ = true;
  wrongAnswers_ = 0;
  NewQuestion();
  // Over everything the scene put on the same canvas, its loading screens included.
  gameObject().SetAsLastSibling();
  panel->SetActive(true);
  if (card) {
    engine().tweens().Kill(*card);
    card->localScale = {kOpeningScale, kOpeningScale, 1};
    engine().tweens().Scale(*card, 1, kOpeningSeconds).SetRealTime();
  }
}

void ParentsGate::Type(int digit) {
  if (!open_) return;
  sound::PlayClickOfEitherMode();
  if (digit < 0 || digit > 9) {
    engine().log().Error("the parents' gate has no key " + std::to_string(digit));
    return;
  }
  if (typed_.size() >= kLongestEntry) {
    Refuse();
    return;
  }
  typed_ += static_cast<char>('0' + digit);
  ShowEntry();
}

void ParentsGate::Delete() {
  if (!open_) return;
  sound::PlayClickOfEitherMode();
  if (typed_.empty()) {
    Refuse();
    return;
  }
  typed_.pop_back();
  ShowEntry();
}

void ParentsGate::Submit() {
  if (!open_) return;
  sound::PlayClickOfEitherMode();
  if (typed_.empty()) {
    Refuse();
    return;
  }
  if (typed_ == std::to_string(answer_)) {
    // Shut first: what passes may load a scene or start an ad over this one.
    std::function<void()> pass = std::move(pass_);
    Shut();
    if (pass) pass();
    return;
  }
  sound::Play(wrongSound);
  if (++wrongAnswers_ >= kWrongAnswersToClose) {
    Shut();
    return;
  }
  // Another question, so that trying every answer in turn is no way through.
  typed_.clear();
  NewQuestion();
  ShowEntry();
  Refuse();
}

void ParentsGate::Close() {
  sound::PlayClickOfEitherMode();
  Shut();
}

void ParentsGate::Update() {
  if (open_ && engine().input().backPressed()) Close();
}

void ParentsGate::NewQuestion() {
  gate::Question next = gate::DrawQuestion(engine().random());
  for (int draw = 1; draw < kRedraws && next.words == asked_; ++draw) {
    next = gate::DrawQuestion(engine().random());
  }
  asked_ = next.words;
  answer_ = next.answer;
  if (question) question->text = next.words;
}

void ParentsGate::ShowEntry() {
  if (entry) entry->text = typed_;
}

void ParentsGate::Refuse() {
  if (!entryBox) return;
  engine().tweens().Kill(*entryBox);
  entryBox->localEulerAngles = {0, 0, 0};
  engine().tweens().ShakeRotation(*entryBox, kShakeSeconds, kShakeDegrees).SetRealTime();
}

void ParentsGate::Shut() {
  open_ = false;
  pass_ = nullptr;
  typed_.clear();
  wrongAnswers_ = 0;
  ShowEntry();
  if (entryBox) {
    engine().tweens().Kill(*entryBox);
    entryBox->localEulerAngles = {0, 0, 0};
  }
  if (panel) panel->SetActive(false);
}

void ParentsGateButton::Ask() {
  gate::Ask(engine(), what, action);
}

namespace gate {

bool GateOn(engine::Engine& engine) {
  const std::optional<std::string> given = engine.application().RunSetting(kRunSetting);
  if (!given) return settings::kParentsGate;
  if (*given == "on") return true;
  if (*given == "off") return false;
  engine.log().Error("the run setting " + std::string(kRunSetting) + " is " +
                     engine::QuotedJsonString(*given) + ", not on or off: the gate stays on");
  return true;
}

void Ask(engine::Engine& engine, std::string what, std::function<void()> pass) {
  // The gate of another engine (a test's earlier host) is not this scene's.
  if (ParentsGate* scenesGate = ParentsGate::instance.get();
      scenesGate && &scenesGate->engine() == &engine) {
    scenesGate->Ask(std::move(what), std::move(pass));
    return;
  }
  if (!GateOn(engine)) {
    if (pass) pass();
    return;
  }
  engine.log().Error("refused to " + what + ": this scene has no parents' gate");
}

void OpenPage(engine::Engine& engine, std::string_view url) {
  Ask(engine, "open " + engine::QuotedJsonString(url),
      [&application = engine.application(), url = std::string(url)] { application.OpenUrl(url); });
}

}  // namespace gate
