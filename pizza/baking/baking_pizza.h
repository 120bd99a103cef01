#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleEffect;
}  // namespace engine

// The baking scene's controller. The oven button, pressed four times, opens the oven, slides the
// tray in, opens it again after the bake and takes the tray out; On and Off in between bake the
// pizza, which is done 2.5 s after On and stays done however long it waits.
class BakingPizza : public engine::Behaviour<BakingPizza> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef ovenCover;
  ObjectRef OnBtn, OffBtn;
  // Its parent is the bar's frame.
  engine::Ref<engine::Image> fillBar;
  engine::Ref<engine::Button> ovenBtn;
  engine::Ref<engine::ParticleEffect> smoke;
  ObjectRef pizzaTray;
  ObjectRef pizza, ketchupObj;
  ObjectRef UnbakedcheeseObj, bakedCheeseObj;
  ObjectRef olivesObj, capsicumObj, peproniObj, mushroomObj;
  ObjectRef HawaiianPeperoniObj, HawaiianTomatoObj, HawaiianMiniOlivesObj, HawaiianOlivesObj,
      SupremeCapsicumObj, SupremeLeavesObj, SupremeMiniOlivesObj, SupremeOlivesObj,
      SupremePeperoniObj, TexanCapsicumGreenObj, TexanCapsicumRedObj, TexanCapsicumOrangeObj,
      TexanLeavesObj, TexanMiniOlivesObj, TexanOlivesObj, TexanPeperoniObj;
  // One picture per shape index.
  std::vector<std::string> shapeSp, ketchupSp, cheeseSp;
  std::string bakedOliveSp, bakedCapsicumSp, bakedPeproniSp, bakeMushroomSp;
  ObjectRef pizzaTrayInPos, pizzaTrayOutPos;
  ObjectRef ind_1, ind_2, ind_3, ind_4;
  ObjectRef HandIndicator, HandIndicator2, HandIndicator3, HandIndicator4, HandIndicator5;
  ObjectRef Loading;
  int btn_click_counter = 0;
  // Per topping index: its group of pieces, null for one that stays off the baked pizza. What
  // the scene shows from; the fields above name the same objects.
  std::vector<ObjectRef> toppingGroups;

  void Start() override;

  void ClickOvenButton();
  void OvenOn();
  void OvenOff();
  // Goes back to the main menu 2.5 s later, unless the scene has been left by then.
  void Home();

 private:
  void ActivateButton();
  engine::Routine BakeTheCake();
  engine::Routine SwitchScene();
  engine::Routine WaitHome();
  void BarFilled();
  void TrayOut();
  void MoveTray(const ObjectRef& to, void (BakingPizza::*landed)());
  void ShowToppings();
  // The picture of the chosen shape in the list, or null (logged) when the list has none.
  const std::string* PictureOfShape(const std::vector<std::string>& pictures, const char* listName);

  bool offPressed_ = false;
};
