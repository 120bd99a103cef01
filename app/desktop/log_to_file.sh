#!/usr/bin/env bash
# The kitchen program keeps its log in kitchen.log in its data folder and says nothing on the
# terminal, unless --log-to-terminal asks for the log there too; a log file it cannot open costs
# one line on standard error and the game plays on. Runs offscreen (SDL's dummy video driver),
# so it needs no display.
set -euo pipefail
kitchen=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
prefs=$work/prefs

# Draws a few frames and quits; standard output and standard error land in files.
run() {
  local name=$1
  shift
  status=0
  SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$kitchen" --prefs "$prefs" --frames 3 "$@" >"$work/$name.out" 2>"$work/$name.err" ||
    status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name: exit status $status"
    cat "$work/$name.err"
    exit 1
  fi
}
source "$(dirname "$0")/fail_with_files.sh"
drawn='info: the first frame is drawn'

run quiet
[ ! -s "$work/quiet.out" ] && [ ! -s "$work/quiet.err" ] ||
  fail "without --log-to-terminal the terminal heard something" "$work/quiet.out" "$work/quiet.err"
grep -qF "$drawn" "$prefs/kitchen.log" ||
  fail "the log file lacks the program's lines" "$prefs/kitchen.log"

run told --log-to-terminal
grep -qF "$drawn" "$work/told.err" ||
  fail "--log-to-terminal did not print the log" "$work/told.err"
grep -qF "$drawn" "$prefs/kitchen.log" ||
  fail "with --log-to-terminal the log file lacks the program's lines" "$prefs/kitchen.log"
[ "$(grep -c "$drawn" "$prefs/kitchen.log")" -eq 1 ] && grep -qF "$drawn" "$prefs/kitchen.log.1" ||
  fail "the run did not start its file afresh, the last one kept as kitchen.log.1" \
    "$prefs/kitchen.log" "$prefs/kitchen.log.1"

# A folder where the file should be, and a file where the last one would be moved to.
rm -f "$prefs/kitchen.log" "$prefs/kitchen.log.1"
mkdir "$prefs/kitchen.log"
echo "in the way" >"$prefs/kitchen.log.1"
run blocked
[ "$(wc -l <"$work/blocked.err")" -eq 1 ] &&
  grep -qF "the game plays on without a log file" "$work/blocked.err" ||
  fail "a log file that cannot be opened is not said once" "$work/blocked.err"
echo "the log went to the file, and to the terminal only when asked"
