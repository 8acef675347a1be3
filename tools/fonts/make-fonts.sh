#!/usr/bin/env bash
# Remakes the embedded interface fonts under assets/fonts/ from Debian's font packages.
# The build only reads the committed output; run this when the texts need glyphs the subsets lack.
#
# The font packages are downloaded and unpacked into a scratch folder (never installed, so the
# machine's own fonts stay as the test machines have them). Needs pyftsubset (Debian `fonttools`,
# installed by tools/setup.sh) and apt-get.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out=$here/assets/fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python=/usr/bin/python3

(cd "$work" && apt-get download -q fonts-sawarabi-gothic fonts-wqy-microhei fonts-noto-ui-core >/dev/null 2>&1 ||
  apt-get download fonts-sawarabi-gothic fonts-wqy-microhei fonts-noto-ui-core)
for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
fonts=$work/root/usr/share/fonts/truetype
docs=$work/root/usr/share/doc
mkdir -p "$out"

# Every character the message tables and the static pages use, so a new translation never falls
# outside the subsets.
"$python" "$here/tools/fonts/text_chars.py" "$here/client" "$here"/assets/*.html >"$work/texts.txt"

subset() {  # input output [pyftsubset options...]
  local input=$1 output=$2
  shift 2
  pyftsubset "$input" --output-file="$output" --layout-features='*' --no-hinting --desubroutinize \
    --name-IDs='*' --name-languages='*' --notdef-outline --drop-tables+=DSIG "$@"
}

# Latin (with Vietnamese and the Uzbek ʻ), Cyrillic and punctuation: DejaVu Sans, which
# tools/setup.sh installs anyway; embedded so the look does not depend on the machine.
latin=U+0020-007E,U+00A0-024F,U+0259,U+02B9-02BC,U+02C6-02DD,U+0300-036F,U+0400-045F,U+0490-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20BF,U+2116,U+2190-2193,U+2212,U+25CC
subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$out/tenvo-latin.ttf" --unicodes="$latin"
subset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/tenvo-latin-bold.ttf" --unicodes="$latin"

# Japanese: Sawarabi Gothic, all of it (kana, every Jōyō kanji) but hinting.
subset "$fonts/sawarabi-gothic/sawarabi-gothic-medium.ttf" "$out/tenvo-ja.ttf" --unicodes='*'

# Simplified Chinese: WenQuanYi Micro Hei, cut to the 3,755 common hanzi of GB 2312 level 1,
# CJK punctuation and whatever the tables use.
"$python" - "$work/texts.txt" >"$work/zh.txt" <<'PY'
import sys
chars = set(open(sys.argv[1], encoding='utf-8').read())
for hi in range(0xB0, 0xD8):
    for lo in range(0xA1, 0xFF):
        try:
            chars.add(bytes([hi, lo]).decode('gb2312'))
        except UnicodeDecodeError:
            pass
chars.update(chr(c) for c in range(0x3000, 0x3040))
chars.update(chr(c) for c in range(0xFF01, 0xFF5F))
sys.stdout.write(''.join(sorted(c for c in chars if ord(c) >= 0x2E80)))
PY
subset "$fonts/wqy/wqy-microhei.ttc" "$out/tenvo-zh.ttf" --font-number=0 --text-file="$work/zh.txt"

# Devanagari for Nepali: Noto Sans Devanagari UI, regular and bold.
deva=U+0900-097F,U+1CD0-1CFF,U+200C-200D,U+20B9,U+25CC,U+A830-A839,U+A8E0-A8FF
subset "$fonts/noto/NotoSansDevanagariUI-Regular.ttf" "$out/tenvo-deva.ttf" --unicodes="$deva"
subset "$fonts/noto/NotoSansDevanagariUI-Bold.ttf" "$out/tenvo-deva-bold.ttf" --unicodes="$deva"

# The licences travel with the fonts.
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/LICENSE-dejavu.txt"
cp "$docs/fonts-sawarabi-gothic/copyright" "$out/LICENSE-sawarabi-gothic.txt"
cp "$docs/fonts-wqy-microhei/copyright" "$out/LICENSE-wqy-microhei.txt"
cp "$docs/fonts-noto-ui-core/copyright" "$out/LICENSE-noto.txt"
ls -l "$out"
