#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pizza/selection/pizza_selection_layout.h"
#include "platform/analytics/memory_analytics_sink.h"
#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"

namespace pizza_selection_test {

// The real "2PizzaSelection" with this build's pictures and sounds, loaded and started, beside
// empty scenes under the names it leaves for. Events and error lines are collected.
struct SelectionHost {
  engine::Log assetsLog;
  engine::BuiltAssets assets = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, assetsLog);
  std::shared_ptr<engine::MemoryAnalyticsSink> events =
      std::make_shared<engine::MemoryAnalyticsSink>();
  std::vector<std::string> errors;
  std::unique_ptr<engine::HeadlessHost> host;

  SelectionHost() {
    engine::BuildList list;
    list.Add("2PizzaSelection", BuildPizzaSelectionScene);
    list.Add("ModeSelection", [](engine::Engine&) {});
    list.Add("3GroceryShop", [](engine::Engine&) {});
    engine::HeadlessHost::Options options;
    options.pictures = assets.pictures.get();
    options.sounds = assets.sounds.get();
    host = std::make_unique<engine::HeadlessHost>(std::move(list), std::move(options));
    host->analytics().AddSink(events);
    host->log().AddSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::kError) errors.emplace_back(message);
    });
    host->engine().LoadScene(0);
    host->Frame();  // loads the scene, which starts in the same frame
  }

  engine::Engine& engine() { return host->engine(); }
  engine::GameObject* Find(std::string_view path) { return host->engine().Find(path); }
};

}  // namespace pizza_selection_test
