#pragma once

#include "core/menu/in_game_menu.h"

// Pizza mode's in-game menu: the shared menu, the exit, rate-us and watch-video dialogs (one at
// a time), home and back to "1_MainMenu", and the back key opening the exit dialog.
class UiManager : public engine::Behaviour<UiManager, InGameMenu> {
 public:
  bool is_exit_dialogue_open = false;

  void Update() override;

  void Click_Home_Btn();
  void Click_Back_Btn();
  void TrunOffUnnecessarySounds();
  void Open_Exit_Dialogue();
  void Open_Rate_Us_Dialogue();
  void Open_Watch_video_Dialogue();
  void Off_All_Dialogues();
  void Hide_All_Dialogues();

 protected:
  void PlayClick() override;
  std::string RatingPage() const override { return android_rate_us; }

 private:
  void OpenDialogue(const Object& dialog, bool isExit);
  void LeaveForMainMenu();
};
