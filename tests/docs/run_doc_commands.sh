#!/usr/bin/env bash
# Runs every command that the README and docs/ show in ```sh blocks, so that no page can go
# stale: each must exit 0, or with the status that a trailing "# exits N" gives. Commands that
# build or run the test command itself (tools/, cmake), those that need the release preset
# (build/release/, which only tools/play.sh builds) and the Android package's checks (app/android/,
# which tools/test.sh runs once the package is built) are left to their own runs. build/debug/ in
# a command is this build's directory.
#   run_doc_commands.sh BUILD_DIR
set -uo pipefail
build_dir=${1:?usage: run_doc_commands.sh BUILD_DIR}
cd "$(dirname "$0")/../.."

ran=0
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
  local where=$1 command=$2 expected=0
  if [[ $command =~ \#\ exits\ ([0-9]+)[[:space:]]*$ ]]; then expected=${BASH_REMATCH[1]}; fi
  case $command in
    tools/* | cmake* | *build/release/* | app/android/*) return ;;
  esac
  command=${command//build\/debug\//$build_dir/}
  ran=$((ran + 1))
  local status
  (cd "$PWD" && TMPDIR=$scratch timeout 300 bash -c "$command") >"$scratch/out" 2>&1
  status=$?
  if [ "$status" -ne "$expected" ]; then
    failed=$((failed + 1))
    echo "FAILED ($where): exit $status, expected $expected: $2"
    tail -5 "$scratch/out" | sed 's/^/  | /'
  fi
}

for page in README.md docs/*.md; do
  in_block=0 line_no=0 pending="" start=0
  while IFS= read -r line || [ -n "$line" ]; do
    line_no=$((line_no + 1))
    fence=${line#"${line%%[![:space:]]*}"}
    if [ $in_block -eq 0 ]; then
      [[ $fence == '```sh' ]] && in_block=1
      continue
    fi
    if [[ $fence == '```' ]]; then
      in_block=0
      continue
    fi
    [ -z "$pending" ] && start=$line_no
    if [[ $line == *\\ ]]; then
      pending+="${line%\\} "
      continue
    fi
    pending+=$line
    trimmed=${pending#"${pending%%[![:space:]]*}"}
    pending=""
    [[ -z $trimmed || $trimmed == \#* ]] && continue
    run "$page:$start" "$trimmed"
  done <"$page"
done

echo "$ran commands from the docs ran, $failed failed"
[ "$failed" -eq 0 ] && [ "$ran" -gt 0 ]
