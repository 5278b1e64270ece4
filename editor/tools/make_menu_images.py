#!/usr/bin/env python3
"""Draws the design window's menu pictures into editor/images/: the left
menu's icons (images/Menu_icon/), the merge entry's arrow and the animated
explanations of the merge operations (images/Layer_icon/). Run once after
changing a drawing; the results are committed.

    python3 editor/tools/make_menu_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "editor", "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, segment, write_gif, write_png  # noqa: E402

DARK = "#252A33"
LIGHT = "#FFFFFF"


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def outline_rect(x0, y0, x1, y1, w):
    return minus(rect(x0, y0, x1, y1), rect(x0 + w, y0 + w, x1 - w, y1 - w))


def menu_glyphs():
    """Each glyph is a list of shapes drawn in one colour on 32 x 32."""
    return {
        "new": [outline_rect(8, 5, 24, 27, 1.6), segment(16, 11, 16, 21, 1.2), segment(11, 16, 21, 16, 1.2)],
        "project": [minus(polygon([(5, 9), (13, 9), (15, 11), (27, 11), (27, 25), (5, 25)]),
                          polygon([(6.6, 12.6), (25.4, 12.6), (25.4, 23.4), (6.6, 23.4)]))],
        "shape": [ring(12, 13, 7, 1.6), outline_rect(14, 15, 27, 27, 1.6)],
        "image": [outline_rect(5, 7, 27, 25, 1.6), polygon([(8, 23), (14, 14), (19, 20), (22, 17), (25, 23)]),
                  disc(21, 12, 2)],
        "phrase": [minus(union(rect(5, 7, 27, 21), polygon([(10, 20), (10, 27), (16, 20)])),
                         rect(6.6, 8.6, 25.4, 19.4)),
                   segment(10, 12, 22, 12, 1.0), segment(10, 16, 19, 16, 1.0)],
        "text": [segment(8, 8, 24, 8, 1.6), segment(16, 8, 16, 25, 1.6), segment(13, 25, 19, 25, 1.0)],
    }


def menu_icons():
    for name, shapes in menu_glyphs().items():
        for suffix, colour in (("black", DARK), ("unhover", LIGHT)):
            rgba = hex_rgba(colour)
            write_png(f"{OUT}/Menu_icon/{name}_{suffix}.png", render(32, 32, [(s, rgba) for s in shapes]))
    arrow = [segment(16, 8, 16, 23, 1.6), segment(10, 14, 16, 8, 1.6), segment(22, 14, 16, 8, 1.6),
             segment(7, 26, 25, 26, 1.6)]
    write_png(f"{OUT}/Menu_icon/load_hover.png", render(32, 32, [(s, hex_rgba("#0078D6")) for s in arrow]))


def merge_arrow():
    grey = hex_rgba("#8A8F99")
    write_png(f"{OUT}/Layer_icon/right.png", render(12, 12, [
        (segment(4, 2.5, 8, 6, 1.0), grey), (segment(8, 6, 4, 9.5, 1.0), grey)]))


def merge_animations():
    """Two shapes before and after each operation (160 x 100, looping)."""
    first, second = hex_rgba("#0078D6"), hex_rgba("#F5A623")
    a = rect(30, 25, 90, 80)
    b = disc(100, 50, 32)
    before = [(a, first), (b, second)]
    results = {
        # weld: one outline, the colour of the bottom layer
        "layer_merge_weld": [(union(a, b), first)],
        # unify: both keep their outline, take the first graphic's colour
        "layer_merge_unify": [(a, first), (b, first), (ring(100, 50, 32, 1.2), hex_rgba(LIGHT))],
        # subtract: the first graphic without the overlap
        "layer_merge_sub": [(minus(a, b), first)],
        # intersect: the overlap only, in the first graphic's colour
        "layer_merge_intersect": [(both(a, b), first)],
        # difference: every graphic without the overlap, the first one's colour
        "layer_merge_diffrenceSet": [(minus(union(a, b), both(a, b)), first)],
    }
    for name, after in results.items():
        write_gif(f"{OUT}/Layer_icon/{name}.gif",
                  [render(160, 100, before), render(160, 100, after)], 90, (255, 255, 255))


if __name__ == "__main__":
    menu_icons()
    merge_arrow()
    merge_animations()
