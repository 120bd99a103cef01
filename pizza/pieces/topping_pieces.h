#pragma once

#include <array>
#include <string>

#include "core/layout/scene_kit.h"

// Where the pieces of a topping lie on a pizza of each shape. The toppings, baking and eating
// scenes all lay a topping's pieces from the same spots, so that a piece keeps its place and
// turn from the moment it lands to the last bite, and every spot keeps a whole piece on the
// pizza of its shape: the spots were chosen inside the cheese of each shape, far enough from the
// crust's outer edge that a piece in any turn stays on the pizza.
namespace pizza_pieces {

// The shapes of the shape selection, in its cards' order.
inline constexpr int kShapeCount = 5;
// Per shape index: the word its pictures are named by.
inline constexpr std::array<const char*, kShapeCount> kShapeKeys{"round", "square", "heart", "star",
                                                                 "flower"};
// One set of spots per topping of the largest family of pizzas (the Texan, with seven), so
// that no two toppings of one pizza share a spot.
inline constexpr int kSpotSets = 7;
inline constexpr int kPiecesPerSet = 5;

// A piece's place from the pizza's middle, in the pizza pictures' pixels (the shape's outline
// fills a 560 px square; y up), and its turn in degrees.
struct Spot {
  float x, y;
  float turn;
};

using SpotSet = std::array<Spot, kPiecesPerSet>;

// The shape the child cut, for laying out a scene; one out of range is laid as round (the scene's
// start logs it).
int ChosenShape();

// Spot set `set` on shape `shape`; either out of range is logged at error level and read as 0,
// so that a bad shape or set still lays whole pieces on a round pizza.
const SpotSet& SpotsOf(engine::Engine& engine, int shape, int set);

// Adds one child per spot to `group`, each showing `picture` at its natural size, placed and
// turned as the spot says, named pieceName followed by its index.
void LayPieces(layout::SceneKit& kit, engine::GameObject& group, const std::string& picture,
               int shape, int set, const std::string& pieceName);

}  // namespace pizza_pieces
