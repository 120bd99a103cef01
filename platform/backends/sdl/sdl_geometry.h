#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/draw_list.h"

namespace engine {

// Whether an object's axes are turned away from the screen's.
bool Turned(const Affine2& transform);

// Puts one item's triangles (window coordinates) in the form SDL draws right and fast. SDL's
// software renderer draws two triangles that make an axis-aligned rectangle with its rectangle
// blitter, which is about ten times faster than its triangle rasteriser but recognises them only
// in the order top left, top right, bottom right, top left, bottom right, bottom left, and can only
// flip the picture, not turn it. So an upright rectangle is put in that order, and a rectangle
// turned by a quarter (which the blitter would draw mirrored) is split into pieces that make no
// rectangle. Anything else is left as it is.
void ArrangeForSdl(bool turned, std::vector<SDL_Vertex>& vertices);

}  // namespace engine
