#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
class Image;
class ParticleEffect;
}  // namespace engine

class CakeBowlDrag;
class KnifeDrag;

// The cake baking scene's controller. The child drags the bowl of batter into the oven; the cake
// bakes by itself for 6 s while the thermometer turns and the bar fills; a tap on the door takes
// it out, the oven rolls away and a bowl of cream comes in; the child spreads the cream with the
// knife until it covers the cake, and the scene leaves for the decoration.
class CakeBaking : public engine::Behaviour<CakeBaking> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr float kBakeSeconds = 6;
  static constexpr double kSteamAfterSeconds = 3;
  static constexpr float kNeedleHotDegrees = -75;
  static constexpr double kBakedWaitSeconds = 4;

  ObjectRef oven;
  // The door is drawn over the bowl in the oven, so it lies outside the oven's own picture and
  // travels with it: ovenFront holds both doors.
  ObjectRef ovenFront;
  ObjectRef ovenDoorOpen, ovenDoorClose;  // the closed door carries the button
  engine::Ref<CakeBowlDrag> cakeBowl;
  ObjectRef cake;  // named "Cake"; its second child is the baked-cake picture
  ObjectRef creamLayer;
  engine::Ref<engine::ParticleEffect> smoke;
  // Its parent is the bar's holder, which pulses (My_Popup) once the cake is baked.
  engine::Ref<engine::Image> progressBar;
  ObjectRef tempNeedle;
  ObjectRef creamHolder;  // its first child carries the cream picture
  // Its first child is the plain knife, its second the knife with cream, whose first child
  // carries the cream picture.
  engine::Ref<KnifeDrag> knife;
  ObjectRef cakeFlavourObj;
  ObjectRef bowlScenePos, bowlOvenPos, creamHolderScePos;
  ObjectRef cakeBowlInd, ind_1, ind_2, cakeDragOutInd, creamInd;
  ObjectRef creamProgBar;  // its first child is the fill image
  ObjectRef fadingLayer;
  ObjectRef LoadingPanel;
  // One picture per cake index.
  std::vector<std::string> cakeFalvourSprite, cakeCookedSprite, creamLayerSprite, creamHolderSprite,
      knifeCreamSprite;
  bool ovenHasStopped = false;

  void Start() override;

  // The bowl has landed in the oven.
  void BakeTheCake();
  // The closed door's button, enabled once the bake is done.
  void TapOnOvenToStop();
  // The knife has spread the cream to the full.
  void CreamApplied();
  // A cake left to burn: the heating stops and the burning sounds. Nothing calls it yet.
  void CakeBurnt();

  // The cream bar's fill image, or null when the scene lacks it.
  engine::Image* CreamFill() const;

 private:
  engine::Routine IntroduceOven();
  engine::Routine SteamLater();
  engine::Routine BakingCompleted();
  engine::Routine CallCreamHolder();
  engine::Routine SwitchScene();
  void ShowPictures();
  void CakeBaked();
  void BarFilled();
  void HolderGrown();
  void BowlOut();
  void HolderTurned();
  void SetDoorButtonOn(bool on);
};
