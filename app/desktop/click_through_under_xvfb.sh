#!/usr/bin/env bash
# A player clicks through the way in with a real mouse: the kitchen program runs in a window on a
# virtual display, xdotool clicks the consent panel's green tick, and the saved preferences and
# the analytics file show that the game went on to the main menu. Exits 77 (skipped) when
# xvfb-run or xdotool is missing.
set -euo pipefail
kitchen=$1 work=$2

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; skipping"
    exit 77
  fi
done
source "$(dirname "$0")/keep_gl_driver_loaded.sh"
preload=$(gl_driver_preload "$kitchen")
rm -rf "$work"
mkdir -p "$work"

# Runs inside the virtual display.
cat >"$work/clicks.sh" <<'INNER'
#!/usr/bin/env bash
set -u
kitchen=$1 prefs=$2 preload=$3
LD_PRELOAD=$preload SDL_AUDIODRIVER=dummy "$kitchen" --prefs "$prefs" &
pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name "Tiny Kitchen" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window appeared"; kill $pid; exit 1; }
sleep 2  # the opening fade; the tick takes clicks once the scene has woken
# The window opens at 1280x720, two thirds of the design screen: the tick is at design
# (1140, 710) from the bottom left, so at (760, 247) from the bottom and 473 from the top.
xdotool mousemove --window "$window" 760 453 click 1
# The splash fills in 6.67 s of game time; slower builds (sanitizers) take longer in real time.
for _ in $(seq 200); do
  grep -q '"event":"MainMenu"' "$prefs/analytics.jsonl" 2>/dev/null && break
  sleep 0.2
done
# SDL turns SIGTERM into a quit request: the program leaves the way a closed window does.
kill -TERM $pid
wait $pid
INNER
chmod +x "$work/clicks.sh"
xvfb-run -a -s "-screen 0 1280x720x24" "$work/clicks.sh" "$kitchen" "$work/prefs" "$preload"

grep -q '"PrivacyPolicy": 1' "$work/prefs/prefs.json" ||
  { echo "the click did not accept the policy"; cat "$work/prefs/prefs.json"; exit 1; }
grep -q '"event":"MainMenu"' "$work/prefs/analytics.jsonl" ||
  { echo "the main menu was not reached"; exit 1; }
echo "clicked through to the main menu"
