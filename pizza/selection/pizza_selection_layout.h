#pragma once

namespace engine {
class Engine;
}

// "2PizzaSelection": the carousel of the eight pizzas, the first scene of pizza mode.
void BuildPizzaSelectionScene(engine::Engine& engine);
