#pragma once

// The name of every scene in the build. Code that loads a scene, waits for one or sets the
// scene a loading screen leads to names it here, so that a renamed scene is one edit and a
// misspelt one does not compile. The build list (scenes/game_scenes.cpp) registers these names.
namespace scene_names {

// The way in: build positions 0, 1 and 2.
inline constexpr const char* kPrivacyConsent = "PrivacyConsent";
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kPizzaMainMenu = "1MainMenu";

inline constexpr const char* kModeSelection = "ModeSelection";

// Pizza mode, in the order a round plays.
inline constexpr const char* kPizzaSelection = "2PizzaSelection";
inline constexpr const char* kGroceryShop = "3GroceryShop";
inline constexpr const char* kDoughMaking = "5DoughMaking";
inline constexpr const char* kShapeSelection = "6ShapeSelection";
inline constexpr const char* kDoughRolling = "7DoughRolling";
inline constexpr const char* kToppings = "8Toppings";
inline constexpr const char* kPizzaBaking = "9PizzaBaking";
inline constexpr const char* kEating = "10Eating";

// Cake mode, in the order a round plays.
inline constexpr const char* kCakeSplash = "CakeSplash";
inline constexpr const char* kCakeMainMenu = "MainMenuUnicorn";
inline constexpr const char* kOrder = "Order";
inline constexpr const char* kCakeSelection = "CakeSelectionUnicorn";
inline constexpr const char* kCakeMixing = "CakeMixing";
inline constexpr const char* kCakeBaking = "CakeBaking";
inline constexpr const char* kCakeDecoration = "CakeDecoration";

// The in-game menus' two targets; which scenes carry these names is the build's choice.
inline constexpr const char* kMenusMainMenu = "1_MainMenu";
inline constexpr const char* kMenusSelection = "2_Selection";

}  // namespace scene_names
