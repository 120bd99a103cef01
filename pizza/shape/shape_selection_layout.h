#pragma once

namespace engine {
class Engine;
}

// "6ShapeSelection": the carousel of the five pizza shapes, between the dough making and the
// rolling.
void BuildShapeSelectionScene(engine::Engine& engine);
