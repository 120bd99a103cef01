#pragma once

#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// A judge's score as stars beside its number, for a child who cannot read numbers yet: one star
// lit for every two points, rounded up (a 10 lights five, a 4 two), the rest dimmed. It reads the
// number its score text shows, so the review that writes the number needs to know nothing of it.
class ScoreStars : public engine::Behaviour<ScoreStars> {
 public:
  static constexpr int kPointsPerStar = 2;

  engine::Ref<engine::Text> score;
  std::vector<engine::Ref<engine::Image>> stars;

  void Update() override;
  // How many stars a score lights, from none to every star.
  static int LitFor(int points, int starCount);
};
