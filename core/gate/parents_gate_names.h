#pragma once

// The parents' gate's objects, by the names tests and the simulator find them by.
namespace gate {

inline constexpr const char* kGateObject = "ParentsGate";
inline constexpr const char* kPanel = "ParentsGatePanel";
inline constexpr const char* kWords = "ParentsGateWords";
inline constexpr const char* kRing = "ParentsGateRing";
inline constexpr const char* kHoldButton = "ParentsGateHoldButton";
inline constexpr const char* kCloseButton = "ParentsGateCloseButton";

}  // namespace gate
