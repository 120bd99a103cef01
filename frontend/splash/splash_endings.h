#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// What several splashes do when they are done.
namespace splash {

// The scene after the current one in the build list.
void LoadNextBuildPosition(engine::Engine& engine);
// The cake-mode splashes: the bar tweens full over 3 s and the cake menu loads when it is.
void FillThenOpenCakeMenu(engine::Component& self, const engine::Ref<engine::Image>& bar);

}  // namespace splash
