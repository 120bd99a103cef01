#!/usr/bin/env bash
# Packs the web site into the Android shell's package, unsigned and aligned:
#   app/android/build_apk.sh SITE_DIR OUT_DIR VERSION_NAME VERSION_CODE
# writes OUT_DIR/tiny-kitchen-unsigned.apk, and OUT_DIR/classes.dex beside it for the checks.
# The same inputs give the same bytes: nothing here depends on the time, the machine or the
# order a folder lists its files in. tools/android.sh runs it and signs the result.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 SITE_DIR OUT_DIR VERSION_NAME VERSION_CODE" >&2; exit 2; }
site=$(realpath "$1")
out=$(realpath -m "$2")
version_name=$3
version_code=$4
here=$(cd "$(dirname "$0")" && pwd)
framework=/usr/share/android-framework-res/framework-res.apk

[ -f "$site/index.html" ] || { echo "build_apk.sh: no web site at $site (build the web preset)" >&2; exit 1; }
[ -f "$framework" ] || { echo "build_apk.sh: $framework is missing (apt-get install android-framework-res)" >&2; exit 1; }

# Android 7.0 (API 24) and later: every such phone can update its WebView to one that runs the
# game, and from 24 on the WebView hands the shell whole requests (shouldOverrideUrlLoading).
min_sdk=24
target_sdk=34

work="$out/work"
rm -rf "$work"
mkdir -p "$work/res" "$work/assets"
cp -r "$here/res/." "$work/res/"

# The launcher icon, drawn from the page's own at each screen density.
for density in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
  dir="$work/res/mipmap-${density%%:*}"
  mkdir -p "$dir"
  rsvg-convert --format=png -w "${density##*:}" -h "${density##*:}" \
    -o "$dir/ic_launcher.png" "$here/../web/page/icon.svg"
done

# The page plays from the package's assets: the site as it is, but for the service worker
# (the package itself is the offline copy).
cp -r "$site/." "$work/assets/"
rm -f "$work/assets/sw.js"

aapt2 compile --dir "$work/res" -o "$work/resources.zip"
aapt2 link -I "$framework" --manifest "$here/AndroidManifest.xml" \
  --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
  --version-code "$version_code" --version-name "$version_name" \
  -A "$work/assets" -o "$work/linked.apk" "$work/resources.zip"

# One job: with several, the classes land in the dex in the order their files finish.
smali assemble --jobs 1 --api "$min_sdk" -o "$work/classes.dex" \
  $(find "$here/shell" -name "*.smali" | LC_ALL=C sort)
# zip takes a file's time into the archive: a fixed one, read in a fixed zone.
touch -d '1981-01-01 00:00:00 UTC' "$work/classes.dex"
(cd "$work" && TZ=UTC zip -X -D -q linked.apk classes.dex)

zipalign -f -p 4 "$work/linked.apk" "$out/tiny-kitchen-unsigned.apk"
cp "$work/classes.dex" "$out/classes.dex"
rm -rf "$work"
echo "build_apk.sh: $out/tiny-kitchen-unsigned.apk"
