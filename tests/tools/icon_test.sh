#!/usr/bin/env bash
# The committed icon is what tools/make_icon.py makes from app/icon/Zandrel.svg, and the .icns
# holds a PNG of the right size for every entry from 16 to 1024 px.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v rsvg-convert >/dev/null; then
  echo "SKIPPED: rsvg-convert is not installed"
  [ "${CI:-}" = "true" ] && exit 1 # CI installs it; a skip there would hide a failure
  exit 77
fi

made=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-icon.XXXXXX")
trap 'rm -rf "$made"' EXIT
python3 "$top/tools/make_icon.py" "$made"

failures=0
for file in Zandrel.icns Zandrel-128.png; do
  if ! cmp -s "$made/$file" "$top/app/icon/$file"; then
    echo "FAILED: app/icon/$file is not what tools/make_icon.py makes from Zandrel.svg"
    failures=$((failures + 1))
  fi
done

# Reads the .icns afresh: its header, then each entry's type and the width and height in the
# IHDR chunk of the PNG it holds.
python3 - "$top/app/icon/Zandrel.icns" <<'PYTHON' || failures=$((failures + 1))
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:4] == b"icns" and struct.unpack(">I", data[4:8])[0] == len(data), "bad header"
expected = {"icp4": 16, "ic11": 32, "icp5": 32, "ic12": 64, "ic07": 128, "ic13": 256,
            "ic08": 256, "ic14": 512, "ic09": 512, "ic10": 1024}
found, at = {}, 8
while at < len(data):
    kind, length = data[at:at + 4].decode(), struct.unpack(">I", data[at + 4:at + 8])[0]
    png = data[at + 8:at + length]
    assert png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR", kind + " is not a PNG"
    found[kind] = struct.unpack(">II", png[16:24])
    at += length
for kind, pixels in expected.items():
    assert found.get(kind) == (pixels, pixels), f"{kind}: {found.get(kind)} instead of {pixels} px"
sizes = sorted({w for w, _ in found.values()})
assert sizes == [16, 32, 64, 128, 256, 512, 1024], sizes
print("icns entries:", ", ".join(f"{k} {w}px" for k, (w, _) in found.items()))
PYTHON

[ "$failures" -eq 0 ] && echo "the icon is reproducible and complete"
exit "$failures"
