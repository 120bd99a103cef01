#include "frontend/splash/splash_layout.h"

#include "core/layout/scene_opening.h"
#include "core/sound/opening_music.h"
#include "frontend/splash/bar_splash_to_menu.h"
#include "frontend/splash/bar_splash_to_next.h"
#include "frontend/splash/cake_menu_splashes.h"
#include "frontend/splash/logo_manager.h"

using layout::GameObject;

namespace {

// What a splash looks like. The chef stands clear of the bar and of the background's own
// pictures: by the counter's end in the kitchen, on the counter beside the cake dome in the
// bakery.
struct SplashLook {
  const char* background;
  const char* logo;
  layout::Vec2 chefAt;
  float chefScale;
  layout::Mode mode;
};
constexpr SplashLook kKitchen{
    "bg_splash", "logo_tinykitchen", {-700, -160}, 1, layout::Mode::kPizza};
constexpr SplashLook kBakery{"bg_cake_menu", "logo_cake", {-260, -104}, 0.8f, layout::Mode::kCake};

// Every splash: its background, the logo, the chef and the bar that its splash component fills.
// Returns the logo; the bar goes to the component.
template <class SplashComponent, engine::Ref<engine::Image> SplashComponent::*bar>
GameObject& BuildSplash(engine::Engine& engine, const SplashLook& look) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, look.background, look.mode);
  GameObject& logo = kit.Picture(canvas, "Logo", look.logo, {0, 250}, {900, 360});
  GameObject& chef = kit.Picture(canvas, "Chef", "chef", look.chefAt, {420, 560});
  chef.localScale = {look.chefScale, look.chefScale, 1};
  engine::Image& fill = kit.FillBar(canvas, "SplashBar", {0, -380});
  fill.gameObject().AddComponent<SplashComponent>().*bar = fill;
  canvas.AddComponent<OpeningMusic>().cakeMode = look.mode == layout::Mode::kCake;
  return logo;
}

}  // namespace

void BuildSplashScene(engine::Engine& engine) {
  GameObject& logo = BuildSplash<SplashScript, &SplashScript::fillBar>(engine, kKitchen);
  // The decorative filler is a gloss that sweeps across the title, so the child sees one bar.
  layout::SceneKit kit(engine);
  GameObject& shine = kit.Picture(logo, "LogoShine", "logo_shine", {0, 0}, {900, 300});
  auto& gloss = *shine.GetComponent<engine::Image>();
  gloss.fillMethod = engine::Image::FillMethod::kHorizontal;
  gloss.fillAmount = 0;
  shine.AddComponent<logoManager>().fillBar = gloss;
}

void BuildWelcomeBackSplash(engine::Engine& engine) {
  BuildSplash<splashScene, &splashScene::fillBar>(engine, kKitchen);
}

void BuildCakeSplash(engine::Engine& engine) {
  BuildSplash<SplashUnicorn, &SplashUnicorn::fillbar>(engine, kBakery);
}

void BuildCakeSplashNew(engine::Engine& engine) {
  BuildSplash<SplashUnicornNew, &SplashUnicornNew::fillbar>(engine, kBakery);
}
