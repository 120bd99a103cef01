#pragma once

#include <optional>
#include <string_view>

#include "platform/objects/math.h"

namespace engine {

// Knows the pictures of the game by name and their natural size in design pixels.
class PictureCatalogue {
 public:
  virtual ~PictureCatalogue() = default;
  virtual std::optional<Vec2> NaturalSize(std::string_view picture) const = 0;
};

}  // namespace engine
