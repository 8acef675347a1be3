#!/usr/bin/env bash
# Installs what building, running and testing need on a fresh Debian 12 machine.
# Safe to run again: it installs only what is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

debian_packages=(
  build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
  libwebkit2gtk-4.1-dev libgtk-3-dev libsoup-3.0-dev libglib2.0-dev
  libbrotli-dev libsodium-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsecret-1-dev gnome-keyring  # the desktop keyring; the daemon only for tests
  xvfb xauth dbus dbus-x11 at-spi2-core webkit2gtk-driver desktop-file-utils
  chromium fonts-dejavu-core fonts-noto-color-emoji curl minisign
  python3 make g++
  enamdict  # readings of station names for tools/places (the generator only)
  kanjidic-xml edict dict-freedict-jpn-rus mecab mecab-ipadic-utf8  # tools/study (the generator only)
  open-jtalk open-jtalk-mecab-naist-jdic espeak-ng sox lame  # tools/study/audio.mjs (the generator only)
  poppler-utils  # pdftotext, pdfinfo, pdffonts, pdftoppm: the resume PDF tests read back what they make
  fonttools python3-munkres  # pyftsubset for tools/fonts/make-fonts.sh (the generator only; munkres spares scipy)
)

missing=()
for p in "${debian_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# better-sqlite3 (devserver) is a native add-on. Its prebuilt binaries are downloaded from outside
# the npm registry, so it is always compiled here (python3, make, g++ above) against the headers
# that ship with Node itself (<prefix>/include/node, present in the Node 20 packages), which keeps
# node-gyp from downloading headers either.
node_prefix=$(cd "$(dirname "$(readlink -f "$(command -v node)")")/.." && pwd)
if [ -f "$node_prefix/include/node/node_api.h" ]; then
  export npm_config_nodedir=$node_prefix
else
  echo "setup: no Node headers under $node_prefix/include/node; node-gyp will try to download them" >&2
fi
export npm_config_build_from_source=true

install_npm() {
  local dir=$1
  if [ ! -d "$dir/node_modules" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    echo "setup: npm ci in ${dir#"$here"/}"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
install_npm "$here/client"
install_npm "$here/devserver"
