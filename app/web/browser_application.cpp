/*
 * Carries the game's application calls to the page's script and also hands them to
 * RecordingApplication, which remembers them. Reachability is the exception: the page alone
 * answers it, and nothing is recorded.
 */
#include "app/web/browser_application.h"

#include "app/web/page_imports.h"
#include "platform/prefs/json_string.h"

namespace web {

bool BrowserApplication::InternetReachable() const {
  return tk_page_online() != 0;
}

void BrowserApplication::SetKeepScreenAwake(bool awake) {
  RecordingApplication::SetKeepScreenAwake(awake);
  tk_page_keep_awake(awake ? 1 : 0);
}

void BrowserApplication::Quit() {
  RecordingApplication::Quit();
  tk_page_quit();
}

void BrowserApplication::CallAndroid(std::string_view className, std::string_view method,
                                     std::vector<std::string> args) {
  std::string json = "[";
  for (const std::string& arg : args) {
    // A size above 1 means an argument already follows the bracket. No arguments give [], and two
    // get a single comma between them.
    if (json.size() > 1) json += ',';
    engine::AppendJsonString(json, arg);
  }
  json += ']';
  const std::string call = "Android call " + std::string(className) + "." + std::string(method);
  // A string_view need not end in a null character, so each text goes with its length.
  switch (tk_page_call_android(className.data(), static_cast<int>(className.size()), method.data(),
                               static_cast<int>(method.size()), json.data(),
                               static_cast<int>(json.size()))) {
    case 0:
      log().Info(call + " recorded; a web page has no Android side");
      break;
    case 1:
      log().Info(call + " carried out by the app");
      break;
    default:
      log().Error(call + " refused by the app: it carries out only the calls it knows");
      break;
  }
  // Must stay last: args is moved away here, and the JSON above is built from it.
  RecordingApplication::CallAndroid(className, method, std::move(args));
}

void BrowserApplication::OpenCheckedUrl(std::string_view url) {
  tk_page_open_url(url.data(), static_cast<int>(url.size()));
  RecordingApplication::OpenCheckedUrl(url);
}

}  // namespace web
