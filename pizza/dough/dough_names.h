#pragma once

#include "core/scene_names.h"

// Names of the scene's objects that players and tests look for.
namespace dough::names {
inline constexpr const char* kScene = scene_names::kDoughMaking;
inline constexpr const char* kNextScene = scene_names::kShapeSelection;
inline constexpr const char* kBowl = "Bowl";  // what the ingredients pour into
inline constexpr const char* kJug = "Jug";
inline constexpr const char* kOliveOil = "OliveOil";
inline constexpr const char* kSalt = "Salt";
inline constexpr const char* kCornFlour = "CornFlour";
inline constexpr const char* kYeast = "Yeast";
inline constexpr const char* kSpoon = "Spoon";
inline constexpr const char* kMixingLayer = "MixingLayer";
inline constexpr const char* kDialogue = "InfoDialogue";
inline constexpr const char* kDialoguePanel = "DialoguePanel";
inline constexpr const char* kDialogueText = "DialogueText";
inline constexpr const char* kDialogueOk = "DialogueOk";
inline constexpr const char* kDialogueSkip = "DialogueSkip";
inline constexpr const char* kHome = "HomeButton";
inline constexpr const char* kLoading = "LoadingScreen";
inline constexpr const char* kTickPrefix = "Tick";  // Tick0 … Tick4, in ingredient order
// The last frame of the mixing animation calls this.
inline constexpr const char* kMixingEndEvent = "ON_ANIMATION_COMPLETE";
}  // namespace dough::names
