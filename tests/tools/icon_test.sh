#!/usr/bin/env bash
# The committed icon matches what tools/make_icon.py makes from app/icon/Zandrel.svg: the .icns
# holds a PNG for every entry from 16 to 1024 px, each decodes at its size, and each looks like
# the artwork rendered afresh, within a small tolerance (a new librsvg may round edges anew).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/tests/checks.sh"
requireCommands rsvg-convert identify compare python3

scratchFolder icon
made=$work
python3 "$top/tools/make_icon.py" "$made/fresh"
mkdir -p "$made/committed"

# Unpacks an .icns into FOLDER/KIND.png, one file per entry, and checks its header, the entry
# types and the size each entry's PNG states.
unpack() { # unpack ICNS FOLDER
  python3 - "$1" "$2" <<'PYTHON'
import os, struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:4] == b"icns" and struct.unpack(">I", data[4:8])[0] == len(data), "bad header"
expected = {"icp4": 16, "ic11": 32, "icp5": 32, "ic12": 64, "ic07": 128, "ic13": 256,
            "ic08": 256, "ic14": 512, "ic09": 512, "ic10": 1024}
found, at = {}, 8
while at < len(data):
    kind, length = data[at:at + 4].decode(), struct.unpack(">I", data[at + 4:at + 8])[0]
    png = data[at + 8:at + length]
    assert png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR", kind + " is not a PNG"
    found[kind] = struct.unpack(">II", png[16:24])[0]
    open(os.path.join(sys.argv[2], kind + ".png"), "wb").write(png)
    at += length
assert found == expected, f"entries {found}, expected {expected}"
PYTHON
}

check "the committed icon holds a PNG of every size" "" "$(unpack "$top/app/icon/Zandrel.icns" "$made/committed" 2>&1)"
check "the icon made afresh holds a PNG of every size" "" "$(unpack "$made/fresh/Zandrel.icns" "$made/fresh" 2>&1)"
cp "$top/app/icon/Zandrel-128.png" "$made/committed/application-128.png"
cp "$made/fresh/Zandrel-128.png" "$made/fresh/application-128.png"

for committed in "$made"/committed/*.png; do
  name=$(basename "$committed" .png)
  # Decoded, not just read: identify fails on a PNG it cannot decode.
  size=$(identify -format '%wx%h' "$committed" 2>&1) || size="undecodable: $size"
  # The root-mean-square difference over all pixels and channels, 0 to 1; edges rendered by
  # another librsvg differ by far less than 0.01, another artwork by far more.
  # compare exits 1 when the pictures differ at all, which is judged below.
  difference=$({ compare -metric RMSE "$committed" "$made/fresh/$name.png" null: 2>&1 || true; } |
    sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  check "$name ($size) is the artwork rendered afresh, within 0.01 (differs by ${difference:-?})" \
    true "$(awk -v d="${difference:-1}" 'BEGIN {if (d < 0.01) print "true"}')"
done

testDone "the icon, at every size"
