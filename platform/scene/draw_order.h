#pragma once

#include <vector>

namespace engine {

class Engine;
class GameObject;
class Canvas;

// The objects active in the hierarchy, in the order they are drawn: world objects by sorting
// order then hierarchy order, then each canvas (by its sorting order) in hierarchy order. Touches
// go to the topmost hit, so hit tests walk this list backwards.
std::vector<GameObject*> ObjectsInDrawOrder(const Engine& engine);

// The canvas an object is laid out on, if any.
const Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
