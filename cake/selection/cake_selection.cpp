/*
 * Dresses the cake buttons from saved progress, then carries a single choice through to the
 * loading panel. A tap stores the cake in the game manager and sets off a chain in which each
 * stage starts the next: the pop's completion starts the routine, and the routine shows the panel.
 * The dark cover fades separately and must be disabled at the end, since it blocks touches.
 */
#include "cake/selection/cake_selection.h"

#include <string>

#include "core/feedback/pop.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {
unicorn::SoundManagerUnicorn* Sounds() {
  return unicorn::SoundManagerUnicorn::instance.get();
}
}  // namespace

void CakeSelection::Start() {
  if (auto* sounds = Sounds()) sound::Play(sounds->bgSound1);
  LoadCakeButons();
  if (fadingLayer) {
    engine()
        .tweens()
        .Fade(*fadingLayer, 0, kFadeSeconds)
        .SetDelay(kFadeDelaySeconds)
        .OnComplete(engine::WeakCall(*this, &CakeSelection::FadingLayerCleared));
  }
  engine().analytics().LogEvent("UnicornCakeSelection");
}

void CakeSelection::LoadCakeButons() {
  const engine::Preferences& saved = engine().preferences();
  for (size_t i = 0; i < cakeButtons.size(); ++i) {
    const int index = static_cast<int>(i);
    engine::GameObject* button =
        scene_data::EntryAt(engine(), cakeButtons, index, "cake selection: cakeButtons");
    // Skipping keeps later buttons matched to their own picture and saved level, as all three
    // share the index.
    if (!button) continue;
    if (const std::string* picture = scene_data::ValueAt(engine(), cakeButotnSprites, index,
                                                         "cake selection: cakeButotnSprites")) {
      if (auto* image = button->GetComponent<engine::Image>()) image->picture = *picture;
    }
    if (saved.GetInt(prefs::LevelNumber(index)) == 1) {
      if (button->childCount() > 0) {
        // Relies on the badge being the button's first child; any child put before it would be
        // hidden instead.
        button->GetChild(0)->SetActive(false);
      } else {
        engine().log().Error("cake selection: cake " + std::to_string(index) +
                             " is finished but its button has no badge to take off");
      }
    }
  }
}

void CakeSelection::SelectCake(int n) {
  engine::GameObject* chosen =
      scene_data::EntryAt(engine(), cakeButtons, n, "cake selection: cakeButtons");
  // Leaves before anything has changed, so the other buttons can still be tapped.
  if (!chosen) return;
  // The flag is saved only when there is a hand to hide, so a scene without one doesn't use up the
  // hint.
  if (engine().preferences().GetInt(prefs::kOneTimes) == 0 && HandInd) {
    HandInd->SetActive(false);
    engine().preferences().SetInt(prefs::kOneTimes, 1);
  }
  if (auto* sounds = Sounds()) sounds->PlayClickSound();
  // Done before the pop, so a second tap during the 0.25 + 0.25 s pop and the 1 s wait can't
  // change the cake or start a second departure.
  DisableAllBtns();
  unicorn::GameManagerUnicorn::Instance().selectedCake = n;
  feedback::Pop(*chosen, {1.2f, 1.2f, 1}, kPopSeconds, {1.1f, 1.1f, 1}, kPopSeconds,
                engine::WeakCall(*this, &CakeSelection::ChosenCakeShown));
  engine().analytics().LogEvent("UnicornCakeSelectionEnd");
}

void CakeSelection::DisableAllBtns() {
  for (const auto& button : cakeButtons) {
    if (!button) continue;
    if (auto* control = button->GetComponent<engine::Button>()) control->SetEnabled(false);
  }
}

void CakeSelection::FadingLayerCleared() {
  // A clear cover would still keep every finger off the cakes.
  if (fadingLayer) fadingLayer->SetEnabled(false);
}

void CakeSelection::ChosenCakeShown() {
  StartRoutine(SwitchScenes());
  if (auto* sounds = Sounds()) sounds->PlayAppreciationSound();
}

engine::Routine CakeSelection::SwitchScenes() {
  co_await engine::Wait(kSwitchSeconds);
  engine().analytics().LogEvent("CakeSelectionEnd");
  if (LoadingPanel) {
    // Showing the panel is the last act here; the panel itself was built with the name of the
    // scene to go to.
    LoadingPanel->SetActive(true);
  } else {
    engine().log().Error("cake selection: no loading panel to leave through");
  }
}
