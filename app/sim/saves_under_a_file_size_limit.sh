#!/bin/sh
# Under a file-size limit (ulimit -f) a save is a failed save: told, the game played on, the saved
# game left as it was and no temporary file left behind. The kernel would otherwise end the
# program at its first write past the limit.
#   saves_under_a_file_size_limit.sh KITCHEN_SIM WORK
set -eu
sim=$1 work=$2
rm -rf "$work"
mkdir -p "$work/prefs"
printf '{\n  "available_dollars": 120\n}\n' >"$work/saved.json"
cp "$work/saved.json" "$work/prefs/prefs.json"
status=0
# What the program says comes through a pipe, which the limit does not cover.
said=$(printf '%s\n' launch 'click AcceptButton' 'frames 1' 'expect pref PrivacyPolicy 1' |
  sh -c 'ulimit -f 0 && exec "$@"' limit "$sim" --prefs "$work/prefs" --script - 2>&1) ||
  status=$?
printf '%s\n' "$said"
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  exit 1
fi
case $said in
*"could not save preferences"*"File too large"*) ;;
*)
  echo "the failed save was not told"
  exit 1
  ;;
esac
cmp "$work/saved.json" "$work/prefs/prefs.json"
leftover=$(ls "$work/prefs" | grep -v -e '^prefs\.json$' -e '^prefs\.lock$' || true)
if [ -n "$leftover" ]; then
  echo "left behind: $leftover"
  exit 1
fi
echo "the save failed, was told, and the saved game is as it was"
