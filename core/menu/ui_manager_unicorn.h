#pragma once

#include "core/menu/in_game_menu.h"

namespace unicorn {

// Cake mode's in-game menu: the shared menu, one active dialog at a time, home to "1_MainMenu",
// back to "2_Selection", and replay of the current scene. The back key is not its business.
class UiManagerUnicorn : public engine::Behaviour<UiManagerUnicorn, InGameMenu> {
 public:
  void Click_Home_Btn();
  void Click_Back_Btn();
  void ReplayBtn();
  void TrunOffUnnecessarySounds();
  void Open_Exit_Dialogue();
  void OPEN_DIALOGUE(engine::GameObject& dummyDialogue);
  void CLOSE_DIALOGUE();

 protected:
  void PlayClick() override;
  std::string RatingPage() const override;

 private:
  void StopFireworks();

  Object activeDialogue;
};

}  // namespace unicorn
