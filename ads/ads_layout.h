#pragma once

#include <string>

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

// A loading screen that fills its bar in about 6.7 s and then loads sceneName, on the scene's
// loading canvas; hidden until the scene shows it.
layout::GameObject& BigBannerPanel(layout::SceneKit& kit, std::string sceneName);

// Gives a scene's way out an interstitial as it is shown.
void InterstitialOnLeaving(layout::GameObject& loadingScreen);

}  // namespace ads_layout
