#include "platform/backends/sdl/sdl_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {

namespace {
// Six vertices (two triangles) that make an axis-aligned rectangle on the window, as its top left,
// top right, bottom right and bottom left corners (window y grows downwards); nullopt for any
// other shape. Edges within a thousandth of a pixel of straight count as straight.
std::optional<std::array<SDL_Vertex, 4>> RectangleCorners(const std::vector<SDL_Vertex>& vertices) {
  constexpr float kSlack = 1e-3f;
  if (vertices.size() != 6) return std::nullopt;
  std::array<SDL_Vertex, 4> corners{};
  size_t unique = 0;
  for (const SDL_Vertex& v : vertices) {
    const bool seen =
        std::any_of(corners.begin(), corners.begin() + unique, [&](const SDL_Vertex& c) {
          return c.position.x == v.position.x && c.position.y == v.position.y;
        });
    if (seen) continue;
    if (unique == corners.size()) return std::nullopt;
    corners[unique++] = v;
  }
  if (unique != corners.size()) return std::nullopt;
  float cx = 0, cy = 0;
  for (const SDL_Vertex& c : corners) {
    cx += c.position.x / 4;
    cy += c.position.y / 4;
  }
  std::array<std::optional<SDL_Vertex>, 4> at;
  for (const SDL_Vertex& c : corners) {
    const bool left = c.position.x < cx, top = c.position.y < cy;
    auto& slot = at[top ? (left ? 0 : 1) : (left ? 3 : 2)];
    if (slot) return std::nullopt;
    slot = c;
  }
  const auto same = [](float a, float b) { return std::fabs(a - b) <= kSlack; };
  if (!same(at[0]->position.y, at[1]->position.y) || !same(at[3]->position.y, at[2]->position.y) ||
      !same(at[0]->position.x, at[3]->position.x) || !same(at[1]->position.x, at[2]->position.x))
    return std::nullopt;
  return std::array<SDL_Vertex, 4>{*at[0], *at[1], *at[2], *at[3]};
}

// Each triangle split into three at its centroid: no two of the pieces make a rectangle.
void SplitAtCentroids(std::vector<SDL_Vertex>& vertices) {
  const size_t count = vertices.size() - vertices.size() % 3;
  for (size_t i = 0; i < count; i += 3) {
    const SDL_Vertex a = vertices[i], b = vertices[i + 1], c = vertices[i + 2];
    SDL_Vertex g = a;
    g.position = {(a.position.x + b.position.x + c.position.x) / 3,
                  (a.position.y + b.position.y + c.position.y) / 3};
    g.tex_coord = {(a.tex_coord.x + b.tex_coord.x + c.tex_coord.x) / 3,
                   (a.tex_coord.y + b.tex_coord.y + c.tex_coord.y) / 3};
    vertices[i + 2] = g;  // a, b, g
    vertices.insert(vertices.end(), {b, c, g, c, a, g});
  }
}
}  // namespace

bool Turned(const Affine2& transform) {
  return transform.axisX.y != 0 || transform.axisY.x != 0;
}

void ArrangeForSdl(bool turned, std::vector<SDL_Vertex>& vertices) {
  const auto corners = RectangleCorners(vertices);
  if (!corners) return;
  if (turned) {
    SplitAtCentroids(vertices);
    return;
  }
  const auto& c = *corners;
  vertices.assign({c[0], c[1], c[2], c[0], c[2], c[3]});
}

}  // namespace engine
