#!/usr/bin/env python3
"""Draws the calibration window's own icons (title-bar back and close
arrows, the result list's check mark and the check page's choice boxes) into
mainframe/machineCalibration/images/. Run once after changing a drawing; the
results are committed.

    python3 mainframe/machineCalibration/tools/make_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, render, ring, segment, write_png  # noqa: E402

INK = hex_rgba("#171717")


def cross(c, half_len, half_width):
    a = segment(c - half_len, c - half_len, c + half_len, c + half_len, half_width)
    b = segment(c - half_len, c + half_len, c + half_len, c - half_len, half_width)
    return lambda x, y: a(x, y) or b(x, y)


def back(size):
    c = size / 2
    a = segment(c - size * 0.28, c, c + size * 0.05, c - size * 0.3, size * 0.04)
    b = segment(c - size * 0.28, c, c + size * 0.05, c + size * 0.3, size * 0.04)
    return lambda x, y: a(x, y) or b(x, y)


def tick(size, width):
    a = segment(size * 0.22, size * 0.52, size * 0.42, size * 0.72, width)
    b = segment(size * 0.42, size * 0.72, size * 0.8, size * 0.3, width)
    return lambda x, y: a(x, y) or b(x, y)


def main():
    pictures = {
        "back.png": render(28, 28, [(back(28), INK)]),
        "close.png": render(28, 28, [(cross(14, 6, 1.2), INK)]),
        "select.png": render(16, 16, [(tick(16, 1.1), hex_rgba("#171717"))]),
        "check.png": render(20, 20, [(ring(10, 10, 8.5, 1.2), hex_rgba("#BEC2C2"))]),
        "checked.png": render(20, 20, [(disc(10, 10, 9), INK), (tick(20, 1.3), hex_rgba("#FFFFFF"))]),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)


if __name__ == "__main__":
    main()
