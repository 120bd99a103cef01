/*
 * Creates the camera, canvas and labelled button picture that the workbench scenes share,
 * returning each object so the caller can parent to it or add behaviour.
 */
#include "tests/kit/workbench/workbench_parts.h"

#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace workbench {

engine::GameObject& AddCamera(engine::Engine& engine) {
  auto& camera = engine.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.localPosition = {0, 0, -10};
  return camera;
}

engine::GameObject& AddCanvas(engine::Engine& engine) {
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  return canvas;
}

engine::GameObject& AddButtonPicture(engine::Engine& engine, engine::GameObject& canvas,
                                     std::string name, engine::Vec3 position, std::string label) {
  auto& button = engine.CreateObject(std::move(name), &canvas);
  button.localPosition = position;
  button.AddComponent<engine::Image>("button").size = {360, 120};
  // The label is a child of the button, so a release over the text still passes the click's
  // IsChildOf check.
  auto& caption = engine.CreateObject("Label", &button);
  auto& text = caption.AddComponent<engine::Text>(std::move(label));
  // The text box leaves a margin of 10 units on each side inside the 360 by 120 picture.
  text.size = {340, 100};
  text.fontSize = 56;
  return button;
}

}  // namespace workbench
