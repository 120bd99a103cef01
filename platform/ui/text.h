#pragma once

#include <string>

#include "platform/render/render_types.h"
#include "platform/ui/graphic.h"

namespace engine {

// A run of text laid out in the object's rectangle in the game's font.
class Text final : public Behaviour<Text, Graphic> {
 public:
  using Align = TextAlign;

  std::string text;
  float fontSize = 48;  // in the object's local units (design pixels under a canvas)
  Align alignment = Align::kCenter;

  Text() { SetDrawKind(DrawKind::kText); }
  explicit Text(std::string content) : Text() { text = std::move(content); }
};

}  // namespace engine
