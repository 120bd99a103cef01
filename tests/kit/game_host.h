#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/memory_analytics_sink.h"
#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"
#include "platform/prefs/preferences.h"

namespace kit {

// One real scene under its name, beside empty scenes under the names it leaves for. The game
// state is bound to the engine's preferences before it is built, as the game's build list does,
// and `tweak` (if any) may change its data after it is laid out and before it wakes.
engine::BuildList SceneBeside(std::string name, std::function<void(engine::Engine&)> build,
                              std::vector<std::string> leavesFor,
                              std::function<void(engine::Engine&)> tweak = {});

// The game's real scenes in a headless host with the pictures and sounds this build made, saved
// preferences in memory, the analytics events and the error lines collected. A test gives the
// build list: the game's whole list, or one real scene beside empty ones under the names it
// leaves for.
class GameHost {
 public:
  explicit GameHost(engine::BuildList list, engine::PreferenceValues saved = {}, int fps = 60);

  engine::HeadlessHost& host() { return *host_; }
  engine::Engine& engine() { return host_->engine(); }
  const engine::BuiltAssets& assets() const { return assets_; }
  engine::GameObject* Find(std::string_view path) { return engine().Find(path); }
  // The object, which the test needs: a test failure (and an exception that ends the test)
  // when the scene has no such object.
  engine::GameObject& Require(std::string_view path);
  bool Shown(std::string_view path) { return Require(path).activeInHierarchy(); }
  const std::vector<std::string>& events() const { return events_->events(); }
  int EventCount(std::string_view name) const { return events_->Count(name); }
  const std::vector<std::string>& errors() const { return *errors_; }

  // Loads the scene by name or position and runs the frame that builds it.
  void Load(std::string_view scene);
  void Load(int buildIndex);

 private:
  engine::Log assetsLog_;
  engine::BuiltAssets assets_ = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, assetsLog_);
  std::shared_ptr<engine::MemoryAnalyticsSink> events_ =
      std::make_shared<engine::MemoryAnalyticsSink>();
  std::shared_ptr<std::vector<std::string>> errors_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace kit
