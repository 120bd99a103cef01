#pragma once

#include <string>

#include "core/drag/target_drag.h"
#include "core/sound/sound_manager.h"
#include "pizza/dough/dough_making.h"
#include "pizza/dough/dough_names.h"
#include "platform/objects/ref.h"
#include "platform/particles/particle_effect.h"

namespace dough {

// What sets one dough ingredient apart from the others: everything else they share.
struct IngredientRow {
  const char* name;
  float tilt;  // degrees, counter-clockwise, while held and pouring
  SoundManager::Source SoundManager::*pourSound;
  DoughMaking::Object DoughMaking::*layer;         // grows in the bowl as it pours
  DoughMaking::Object DoughMaking::*pouringPlace;  // where it pours from
  bool shakes;  // its own animator runs while it pours (the salt shaker)
};

inline constexpr IngredientRow kJug{"jug",
                                    45,
                                    &SoundManager::water_pour_sound,
                                    &DoughMaking::waterLayer,
                                    &DoughMaking::jug_bowl_pos,
                                    false};
inline constexpr IngredientRow kOliveOil{"olive oil",
                                         60,
                                         &SoundManager::oil_pour_sound,
                                         &DoughMaking::oliveOilLayer,
                                         &DoughMaking::oliveOil_bowl_pos,
                                         false};
inline constexpr IngredientRow kSalt{
    "salt", 120, &SoundManager::salt_sound, &DoughMaking::saltLayer, &DoughMaking::salt_bowl_pos,
    true};
inline constexpr IngredientRow kCornFlour{"corn flour",
                                          75,
                                          &SoundManager::flour_sound,
                                          &DoughMaking::cornLayer,
                                          &DoughMaking::corn_bowl_pos,
                                          false};
inline constexpr IngredientRow kYeast{
    "yeast", 75, &SoundManager::flour_sound, &DoughMaking::yeastLayer, &DoughMaking::yeast_bowl_pos,
    false};

// A dough ingredient's container. Picked up it tilts; let go over the object named "Bowl" it
// glides to its pouring place, pours with a stream and a sound while its layer grows, rights
// itself, leaves to the right and tells the scene; let go elsewhere it rights itself and hops
// back to where it was picked up.
class IngredientDrag : public TargetDrag {
 public:
  static constexpr float kTiltSeconds = 0.15f;
  static constexpr engine::Vec3 kHintTarget{-610, 161, 0};  // in the container's own space
  static constexpr float kHintSeconds = 1;
  static constexpr double kHintDelaySeconds = 1;
  static constexpr float kGlideSeconds = 0.35f;
  static constexpr float kLayerGrowSeconds = 1;
  static constexpr float kLeavesX = 20;  // world units, off the right edge
  static constexpr float kLeaveSeconds = 1;
  // From the release over the bowl to the scene being told.
  static constexpr double kPourSeconds = 3.3;

  engine::Ref<DoughMaking> _doughMakingScript;
  engine::Ref<engine::ParticleEffect> par;
  std::string normal_jug_sp;
  std::string tilted_jug_sp;
  engine::Ref<engine::GameObject> Indicator;

  const IngredientRow& row() const { return *row_; }

  void Start() override;
  void OnPointerDown(const engine::PointerEvent& event) override;

  // The pour, from the glide to the pouring place to the call to the scene.
  void ItemAddiditionFunctionality();

 protected:
  explicit IngredientDrag(const IngredientRow& row)
      : TargetDrag(names::kBowl, Use::kDrop), row_(&row) {}
  // The hint: the hand slides towards the bowl, over and over.
  void Indicate();

 private:
  void DroppedOnTarget() override { ItemAddiditionFunctionality(); }
  void BeforeHopBack() override { Tilt(0, normal_jug_sp); }
  engine::Routine HintLater();
  engine::Routine Pour();
  void Tilt(float degrees, const std::string& picture);
  void SetPouring(bool pouring);

  const IngredientRow* row_;
};

}  // namespace dough
