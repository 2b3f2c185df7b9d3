#!/usr/bin/env python3
"""Renders app/icon/Zandrel.svg at every size a macOS icon holds and packs them into an .icns.

Usage: make_icon.py [OUTPUT_FOLDER]   (default: app/icon)

Writes OUTPUT_FOLDER/Zandrel.icns and OUTPUT_FOLDER/Zandrel-128.png (the application icon on
GNUstep). Renders with rsvg-convert (Debian: librsvg2-bin; macOS: brew install librsvg). The
.icns holds one PNG per entry, the form iconutil writes too, so the same bytes come out for the
same source on every run.
"""
import os
import struct
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
source = os.path.join(here, "..", "app", "icon", "Zandrel.svg")

# The entry types of an .icns and the pixel size each holds: 16 to 512 points at 1x and 2x.
ENTRIES = [
    ("icp4", 16), ("ic11", 32),    # 16 pt, @2x
    ("icp5", 32), ("ic12", 64),    # 32 pt, @2x
    ("ic07", 128), ("ic13", 256),  # 128 pt, @2x
    ("ic08", 256), ("ic14", 512),  # 256 pt, @2x
    ("ic09", 512), ("ic10", 1024), # 512 pt, @2x
]


def render(pixels):
    return subprocess.run(["rsvg-convert", "--width", str(pixels), "--height", str(pixels), source],
                          check=True, stdout=subprocess.PIPE).stdout


def pack(entries):
    """An .icns: the magic "icns" and the file's length, then each entry's type, length and data."""
    body = b"".join(kind.encode("ascii") + struct.pack(">I", 8 + len(data)) + data
                    for kind, data in entries)
    return b"icns" + struct.pack(">I", 8 + len(body)) + body


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "app", "icon")
    os.makedirs(output, exist_ok=True)
    rendered = {pixels: render(pixels) for pixels in sorted({p for _, p in ENTRIES} | {128})}
    with open(os.path.join(output, "Zandrel.icns"), "wb") as icns:
        icns.write(pack([(kind, rendered[pixels]) for kind, pixels in ENTRIES]))
    with open(os.path.join(output, "Zandrel-128.png"), "wb") as png:
        png.write(rendered[128])


if __name__ == "__main__":
    main()
