/*
 * Waits in a routine and reads main_scene only after the wait, when it loads.
 */
#include "frontend/splash/named_scene_splash.h"

#include "platform/engine.h"

namespace unicorn {

void splashUnicorn::Start() {
  StartRoutine(LoadLater());
}
engine::Routine splashUnicorn::LoadLater() {
  co_await engine::Wait(4);
  engine().LoadScene(main_scene);
}

}  // namespace unicorn
