/*
 * Decides where the pieces of a topping lie on a pizza and puts them there. A table of points per
 * shape and set is joined with a turn for each piece at compile time, giving kSpots. LayPieces
 * fetches one set through SpotsOf and adds a picture to the group for each spot in it. ChosenShape
 * gives a shape index that both of them accept.
 */
#include "pizza/pieces/topping_pieces.h"

#include <string>

#include "core/game_manager.h"
#include "pizza/shape/shape_selection.h"
#include "platform/engine.h"

namespace pizza_pieces {

static_assert(kShapeCount == ShapeSelection::kShapeCount, "spots for every card of the shapes");

namespace {

// Spots, per shape and set, in the pizza pictures' pixels from the middle. Chosen by sampling
// each shape's outline: inside its cheese, at least 44 px from the crust's outer edge, spread as
// far from each other as they go; each set holds every seventh spot round the middle, so that one
// topping covers the whole pizza.
using Point = std::array<float, 2>;
using PointSet = std::array<Point, kPiecesPerSet>;
// The first index is the shape: 0 round, 1 square, 2 heart, 3 star, 4 flower. Reordering the
// blocks would lay toppings by another shape's outline. The second index is the set and the third
// the piece. A point left out of a set would be filled with zeros and put its piece in the middle
// of the pizza.
constexpr std::array<std::array<PointSet, kSpotSets>, kShapeCount> kPoints{{
    // round
    {{{{{-124, 4}, {-58, 190}, {92, 76}, {158, -122}, {-40, -200}}},
      {{{-202, 46}, {-4, 64}, {164, 82}, {2, -2}, {-52, -110}}},
      {{{-64, 28}, {2, 202}, {68, 16}, {56, -92}, {-100, -182}}},
      {{{-130, 70}, {20, 124}, {206, 28}, {92, -164}, {-172, -116}}},
      {{{-166, 124}, {68, 196}, {122, -20}, {26, -206}, {-112, -68}}},
      {{{-64, 88}, {80, 136}, {200, -50}, {8, -140}, {-58, -32}}},
      {{{-118, 166}, {146, 148}, {116, -80}, {-4, -68}, {-202, -38}}}}},
    // square
    {{{{{-178, 4}, {-40, 52}, {44, 46}, {2, -2}, {-58, -158}}},
      {{{-88, 4}, {-100, 196}, {98, 88}, {182, -188}, {-106, -200}}},
      {{{-136, 52}, {-10, 190}, {194, 100}, {80, -104}, {-88, -98}}},
      {{{-196, 88}, {8, 100}, {200, 4}, {86, -200}, {-142, -134}}},
      {{{-142, 130}, {80, 178}, {104, -8}, {26, -146}, {-196, -170}}},
      {{{-190, 178}, {170, 196}, {176, -92}, {-4, -86}, {-196, -80}}},
      {{{-88, 94}, {134, 142}, {50, -44}, {-10, -200}, {-136, -50}}}}},
    // heart
    {{{{{-136, 10}, {-40, 52}, {116, 94}, {128, -56}, {-4, -122}}},
      {{{-52, 10}, {-88, 160}, {80, 58}, {2, -2}, {-46, -146}}},
      {{{-166, 46}, {-34, 112}, {164, 82}, {92, -104}, {-28, -50}}},
      {{{-94, 40}, {14, 64}, {50, 16}, {32, -38}, {-58, -92}}},
      {{{-130, 76}, {44, 124}, {110, 16}, {44, -140}, {-112, -80}}},
      {{{-148, 118}, {74, 160}, {158, -2}, {20, -80}, {-76, -26}}},
      {{{-94, 100}, {116, 148}, {80, -26}, {-4, -176}, {-142, -38}}}}},
    // star
    {{{{{-52, 4}, {-4, 154}, {152, 46}, {92, -98}, {-58, -122}}},
      {{{-106, 22}, {2, 76}, {86, 22}, {98, -140}, {-94, -140}}},
      {{{-154, 40}, {20, 118}, {128, 16}, {50, -74}, {-64, -86}}},
      {{{-100, 52}, {38, 76}, {98, -14}, {26, -50}, {-34, -44}}},
      {{{-64, 58}, {68, 58}, {50, -14}, {50, -110}, {-88, -110}}},
      {{{-16, 46}, {38, 28}, {80, -50}, {-4, -98}, {-88, -32}}},
      {{{-22, 100}, {110, 52}, {2, -2}, {-4, -62}, {-82, -2}}}}},
    // flower
    {{{{{-124, 4}, {-16, 70}, {104, 82}, {2, -2}, {-40, -110}}},
      {{{-202, 10}, {-10, 202}, {158, 112}, {134, -152}, {-112, -158}}},
      {{{-64, 4}, {-4, 124}, {164, 40}, {80, -140}, {-40, -50}}},
      {{{-148, 52}, {38, 160}, {104, 16}, {44, -98}, {-94, -104}}},
      {{{-82, 58}, {44, 100}, {194, -26}, {14, -146}, {-148, -98}}},
      {{{-142, 142}, {98, 148}, {62, -32}, {14, -200}, {-100, -44}}},
      {{{-58, 136}, {44, 40}, {122, -68}, {-34, -170}, {-160, -38}}}}},
}};

// Pieces of one set turn the golden angle from each other, and sets start apart, so that no two
// pieces lie alike.
constexpr float TurnOf(int set, int piece) {
  // Set 2, piece 3 gives 106 + 411 = 517, which wraps to 157 degrees. For indexes from 0 up the
  // result stays within 0 to 359.
  const int degrees = (set * 53 + piece * 137) % 360;
  return static_cast<float>(degrees);
}

// Evaluated by the compiler for kSpots, so nothing is computed when a pizza is laid, and an index
// outside kPoints would stop the build.
constexpr std::array<std::array<SpotSet, kSpotSets>, kShapeCount> MakeSpots() {
  std::array<std::array<SpotSet, kSpotSets>, kShapeCount> spots{};
  for (int shape = 0; shape < kShapeCount; ++shape) {
    for (int set = 0; set < kSpotSets; ++set) {
      for (int piece = 0; piece < kPiecesPerSet; ++piece) {
        const Point& at = kPoints[shape][set][piece];
        spots[shape][set][piece] = {at[0], at[1], TurnOf(set, piece)};
      }
    }
  }
  return spots;
}

constexpr auto kSpots = MakeSpots();

}  // namespace

// An index outside the table, such as -1, becomes 0, the round shape, without a log entry; SpotsOf
// logs the same case.
int ChosenShape() {
  const int shape = GameManager::Instance().selectedShape;
  return shape >= 0 && shape < kShapeCount ? shape : 0;
}

// Shape and set are checked separately, so shape 9 with set 2 gives the third set of the round
// pizza. The result refers to the constant table and stays valid for the whole run.
const SpotSet& SpotsOf(engine::Engine& engine, int shape, int set) {
  if (shape < 0 || shape >= kShapeCount) {
    engine.log().Error("topping pieces: no shape " + std::to_string(shape) + "; laid as round");
    shape = 0;
  }
  if (set < 0 || set >= kSpotSets) {
    engine.log().Error("topping pieces: no spot set " + std::to_string(set) + "; the first taken");
    set = 0;
  }
  return kSpots[static_cast<size_t>(shape)][static_cast<size_t>(set)];
}

// Spots are measured from the pizza's middle, so the group has to be centred there for the pieces
// to land on the cheese. For the round shape, set 1 and the name "Olive", the second piece is
// "Olive1" at (-4, 64), turned 53 + 137 = 190 degrees.
void LayPieces(layout::SceneKit& kit, engine::GameObject& group, const std::string& picture,
               int shape, int set, const std::string& pieceName) {
  // Fetched once before the loop, so a wrong shape or set is logged once for the group and not for
  // each piece.
  const SpotSet& spots = SpotsOf(kit.engine(), shape, set);
  for (size_t i = 0; i < spots.size(); ++i) {
    const Spot& spot = spots[i];
    engine::GameObject& piece =
        kit.Picture(group, pieceName + std::to_string(i), picture, {spot.x, spot.y}, {60, 60});
    piece.localEulerAngles = {0, 0, spot.turn};
  }
}

}  // namespace pizza_pieces
