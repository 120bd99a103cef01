/*
 * Gives both cake splashes the same ending, each passing in its own bar.
 */
#include "frontend/splash/cake_menu_splashes.h"

#include "frontend/splash/splash_endings.h"

void SplashUnicorn::Start() {
  splash::FillThenOpenCakeMenu(*this, fillbar);
}

void SplashUnicornNew::Start() {
  splash::FillThenOpenCakeMenu(*this, fillbar);
}
