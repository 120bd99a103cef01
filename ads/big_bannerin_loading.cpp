#include "ads/big_bannerin_loading.h"

#include "platform/engine.h"

namespace {
constexpr float kFillPerSecond = 0.15f;
constexpr float kOneTimeMark = 0.7f;
}  // namespace

void BigBannerinLoading::OnEnable() {
  fill_ = 0;
  if (FillBar)
    FillBar->fillAmount = 0;
  else
    engine().log().Error("BigBannerinLoading: no FillBar is set; the bar is not drawn");
  oneTime = false;
  single = false;
}

void BigBannerinLoading::Update() {
  if (fill_ < 1) {
    // Frame durations such as 1/60 do not add up exactly; a bar within a hair of full is full,
    // so that it fills in 1/0.15 s and not a frame later.
    const float grown = fill_ + engine().time().deltaTime * kFillPerSecond;
    fill_ = grown > 1 - 1e-5f ? 1 : grown;
    if (FillBar) FillBar->fillAmount = fill_;
    if (!oneTime && fill_ > kOneTimeMark) oneTime = true;
  }
  if (fill_ >= 1 && !single) {
    single = true;
    if (LoadingObject) LoadingObject->SetActive(false);
    engine().LoadScene(SceneName);
  }
}
