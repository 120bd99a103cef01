#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The rolling scene's controller. The pin flattens the dough; when the dough's clip has played
// to its end the pin leaves, the screen fades out and in, and a cutter in the shape chosen on
// the shape selection stamps the dough into that shape before the scene moves on.
class DoughRolling : public engine::Behaviour<DoughRolling> {
 public:
  engine::Ref<engine::GameObject> dough;
  engine::Ref<engine::GameObject> roller;
  engine::Ref<engine::GameObject> doughShape;
  engine::Ref<engine::GameObject> doughCutter;
  // One picture per shape index.
  std::vector<std::string> doughShapeSprites;
  std::vector<std::string> doughCuttterSprites;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> shapeCutterPos;

  void Start() override;

  // The dough is flat: the pin is put away and the cutter comes.
  void RollingDone();
  engine::Routine introduceCutter();
  // Goes back to the main menu 2.5 s later, unless the scene has been left by then.
  void Home();

 private:
  void CutterLanded();
  engine::Routine Leave();
  void StopRollingSound();
  // The picture of the chosen shape in the list, or null (logged) when the list has none.
  const std::string* PictureOfShape(const std::vector<std::string>& pictures, const char* listName);
};
