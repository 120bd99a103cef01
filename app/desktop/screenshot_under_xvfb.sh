#!/usr/bin/env bash
# Runs the kitchen program on a virtual display, has it draw frames, take a screenshot of its own
# window and quit, then checks the screenshot. Exits 77 (skipped) when there is no Xvfb.
set -euo pipefail
kitchen=$1 png_check=$2 work=$3

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb); skipping"
  exit 77
fi
source "$(dirname "$0")/keep_gl_driver_loaded.sh"
source "$(dirname "$0")/on_virtual_display.sh"
preload=$(gl_driver_preload "$kitchen")
rm -rf "$work"
mkdir -p "$work"
# Thirty frames take a second or two even under the sanitizers: a run that has not ended in a
# minute is stuck, and its log says where.
status=0
on_virtual_display 1280x800x24 \
  timeout 60 env LD_PRELOAD="$preload" "$kitchen" --prefs "$work/prefs" --screenshot "$work/out.png" \
  --frames 30 || status=$?
if [ "$status" -ne 0 ]; then
  echo "the kitchen program ended with status $status; its log:"
  cat "$work/prefs/kitchen.log" 2>/dev/null || true
  exit 1
fi
"$png_check" "$work/out.png" 1280 720
