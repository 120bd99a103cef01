/*
 * Reads its score label afresh every frame and colours the star images to match, so the stars
 * follow the text without being told.
 */
#include "cake/decoration/score_stars.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr engine::Color kLit = engine::Color::White();
constexpr engine::Color kDim{0.45f, 0.4f, 0.35f, 0.45f};
}  // namespace

int ScoreStars::LitFor(int points, int starCount) {
  const int lit = points <= 0 ? 0 : (points + kPointsPerStar - 1) / kPointsPerStar;
  return std::clamp(lit, 0, starCount);
}

void ScoreStars::Update() {
  if (!score) return;
  const std::string& shown = score->text;
  int points = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), points);
  // The whole text must be one number: empty, overflowing or mixed text such as "7/10" counts as 0
  // and dims every star.
  if (error != std::errc() || end != shown.data() + shown.size()) points = 0;
  const int lit = LitFor(points, static_cast<int>(stars.size()));
  for (size_t i = 0; i < stars.size(); ++i) {
    if (engine::Image* star = stars[i].get()) star->color = static_cast<int>(i) < lit ? kLit : kDim;
  }
}
