#pragma once

#include <string>
#include <string_view>

// Addresses the game opens, and how it opens them, in one place. Scene builders copy them into
// the fields that carry them; nothing else names an address.
namespace settings {

inline constexpr std::string_view kPrivacyPolicyUrl = "https://tinykitchen.example/privacy";
inline constexpr std::string_view kDeveloperPageUrl =
    "https://play.google.com/store/apps/dev?id=tinykitchen";
// The store's app-details page; the app's package identifier is appended at run time.
inline constexpr std::string_view kStoreDetailsUrlPrefix =
    "https://play.google.com/store/apps/details?id=";

// Every page outside the game opens only after a grown-up passes the parents' gate. A host may
// switch it off for one run (core/gate/parents_gate.h, gate::GateOn).
inline constexpr bool kParentsGate = true;

inline std::string StorePageOf(std::string_view packageIdentifier) {
  return std::string(kStoreDetailsUrlPrefix) + std::string(packageIdentifier);
}

}  // namespace settings
