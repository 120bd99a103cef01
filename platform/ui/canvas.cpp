/*
 * Fits a canvas to the main camera once, on waking; this code does not follow later camera
 * changes.
 */
#include "platform/ui/canvas.h"

#include "platform/engine.h"

namespace engine {

void Canvas::Awake() {
  const CameraView view = engine().mainCamera();
  GameObject& self = gameObject();
  self.SetPosition({view.position.x, view.position.y, 0});
  const float unit = 2 * view.orthographicSize / kDesignHeight;
  self.localScale = {unit, unit, 1};
}

}  // namespace engine
