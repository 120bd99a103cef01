#pragma once

#include "platform/services/recording_application.h"

namespace web {

// The page's application: web pages open in a new tab, reachability is the browser's online
// state, keeping the screen awake asks for a wake lock. A page has no Android side, so those
// calls are remembered and logged, and it cannot quit: a quit is remembered for the host.
class BrowserApplication : public engine::RecordingApplication {
 public:
  explicit BrowserApplication(engine::Log& log) : RecordingApplication(log) {}

  bool InternetReachable() const override;
  void SetKeepScreenAwake(bool awake) override;
  void CallAndroid(std::string_view className, std::string_view method,
                   std::vector<std::string> args) override;

 protected:
  void OpenCheckedUrl(std::string_view url) override;
};

}  // namespace web
