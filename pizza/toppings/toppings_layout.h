#pragma once

namespace engine {
class Engine;
}

// "8Toppings": the pizza in the chosen shape, the sauce bowl, the cheese grater and the bowls of
// the chosen pizza's toppings, brought in one after another. Leaves by its Next button, through
// its loading screen, into "9PizzaBaking".
void BuildToppingsScene(engine::Engine& engine);
