#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/text.h"

// A picture beside each line a dialogue types, for a child who cannot read the words: while the
// text shows (part of) line i, picture i shows and the others hide. It only watches the text, so
// it works beside any player that types lines into it.
class LinePictures : public engine::Behaviour<LinePictures> {
 public:
  engine::Ref<engine::Text> text;
  std::vector<std::string> lines;
  // One per line; a missing one leaves its line without a picture.
  std::vector<engine::Ref<engine::GameObject>> pictures;

  void Update() override;
};
