#pragma once

// The few drawing choices that both the scene's widgets and the draw list name, so that the draw
// list, which backends consume, needs nothing from the widgets.
namespace engine {

// How much of a picture is drawn (see Image for the meaning of each).
enum class FillMethod { kNone, kHorizontal, kVertical, kRadial360 };
enum class FillOrigin { kLeftOrBottom, kRightOrTop };

// Where the lines of a text run sit in its rectangle.
enum class TextAlign { kLeft, kCenter, kRight };

}  // namespace engine
