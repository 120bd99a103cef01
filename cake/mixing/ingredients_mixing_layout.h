#pragma once

namespace engine {
class Engine;
}

// "CakeMixing": the bowl, the flour, milk and baking powder to pour, the egg to break, the
// butter, the chosen cake's fruit and the beater. Leaves through its loading panel into
// "CakeBaking".
void BuildIngredientsMixingScene(engine::Engine& engine);
