#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The cake selection's controller: one button per cake, in cake-index order. The first tap
// chooses that cake for the rest of cake mode, takes every button out of play, and leaves for the
// mixing through the loading panel 1.5 s later.
class CakeSelection : public engine::Behaviour<CakeSelection> {
 public:
  static constexpr float kFadeDelaySeconds = 0.5f;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kPopSeconds = 0.25f;  // up to 1.2, and again down to 1.1
  static constexpr double kSwitchSeconds = 1;

  engine::Ref<engine::Image> fadingLayer;
  std::vector<engine::Ref<engine::GameObject>> cakeButtons;
  std::vector<std::string> cakeButotnSprites;
  engine::Ref<engine::GameObject> HandInd;
  engine::Ref<engine::GameObject> LoadingPanel;

  void Start() override;

  // Gives each button its picture and takes the badge off the cakes already finished.
  void LoadCakeButons();
  void SelectCake(int n);
  void DisableAllBtns();

 private:
  void FadingLayerCleared();
  void ChosenCakeShown();
  engine::Routine SwitchScenes();
};
