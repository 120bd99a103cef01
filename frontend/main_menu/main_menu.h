#pragma once

#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

// The pizza-mode main menu: music, the play button into the mode selection through its loading
// screen, and the rating, more-games and privacy-policy pages.
class MainMenu : public engine::Behaviour<MainMenu> {
 public:
  std::string moreGames;
  std::string pp_link;
  engine::Ref<engine::GameObject> Loading;

  void Start() override;
  void ClickPlayButton();
  void RateUs();
  void MoreGames();
  void PrivacyPolicy();

 private:
  engine::Routine Leave();
};

namespace unicorn {

// The cake-mode main menu: music, play straight into the order scene, and the web pages.
class MainMenu : public engine::Behaviour<MainMenu> {
 public:
  std::string moreGames;
  std::string PP_Link;

  void Start() override;
  void ClickOnPlay();
  void ClickMoreGames();
  void ClickPrivacyPolicy();
};

}  // namespace unicorn

// Reports "LevelComplete " followed by the saved level number when it starts.
class LevelCompleteAnalytics : public engine::Behaviour<LevelCompleteAnalytics> {
 public:
  void Start() override;
};
