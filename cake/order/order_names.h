#pragma once

#include "core/scene_names.h"

// Names of the order scene's objects that players and tests look for.
namespace order::names {
inline constexpr const char* kScene = scene_names::kOrder;
inline constexpr const char* kNextScene = scene_names::kCakeSelection;
inline constexpr const char* kPhone = "Phone";      // the quiet phone on the desk
inline constexpr const char* kRinging = "Ringing";  // `vib`, the phone ringing over it
inline constexpr const char* kPen = "Pen";
inline constexpr const char* kNote = "OrderNote";  // `order`
inline constexpr const char* kBack = "BackButton";
// The pen's clip, which the scene switches on when the writing starts.
inline constexpr const char* kWritingState = "Writing";
}  // namespace order::names
