#!/usr/bin/env python3
"""Draws the make page's own pictures (the copies minus and plus buttons and
the hidden-elements button) into makepage/makepagewindow/images/Make_icon/.
Run once after changing a drawing; the results are committed.

    python3 makepage/makepagewindow/tools/make_page_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, render, ring, segment, write_png  # noqa: E402


def lens(cx, cy, half_width, half_height):
    """An eye outline: the meeting of two discs, as a band of the given width."""
    # Circle through (cx +- half_width, cy) and (cx, cy -+ half_height).
    r = (half_width ** 2 + half_height ** 2) / (2 * half_height)
    top = cy + r - half_height  # centre of the circle forming the upper lid
    bottom = cy - r + half_height

    def inside(x, y, shrink=0.0):
        return ((x - cx) ** 2 + (y - top) ** 2 <= (r - shrink) ** 2
                and (x - cx) ** 2 + (y - bottom) ** 2 <= (r - shrink) ** 2)

    return lambda x, y: inside(x, y) and not inside(x, y, 1.5)


def main():
    ink = hex_rgba("#191A1A")
    # Copies: a ring with a minus, and the same with a plus.
    minus = render(24, 24, [
        (ring(12, 12, 11, 1.5), ink),
        (segment(7, 12, 17, 12, 0.9), ink),
    ])
    plus = render(24, 24, [
        (ring(12, 12, 11, 1.5), ink),
        (segment(7, 12, 17, 12, 0.9), ink),
        (segment(12, 7, 12, 17, 0.9), ink),
    ])
    # Hidden elements: a crossed-out eye.
    hidden = render(20, 20, [
        (lens(10, 10, 9, 5.5), ink),
        (disc(10, 10, 2.6), ink),
        (segment(3, 17, 17, 3, 0.9), ink),
    ])
    write_png(os.path.join(OUT, "sub_count.png"), minus)
    write_png(os.path.join(OUT, "add_count.png"), plus)
    write_png(os.path.join(OUT, "hideOpt.png"), hidden)


if __name__ == "__main__":
    main()
