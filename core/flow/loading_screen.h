#pragma once

#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// The standard way out of a scene: a full-screen panel whose bar fills while it is shown and
// loads SceneName when full (about 6.67 s of game time), once per showing.
class LoadingScreen : public engine::Behaviour<LoadingScreen> {
 public:
  static constexpr float kFillPerSecond = 0.15f;

  std::string SceneName;
  engine::Ref<engine::Image> FillBar;
  bool single = false;

  void OnEnable() override;
  void Update() override;
};

// The short loading overlay: the same bar and timing, but when full it hides LoadingObject.
class LoadingNew : public engine::Behaviour<LoadingNew> {
 public:
  engine::Ref<engine::GameObject> LoadingObject;
  engine::Ref<engine::Image> FillBar;
  bool single = false;

  void OnEnable() override;
  void Update() override;
};
