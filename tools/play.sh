#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: the desktop window when there is a
# display, otherwise the simulator, which plays both modes by itself, tells what the child does
# and takes a picture of each scene.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release >/dev/null
# Only what playing needs: the window, the simulator and its drawing module, and the pictures,
# sounds and font they read; the tests and benchmarks are for tools/test.sh and bench/run.
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" \
  --target kitchen kitchen-sim kitchen-sim-draw tk_pictures tk_sounds tk_fonts

if [ -x build/release/app/desktop/kitchen ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/desktop/kitchen "$@"
fi

# A new folder each run, so that no run's pictures mix with an older one's.
pictures="$(mktemp -d "${TMPDIR:-/tmp}/tiny-kitchen-screenshots.XXXXXX")" || {
  echo "play.sh: cannot make a folder for the pictures in ${TMPDIR:-/tmp}" >&2
  exit 2
}
if [ -x build/release/app/desktop/kitchen ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the simulator plays instead," \
    "with a picture of each scene in $pictures"
else
  echo "The desktop program is not built: the simulator plays instead," \
    "with a picture of each scene in $pictures"
fi

# Both modes told in sentences, unless the caller chose what to run or asked for the
# simulator's JSON lines.
run=(--autoplay all)
story=(--narrate)
for arg in "$@"; do
  case "$arg" in
    --autoplay | --autoplay=* | --script | --script=* | --frames | --frames=* | --seconds | \
      --seconds=*) run=() ;;
    --events | --scenes | --log | --input | --print-prefs) story=() ;;
  esac
done

status=0
build/release/app/sim/kitchen-sim "${run[@]}" "${story[@]}" --screenshot "$pictures" "$@" ||
  status=$?
if [ -n "$(ls -A "$pictures")" ]; then
  echo "The pictures of the scenes are in $pictures"
else
  rmdir "$pictures"  # the run stopped before any scene was pictured
fi
exit "$status"
