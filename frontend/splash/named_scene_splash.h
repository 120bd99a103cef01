#pragma once

#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

namespace unicorn {

// Waits 4 s, then loads the scene named main_scene.
class splashUnicorn : public engine::Behaviour<splashUnicorn> {
 public:
  std::string main_scene;
  void Start() override;

 private:
  engine::Routine LoadLater();
};

}  // namespace unicorn
