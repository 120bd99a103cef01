#include "platform/services/desktop_application.h"

namespace engine {

void DesktopApplication::OpenCheckedUrl(std::string_view url) {
  // The URL is one argv element and, being http(s), cannot be taken for an option.
  std::string error;
  if (!launcher_({"xdg-open", std::string(url)}, &error)) {
    log().Error("could not open " + std::string(url) + ": " + error);
    return;
  }
  RecordingApplication::OpenCheckedUrl(url);
}

}  // namespace engine
