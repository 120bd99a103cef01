#pragma once

#include <array>
#include "core/scene_names.h"

// Names of the decoration scene's objects that players and tests look for.
namespace decoration::names {
inline constexpr const char* kScene = scene_names::kCakeDecoration;
// A finished cake goes back to the cake selection, where it shows as made and another waits.
inline constexpr const char* kNextScene = scene_names::kCakeSelection;
inline constexpr const char* kCake = "Cake";
inline constexpr const char* kSubmit = "SubmitButton";
inline constexpr const char* kBack = "BackButton";
inline constexpr const char* kReview = "Review";
inline constexpr const char* kFadingLayer = "FadingLayer";
inline constexpr const char* kLoading = "LoadingScreen";
inline constexpr const char* kTabHint = "TabHint";
// Tab i is "Tab<i>", grid i "Grid<i>" with its item buttons "Grid<i>Item<n>"; judge i is
// "Judge<i>".
inline constexpr const char* kTabPrefix = "Tab";
inline constexpr const char* kGridPrefix = "Grid";
inline constexpr const char* kItemInfix = "Item";
inline constexpr const char* kJudgePrefix = "Judge";
}  // namespace decoration::names

namespace decoration {

// The seven categories in tab order, which is also the order of the grids.
inline constexpr int kCategoryCount = 7;
// Every category offers this many items.
inline constexpr int kItemsPerCategory = 4;
inline constexpr int kJudgeCount = 3;
inline constexpr int kLowestScore = 4;
inline constexpr int kHighestScore = 10;

// Each category's picture stem: its items are "decor_<stem>_<n>", its tab "decor_tab_<stem>".
inline constexpr std::array<const char*, kCategoryCount> kCategoryStems{
    "stand", "topping", "eyes", "bunting", "cupcake", "stick", "unicorn"};

}  // namespace decoration
