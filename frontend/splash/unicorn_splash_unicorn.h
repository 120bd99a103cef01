#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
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
