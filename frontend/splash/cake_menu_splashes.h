#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// The two cake-mode splashes: each tweens its bar full over 3 s, then loads "MainMenuUnicorn".
// Scenes name one or the other; they differ only in that name.
class SplashUnicorn : public engine::Behaviour<SplashUnicorn> {
 public:
  engine::Ref<engine::Image> fillbar;
  void Start() override;
};

class SplashUnicornNew : public engine::Behaviour<SplashUnicornNew> {
 public:
  engine::Ref<engine::Image> fillbar;
  void Start() override;
};
