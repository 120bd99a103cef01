/*
 * Answers the engine's application calls by asking the page's script, and hands the requests to
 * the recording base class as well; a call meant for Android reaches only the log and that base.
 */
#include "app/web/browser_application.h"

#include "app/web/page_imports.h"

namespace web {

bool BrowserApplication::InternetReachable() const {
  return tk_page_online() != 0;
}

void BrowserApplication::SetKeepScreenAwake(bool awake) {
  RecordingApplication::SetKeepScreenAwake(awake);
  tk_page_keep_awake(awake ? 1 : 0);
}

void BrowserApplication::CallAndroid(std::string_view className, std::string_view method,
                                     std::vector<std::string> args) {
  log().Info("Android call " + std::string(className) + "." + std::string(method) +
             " recorded; a web page has no Android side");
  RecordingApplication::CallAndroid(className, method, std::move(args));
}

void BrowserApplication::OpenCheckedUrl(std::string_view url) {
  // A view need not end in a zero byte, so its length travels with it.
  tk_page_open_url(url.data(), static_cast<int>(url.size()));
  RecordingApplication::OpenCheckedUrl(url);
}

}  // namespace web
