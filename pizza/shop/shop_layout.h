#pragma once

namespace engine {
class Engine;
}

// "3GroceryShop": the shelf of ingredients that scrolls past the cart, the checkout and, on the
// first visit, the guided tutorial. Leaves through its loading screen into "5DoughMaking".
void BuildShopScene(engine::Engine& engine);
