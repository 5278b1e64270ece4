#!/usr/bin/env python3
"""Draws the pictures of the main program's small widgets into
component/images/: the spin arrows and drop-down arrow of the tool-bar
button, the numeric field's arrows, the check marks of the combo rows and
colour swatches and the dialog's back arrow. Run once after changing a
drawing; the results are committed.

    python3 component/tools/make_component_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, render, segment, write_png  # noqa: E402


def triangle(x0, y0, x1, y1, x2, y2):
    def side(ax, ay, bx, by, px, py):
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax)

    def inside(x, y):
        d0 = side(x0, y0, x1, y1, x, y)
        d1 = side(x1, y1, x2, y2, x, y)
        d2 = side(x2, y2, x0, y0, x, y)
        negative = d0 < 0 or d1 < 0 or d2 < 0
        positive = d0 > 0 or d1 > 0 or d2 > 0
        return not (negative and positive)
    return inside


def check(x0, y0, x1, y1, x2, y2, half):
    a = segment(x0, y0, x1, y1, half)
    b = segment(x1, y1, x2, y2, half)
    return lambda x, y: a(x, y) or b(x, y)


def main():
    grey = hex_rgba("#5C5C5C")
    white = hex_rgba("#FFFFFF")
    pictures = {
        "ToolBar_icon/up.png": render(8, 8, [(triangle(0.5, 6, 7.5, 6, 4, 2), grey)]),
        "ToolBar_icon/down.png": render(8, 8, [(triangle(0.5, 2, 7.5, 2, 4, 6), grey)]),
        "ToolBar_icon/top_bottom_check.png": render(12, 20, [
            (triangle(2, 8, 10, 8, 6, 3), grey),
            (triangle(2, 12, 10, 12, 6, 17), grey)]),
        "ToolBar_icon/select1.png": render(16, 16, [(check(3, 8.5, 6.5, 12, 13, 4.5, 1.1), white)]),
        "ToolBar_icon/checked.png": render(20, 20, [
            (disc(10, 10, 9.5), hex_rgba("#2CD2DB")),
            (check(5.5, 10.5, 8.5, 13.5, 14.5, 6.5, 1.3), white)]),
        "Make_icon/return.png": render(44, 44, [
            (segment(25, 14, 17, 22, 1.6), hex_rgba("#242421")),
            (segment(17, 22, 25, 30, 1.6), hex_rgba("#242421"))]),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)


if __name__ == "__main__":
    main()
