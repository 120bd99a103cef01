#pragma once

namespace engine {
class Engine;
}

// "7DoughRolling": the dough rolled flat with a pin and stamped into the chosen shape.
void BuildDoughRollingScene(engine::Engine& engine);
