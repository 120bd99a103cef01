#!/usr/bin/env bash
# Where nothing can be written the kitchen program still plays, with what was saved, and says so:
# a data folder that takes no new files opens the game, which saves nothing and tells the
# terminal; under a file-size limit (ulimit -f) the first write is a failed write, not the end of
# the program, and the saved game is left as it was. Runs offscreen (SDL's dummy video driver).
set -euo pipefail
kitchen=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
saved='{
  "PrivacyPolicy": 1,
  "available_dollars": 120
}'

source "$(dirname "$0")/fail_with_files.sh"

# Runs the program for a few frames as "$@" says (a command put before it). Its standard error
# comes through a pipe, which a file-size limit does not cover, and is kept in a file afterwards.
run() {
  local name=$1 prefs=$2 said
  shift 2
  status=0
  said=$(env SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$@" "$kitchen" --prefs "$prefs" --frames 3 2>&1 >/dev/null) || status=$?
  printf '%s\n' "$said" >"$work/$name.err"
  [ "$status" -eq 0 ] || fail "$name: exit status $status" "$work/$name.err"
}

# A folder of root's, for a player who is not root; permission bits do not stop root itself.
unwritable=$work/unwritable
mkdir "$unwritable"
printf '%s\n' "$saved" >"$unwritable/prefs.json"
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work" "$unwritable"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 555 "$unwritable"
  as_player=()
fi
run unwritable "$unwritable" "${as_player[@]}"
[ "$(id -u)" -eq 0 ] || chmod 755 "$unwritable"
grep -qF "is not writable" "$work/unwritable.err" && grep -qF "saves nothing" "$work/unwritable.err" ||
  fail "the program did not say that it saves nothing" "$work/unwritable.err"
[ "$(printf '%s\n' "$saved")" = "$(cat "$unwritable/prefs.json")" ] &&
  [ "$(ls "$unwritable")" = "prefs.json" ] ||
  fail "the folder that takes no files was changed" "$unwritable/prefs.json"

# No byte may be written to any file: the log file's first line is the first write.
limited=$work/limited
mkdir "$limited"
printf '%s\n' "$saved" >"$limited/prefs.json"
run limited "$limited" sh -c 'ulimit -f 0 && exec "$@"' limit
grep -qF "File too large" "$work/limited.err" ||
  fail "the failed write was not told" "$work/limited.err"
[ "$(printf '%s\n' "$saved")" = "$(cat "$limited/prefs.json")" ] ||
  fail "the saved game changed under the file-size limit" "$limited/prefs.json"
echo "the game played where nothing could be written, and said so"
