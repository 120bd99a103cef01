#pragma once

#include "app/desktop/desktop_options.h"

namespace desktop {

// Runs the game in a window until it is closed (or the options say when to stop). Returns the
// process's exit status: 0 after a clean quit, 1 when something it needs cannot be had (a
// window, a place for saved data), with the reason on standard error.
int RunDesktop(const DesktopOptions& options);

}  // namespace desktop
