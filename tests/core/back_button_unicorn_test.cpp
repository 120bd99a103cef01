#include "core/flow/back_button_unicorn.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "tests/kit/game_host.h"

namespace {

// A scene of the given name holding only a back button, beside empty scenes it may lead to.
void BackButtonScene(engine::Engine& engine) {
  auto& back = engine.CreateObject("BackButton").AddComponent<unicorn::BackButtonUnicorn>();
  back.ButtonClicked();
}

TEST(BackButtonUnicorn, LeadsFromTheCakeSelectionToTheModesAndFromOtherCakeScenesToTheCakes) {
  const struct {
    const char* scene;
    const char* leadsTo;
  } cases[] = {
      {"CakeSelectionUnicorn", "ModeSelection"},
      {"CakeMixing", "CakeSelectionUnicorn"},
      {"CakeDecoration", "CakeSelectionUnicorn"},
  };
  for (const auto& c : cases) {
    kit::GameHost game(
        kit::SceneBeside(c.scene, BackButtonScene, {"ModeSelection", "CakeSelectionUnicorn"}));
    game.Load(c.scene);
    game.host().Frame();
    EXPECT_EQ(game.engine().sceneName(), c.leadsTo) << "from " << c.scene;
    EXPECT_TRUE(game.errors().empty());
  }
}

}  // namespace
