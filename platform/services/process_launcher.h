#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Starts argv[0] (looked up on PATH) with exactly these arguments, without a shell, and does not
// wait for it to finish. Returns false with *error set when it could not be started.
using ProcessLauncher =
    std::function<bool(const std::vector<std::string>& argv, std::string* error)>;

// The real launcher. The program runs as a grandchild that init adopts, so no zombie is left
// behind and the caller never blocks on it; failure to exec is reported back through a pipe.
bool LaunchDetachedProcess(const std::vector<std::string>& argv, std::string* error);

}  // namespace engine
