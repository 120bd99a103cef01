/*
 * Swaps an object's picture by name, setting the name before the size so that the size follows the
 * new picture.
 */
#include "core/scene_data.h"

#include "platform/ui/image.h"

namespace scene_data {

void ShowPicture(engine::GameObject* object, const std::string* picture) {
  if (!object || !picture) return;
  if (auto* image = object->GetComponent<engine::Image>()) {
    image->picture = *picture;
    image->SetNativeSize();
  }
}

}  // namespace scene_data
