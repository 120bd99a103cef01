#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"
#include "platform/input/input.h"
#include "scenes/build_list.h"

namespace {

// The game's build list in a headless host with the build's assets, collecting error lines.
struct GameHost {
  engine::Log assetsLog;
  engine::BuiltAssets assets = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, assetsLog);
  std::vector<std::string> errors;
  std::unique_ptr<engine::HeadlessHost> host;

  GameHost() {
    engine::HeadlessHost::Options options;
    options.pictures = assets.pictures.get();
    options.sounds = assets.sounds.get();
    host = std::make_unique<engine::HeadlessHost>(scenes::GameBuildList(), std::move(options));
    host->log().AddSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::kError) errors.emplace_back(message);
    });
  }
};

TEST(GameScenes, TheFixedPositionsHoldTheConsentTheSplashAndTheMainMenu) {
  const engine::BuildList list = scenes::GameBuildList();
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list.At(0)->name, "PrivacyConsent");
  EXPECT_EQ(list.At(1)->name, "Splash");
  EXPECT_EQ(list.At(2)->name, "1MainMenu");
  for (const char* name :
       {"ModeSelection", "2PizzaSelection", "5DoughMaking", "Order", "CakeSelectionUnicorn",
        "MainMenuUnicorn", "1_MainMenu", "2_Selection"}) {
    EXPECT_TRUE(list.IndexOf(name)) << name;
  }
}

// Every scene builds, runs and survives a shower of random touches without an error line.
TEST(GameScenes, EverySceneRunsUnderRandomTouchesWithoutErrors) {
  const engine::BuildList list = scenes::GameBuildList();
  for (size_t index = 0; index < list.size(); ++index) {
    SCOPED_TRACE(list.At(static_cast<int>(index))->name);
    GameHost game;
    engine::HeadlessHost& host = *game.host;
    host.engine().LoadScene(static_cast<int>(index));
    host.Frame();
    engine::Random touches(index + 1);
    for (int i = 0; i < 120 && host.engine().sceneBuildIndex() == static_cast<int>(index); ++i) {
      const engine::Vec2 at{touches.RangeFloat(0, 1920), touches.RangeFloat(0, 1080)};
      host.PressAt(at);
      host.Frame();
      host.ReleaseAt(at);
      host.Frames(touches.Range(1, 6));
    }
    EXPECT_TRUE(game.errors.empty()) << game.errors.front();
  }
}

}  // namespace
