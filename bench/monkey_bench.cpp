// The random-input mode of the simulator at length: one long stream on the real game, with the
// wall time it takes and the process's peak memory, which a leak or a growing list would raise.
// Usage: tk_monkey_bench [EVENTS [SEED]] (default 2000000 events, seed 1).

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"

int main(int argc, char** argv) {
  const std::string events = argc > 1 ? argv[1] : "2000000";
  const std::string seed = argc > 2 ? argv[2] : "1";
  std::istringstream in;
  std::ostringstream out, err;
  const auto start = std::chrono::steady_clock::now();
  const int status = sim::RunSimulator({"--monkey", events, "--seed", seed}, {in, out, err});
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The counts line of the run, then what it cost; a failure's message goes to standard error.
  std::cout << out.str();
  std::cout << R"({"monkey_bench":{"status":)" << status << R"(,"peak_rss_kib":)" << usage.ru_maxrss
            << R"(,"wall_seconds":)" << wall.count() << "}}\n";
  std::istringstream errLines(err.str());
  for (std::string line; std::getline(errLines, line);) {
    // The eating scene's mark at the end of its cutting is by design.
    if (!line.ends_with(" s: false")) std::cerr << line << '\n';
  }
  return status;
}
