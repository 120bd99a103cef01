/*
 * Holds the table that picks, by scene name, the function that plays a step of that scene. Simple
 * screens get a lambda around TapOnce, which may be called every frame because a path is tapped
 * once per visit; the rest use the Play functions declared in player.h.
 */
#include "app/sim/autoplay/player.h"
#include "core/scene_names.h"

namespace sim::autoplay {

const std::map<std::string, ScenePlayer, std::less<>>& ScenePlayers() {
  // Built on the first call and shared afterwards; std::less<> allows lookup by string_view
  // without making a string.
  static const std::map<std::string, ScenePlayer, std::less<>> players = {
      {scene_names::kPrivacyConsent,
       [](Player& p) { return p.TapOnce("AcceptButton", kFirstLookSeconds); }},
      {scene_names::kPizzaMainMenu,
       [](Player& p) { return p.TapOnce("PlayButton", kFirstLookSeconds); }},
      {scene_names::kPizzaSelection, PlayPizzaSelection},
      {scene_names::kGroceryShop, PlayGroceryShop},
      {scene_names::kDoughMaking, PlayDoughMaking},
      {scene_names::kShapeSelection, PlayShapeSelection},
      {scene_names::kDoughRolling, PlayDoughRolling},
      {scene_names::kToppings, PlayToppings},
      {scene_names::kPizzaBaking, PlayPizzaBaking},
      {scene_names::kEating, PlayEating},
      {scene_names::kCakeBaking, PlayCakeBaking},
      {scene_names::kCakeDecoration, PlayDecoration},
      {scene_names::kCakeMixing, PlayCakeMixing},
      {scene_names::kCakeSelection, PlayCakeSelection},
      // A child who wants a pizza next goes home from the cake menu for it.
      {scene_names::kCakeMainMenu,
       [](Player& p) {
         // The wish is read at each call, so changing it mid-visit makes the other button's path
         // eligible for a tap.
         return p.TapOnce(p.wantsCake() ? "PlayButton" : "HomeButton", kFirstLookSeconds);
       }},
      {scene_names::kModeSelection,
       [](Player& p) {
         return p.TapOnce(p.wantsCake() ? "CakeButton" : "PizzaButton", kFirstLookSeconds);
       }},
  };
  return players;
}

}  // namespace sim::autoplay
