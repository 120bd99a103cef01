/*
 * Builds the small host that component tests run in: a "Fixture" scene at position 0, empty extra
 * scenes after it, and sinks that collect log lines and events. The constructor loads position 0
 * and runs one frame, so a test begins in an open scene.
 */
#include "tests/kit/fixture.h"

#include <algorithm>

namespace kit {

namespace {
engine::BuildList MakeBuildList(Fixture::Options& options) {
  engine::BuildList list;
  list.Add("Fixture", [build = std::move(options.build)](engine::Engine& e) {
    if (build) build(e);
  });
  for (auto& name : options.extraScenes)
    list.Add(name, [](engine::Engine&) {});
  return list;
}

engine::HeadlessHost::Options HostOptions(const Fixture::Options& fixture) {
  engine::HeadlessHost::Options options;
  options.framesPerSecond = fixture.fps;
  options.pictures = fixture.pictures;
  options.ads = fixture.ads;
  return options;
}
}  // namespace

Fixture::Fixture(Options options) : HeadlessHost(MakeBuildList(options), HostOptions(options)) {
  // Both sinks are attached before the scene loads, so what its building reports is kept too.
  log().AddSink([lines = lines_](engine::LogLevel level, std::string_view message) {
    lines->push_back(std::string(engine::LevelName(level)) + ": " + std::string(message));
  });
  analytics().AddSink(events_);
  engine().LoadScene(0);
  Frame();
}

bool Fixture::Logged(std::string_view fragment) const {
  return std::any_of(lines_->begin(), lines_->end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace kit
