#pragma once

#include "platform/anim/animator.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace flow {

// Drives the animator on its own object through a scene's opening ("loadingStart") and closing
// ("loadingEnd") clips. The clips' events call AnimatorOff when they have finished.
template <class Derived>
class SceneAnimationDriver : public engine::Behaviour<Derived> {
 public:
  SceneAnimationDriver() {
    this->template Expose<&SceneAnimationDriver::UnloadSceneAnimation>("UnloadSceneAnimation");
    this->template Expose<&SceneAnimationDriver::AnimatorOff>("AnimatorOff");
  }
  void Start() override { PlayState("loadingStart"); }
  void UnloadSceneAnimation() { PlayState("loadingEnd"); }
  void AnimatorOff() {
    if (auto* animator = this->gameObject().template GetComponent<engine::Animator>()) {
      animator->SetEnabled(false);
    }
  }

 private:
  void PlayState(const char* state) {
    if (auto* animator = this->gameObject().template GetComponent<engine::Animator>()) {
      animator->SetEnabled(true);
      animator->Play(state);
    }
  }
};

}  // namespace flow

class LoaderUnLoader : public flow::SceneAnimationDriver<LoaderUnLoader> {};

class LoaderUnLoaderUnicorn : public flow::SceneAnimationDriver<LoaderUnLoaderUnicorn> {};

// Switches off the animator on its object when an animation event says the animation has ended.
class LoadingAnimHandler : public engine::Behaviour<LoadingAnimHandler> {
 public:
  LoadingAnimHandler() { Expose<&LoadingAnimHandler::OnEndAnimation>("OnEndAnimation"); }
  void OnEndAnimation() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
  }
};
