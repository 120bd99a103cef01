#pragma once

#include "platform/objects/math.h"

namespace engine {

class Engine;
class GameObject;

// Where a finger would touch the object: the centre of its touch area or picture, else its
// position, in screen pixels. What drivers of the game (the simulator, a page's test hook) aim at.
Vec2 ScreenPointOf(const Engine& engine, const GameObject& object);

}  // namespace engine
