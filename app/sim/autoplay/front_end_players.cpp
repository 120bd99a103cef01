#include "app/sim/autoplay/player.h"

namespace sim::autoplay {

// A child looks at a new screen for a moment before tapping.
constexpr double kLookSeconds = 1.5;

const std::map<std::string, ScenePlayer, std::less<>>& ScenePlayers() {
  static const std::map<std::string, ScenePlayer, std::less<>> players = {
      {"PrivacyConsent", [](Player& p) { return p.TapOnce("AcceptButton", kLookSeconds); }},
      {"1MainMenu", [](Player& p) { return p.TapOnce("PlayButton", kLookSeconds); }},
      {"2PizzaSelection", PlayPizzaSelection},
      {"3GroceryShop", PlayGroceryShop},
      {"MainMenuUnicorn", [](Player& p) { return p.TapOnce("PlayButton", kLookSeconds); }},
      {"ModeSelection",
       [](Player& p) {
         return p.TapOnce(p.wantsCake() ? "CakeButton" : "PizzaButton", kLookSeconds);
       }},
  };
  return players;
}

}  // namespace sim::autoplay
