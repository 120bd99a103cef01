/*
 * Holds two ways for a splash to end: by build order, or by scene name when a bar tween completes.
 */
#include "frontend/splash/splash_endings.h"

#include "core/scene_names.h"
#include "platform/engine.h"

namespace splash {

void LoadNextBuildPosition(engine::Engine& engine) {
  engine.LoadScene(engine.sceneBuildIndex() + 1);
}

void FillThenOpenCakeMenu(engine::Component& self, const engine::Ref<engine::Image>& bar) {
  engine::Engine& engine = self.engine();
  // The menu is loaded by the tween's completion, so without a bar nothing is started and the
  // splash stays where it is.
  if (!bar) {
    engine.log().Error("splash '" + self.gameObject().name() + "' has no bar");
    return;
  }
  // The callback runs after this function has returned, so it holds only the engine and touches
  // neither self nor the bar.
  engine::Engine* e = &engine;
  engine.tweens().Fill(*bar, 1, 3).OnComplete([e] { e->LoadScene(scene_names::kCakeMainMenu); });
}

}  // namespace splash
