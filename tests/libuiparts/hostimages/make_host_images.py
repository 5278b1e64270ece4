#!/usr/bin/env python3
"""Writes the test pictures that the widget tests load under the names of the
host program's pictures (arrows, indicators, banner fallback and close
pictures), the widget library's tests having no host program. Each is a flat
colour so tests can recognise it by sampling pixels.

    python3 tests/libuiparts/hostimages/make_host_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "libuiparts", "tools"))

from make_icons import write_png  # noqa: E402

PICTURES = {
    "images/mainpage/CarouselImageBack.png": (48, 24, (0xFF, 0x00, 0xFF, 0xFF)),
    "images/mainpage/turn_left.png": (66, 66, (0x20, 0x20, 0x20, 0xFF)),
    "images/mainpage/turn_right.png": (66, 66, (0x40, 0x40, 0x40, 0xFF)),
    "images/mainpage/select.png": (10, 10, (0x23, 0xD0, 0xD8, 0xFF)),
    "images/mainpage/unselect.png": (10, 10, (0xCC, 0xCC, 0xCC, 0xFF)),
    "images/upload_page/close.png": (20, 20, (0x96, 0x96, 0x96, 0xFF)),
    "images/common/close_hover_mac.png": (20, 20, (0xE5, 0x51, 0x49, 0xFF)),
}

if __name__ == "__main__":
    entries = []
    for name, (w, h, colour) in sorted(PICTURES.items()):
        write_png(os.path.join(HERE, name), [[colour] * w for _ in range(h)])
        entries.append(f"    <file>{name}</file>\n")
    with open(os.path.join(HERE, "hostimages.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
        f.write("".join(entries))
        f.write("  </qresource>\n</RCC>\n")
