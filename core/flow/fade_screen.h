#pragma once

#include "platform/objects/component.h"
#include "platform/tween/tween_handle.h"

// A full-screen picture that covers the scene; its picture gives the fade its colour. Every scene
// with one opens by uncovering itself.
class FadeScreen : public engine::Behaviour<FadeScreen> {
 public:
  static constexpr float kFadeSeconds = 1.5f;

  // Uncovers the screen: opaque to clear, then the picture is switched off.
  void FadeToWhite();
  // Covers the screen and stays covered; the next scene uncovers its own.
  void FadeToBlack();

  void Awake() override;

 private:
  engine::TweenHandle fade_;
};
