/*
 * Passes on to the host only strings that read as web addresses, and logs an error for the others.
 */
#include "platform/services/application.h"

#include "platform/prefs/json_string.h"

namespace engine {

bool IsWebUrl(std::string_view url) {
  const auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = url[i];
      // Only the URL's letters are lowered, so the prefix has to be given in lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  std::size_t hostStart = 0;
  if (startsWithNoCase("https://")) {
    hostStart = 8;
  } else if (startsWithNoCase("http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart == url.size()) return false;
  const char first = url[hostStart];
  if (first == '/' || first == '?' || first == '#') return false;
  for (const char c : url) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text would be negative and fail the 0x20
    // test without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

void Application::OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) {
    log_.Error("refused to open " + QuotedJsonString(url) +
               ": only http and https URLs are opened");
    return;
  }
  OpenCheckedUrl(url);
}

}  // namespace engine
