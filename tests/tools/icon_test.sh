#!/usr/bin/env bash
# The committed icon matches what tools/make_icon.py makes from app/icon/Zandrel.svg: the .icns
# holds a PNG for every entry from 16 to 1024 px, each decodes at its size, and each looks like
# the artwork rendered afresh, within a small tolerance (a new librsvg may round edges anew).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
for command in rsvg-convert identify compare; do
  if ! command -v "$command" >/dev/null; then
    echo "SKIPPED: $command is not installed"
    [ "${CI:-}" = "true" ] && exit 1 # CI installs it; a skip there would hide a failure
    exit 77
  fi
done

made=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-icon.XXXXXX")
trap 'rm -rf "$made"' EXIT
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

failures=0
unpack "$top/app/icon/Zandrel.icns" "$made/committed" || failures=$((failures + 1))
unpack "$made/fresh/Zandrel.icns" "$made/fresh" || failures=$((failures + 1))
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
  if awk -v d="${difference:-1}" 'BEGIN {exit !(d < 0.01)}'; then
    echo "ok: $name $size, differs from the artwork by ${difference}"
  else
    echo "FAILED: $name ($size) differs from the artwork rendered afresh by ${difference:-?}"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "the icon matches its artwork at every size"
exit "$failures"
