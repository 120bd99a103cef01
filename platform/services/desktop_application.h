#pragma once

#include "platform/services/process_launcher.h"
#include "platform/services/recording_application.h"

namespace engine {

// The desktop host's application: web pages open in the user's browser through xdg-open; the
// rest is remembered as the recording application does, since a desktop has no Android side.
class DesktopApplication : public RecordingApplication {
 public:
  explicit DesktopApplication(Log& log, ProcessLauncher launcher = LaunchDetachedProcess)
      : RecordingApplication(log), launcher_(std::move(launcher)) {}

 protected:
  void OpenCheckedUrl(std::string_view url) override;

 private:
  ProcessLauncher launcher_;
};

}  // namespace engine
