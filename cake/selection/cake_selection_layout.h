#pragma once

namespace engine {
class Engine;
}

// "CakeSelectionUnicorn": one button per cake; the choice holds for the rest of cake mode.
void BuildCakeSelectionScene(engine::Engine& engine);
