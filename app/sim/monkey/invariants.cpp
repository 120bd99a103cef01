/*
 * Checks that saved preferences, cash and the scene graph still obey the game's rules. Each check
 * stands alone and returns nothing when all holds, or a sentence about the first breach it meets.
 */
#include "app/sim/monkey/invariants.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/game_manager.h"
#include "core/pref_keys.h"

namespace sim::monkey {
namespace {

// Empty text is refused, so a numbered key ending in a bare space does not pass.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// The table entry a saved key stands for; the longest name that fits wins, so that
// "LevelComplete3" is a "LevelComplete" and not a "Level".
const prefs::KeyDomain* DomainOf(std::string_view key) {
  const prefs::KeyDomain* found = nullptr;
  for (const auto& domain : prefs::kKeyDomains) {
    if (!key.starts_with(domain.key)) continue;
    std::string_view suffix = key.substr(domain.key.size());
    bool fits = suffix.empty();
    if (!fits && domain.numbered) {
      // One space may stand before the number: for a numbered "Level", both "Level3" and "Level 3"
      // fit, but "Level  3" with two spaces does not.
      if (suffix.front() == ' ') suffix.remove_prefix(1);
      fits = AllDigits(suffix);
    }
    if (fits && (!found || domain.key.size() > found->key.size())) found = &domain;
  }
  return found;
}

}  // namespace

std::optional<std::string> CheckPreferences(const engine::Preferences& saved) {
  for (const auto& [key, value] : saved.All()) {
    const prefs::KeyDomain* domain = DomainOf(key);
    if (!domain) return "preference \"" + key + "\" is not a key of the game";
    // Both bounds are allowed values.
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
  // Ownership is checked from both ends: a component must point back to its object and a child to
  // its parent. Once a breach is noted, the rest of the walk skips its checks, so the first
  // message stands.
  auto checkObject = [&broken](const engine::GameObject& object) {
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
  // With nothing pressed there is nothing to find. Otherwise the pointer is only compared by
  // address, never followed, so the test works even if the object is gone.
  bool pressedFound = pressed == nullptr;
  for (const auto& root : engine.roots()) {
    if (!root || root->parent() != nullptr) return "a root object has a parent";
    root->ForEachInSubtree([&](const engine::GameObject& object) {
      checkObject(object);
      if (&object == pressed) pressedFound = true;
    });
    if (broken) return broken;
  }
  // This can be judged only after every root is walked, since the held object may sit under the
  // last one.
  if (!pressedFound) return "the pressed object is held but is not in the scene";
  return std::nullopt;
}

}  // namespace sim::monkey
