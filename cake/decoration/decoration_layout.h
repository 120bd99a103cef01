#pragma once

namespace engine {
class Engine;
}

// Lays out "CakeDecoration": the cake with its seven decoration layers, the seven grids and
// their tabs, the submit button, the judges' review, and the loading panel to the cake
// selection.
void BuildDecorationScene(engine::Engine& engine);
