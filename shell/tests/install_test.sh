#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop needs to show the
# product: the executable, a valid desktop entry naming it, and the three icon sizes.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/tenvo"
entry=$prefix/share/applications/jp.tenvo.desktop.desktop
desktop-file-validate "$entry"
grep -qx 'Exec=tenvo' "$entry"
grep -qx 'Icon=jp.tenvo.desktop' "$entry"
grep -qx 'Name=Tenvo' "$entry"
for lang in ja uz ru zh vi ne; do grep -q "^Comment\[$lang\]=" "$entry"; done
for size in 32 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/jp.tenvo.desktop.png
  # The PNG header's width and height, big-endian, at bytes 16 to 23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || { echo "icon $size is ${width}x${height}"; exit 1; }
done
echo "installed: ok"
