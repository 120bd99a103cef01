/*
 * Builds a scene with a camera, two touchable pictures in world space, and a title under a canvas.
 */
#include "scenes/workbench/workbench.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace scenes {

void BuildWorkbench(engine::Engine& engine) {
  auto& camera = engine.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.localPosition = {0, 0, -10};

  auto& tray = engine.CreateObject("Tray");
  tray.localPosition = {4, -2, 0};
  tray.AddComponent<engine::Image>("tray").size = {3, 2};
  // Picture and touch area take their sizes separately, so a change to one needs the same change
  // to the other.
  tray.AddComponent<engine::TouchArea>(engine::Vec2{3, 2});

  auto& box = engine.CreateObject("Box");
  box.localPosition = {-4, -2, 0};
  box.AddComponent<engine::Image>("box").size = {1.5f, 1.5f};
  box.AddComponent<engine::TouchArea>(engine::Vec2{1.5f, 1.5f});

  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& title = engine.CreateObject("Title", &canvas);
  // Lengths under the canvas are design pixels, hence hundreds here against single units above.
  title.localPosition = {0, 400, 0};
  auto& text = title.AddComponent<engine::Text>("Tiny Kitchen");
  text.size = {1200, 120};
  text.fontSize = 96;
}

}  // namespace scenes
