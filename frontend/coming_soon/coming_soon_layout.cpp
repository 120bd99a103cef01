/*
 * Lays out a placeholder scene from a title, a fixed message and the caller's own way onwards.
 */
#include "frontend/coming_soon/coming_soon_layout.h"

#include "core/layout/scene_opening.h"

void BuildComingSoon(engine::Engine& engine, const ComingSoon& scene) {
  layout::SceneKit kit(engine);
  layout::GameObject& canvas = layout::BeginScene(
      kit, "bg_coming_soon", scene.cakeMode ? layout::Mode::kCake : layout::Mode::kPizza);
  kit.Label(canvas, "Title", scene.title, {0, 330}, 88);
  kit.Label(canvas, "Message", "This kitchen is still being built. Back soon!", {0, 210}, 52,
            layout::kInk, {1400, 90});
  // The caller's additions go in before the fade; an empty function adds nothing.
  if (scene.addOnwards) scene.addOnwards(kit, canvas);
  kit.Fade();
}
