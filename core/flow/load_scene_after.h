#pragma once

#include <string>

#include "platform/engine.h"

namespace flow {

// A routine that loads the named scene after the wait, for a component to run as its own (so
// that it is dropped with the component's scene): the home buttons' delayed way out.
//   StartRoutine(flow::LoadSceneAfter(engine(), 2.5, scene_names::kPizzaMainMenu));
inline engine::Routine LoadSceneAfter(engine::Engine& engine, double seconds, std::string scene) {
  co_await engine::Wait(seconds);
  engine.LoadScene(scene);
}

}  // namespace flow
