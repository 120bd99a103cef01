/*
 * Runs the menu's fan of buttons, its two saved switches and the pop animation of its dialogs. The
 * settings button toggles is_open and sends the buttons out or home by tweens, while a countdown
 * routine gathers them if nothing restarts it. Flipping a switch restarts that countdown. Dialogs
 * grow and shrink through two chained scale tweens, and a closing one hides itself and the layer
 * when the second ends.
 */
#include "core/menu/in_game_menu.h"

#include "core/gate/parents_gate.h"
#include "core/pref_keys.h"
#include "core/scene_data.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr engine::Vec3 kPopPeak{1.2f, 1.2f, 1};
constexpr engine::Vec3 kClosedScale{0.3f, 0.3f, 1};

void ShowSwitchPicture(const engine::Ref<engine::GameObject>& button, const std::string& picture) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->picture = picture;
}

}  // namespace

void InGameMenu::Start() {
  engine::Preferences& saved = engine().preferences();
  // A stored 1 means off; with other values the flag keeps its default of true.
  if (saved.GetInt(prefs::kMusicValue) == 1) {
    ShowSwitchPicture(music_btn, music_off_sp);
    is_music_on = false;
  }
  if (saved.GetInt(prefs::kSoundValue) == 1) {
    engine().audio().SetMasterVolume(0);
    ShowSwitchPicture(sound_btn, sound_off_sp);
    is_sound_on = false;
  }
}

void InGameMenu::Oepn_Menu_Items() {
  // Killed, not completed: a gathering cut short must not hide buttons that fly out again.
  for (const Object& button : btns) {
    if (button) engine().tweens().Kill(*button);
  }
  if (is_open) {
    GatherButtons();
  } else {
    for (size_t i = 0; i < btns.size(); ++i) {
      engine::GameObject* button = btns[i].get();
      engine::GameObject* spot =
          scene_data::EntryAt(engine(), btn_positions, static_cast<int64_t>(i), "btn_positions");
      // A button without a spot, or a spot without a button, is skipped and the rest still fly.
      if (!button || !spot) continue;
      button->SetActive(true);
      engine().tweens().Move(*button, spot->position(), kFlightSeconds);
    }
  }
  is_open = !is_open;
  if (is_open) {
    // A countdown outlives a closing by hand, so it must be replaced: opened at 0 s, closed at 2
    // and reopened at 3, the old one would gather the buttons at 5 instead of 8.
    StopRoutine(countdown);
    countdown = StartRoutine(AutoClose());
  }
}

// Closes nothing at once: it restarts the wait of an open menu.
void InGameMenu::Close_Menu_Items() {
  if (!is_open) return;
  StopRoutine(countdown);
  countdown = StartRoutine(AutoClose());
}

engine::Routine InGameMenu::AutoClose() {
  co_await engine::Wait(kAutoCloseSeconds);
  // The menu may have been closed by hand during the wait.
  if (!is_open) co_return;
  GatherButtons();
  is_open = false;
}

void InGameMenu::GatherButtons() {
  if (!default_btn_pos) {
    engine().log().Error("in-game menu: no default_btn_pos to gather the buttons at");
    SetActiveOffBTNS();
    return;
  }
  const engine::Vec3 home = default_btn_pos->position();
  for (const Object& button : btns) {
    if (!button) continue;
    // Each flight's end hides the whole row, not just its own button.
    engine()
        .tweens()
        .Move(*button, home, kFlightSeconds)
        .OnComplete(engine::WeakCall(*this, &InGameMenu::SetActiveOffBTNS));
  }
}

void InGameMenu::SetActiveOffBTNS() {
  for (const Object& button : btns)
    scene_data::SetShown(button.get(), false);
}

void InGameMenu::Click_Music_ON_OFF() {
  PlayClick();
  FlipSwitch(is_music_on, music_btn, music_on_sp, music_off_sp, prefs::kMusicValue);
}

void InGameMenu::Sound_ON_OFF() {
  PlayClick();
  // Reads the flag before FlipSwitch turns it over.
  engine().audio().SetMasterVolume(is_sound_on ? 0 : 1);
  FlipSwitch(is_sound_on, sound_btn, sound_on_sp, sound_off_sp, prefs::kSoundValue);
}

void InGameMenu::FlipSwitch(bool& on, const Object& button, const std::string& onPicture,
                            const std::string& offPicture, std::string_view savedKey) {
  // With on true, this shows the off picture, saves 1 and leaves the flag false.
  ShowSwitchPicture(button, on ? offPicture : onPicture);
  engine().preferences().SetInt(savedKey, on ? 1 : 0);  // 1: switched off
  on = !on;
  Close_Menu_Items();
}

void InGameMenu::ClickPrivacyPolicy() {
  PlayClick();
  gate::OpenPage(engine(), privacyPolicyUrl);
}

void InGameMenu::ClickMoreGames() {
  PlayClick();
  gate::OpenPage(engine(), moreGamesUrl);
}

void InGameMenu::RateGame() {
  PlayClick();
  PlayClick();
  gate::OpenPage(engine(), RatingPage());
}

void InGameMenu::ExitGame() {
  PlayClick();
  engine().application().Quit();
}

void InGameMenu::PopOpen(engine::GameObject& dialog) {
  // Drops a closing still under way, whose end would hide this dialog.
  engine().tweens().Kill(dialog);
  engine().tweens().Scale(dialog, kPopPeak, kPopSeconds);
  // The delay equals the first tween's length: up to 1.2 by 0.5 s, back to 1 by 1 s.
  engine().tweens().Scale(dialog, engine::Vec3::One(), kPopSeconds).SetDelay(kPopSeconds);
}

void InGameMenu::PopClosed(engine::GameObject& dialog) {
  engine().tweens().Kill(dialog);
  engine().tweens().Scale(dialog, kPopPeak, kPopSeconds);
  engine()
      .tweens()
      .Scale(dialog, kClosedScale, kPopSeconds)
      .SetDelay(kPopSeconds)
      .OnComplete(engine::WeakCall(*this, &InGameMenu::HideDialogAndLayer, dialog));
}

void InGameMenu::HideDialogAndLayer(engine::GameObject& dialog) {
  dialog.SetActive(false);
  scene_data::SetShown(dialogues.get(), false);
}
