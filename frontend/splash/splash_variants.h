#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

// The splash screens: each fills a bar and then opens the next scene, once. Which variant a
// splash scene carries is scene data.

// Fills at 0.2 per second (full after 5 s), then loads build position 2.
class splashScene : public engine::Behaviour<splashScene> {
 public:
  engine::Ref<engine::Image> fillBar;
  bool single = false;
  void Start() override;
  void Update() override;
};

// Fills at 0.15 per second from each showing, then loads the next build position.
class SplashScript : public engine::Behaviour<SplashScript> {
 public:
  engine::Ref<engine::Image> fillBar;
  bool single = false;
  void OnEnable() override;
  void Update() override;
};

// Tweens the bar full over 2 s and loads the next build position 2.2 s after starting.
class Splash : public engine::Behaviour<Splash> {
 public:
  engine::Ref<engine::Image> fillBar;
  void Start() override;

 private:
  engine::Routine LoadNextLater();
};

// A decorative bar that fills at 0.15 per second and does nothing more.
class logoManager : public engine::Behaviour<logoManager> {
 public:
  engine::Ref<engine::Image> fillBar;
  void Start() override;
  void Update() override;

 private:
  bool full_ = false;
};

// Cake mode: tweens the bar full over 3 s, then loads "MainMenuUnicorn".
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
