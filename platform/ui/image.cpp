/*
 * Takes an image's size from the picture catalogue and keeps fill amounts set through its setter
 * within 0-1.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/render/picture_catalogue.h"
#include "platform/scene/draw_order.h"

namespace engine {

void Image::SetNativeSize() {
  const PictureCatalogue* catalogue = engine().pictures();
  const auto natural = catalogue ? catalogue->NaturalSize(picture) : std::nullopt;
  // A missing catalogue ends the same way as an unknown picture.
  if (!natural) {
    engine().log().Error("no natural size for picture '" + picture + "' on '" +
                         gameObject().name() + "'");
    return;
  }
  // A picture 216 pixels wide becomes 216 units under a canvas, 2 elsewhere.
  const float scale = CanvasOf(gameObject()) ? 1.0f : 1.0f / kPixelsPerUnit;
  size = {natural->x * scale, natural->y * scale};
}

void Image::SetFillAmount(float amount) {
  fillAmount = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;  // NaN too
}

}  // namespace engine
