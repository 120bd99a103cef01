#pragma once

namespace engine {
class Engine;
}

// "9PizzaBaking": the pizza as the child made it, baked in the oven by a few button presses.
void BuildPizzaBakingScene(engine::Engine& engine);
