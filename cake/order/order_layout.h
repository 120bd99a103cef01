#pragma once

namespace engine {
class Engine;
}

// "Order": a customer's order comes in by phone and is written down; the first scene of cake
// mode.
void BuildOrderScene(engine::Engine& engine);
