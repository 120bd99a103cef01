#!/usr/bin/env bash
# Installs what is missing, builds the web page and packs it into the Android package:
#   build/android/tiny-kitchen.apk           signed, to install (adb install, or copied to a phone)
#   build/android/tiny-kitchen-unsigned.apk  aligned, unsigned: the same bytes from every build
# The signing key is a setting: TK_ANDROID_KEYSTORE (a keystore file), TK_ANDROID_KEY_ALIAS (the
# key in it) and TK_ANDROID_KEYSTORE_PASSWORD (its password, read by the signer from the
# environment, never from a command line). Without them, a debug key of this checkout is made
# once under build/android/, its random password in a file beside it that only you can read.
# A phone keeps a game's progress only across updates signed by the same key.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

# 1.2.3 is version code 10203.
version=$(sed -n 's/^project(TinyKitchen VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "android.sh: no project version in CMakeLists.txt" >&2; exit 1; }
IFS=. read -r major minor patch <<<"$version"
code=$((major * 10000 + ${minor:-0} * 100 + ${patch:-0}))

out=build/android
mkdir -p "$out"
app/android/build_apk.sh build/web/site "$out" "$version" "$code"

if [ -n "${TK_ANDROID_KEYSTORE:-}" ]; then
  : "${TK_ANDROID_KEY_ALIAS:?names the key in TK_ANDROID_KEYSTORE}"
  : "${TK_ANDROID_KEYSTORE_PASSWORD:?is the password of TK_ANDROID_KEYSTORE}"
  keystore=$TK_ANDROID_KEYSTORE
  alias=$TK_ANDROID_KEY_ALIAS
  password=(--ks-pass env:TK_ANDROID_KEYSTORE_PASSWORD)
else
  keystore=$out/debug.keystore
  alias=debug
  password_file=$out/debug.keystore.password
  if [ ! -f "$keystore" ] || [ ! -f "$password_file" ]; then
    rm -f "$keystore" "$password_file"
    (umask 077 && head -c 24 /dev/urandom | base64 >"$password_file")
    (umask 077 && keytool -genkeypair -keystore "$keystore" -storetype PKCS12 -storepass:file "$password_file" \
      -alias "$alias" -keyalg RSA -keysize 2048 -validity 10000 \
      -dname "CN=Tiny Kitchen debug, O=Tiny Kitchen" >/dev/null 2>&1)
    echo "android.sh: made a debug key, $keystore"
  fi
  password=(--ks-pass "file:$password_file")
fi
apksigner sign --ks "$keystore" --ks-key-alias "$alias" "${password[@]}" \
  --out "$out/tiny-kitchen.apk" "$out/tiny-kitchen-unsigned.apk"
rm -f "$out/tiny-kitchen.apk.idsig"
echo "android.sh: $out/tiny-kitchen.apk ($(stat -c %s "$out/tiny-kitchen.apk") bytes, version $version, code $code)"
