#pragma once

#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace desktop {

// A piece of start-up work (baking the font) done on a thread of its own while the window opens.
// What it logs is held and told into the real log, in order, when the result is collected, so
// that its lines come at the place in the log where its result is taken up.
template <class Result>
class BackgroundLoad {
 public:
  explicit BackgroundLoad(std::function<Result(engine::Log&)> work)
      : result_(std::async(std::launch::async, [this, work = std::move(work)] {
          engine::Log held;
          held.AddSink([this](engine::LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
          });
          return work(held);
        })) {}
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;
  // A load never collected is still waited for, so that it never outlives what it reads.
  ~BackgroundLoad() {
    if (result_.valid()) result_.wait();
  }

  // Waits for the work, tells its lines into `log` and hands over the result; once only.
  Result Collect(engine::Log& log) {
    Result result = result_.get();
    for (const auto& [level, line] : lines_)
      log.Write(level, line);
    return result;
  }

 private:
  // Written by the work's thread only, read after get(), which orders the two.
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  std::future<Result> result_;
};

}  // namespace desktop
