#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sim/simulator.h"
#include "tests/kit/workbench/workbench.h"

namespace sim::test {

// What one in-process run of kitchen-sim gave back.
struct SimResult {
  int status = -1;
  std::string out;
  std::string err;

  std::vector<std::string> outLines() const { return Lines(out); }
  std::vector<std::string> errLines() const { return Lines(err); }
  // Standard error without the line the eating scene writes at error level when its cutting
  // ends ("false"), and those the ads' callbacks write at error level when an interstitial or a
  // rewarded ad has done its work, as they were made to: they are no faults.
  std::string unexpectedErr() const { return WithoutEatingMark(err); }
  static std::string WithoutEatingMark(const std::string& text) {
    std::string kept;
    for (const std::string& line : Lines(text)) {
      if (!line.ends_with(" s: false") && !line.ends_with(" s: Interstitial Reward Done") &&
          !line.ends_with(" s: Interstitial Reward Based Done"))
        kept += line + "\n";
    }
    return kept;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
};

inline SimResult RunSim(const std::vector<std::string>& args, std::string_view input = {},
                        Plugins plugins = {}) {
  std::istringstream in{std::string(input)};
  std::ostringstream out, err;
  SimResult result;
  // The engine's workbench scenes: small, stable, and independent of the game's own.
  result.status =
      RunSimulator(args, workbench::WorkbenchBuildList(), {in, out, err}, std::move(plugins));
  result.out = out.str();
  result.err = err.str();
  return result;
}

// kitchen-sim on the game's own scenes, with nothing on standard input.
inline SimResult RunGame(const std::vector<std::string>& args, Plugins plugins = {}) {
  std::istringstream in;
  std::ostringstream out, err;
  SimResult result;
  result.status = RunSimulator(args, {in, out, err}, std::move(plugins));
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Runs the script given as text (read from standard input) with further options.
inline SimResult RunScript(std::string_view script, std::vector<std::string> options = {}) {
  options.insert(options.begin(), {"--script", "-"});
  return RunSim(options, script);
}

}  // namespace sim::test
