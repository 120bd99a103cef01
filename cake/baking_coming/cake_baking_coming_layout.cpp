#include "cake/baking_coming/cake_baking_coming_layout.h"

#include <memory>

#include "frontend/coming_soon/coming_soon_layout.h"
#include "frontend/splash/unicorn_splash_unicorn.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

namespace {

// The oven glows and the cake in it swells and settles, over and over, while the child waits.
std::shared_ptr<engine::AnimationClip> RisingClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 1.6f;
  clip->loop = true;
  clip->Curve("", engine::AnimatedProperty::kScaleX, {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}})
      .Curve("", engine::AnimatedProperty::kScaleY, {{0, 1}, {0.8f, 1.1f}, {1.6f, 1}});
  return clip;
}

}  // namespace

void BuildCakeBakingComingScene(engine::Engine& engine) {
  BuildComingSoon(engine,
                  {"Baking the cake", true,
                   [](layout::SceneKit& kit, layout::GameObject& canvas) {
                     layout::GameObject& oven =
                         kit.Picture(canvas, "Oven", "cake_baking_coming", {-80, -180}, {560, 420});
                     layout::GameObject& cake = kit.Picture(
                         oven, "RisingCake", "cake_baking_coming_cake", {-20, -40}, {240, 150});
                     cake.GetComponent<engine::Image>()->pivot = {0.5f, 0};
                     auto& rising = cake.AddComponent<engine::Animator>();
                     rising.AddState("Rise", RisingClip());
                     rising.defaultState = "Rise";
                     auto& onwards = kit.engine().CreateObject("Onwards");
                     onwards.AddComponent<unicorn::splashUnicorn>().main_scene = "2_Selection";
                   },
                   "The oven is warming up. Baking is coming soon!"});
}
