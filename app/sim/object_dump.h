#pragma once

#include <string>

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace sim {

// The component's C++ type as written in code, without the engine's own namespace: "Image",
// "TouchArea", "workbench::WorkbenchButton". Taken from the run-time type, so every component has
// one without declaring it.
std::string ComponentTypeName(const engine::Component& component);

// "Canvas/Panel/PlayButton": the names from the scene root down to the object.
std::string PathOf(const engine::GameObject& object);

// The object and its subtree as JSON: {"name":…,"active":…,"activeSelf":…,"position":[x,y,z],
// "components":[…],"children":[…]}. "active" is whether it is active in the hierarchy (what the
// player sees), "position" its world position.
std::string DumpObject(const engine::GameObject& object);
// Every root of the scene (kept objects included), as a JSON array of the above.
std::string DumpScene(const engine::Engine& engine);

}  // namespace sim
