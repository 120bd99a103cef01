#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/routine/routine.h"

// What the two modes' in-game menus share: a settings button that fans the menu's buttons out
// and gathers them in again five seconds after their last use, the music and sound switches
// (saved, and restored whenever a scene with a menu starts), the web-page buttons and quitting.
// UiManager (pizza mode) and unicorn::UiManagerUnicorn (cake mode) add their dialogs, their
// home and back targets and the mode's click.
class InGameMenu : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr float kFlightSeconds = 1;
  static constexpr double kAutoCloseSeconds = 5;

  std::vector<Object> btns;
  std::vector<Object> btn_positions;  // where btns[i] flies when the menu opens
  Object music_btn, sound_btn;
  Object default_btn_pos;  // where the buttons gather while the menu is closed
  std::string music_on_sp, music_off_sp, sound_on_sp, sound_off_sp;
  Object dialogues;  // the dialog layer, shown with any dialog
  Object watch_video_ad, rate_us_dialogue, exit_dialogue;
  std::string android_rate_us;  // the store page the pizza menu rates on
  engine::RoutineHandle countdown;
  bool is_open = false;
  bool is_music_on = true;
  bool is_sound_on = true;

  // Pages the menu opens besides the store page; set by the scene from the game's settings.
  std::string privacyPolicyUrl;
  std::string moreGamesUrl;

  void Start() override;

  void Oepn_Menu_Items();
  void Close_Menu_Items();
  void Click_Music_ON_OFF();
  void Sound_ON_OFF();
  void ClickPrivacyPolicy();
  void ClickMoreGames();
  void RateGame();
  void ExitGame();
  void SetActiveOffBTNS();

 protected:
  InGameMenu() = default;
  InGameMenu(const InGameMenu&) = default;

  // The mode's click (PlayClickSound of its sound manager).
  virtual void PlayClick() = 0;
  // The store page that RateGame opens.
  virtual std::string RatingPage() const = 0;

  // Scales a dialog up past its size and back, from wherever it stands.
  void PopOpen(engine::GameObject& dialog);
  // Scales a dialog up a little and then down to 0.3, then hides it and the dialog layer.
  void PopClosed(engine::GameObject& dialog);

 private:
  // The switch's other picture, its saved value, the flag turned over, and the menu kept
  // open five seconds more.
  void FlipSwitch(bool& on, const Object& button, const std::string& onPicture,
                  const std::string& offPicture, std::string_view savedKey);
  void GatherButtons();
  void HideDialogAndLayer(engine::GameObject& dialog);
  engine::Routine AutoClose();
};
