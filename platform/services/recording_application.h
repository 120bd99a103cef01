/*
 * Keeps the host's state in plain members: setters change what the queries answer, and requests to
 * quit, call Android or open a page are noted for later reading. Pages arrive through the base
 * class's OpenUrl, which has already checked them, so a refused address is not in the list. A
 * subclass can do the real opening and then call this OpenCheckedUrl to keep the record, as the
 * desktop host does once its launch succeeds.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/json_string.h"
#include "platform/services/application.h"

namespace engine {

struct AndroidCall {
  std::string className;
  std::string method;
  std::vector<std::string> args;
  friend bool operator==(const AndroidCall&, const AndroidCall&) = default;
};

// An application that does nothing but remember what it was asked, for the simulator and tests.
class RecordingApplication : public Application {
 public:
  static constexpr std::string_view kDefaultPackageIdentifier = "com.tinykitchen.game";

  explicit RecordingApplication(Log& log) : Application(log) {}

  // Only raises a flag and returns; nothing here lowers it again.
  void Quit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }

  std::string PackageIdentifier() const override { return packageIdentifier_; }
  void SetPackageIdentifier(std::string identifier) { packageIdentifier_ = std::move(identifier); }

  bool InternetReachable() const override { return internetReachable_; }
  void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

  void SetKeepScreenAwake(bool awake) override { keepScreenAwake_ = awake; }
  bool keepScreenAwake() const override { return keepScreenAwake_; }

  void CallAndroid(std::string_view className, std::string_view method,
                   std::vector<std::string> args) override {
    // The names are copied because the views may not outlive the call.
    androidCalls_.push_back({std::string(className), std::string(method), std::move(args)});
  }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<AndroidCall>& androidCalls() const { return androidCalls_; }

 protected:
  // Told as an info line, so that a run's log shows which page a button opened.
  void OpenCheckedUrl(std::string_view url) override {
    openedUrls_.emplace_back(url);
    log().Info("opened page " + QuotedJsonString(url));
  }

 private:
  // Braces, not an equals sign: std::string takes a string_view only through an explicit
  // constructor.
  std::string packageIdentifier_{kDefaultPackageIdentifier};
  bool internetReachable_ = true;
  bool keepScreenAwake_ = false;
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
  std::vector<AndroidCall> androidCalls_;
};

}  // namespace engine
