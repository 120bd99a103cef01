/*
 * Checks the saved preferences, the cash and the scene tree independently of one another. Each
 * check stops at its first broken rule and returns a message with the key, amount or object name
 * where it has one. The tree check walks down from every root and also looks for the pressed
 * object on the way.
 */
#include "app/sim/monkey/invariants.h"

#include <string_view>

#include "core/game_manager.h"
#include "core/pref_keys.h"

namespace sim::monkey {

std::optional<std::string> CheckPreferences(const engine::Preferences& saved) {
  for (const auto& [key, value] : saved.All()) {
    const prefs::KeyDomain* domain = prefs::DomainOf(key);
    if (!domain) return "preference \"" + key + "\" is not a key of the game";
    // Both bounds are themselves allowed values.
    if (value < domain->min || value > domain->max) {
      return "preference \"" + key + "\" holds " + std::to_string(value) + ", outside " +
             std::to_string(domain->min) + ".." + std::to_string(domain->max);
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckCash() {
  const int cash = GameManager::GetAvailableCoins();
  if (cash < 0) return "the cash is " + std::to_string(cash) + ", below 0";
  return std::nullopt;
}

std::optional<std::string> CheckSceneGraph(engine::Engine& engine) {
  std::optional<std::string> broken;
  auto checkObject = [&broken](const engine::GameObject& object) {
    // The walk goes on after a fault, so this keeps the first message from being overwritten.
    if (broken) return;
    for (const auto& component : object.components()) {
      if (!component || &component->gameObject() != &object) {
        broken = "a component of \"" + object.name() + "\" is not owned by it";
        return;
      }
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
      const engine::GameObject* child = object.GetChild(i);
      if (!child || child->parent() != &object) {
        broken = "a child of \"" + object.name() + "\" does not name it as its parent";
        return;
      }
    }
  };
  // The engine's own reference to the object a finger holds: live means in the scene.
  const engine::GameObject* pressed = engine.input().pressedObject();
  // With nothing pressed there is nothing to find, so the search counts as done.
  bool pressedFound = pressed == nullptr;
  for (const auto& root : engine.roots()) {
    if (!root || root->parent() != nullptr) return "a root object has a parent";
    root->ForEachInSubtree([&](const engine::GameObject& object) {
      checkObject(object);
      // Only addresses are compared; the pressed object is never read through this pointer.
      if (&object == pressed) pressedFound = true;
    });
    if (broken) return broken;
  }
  if (!pressedFound) return "the pressed object is held but is not in the scene";
  return std::nullopt;
}

}  // namespace sim::monkey
