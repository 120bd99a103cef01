#include "cake/baking_coming/cake_baking_coming_layout.h"

#include <memory>

#include "core/flow/loading_screen.h"
#include "core/flow/tap_to_continue.h"
#include "core/layout/press_answer.h"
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

// The oven with the cake rising in it, the timer that moves on, and a Continue button.
void AddOvenAndWayOn(layout::SceneKit& kit, layout::GameObject& canvas) {
  layout::GameObject& oven =
      kit.Picture(canvas, "Oven", "cake_baking_coming", {-40, -170}, {560, 420});
  oven.localScale = {0.85f, 0.85f, 1};  // between the socket and the bucket
  layout::GameObject& cake =
      kit.Picture(oven, "RisingCake", "cake_baking_coming_cake", {0, -125}, {240, 150});
  cake.GetComponent<engine::Image>()->pivot = {0.5f, 0};
  auto& rising = cake.AddComponent<engine::Animator>();
  rising.AddState("Rise", RisingClip());
  rising.defaultState = "Rise";
  auto& onwards = kit.engine().CreateObject("Onwards");
  onwards.AddComponent<unicorn::splashUnicorn>().main_scene = "2_Selection";
  // A child who taps to go on sees the short loading overlay fill until the timer moves on; the
  // tap-to-continue panel and the overlay have their place in the game here.
  auto& overlay = kit.FullScreen(kit.LoadingCanvas(), "ShortLoading", "loading_panel");
  auto& shortLoading = overlay.AddComponent<LoadingNew>();
  shortLoading.LoadingObject = overlay;
  shortLoading.FillBar = kit.FillBar(overlay, "Bar", {0, -380});
  overlay.SetActive(false);
  auto& panel = kit.engine().CreateObject("TapToContinue", &canvas);
  auto& tap = panel.AddComponent<TapToContinue>();
  tap.AdLoadingObject = overlay;
  auto& button = kit.Button(panel, "ContinueButton", "btn_continue", {380, 0}, {260, 260}, tap,
                            &TapToContinue::OnClickContinue);
  // The panel waits half a second before it shows anything: the button clicks and throbs
  // meanwhile.
  layout::AnswerEachPress(button, layout::Mode::kCake, layout::Answer::kClickAndThrob);
}

}  // namespace

void BuildCakeBakingComingScene(engine::Engine& engine) {
  BuildComingSoon(engine, {"Baking the cake", true, AddOvenAndWayOn,
                           "The oven is warming up. Baking is coming soon!"});
}
