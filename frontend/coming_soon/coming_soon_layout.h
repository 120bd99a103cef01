#pragma once

#include <functional>
#include <string>

#include "core/layout/scene_kit.h"

// A friendly stand-in for a scene that is still being made: it says so, and whatever the
// caller adds (a splash component that moves on by itself, a tap-to-continue panel) takes the
// player onwards.
struct ComingSoon {
  std::string title;
  bool cakeMode = false;
  std::function<void(layout::SceneKit&, layout::GameObject& canvas)> addOnwards;
};

void BuildComingSoon(engine::Engine& engine, const ComingSoon& scene);
