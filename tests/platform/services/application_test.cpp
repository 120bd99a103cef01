/*
 * Checks which addresses the application layer agrees to open and what it does with them. The
 * recording application keeps requests in memory for tests to read, and the desktop one passes
 * them to a launcher, here a lambda that stands in for starting a program. Both refuse addresses
 * that IsWebUrl would reject, and the last test starts real processes.
 */
#include "platform/services/application.h"

#include <gtest/gtest.h>

#include "platform/services/desktop_application.h"
#include "platform/services/process_launcher.h"
#include "platform/services/recording_application.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

// The scheme may be in capitals, but it must stand at the very start and be followed by "//" and a
// host. Spaces and line breaks are refused, while shell characters such as ; and $( are legal in
// an address and pass.
TEST(ApplicationTest, OnlyHttpAndHttpsUrlsAreWebUrls) {
  const struct {
    std::string_view url;
    bool web;
  } cases[] = {
      {"https://example.com", true},
      {"http://example.com/help?topic=sound#top", true},
      {"HTTPS://Example.com/", true},
      {"https://example.com/?q=a;b&c=$(id)", true},
      {"", false},
      {"example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=com.tinykitchen.game", false},
      {"ftp://example.com", false},
      {"httpx://example.com", false},
      {"http:/example.com", false},
      {"https://", false},
      {"https:///path", false},
      {" https://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nfile:///etc/passwd", false},
      {"-https://example.com", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsWebUrl(c.url), c.web) << c.url;
}

TEST(ApplicationTest, RecordingApplicationRefusesAnythingButWebUrls) {
  test_support::CapturedLog log;
  RecordingApplication app(log.log);
  app.OpenUrl("javascript:alert(1)");
  app.OpenUrl("file:///etc/passwd");
  app.OpenUrl("https://example.com/parents");
  // Refused addresses leave no trace in the list, only one error each in the log.
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"https://example.com/parents"});
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("javascript:alert(1)"), std::string::npos) << log.errors[0];
}

TEST(ApplicationTest, RecordingApplicationRemembersWhatItWasAsked) {
  test_support::CapturedLog log;
  RecordingApplication app(log.log);
  // These are the values before a test sets anything; tests that need others call the setters as
  // below.
  EXPECT_EQ(app.PackageIdentifier(), "com.tinykitchen.game");
  EXPECT_TRUE(app.InternetReachable());
  EXPECT_FALSE(app.keepScreenAwake());
  EXPECT_FALSE(app.quitRequested());

  app.SetPackageIdentifier("com.example.other");
  app.SetInternetReachable(false);
  app.SetKeepScreenAwake(true);
  // Nothing runs on Android here: class, method and arguments are kept in order and compared
  // below.
  app.CallAndroid("com/example/Bridge", "rate", {"5", "stars"});
  app.Quit();

  EXPECT_EQ(app.PackageIdentifier(), "com.example.other");
  EXPECT_FALSE(app.InternetReachable());
  EXPECT_TRUE(app.keepScreenAwake());
  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(app.androidCalls(),
            (std::vector<AndroidCall>{{"com/example/Bridge", "rate", {"5", "stars"}}}));
}

TEST(ApplicationTest, RecordingApplicationTellsEachOpenedPageInTheLog) {
  test_support::CapturedLog log;
  RecordingApplication app(log.log);
  app.OpenUrl("https://example.com/parents");
  app.OpenUrl("file:///etc/passwd");
  // The refused file address must not appear as an opened page.
  EXPECT_EQ(log.infos, std::vector<std::string>{"opened page \"https://example.com/parents\""});
}

TEST(ApplicationTest, RunSettingsAreWhatTheHostSetAndNoneOtherwise) {
  test_support::CapturedLog log;
  RecordingApplication app(log.log);
  // An unset name gives nullopt, which differs from a setting whose value is empty.
  EXPECT_EQ(app.RunSetting("switch"), std::nullopt);
  app.SetRunSetting("switch", "off");
  app.SetRunSetting("other", "1");
  app.SetRunSetting("switch", "on");
  EXPECT_EQ(app.RunSetting("switch"), "on") << "the last value set is the one read";
  EXPECT_EQ(app.RunSetting("other"), "1");
  EXPECT_EQ(app.RunSetting("Switch"), std::nullopt) << "names are exact";
}

TEST(ApplicationTest, DesktopApplicationHandsTheUrlToXdgOpenAsOneArgument) {
  test_support::CapturedLog log;
  std::vector<std::vector<std::string>> launched;
  bool launchSucceeds = true;
  // Takes the launcher's place: it notes the arguments and reports success or failure as
  // launchSucceeds says at the time of the call, since that is captured by reference.
  DesktopApplication app(log.log, [&](const std::vector<std::string>& argv, std::string* error) {
    launched.push_back(argv);
    if (!launchSucceeds) *error = "no browser";
    return launchSucceeds;
  });

  const std::string url = "https://example.com/?q=a;b&c=$(id)";
  app.OpenUrl(url);
  app.OpenUrl("file:///etc/passwd");
  // The address arrives as a single element with its ; & and $( unchanged, so no shell gets to
  // split it. The file address never reaches the launcher.
  EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{url});

  launchSucceeds = false;
  // Clears earlier errors so that the one counted below belongs to the failed launch.
  log.errors.clear();
  app.OpenUrl("https://example.com/other");
  // Still the first address only: a page counts as opened when its launch succeeded.
  EXPECT_EQ(app.openedUrls().size(), 1u);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("no browser"), std::string::npos) << log.errors[0];
}

TEST(ProcessLauncherTest, ReportsWhetherTheProgramStarted) {
  std::string error;
  // Given without a directory, so the program has to be found through the search path.
  EXPECT_TRUE(LaunchDetachedProcess({"true"}, &error)) << error;
  // A program that cannot be started must be reported to the caller, by name, even though it would
  // run detached.
  EXPECT_FALSE(LaunchDetachedProcess({"/nonexistent/tk-no-such-program", "arg"}, &error));
  EXPECT_NE(error.find("/nonexistent/tk-no-such-program"), std::string::npos) << error;
  // An empty list names no program and is refused.
  EXPECT_FALSE(LaunchDetachedProcess({}, &error));
}

}  // namespace
}  // namespace engine
