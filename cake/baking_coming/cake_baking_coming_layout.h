#pragma once

namespace engine {
class Engine;
}

// "CakeBaking", until the cake baking scene exists: it says baking is coming, shows a cake
// rising in a warm oven, and moves on by itself to the cake-mode splash "2_Selection", so a
// round of cake mode always comes back to the cake menu.
void BuildCakeBakingComingScene(engine::Engine& engine);
