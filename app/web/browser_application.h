#pragma once

#include "platform/services/recording_application.h"

namespace web {

// The page's application: web pages open in a new tab (in the Android app, the device's
// browser), reachability is the browser's online state, keeping the screen awake asks for a wake
// lock (in the app, the window's flag). Calls of Android classes reach the app's shell, which
// carries out those it knows; a browser has no Android side, so there they are only remembered
// and logged. A quit finishes the app; a browser's page cannot close its tab, so there it is
// only remembered. Every call is remembered, as RecordingApplication does, for the host.
class BrowserApplication : public engine::RecordingApplication {
 public:
  explicit BrowserApplication(engine::Log& log) : RecordingApplication(log) {}

  void Quit() override;
  bool InternetReachable() const override;
  void SetKeepScreenAwake(bool awake) override;
  void CallAndroid(std::string_view className, std::string_view method,
                   std::vector<std::string> args) override;

 protected:
  void OpenCheckedUrl(std::string_view url) override;
};

}  // namespace web
