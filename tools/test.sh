#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the debug build, then the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, then the web page and the Android
# package (its checks, then both pages in Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

# Every tracked source file is formatted as .clang-format says; a file that is not fails the run
# before anything is built.
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "test.sh: the files above are not formatted; run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
  exit 1
fi
jobs=$(nproc 2>/dev/null || echo 2)
for preset in debug asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The web page, played end to end in Debian's Chromium. npm comes with the machine's Node.js,
# not from Debian's packages.
echo "== web"
command -v npm >/dev/null || { echo "test.sh: npm is missing; install Node.js 20 with npm" >&2; exit 1; }
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

# The Android package around the same page, and what can be checked of it without a device.
echo "== android"
tools/android.sh
app/android/check_apk.sh

site="$PWD/build/web/site"
(cd app/web/e2e && npm ci --no-audit --no-fund && TK_WEB_SITE="$site" node --test)
