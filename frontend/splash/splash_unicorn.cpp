/*
 * Hands its bar to the shared cake-menu step on start.
 */
#include "frontend/splash/splash_unicorn.h"

#include "frontend/splash/splash_steps.h"

void SplashUnicorn::Start() {
  splash::FillThenOpenCakeMenu(*this, fillbar);
}
