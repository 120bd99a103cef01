#include "ads/loading_ads.h"

#include "platform/engine.h"

namespace {
constexpr double kOverlaySeconds = 1;

// Hidden by itself or with a parent, as opposed to going with its object at teardown, when no
// ad must be asked for.
bool HiddenOnPurpose(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return true;
  return false;
}
}  // namespace

void LoadingAds::OnEnable() {
  if (engine().application().InternetReachable())
    StartRoutine(HideAfterASecond());
  else
    gameObject().SetActive(false);
}

engine::Routine LoadingAds::HideAfterASecond() {
  co_await engine::WaitRealtime(kOverlaySeconds);
  gameObject().SetActive(false);
}

void LoadingAds::OnDisable() {
  if (!HiddenOnPurpose(gameObject())) return;
  if (handler) handler->showInterst();
}
