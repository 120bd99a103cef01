#pragma once

namespace engine {
class Engine;
}

// "ModeSelection": pizza mode or cake mode.
void BuildModeSelectionScene(engine::Engine& engine);
