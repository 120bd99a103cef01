#include "frontend/splash/splash_scenes.h"

#include "core/layout/scene_kit.h"
#include "core/layout/sound_kit.h"
#include "frontend/splash/splash_variants.h"

using layout::GameObject;

namespace {
// Background, logo, chef and the bar; returns the bar for the scene's splash component.
engine::Image& SplashLayout(layout::SceneKit& kit, const char* background, const char* logo,
                            GameObject** canvasOut) {
  kit.Camera();
  GameObject& canvas = kit.Canvas();
  kit.FullScreen(canvas, "Background", background);
  kit.Picture(canvas, "Logo", logo, {0, 250}, {900, 360});
  kit.Picture(canvas, "Chef", "chef", {-620, -160}, {420, 560});
  *canvasOut = &canvas;
  return kit.FillBar(canvas, "SplashBar", {0, -380});
}
}  // namespace

void BuildSplashScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject* canvas = nullptr;
  engine::Image& bar = SplashLayout(kit, "bg_splash", "logo_tinykitchen", &canvas);
  layout::AddSoundManager(kit);
  bar.gameObject().AddComponent<SplashScript>().fillBar = bar;
  // A thin shine under the logo that fills by itself, just for show.
  engine::Image& shine = kit.FillBar(*canvas, "LogoShine", {0, 60});
  shine.gameObject().parent()->localScale = {0.5f, 0.3f, 1};
  shine.gameObject().AddComponent<logoManager>().fillBar = shine;
}

void BuildWelcomeBackSplash(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject* canvas = nullptr;
  engine::Image& bar = SplashLayout(kit, "bg_splash", "logo_tinykitchen", &canvas);
  layout::AddSoundManager(kit);
  bar.gameObject().AddComponent<splashScene>().fillBar = bar;
}

void BuildCakeSplash(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject* canvas = nullptr;
  engine::Image& bar = SplashLayout(kit, "bg_cake_menu", "logo_cake", &canvas);
  layout::AddSoundManagerUnicorn(kit);
  bar.gameObject().AddComponent<SplashUnicorn>().fillbar = bar;
}

void BuildCakeSplashNew(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject* canvas = nullptr;
  engine::Image& bar = SplashLayout(kit, "bg_cake_menu", "logo_cake", &canvas);
  layout::AddSoundManagerUnicorn(kit);
  bar.gameObject().AddComponent<SplashUnicornNew>().fillbar = bar;
}
