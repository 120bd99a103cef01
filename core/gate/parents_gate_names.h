#pragma once

#include <string>

// The parents' gate's objects, by the names tests and the simulator find them by.
namespace gate {

inline constexpr const char* kGateObject = "ParentsGate";
inline constexpr const char* kPanel = "ParentsGatePanel";
inline constexpr const char* kCard = "ParentsGateCard";
inline constexpr const char* kTitle = "ParentsGateTitle";
inline constexpr const char* kQuestion = "ParentsGateQuestion";
inline constexpr const char* kEntryBox = "ParentsGateEntryBox";
inline constexpr const char* kEntry = "ParentsGateEntry";
inline constexpr const char* kDeleteKey = "ParentsGateDeleteKey";
inline constexpr const char* kOkKey = "ParentsGateOkKey";
inline constexpr const char* kCloseButton = "ParentsGateCloseButton";
// What the OK key reads; each digit key reads its digit.
inline constexpr const char* kOkFace = "OK";

inline std::string KeyName(int digit) {
  return "ParentsGateKey" + std::to_string(digit);
}

}  // namespace gate
