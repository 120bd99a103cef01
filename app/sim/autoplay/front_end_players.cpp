/*
 * Holds the table from scene name to the function that plays that scene. RunAutoplay looks up the
 * loaded scene on each turn of its loop, and runs a plain frame when there is no entry or no step
 * was taken.
 */
#include "app/sim/autoplay/player.h"

namespace sim::autoplay {

const std::map<std::string, ScenePlayer, std::less<>>& ScenePlayers() {
  static const std::map<std::string, ScenePlayer, std::less<>> players = {
      {"PrivacyConsent", [](Player& p) { return p.TapOnce("AcceptButton", kFirstLookSeconds); }},
      {"1MainMenu", [](Player& p) { return p.TapOnce("PlayButton", kFirstLookSeconds); }},
      {"2PizzaSelection", PlayPizzaSelection},
      {"3GroceryShop", PlayGroceryShop},
      {"5DoughMaking", PlayDoughMaking},
      {"6ShapeSelection", PlayShapeSelection},
      {"7DoughRolling", PlayDoughRolling},
      {"8Toppings", PlayToppings},
      {"9PizzaBaking", PlayPizzaBaking},
      {"10Eating", PlayEating},
      {"CakeBaking", PlayCakeBaking},
      {"CakeDecoration", PlayDecoration},
      {"CakeSelectionUnicorn", PlayCakeSelection},
      // A child who wants a pizza next goes home from the cake menu for it.
      {"MainMenuUnicorn",
       [](Player& p) {
         return p.TapOnce(p.wantsCake() ? "PlayButton" : "HomeButton", kFirstLookSeconds);
       }},
      {"ModeSelection",
       [](Player& p) {
         // Follows the next goal: with both modes on, coming back to 2PizzaSelection after
         // 10Eating makes CakeDecoration next, so wantsCake() turns true and this taps CakeButton.
         return p.TapOnce(p.wantsCake() ? "CakeButton" : "PizzaButton", kFirstLookSeconds);
       }},
  };
  return players;
}

}  // namespace sim::autoplay
