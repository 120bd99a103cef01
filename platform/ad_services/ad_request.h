#pragma once

#include <string>

namespace engine {

// What every ad request says about its audience. The game fills these from its settings; the
// engine never guesses them, so a provider that is handed a request can show which flags it was
// given.
struct AdRequest {
  bool childDirected = true;      // treated as directed at children
  bool underAgeOfConsent = true;  // the player is under the age of consent
  std::string maxAdContentRating = "G";
  bool personalizedAds = false;  // ads chosen from what is known of the player
  friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

// "child-directed=1 under-age=1 rating=G personalised=0", for logs and test messages.
std::string Describe(const AdRequest& request);

}  // namespace engine
