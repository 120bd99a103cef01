#include "frontend/splash/splash_scenes.h"

#include "core/layout/sound_kit.h"
#include "frontend/splash/splash_variants.h"

using layout::GameObject;

namespace {

// Every splash: its background, the logo, the chef and the bar that its splash component fills.
// Returns the canvas; the bar goes to the component.
template <class SplashComponent, engine::Ref<engine::Image> SplashComponent::*bar>
GameObject& BuildSplash(engine::Engine& engine, const char* background, const char* logo,
                        layout::Mode mode) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, background, mode);
  kit.Picture(canvas, "Logo", logo, {0, 250}, {900, 360});
  kit.Picture(canvas, "Chef", "chef", {-620, -160}, {420, 560});
  engine::Image& fill = kit.FillBar(canvas, "SplashBar", {0, -380});
  fill.gameObject().AddComponent<SplashComponent>().*bar = fill;
  return canvas;
}

}  // namespace

void BuildSplashScene(engine::Engine& engine) {
  GameObject& canvas = BuildSplash<SplashScript, &SplashScript::fillBar>(
      engine, "bg_splash", "logo_tinykitchen", layout::Mode::kPizza);
  // A thin shine under the logo that fills by itself, just for show.
  layout::SceneKit kit(engine);
  engine::Image& shine = kit.FillBar(canvas, "LogoShine", {0, 60});
  shine.gameObject().parent()->localScale = {0.5f, 0.3f, 1};
  shine.gameObject().AddComponent<logoManager>().fillBar = shine;
}

void BuildWelcomeBackSplash(engine::Engine& engine) {
  BuildSplash<splashScene, &splashScene::fillBar>(engine, "bg_splash", "logo_tinykitchen",
                                                  layout::Mode::kPizza);
}

void BuildCakeSplash(engine::Engine& engine) {
  BuildSplash<SplashUnicorn, &SplashUnicorn::fillbar>(engine, "bg_cake_menu", "logo_cake",
                                                      layout::Mode::kCake);
}

void BuildCakeSplashNew(engine::Engine& engine) {
  BuildSplash<SplashUnicornNew, &SplashUnicornNew::fillbar>(engine, "bg_cake_menu", "logo_cake",
                                                            layout::Mode::kCake);
}
