#pragma once

namespace engine {
class Engine;
}

// "5DoughMaking": the bowl, the five ingredients brought in one by one, the checklist, the spoon
// and the welcome dialogue. Leaves through its loading screen into "6ShapeSelection".
void BuildDoughMakingScene(engine::Engine& engine);
