/*
 * Fades an image's alpha over kFadeSeconds, uncovering the scene on Awake and covering it on
 * request. Both directions share fade_, so each kills the previous fade before setting its own
 * start colour and tween.
 */
#include "core/flow/fade_screen.h"

#include "platform/engine.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

void FadeScreen::Awake() {
  FadeToWhite();
}

namespace {
engine::Image* ImageOf(FadeScreen& fade) {
  auto* image = fade.gameObject().GetComponent<engine::Image>();
  if (!image)
    fade.engine().log().Error("fade screen '" + fade.gameObject().name() + "' has no image");
  return image;
}
}  // namespace

void FadeScreen::FadeToWhite() {
  engine::Image* image = ImageOf(*this);
  if (!image) return;
  // A fade still running would fight this one, and its completion could switch the picture off
  // under a cover.
  fade_.Kill();
  image->color = engine::Color{1, 1, 1, 1};
  image->SetEnabled(true);
  fade_ = engine()
              .tweens()
              .Fade(*image, 0, kFadeSeconds)
              .OnComplete(engine::WeakCall(*image, &engine::Image::SetEnabled, false));
}

void FadeScreen::FadeToBlack() {
  engine::Image* image = ImageOf(*this);
  if (!image) return;
  fade_.Kill();
  // The cover starts from clear even in mid-uncover: a picture at alpha 0.4 drops to 0 before it
  // rises to 1.
  image->color = engine::Color{1, 1, 1, 0};
  image->SetEnabled(true);
  fade_ = engine().tweens().Fade(*image, 1, kFadeSeconds);
}
