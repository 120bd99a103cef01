#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tiny Kitchen need, if any are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  libsdl2-dev libstb-dev librsvg2-bin sox fonts-sil-andika
  xvfb xauth xdotool
  emscripten node-acorn lame woff2 nodejs
  chromium
  aapt android-framework-res zipalign apksigner libsmali-java dexdump enjarify
  openjdk-17-jdk-headless python3 zip unzip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
