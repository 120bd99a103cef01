#!/usr/bin/env bash
# Runs a command and checks its exit status and that its standard error says what is expected:
#   expect_exit.sh STATUS TEXT COMMAND...
set -uo pipefail
expected=$1 text=$2
shift 2
stderr=$("$@" 2>&1 >/dev/null)
status=$?
echo "$stderr"
if [ "$status" -ne "$expected" ]; then
  echo "expected exit status $expected, got $status"
  exit 1
fi
if ! grep -qF -- "$text" <<<"$stderr"; then
  echo "expected standard error to contain: $text"
  exit 1
fi
