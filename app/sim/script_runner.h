#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/json_lines.h"
#include "app/sim/script.h"
#include "app/sim/session.h"
#include "app/sim/stop.h"

namespace sim {

// Draws the current frame into a PNG file; returns an error message when it cannot. Hosts that
// have a renderer pass one in; without it the screenshot command refuses to run.
using ScreenshotFunction =
    std::function<std::optional<std::string>(engine::Engine&, const std::filesystem::path&)>;

// Plays checked script commands against a session, one after another, stopping at the first that
// fails. Every touch goes through the host's pointer input at the object's screen point, as a
// finger would, never by calling a component.
class ScriptRunner {
 public:
  ScriptRunner(Session& session, LineWriter& out, ScreenshotFunction screenshot)
      : session_(session), out_(out), screenshot_(std::move(screenshot)) {}

  std::optional<Stop> Run(const std::vector<Command>& commands);

 private:
  std::optional<Stop> Execute(const Command& command);
  std::optional<Stop> Launch(const Command& command);
  std::optional<Stop> Touch(const Command& command);
  std::optional<Stop> Expect(const Command& command);
  std::optional<Stop> Dump(const Command& command);
  // The object a PATH names, or the reason it names none.
  engine::GameObject* Resolve(const Command& command, const std::string& path, Stop* stop);
  std::optional<Stop> Wait(const Command& command, double seconds);
  std::optional<Stop> Click(const Command& command, engine::GameObject& target);
  // Reads the question on a label and clicks its answer on the keys around it, then OK.
  std::optional<Stop> Answer(const Command& command);
  std::optional<Stop> Load(const Command& command, const std::string& name);

  Session& session_;
  LineWriter& out_;
  ScreenshotFunction screenshot_;
  bool launched_ = false;
};

// True for commands that need a renderer to run.
bool NeedsRenderer(const std::vector<Command>& commands);

}  // namespace sim
