#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/prefs/preferences.h"

namespace sim::monkey {

// What the random-input mode checks after every event. Each returns the broken invariant in a
// few words, or nothing when it holds.

// Every saved key is one of the game's keys (core/pref_keys.h, numbered entries with their
// suffix) and holds a value of its domain.
std::optional<std::string> CheckPreferences(const engine::Preferences& saved);

// The cash the shop spends from, as the game reads it, is never below 0.
std::optional<std::string> CheckCash();

// The scene graph is whole: every object reached from the roots is live and is its children's
// parent, every component is owned by the object that lists it, and the object a held finger
// pressed (the engine's Ref) is empty or one of the scene's. A component's Ref cannot
// dangle (it reads as empty once its target goes); a raw pointer that outlives its target is
// what the sanitizer build catches, since no generic walk can see a component's fields.
std::optional<std::string> CheckSceneGraph(engine::Engine& engine);

}  // namespace sim::monkey
