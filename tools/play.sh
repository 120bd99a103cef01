#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: the desktop window when there is a
# display, otherwise the simulator (which says so).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"

if [ -x build/release/app/desktop/kitchen ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/desktop/kitchen "$@"
fi
if [ -x build/release/app/desktop/kitchen ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the simulator instead."
else
  echo "The desktop program is not built: running the simulator instead."
fi
# The simulator plays both modes by itself and says what happens, one JSON line at a time.
exec build/release/app/sim/kitchen-sim --autoplay all --scenes --events --input "$@"
