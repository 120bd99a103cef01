/*
 * Shows the picture of the first line that begins with the text typed so far.
 */
#include "core/typing/line_pictures.h"

#include "platform/objects/game_object.h"

void LinePictures::Update() {
  // Every line begins with an empty text, so without this test picture 0 would show before typing
  // starts.
  if (!text || text->text.empty()) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(text->text)) continue;
    for (size_t j = 0; j < pictures.size(); ++j) {
      if (engine::GameObject* picture = pictures[j].get()) picture->SetActive(j == i);
    }
    return;
  }
}
