#pragma once

#include <array>
#include <string>

#include "cake/selection/cake_selection_names.h"

// The pictures that differ between the six cakes, in the cake selection's order.
namespace mixing {

struct CakeLook {
  const char* name;
  const char* fruit;
  const char* batter[2];  // the two frames the beater alternates
};

inline constexpr std::array<CakeLook, 6> kCakeLooks{{
    {"strawberry",
     "cake_fruit_strawberry",
     {"cake_batter_strawberry_1", "cake_batter_strawberry_2"}},
    {"banana", "cake_fruit_banana", {"cake_batter_banana_1", "cake_batter_banana_2"}},
    {"blueberry", "cake_fruit_blueberry", {"cake_batter_blueberry_1", "cake_batter_blueberry_2"}},
    {"orange", "cake_fruit_orange", {"cake_batter_orange_1", "cake_batter_orange_2"}},
    {"cherry", "cake_fruit_cherry", {"cake_batter_cherry_1", "cake_batter_cherry_2"}},
    {"kiwi", "cake_fruit_kiwi", {"cake_batter_kiwi_1", "cake_batter_kiwi_2"}},
}};
static_assert(kCakeLooks.size() == cake_selection::kCakeCount, "a look for every cake");

}  // namespace mixing
