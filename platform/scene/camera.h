#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"

namespace engine {

// What an orthographic camera sees: centred on position, orthographicSize world units from the
// centre to the top edge, mapped onto a screen of the given size in pixels (origin bottom left).
struct CameraView {
  Vec3 position{0, 0, -10};
  float orthographicSize = 5;
  Vec2 screen{1920, 1080};
  Color background{0.35f, 0.72f, 0.95f, 1};

  float unitsPerPixel() const { return 2 * orthographicSize / screen.y; }
  // The depth (screen z) is the distance in front of the camera.
  Vec3 ScreenToWorld(Vec3 s) const {
    const float k = unitsPerPixel();
    return {position.x + (s.x - screen.x / 2) * k, position.y + (s.y - screen.y / 2) * k,
            position.z + s.z};
  }
  Vec3 WorldToScreen(Vec3 w) const {
    const float k = unitsPerPixel();
    return {(w.x - position.x) / k + screen.x / 2, (w.y - position.y) / k + screen.y / 2,
            w.z - position.z};
  }
};

// The scene's camera. Its object's position is the camera's; one camera per scene is marked main.
class Camera final : public Behaviour<Camera> {
 public:
  float orthographicSize = 5;
  bool isMain = true;
  Color background{0.35f, 0.72f, 0.95f, 1};
};

}  // namespace engine
