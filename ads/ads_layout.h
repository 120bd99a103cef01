#pragma once

#include "core/layout/scene_kit.h"

namespace ads_layout {

// The ads object of the run, with the loading overlay and both no-internet dialogs on a canvas
// above everything the scenes make; it survives scene loads, so a scene that is entered again
// finds it and makes no second one.
void AddAdsManager(layout::SceneKit& kit);

// The consent check, on a start-up scene.
void AddConsentCheck(layout::SceneKit& kit);

// A grown-up's "watch a video for extra coins" button under parent.
void AddWatchVideoButton(layout::SceneKit& kit, layout::GameObject& parent, layout::Vec2 at);

}  // namespace ads_layout
