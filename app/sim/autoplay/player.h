#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/sim/options.h"
#include "platform/headless/headless_host.h"

namespace sim::autoplay {

// A child looks at a new screen for a moment before touching it: until the opening fade (1.5 s)
// has cleared and --screenshot has had its picture (1.6 s), so that the picture shows the screen
// as the child first saw it.
inline constexpr double kFirstLookSeconds = 2.0;

// What the scene players share: the host, the choices of the command line, the mode wanted
// next, and which steps of the current scene visit have been taken.
class Player {
 public:
  Player(engine::HeadlessHost& host, const AutoplayOptions& options)
      : host_(host), options_(options) {}

  engine::HeadlessHost& host() { return host_; }
  engine::Engine& engine() { return host_.engine(); }
  const AutoplayOptions& options() const { return options_; }
  bool wantsCake() const { return wantsCake_; }
  void SetWantsCake(bool cake) { wantsCake_ = cake; }

  // Seconds since the current scene loaded.
  double sceneSeconds() const;
  void SceneLoaded();
  // The round of the mode being played, from 0: how often the scene where each of the mode's
  // rounds starts ("2PizzaSelection", "CakeSelectionUnicorn") has been entered, less one.
  int round() const;
  // Steps taken in this visit of the scene; each names what it did.
  int steps() const { return steps_; }
  const std::string& lastStep() const { return lastStep_; }

  // Taps the object once per scene visit, when the scene has been up for at least minSeconds
  // and a finger there would reach it (it is shown and nothing covers it). True if it tapped.
  bool TapOnce(std::string_view path, double minSeconds = 0);
  // Taps the object if a finger there would reach it, however often it was tapped before: for
  // buttons pressed again and again, such as paging arrows. True if it tapped.
  bool TapAgain(std::string_view path);
  // Seconds since the player's last step in this visit, or since the scene loaded.
  double secondsSinceLastStep() const;
  // Whether a press at the object's screen point would go to the object (or a part of it).
  bool Reachable(const engine::GameObject& object) const;
  // Picks the item up, carries it in a straight line over `onto` in a child's 0.6 s, pauses
  // there a few frames (so that trigger contacts have noticed) and lets go.
  void Carry(const engine::GameObject& item, const engine::GameObject& onto);

 private:
  engine::HeadlessHost& host_;
  const AutoplayOptions& options_;
  bool wantsCake_ = false;
  int pizzaRoundsEntered_ = 0;
  int cakeRoundsEntered_ = 0;
  double sceneStart_ = 0;
  std::set<std::string, std::less<>> done_;
  int steps_ = 0;
  std::string lastStep_;
  double lastStepAt_ = 0;

  void Step(engine::GameObject& object, std::string_view path);
};

// One scene's way of being played: takes at most one step (which may run frames) and returns
// whether it did. Scenes without a player are waited through.
using ScenePlayer = std::function<bool(Player&)>;
const std::map<std::string, ScenePlayer, std::less<>>& ScenePlayers();

// A child closes an ads dialog that a scene change has left over the screen (the reminder to
// connect, shown offline as a scene is left), whatever the scene. True if it tapped.
bool CloseAdsDialogs(Player& player);

// Scene players that live in files of their own.
bool PlayCakeBaking(Player& player);      // "CakeBaking"
bool PlayCakeMixing(Player& player);      // "CakeMixing"
bool PlayCakeSelection(Player& player);   // "CakeSelectionUnicorn"
bool PlayPizzaSelection(Player& player);  // "2PizzaSelection"
bool PlayGroceryShop(Player& player);     // "3GroceryShop"
bool PlayDoughMaking(Player& player);     // "5DoughMaking"
bool PlayDoughRolling(Player& player);    // "7DoughRolling"
bool PlayPizzaBaking(Player& player);     // "9PizzaBaking"
bool PlayShapeSelection(Player& player);  // "6ShapeSelection"
bool PlayEating(Player& player);          // "10Eating"
bool PlayToppings(Player& player);        // "8Toppings"
bool PlayDecoration(Player& player);      // "CakeDecoration"

}  // namespace sim::autoplay
