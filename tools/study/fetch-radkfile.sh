#!/usr/bin/env bash
# RADKFILE (kanji → components, EDRDG, CC BY-SA) ships inside Debian's kiten package. Installing
# kiten would pull in KDE, so this only downloads the package and unpacks the one file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download kiten >/dev/null)
dpkg-deb -x "$work"/kiten_*.deb "$work/x"
mkdir -p "$here/.cache"
cp "$work/x/usr/share/kiten/radkfile" "$here/.cache/radkfile"
echo "radkfile: $here/.cache/radkfile"
