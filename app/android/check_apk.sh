#!/usr/bin/env bash
# Checks the package tools/android.sh wrote, as far as a machine without an Android device or
# runtime can:
#   app/android/check_apk.sh [BUILD_DIR]        (default build/android)
# what aapt reads in it, its signatures and alignment, the dex's verification, the shell's type
# check and its behaviour on the JVM (app/android/check), its size, and the same unsigned bytes
# from a second build. Leaves the shell's JVM classes in BUILD_DIR/jvm for the browser tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/android}
apk=$build/tiny-kitchen.apk
unsigned=$build/tiny-kitchen-unsigned.apk
[ -f "$apk" ] && [ -f "$unsigned" ] || { echo "check_apk.sh: no package in $build (run tools/android.sh)" >&2; exit 1; }
max_bytes=$((2 * 1024 * 1024))

failures=0
passes=0
pass() { echo "ok - $1"; passes=$((passes + 1)); }
fail() { echo "not ok - $1"; failures=$((failures + 1)); }
expect() { # what, command...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

badging=$(aapt dump badging "$apk")
manifest=$(aapt dump xmltree "$apk" AndroidManifest.xml)
has() { grep -qE "$1" <<<"$2"; }
expect "package com.tinykitchen.game" has "^package: name='com\.tinykitchen\.game' versionCode='[1-9][0-9]*'" "$badging"
expect "label Tiny Kitchen" has "^application-label:'Tiny Kitchen'$" "$badging"
expect "launchable activity KitchenActivity" has "^launchable-activity: name='com\.tinykitchen\.game\.KitchenActivity'" "$badging"
expect "landscape" has "uses-feature: name='android\.hardware\.screen\.landscape'" "$badging"
expect "sensorLandscape (6)" has 'android:screenOrientation\(0x0101001e\)=\(type 0x10\)0x6$' "$manifest"
expect "minSdk 21 to 24" has "^sdkVersion:'2[1-4]'$" "$badging"
target=$(sed -n "s/^targetSdkVersion:'\([0-9]*\)'$/\1/p" <<<"$badging")
expect "targetSdk $target, at least 34" test "${target:-0}" -ge 34
expect "no uses-permission" bash -c '! grep -q "uses-permission" <<<"$1"' _ "$badging"
expect "launcher icons at five densities" test "$(grep -c '^application-icon-' <<<"$badging")" -eq 5

signatures=$(apksigner verify --verbose "$apk" 2>&1) || true
expect "apksigner verify: v2" has '^Verified using v2 scheme \(APK Signature Scheme v2\): true$' "$signatures"
expect "apksigner verify: v3" has '^Verified using v3 scheme \(APK Signature Scheme v3\): true$' "$signatures"
expect "zipalign -c -p 4" zipalign -c -p 4 "$apk"
size=$(stat -c %s "$apk")
expect "size $size bytes, at most $max_bytes" test "$size" -le "$max_bytes"

# The dex as the package carries it: the runtime's own file verifier (dexdump verifies unless
# told not to), then the type check and the behaviour on the JVM.
jvm=$build/jvm
rm -rf "$jvm"
mkdir -p "$jvm/stubs" "$jvm/check"
unzip -p "$apk" classes.dex >"$jvm/classes.dex"
expect "dexdump verifies classes.dex" bash -c 'dexdump -d "$1" >/dev/null 2>"$1.log" || { cat "$1.log"; false; }' _ "$jvm/classes.dex"
# enjarify runs on Debian's Python, whatever python3 comes first on PATH.
PYTHON=/usr/bin/python3 enjarify -f -o "$jvm/shell.jar" "$jvm/classes.dex" >/dev/null
dexlib=/usr/share/java/dexlib2.jar:/usr/share/java/guava.jar
javac -Xlint:all -Werror -d "$jvm/stubs" $(find app/android/check/stubs -name '*.java')
javac -Xlint:all -Werror -cp "$jvm/stubs:$dexlib" -d "$jvm/check" app/android/check/*.java
expect "type check (ShellCheck)" java -cp "$jvm/check:$jvm/stubs:$jvm/shell.jar:$dexlib" \
  ShellCheck "$jvm/classes.dex" com.tinykitchen.game.KitchenActivity
expect "the shell's behaviour (ShellTest)" java -cp "$jvm/check:$jvm/stubs:$jvm/shell.jar" ShellTest

version_name=$(sed -n "s/^package: .* versionName='\([^']*\)'.*/\1/p" <<<"$badging")
version_code=$(sed -n "s/^package: .* versionCode='\([0-9]*\)'.*/\1/p" <<<"$badging")
second=$(mktemp -d)
trap 'rm -rf "$second"' EXIT
app/android/build_apk.sh build/web/site "$second" "$version_name" "$version_code" >/dev/null
expect "a second build gives the same unsigned bytes ($(sha256sum <"$unsigned" | cut -c1-16))" \
  cmp -s "$unsigned" "$second/tiny-kitchen-unsigned.apk"

echo "check_apk: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
