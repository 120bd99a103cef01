/*
 * Runs the same shared step as SplashUnicorn on its own bar.
 */
#include "frontend/splash/splash_unicorn_new.h"

#include "frontend/splash/splash_steps.h"

void SplashUnicornNew::Start() {
  splash::FillThenOpenCakeMenu(*this, fillbar);
}
