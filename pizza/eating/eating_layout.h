#pragma once

namespace engine {
class Engine;
}

// "10Eating": the baked pizza cut into slices and eaten bite by bite; then the next pizza.
void BuildEatingScene(engine::Engine& engine);
