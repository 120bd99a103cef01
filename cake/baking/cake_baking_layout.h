#pragma once

namespace engine {
class Engine;
}

// "CakeBaking": the batter baked in the oven, then creamed with a knife.
void BuildCakeBakingScene(engine::Engine& engine);
