#pragma once

namespace engine {
class Engine;
}

// The splash of the launch chain (build position 1).
void BuildSplashScene(engine::Engine& engine);
// "1_MainMenu": the short welcome-back splash that home buttons of the in-game menus open.
void BuildWelcomeBackSplash(engine::Engine& engine);
// The cake-mode splashes on the way into the cake-mode main menu.
void BuildCakeSplash(engine::Engine& engine);     // from the main menu's cake button
void BuildCakeSplashNew(engine::Engine& engine);  // "2_Selection"
