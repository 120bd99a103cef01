#pragma once

namespace engine {
class Engine;
}

// "1MainMenu", the pizza-mode main menu (build position 2).
void BuildMainMenuScene(engine::Engine& engine);
// "MainMenuUnicorn", the cake-mode main menu.
void BuildCakeMainMenuScene(engine::Engine& engine);
