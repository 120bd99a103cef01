#include "core/gate/parents_gate.h"

#include <algorithm>

#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/prefs/json_string.h"

engine::Ref<ParentsGate> ParentsGate::instance;

namespace {
constexpr float kPressedScale = 1.12f;
constexpr float kBreathScale = 1.06f;
constexpr float kMotionSeconds = 0.35f;

// The gate serves both modes' menus: it clicks with whichever sound manager the scene has.
void PlayClick() {
  if (SoundManager::instance) {
    SoundManager::instance->PlayClickSound();
  } else if (unicorn::SoundManagerUnicorn::instance) {
    unicorn::SoundManagerUnicorn::instance->PlayClickSound();
  }
}
}  // namespace

void ParentsGate::Awake() {
  instance = *this;
}

void ParentsGate::OnEnable() {
  // A gate shown again after it was hidden mid-way is closed, not a blocker with nothing behind it.
  if (!open_ && panel) panel->SetActive(false);
}

void ParentsGate::OnDisable() {
  // A scene load or a hidden gate forgets the page: it is never opened later, unasked.
  open_ = false;
  holding_ = false;
  pendingUrl_.clear();
}

void ParentsGate::OpenPage(std::string url) {
  if (!gateOn) {
    engine().application().OpenUrl(url);
    return;
  }
  // A gate that cannot be shown or cannot count a hold would never open the page; it still
  // refuses rather than let the page through ungated.
  if (!panel || !holdButton || !isActiveAndEnabled()) {
    engine().log().Error("refused to open " + engine::QuotedJsonString(url) + ": the gate '" +
                         gameObject().name() + "' cannot be shown");
    return;
  }
  pendingUrl_ = std::move(url);
  holding_ = false;
  heldSeconds_ = 0;
  if (ring) ring->SetFillAmount(0);
  if (!open_) {
    open_ = true;
    // Over everything the scene put on the same canvas, its loading screens included.
    gameObject().SetAsLastSibling();
    panel->SetActive(true);
    // The button breathes while it waits for a grown-up, so the open gate never stands still.
    engine::GameObject& button = holdButton->gameObject();
    engine().tweens().Kill(button);
    button.localScale = {1, 1, 1};
    engine()
        .tweens()
        .Scale(button, kBreathScale, kMotionSeconds * 2)
        .SetLoops(-1, engine::LoopType::kYoyo)
        .SetRealTime();
  }
}

void ParentsGate::Close() {
  PlayClick();
  Shut();
}

void ParentsGate::Update() {
  if (!open_ || !holdButton) return;
  if (engine().input().backPressed()) {
    Close();
    return;
  }
  const bool down = holdButton->held();
  if (!holding_) {
    if (down) StartHold();
    return;
  }
  if (!down) {
    // Let go early: a child's poke is back in the game at once.
    Shut();
    return;
  }
  heldSeconds_ += engine().time().unscaledDeltaTime;
  if (ring) ring->SetFillAmount(static_cast<float>(std::min(1.0, heldSeconds_ / kHoldSeconds)));
  if (!engine::Time::Reached(heldSeconds_, kHoldSeconds)) return;
  const std::string url = std::move(pendingUrl_);
  Shut();
  engine().application().OpenUrl(url);
}

void ParentsGate::StartHold() {
  holding_ = true;
  heldSeconds_ = 0;
  PlayClick();
  engine::GameObject& button = holdButton->gameObject();
  engine().tweens().Kill(button);
  engine().tweens().Scale(button, kPressedScale, kMotionSeconds / 2).SetRealTime();
}

void ParentsGate::Shut() {
  open_ = false;
  holding_ = false;
  heldSeconds_ = 0;
  pendingUrl_.clear();
  if (ring) ring->SetFillAmount(0);
  if (holdButton) {
    engine().tweens().Kill(holdButton->gameObject());
    holdButton->gameObject().localScale = {1, 1, 1};
  }
  if (panel) panel->SetActive(false);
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

void OpenPage(engine::Engine& engine, std::string_view url) {
  // The gate of another engine (a test's earlier host) is not this scene's.
  if (ParentsGate* scenesGate = ParentsGate::instance.get();
      scenesGate && &scenesGate->engine() == &engine) {
    scenesGate->OpenPage(std::string(url));
    return;
  }
  if (!GateOn(engine)) {
    engine.application().OpenUrl(url);
    return;
  }
  engine.log().Error("refused to open " + engine::QuotedJsonString(url) +
                     ": this scene has no parents' gate");
}

}  // namespace gate
