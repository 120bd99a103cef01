/*
 * Sets up a headless engine for tests from one build list and gives checked access to its objects.
 * The constructor connects the event and error collectors to the host, Load then requests a scene
 * and runs a frame, and Require reports a missing object both as a test failure and as an
 * exception.
 */
#include "tests/kit/game_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game_manager.h"

namespace kit {

engine::BuildList SceneBeside(std::string name, std::function<void(engine::Engine&)> build,
                              std::vector<std::string> leavesFor,
                              std::function<void(engine::Engine&)> tweak) {
  engine::BuildList list;
  list.Add(std::move(name),
           [build = std::move(build), tweak = std::move(tweak)](engine::Engine& e) {
             GameManager::BindPreferences(&e.preferences());
             build(e);
             if (tweak) tweak(e);
           });
  // The real scene went in first, so it has build index 0, and BakingHost loads it by that number.
  for (std::string& other : leavesFor)
    list.Add(std::move(other), [](engine::Engine&) {});
  return list;
}

GameHost::GameHost(engine::BuildList list, engine::PreferenceValues saved, int fps) {
  engine::HeadlessHost::Options options;
  options.framesPerSecond = fps;
  options.pictures = assets_.pictures.get();
  options.sounds = assets_.sounds.get();
  options.preferences = std::make_unique<engine::MemoryPreferences>(std::move(saved));
  host_ = std::make_unique<engine::HeadlessHost>(std::move(list), std::move(options));
  host_->analytics().AddSink(events_);
  host_->log().AddSink([errors = errors_](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::kError) errors->emplace_back(message);
  });
}

engine::GameObject& GameHost::Require(std::string_view path) {
  engine::GameObject* found = engine().Find(path);
  EXPECT_NE(found, nullptr) << "no object " << path;
  // EXPECT_NE only records the failure and carries on; the throw keeps the dereference below from
  // reaching a null pointer.
  if (!found) throw std::runtime_error("no object " + std::string(path));
  return *found;
}

void GameHost::Load(std::string_view scene) {
  engine().LoadScene(scene);
  host_->Frame();
}

void GameHost::Load(int buildIndex) {
  engine().LoadScene(buildIndex);
  host_->Frame();
}

}  // namespace kit
