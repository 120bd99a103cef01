#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace engine {

// True for an absolute http or https URL with a host and no whitespace or control characters.
// Addresses come from settings, and this is what keeps a scene from launching any other scheme.
bool IsWebUrl(std::string_view url);

// Services the host application provides to the game.
class Application {
 public:
  explicit Application(Log& log) : log_(log) {}
  virtual ~Application() = default;

  // Opens a web page. Anything that is not an http or https URL is refused with an error line and
  // never reaches the host, whatever the host is.
  void OpenUrl(std::string_view url);

  virtual void Quit() = 0;
  virtual bool quitRequested() const = 0;
  virtual std::string PackageIdentifier() const = 0;
  virtual bool InternetReachable() const = 0;
  virtual void SetKeepScreenAwake(bool awake) = 0;
  virtual bool keepScreenAwake() const = 0;
  // Calls a static Java method on Android; other hosts record or ignore it.
  virtual void CallAndroid(std::string_view className, std::string_view method,
                           std::vector<std::string> args) = 0;

  // Settings a host hands the game for one run, by name (a test or the simulator switching
  // something off), set once before the first frame. The engine gives them no meaning; an unset
  // name reads as none, and the game then keeps its own default.
  void SetRunSetting(std::string name, std::string value) {
    runSettings_[std::move(name)] = std::move(value);
  }
  std::optional<std::string> RunSetting(std::string_view name) const {
    const auto found = runSettings_.find(name);
    if (found == runSettings_.end()) return std::nullopt;
    return found->second;
  }

 protected:
  // Receives only URLs that passed IsWebUrl.
  virtual void OpenCheckedUrl(std::string_view url) = 0;
  Log& log() const { return log_; }

 private:
  Log& log_;
  std::map<std::string, std::string, std::less<>> runSettings_;
};

}  // namespace engine
