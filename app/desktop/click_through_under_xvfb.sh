#!/usr/bin/env bash
# A player clicks through the way in with a real mouse: the kitchen program runs in a window on a
# virtual display, xdotool clicks the consent panel's green tick, and the saved preferences and
# the analytics file show that the game went on to the main menu. There the player switches the
# sound off in the in-game menu, presses Escape and leaves through the exit dialog's door: the
# program ends by itself with status 0, the switch saved. Exits 77 (skipped) when Xvfb or
# xdotool is missing.
set -euo pipefail
kitchen=$1 work=$2

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; skipping"
    exit 77
  fi
done
source "$(dirname "$0")/keep_gl_driver_loaded.sh"
source "$(dirname "$0")/on_virtual_display.sh"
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
sleep 2  # the main menu's title drops in
# Design points from the bottom left, two thirds of them in the window, from its top: the
# settings button (1780, 960) and, once the menu has fanned out, the sound switch (1420, 960);
# Escape opens the exit dialog, whose door is at (800, 390).
xdotool mousemove --window "$window" 1187 80 click 1
sleep 1.5
xdotool mousemove --window "$window" 947 80 click 1
sleep 0.5
xdotool key --window "$window" Escape
sleep 1.5
xdotool mousemove --window "$window" 533 460 click 1
for _ in $(seq 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then
  echo "the exit dialog's door did not end the program"
  kill -TERM $pid
  exit 1
fi
wait $pid
INNER
chmod +x "$work/clicks.sh"
on_virtual_display 1280x720x24 "$work/clicks.sh" "$kitchen" "$work/prefs" "$preload"

grep -q '"PrivacyPolicy": 1' "$work/prefs/prefs.json" ||
  { echo "the click did not accept the policy"; cat "$work/prefs/prefs.json"; exit 1; }
grep -q '"event":"MainMenu"' "$work/prefs/analytics.jsonl" ||
  { echo "the main menu was not reached"; exit 1; }
grep -q '"sound_value": 1' "$work/prefs/prefs.json" ||
  { echo "the sound switch was not saved"; cat "$work/prefs/prefs.json"; exit 1; }
echo "clicked through to the main menu"
