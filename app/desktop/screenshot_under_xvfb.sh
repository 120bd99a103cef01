#!/usr/bin/env bash
# Runs the kitchen program on a virtual display, has it draw frames, take a screenshot of its own
# window and quit, then checks the screenshot. Exits 77 (skipped) when there is no xvfb-run.
set -euo pipefail
kitchen=$1 png_check=$2 work=$3

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (Debian package xvfb); skipping"
  exit 77
fi
source "$(dirname "$0")/keep_gl_driver_loaded.sh"
preload=$(gl_driver_preload "$kitchen")
rm -rf "$work"
mkdir -p "$work"
xvfb-run -a -s "-screen 0 1280x800x24" \
  env LD_PRELOAD="$preload" "$kitchen" --prefs "$work/prefs" --screenshot "$work/out.png" --frames 30
"$png_check" "$work/out.png" 1280 720
