#!/usr/bin/env python3
"""Draws the layer panel's pictures into editor/images/Layer_icon/: the tool
buttons (enabled and disabled), the merge menu's entries, the row buttons
(open arrow, eye, drag handle, warning), the kind icons shown as thumbnails (group, attach,
flatten; the distortion icon is the hand-written distort.svg), the close
buttons and the animated explanations (the closed arrow right.png comes from
make_menu_images.py) of slice, merge, attach and flatten.
Run once after changing a drawing; the results are committed.

    python3 editor/tools/make_layer_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "editor", "images", "Layer_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, rrect, segment, write_gif, write_png  # noqa: E402

DARK = "#252A33"
GREY = "#C3C7CE"
ACCENT = "#2CD2DB"
S = 28  # tool and kind icons are 28 x 28 (tool buttons scale them to 20)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def frame(x0, y0, x1, y1, w):
    return minus(rect(x0, y0, x1, y1), rect(x0 + w, y0 + w, x1 - w, y1 - w))


def arrow_curve(flip):
    """A bent arrow for undo (flip False) and redo (flip True)."""
    def mx(x):
        return S - x if flip else x
    arc = minus(ring(16, 17, 8, 2.2), rect(0, 17, S, S))
    arc_f = (lambda x, y: arc(S - x, y)) if flip else arc
    tail = segment(mx(24), 17, mx(24), 22, 1.1)
    head = polygon([(mx(3), 10), (mx(10), 4), (mx(10), 16)])
    return [arc_f, tail, head]


def tool_glyphs():
    return {
        "delete": [frame(8, 9, 20, 24, 1.6), segment(6, 8, 22, 8, 1.1), segment(11, 5, 17, 5, 1.1),
                   segment(12, 12, 12, 21, 0.8), segment(16, 12, 16, 21, 0.8)],
        "group": [frame(4, 4, 24, 24, 1.2), rect(8, 8, 15, 15), rect(13, 13, 20, 20)],
        "ungroup": [rect(5, 5, 13, 13), rect(15, 15, 23, 23), segment(17, 6, 23, 6, 0.8),
                    segment(5, 22, 11, 22, 0.8)],
        "copy": [frame(4, 4, 17, 19, 1.5), frame(11, 9, 24, 24, 1.5)],
        "undo": arrow_curve(False),
        "redo": arrow_curve(True),
        "slice": [frame(4, 8, 18, 22, 1.4), ring(18, 12, 7, 1.4), segment(9, 25, 22, 3, 1.0)],
        "merge": [union(rect(4, 9, 17, 22), disc(18, 12, 7))],
        "attach": [frame(4, 4, 15, 15, 1.4), frame(13, 13, 24, 24, 1.4), disc(14, 14, 2.2)],
        "unattach": [frame(3, 3, 13, 13, 1.4), frame(15, 15, 25, 25, 1.4), segment(14, 6, 22, 14, 0.8)],
        "flat": [polygon([(3, 14), (14, 7), (25, 14), (14, 21)]), segment(3, 19, 14, 25, 1.0),
                 segment(14, 25, 25, 19, 1.0)],
        "unflat": [minus(polygon([(3, 12), (14, 5), (25, 12), (14, 19)]),
                         polygon([(7, 12), (14, 8), (21, 12), (14, 16)])),
                   segment(3, 19, 14, 25, 1.0), segment(14, 25, 25, 19, 1.0)],
    }


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def merge_menu_glyphs():
    """The merge menu's entries: a square and a circle after each operation
    (the shapes of the merge tool's own icon)."""
    square, circle = rect(4, 9, 17, 22), disc(18, 12, 7)
    square_line, circle_line = frame(4, 9, 17, 22, 0.9), ring(18, 12, 7, 0.9)
    return {
        "weld": [union(square, circle)],
        "unify": [minus(union(square, circle), ring(18, 12, 7, 0.9))],
        "sub": [minus(square, circle), circle_line],
        "intersect": [both(square, circle), square_line, circle_line],
        "difference": [minus(union(square, circle), both(square, circle))],
        "merge_merge": [minus(polygon([(3, 10), (14, 4), (25, 10), (14, 16)]),
                              polygon([(6.5, 10), (14, 6.2), (21.5, 10), (14, 13.8)])),
                        polygon([(3, 18), (14, 12), (25, 18), (14, 24)])],
    }


def merge_menu_icons():
    for name, shapes in merge_menu_glyphs().items():
        write_png(f"{OUT}/{name}.png", render(S, S, [(s, hex_rgba(DARK)) for s in shapes]))


def tool_icons():
    disabled = {"delete", "group", "copy", "undo", "redo", "slice", "merge", "attach", "flat"}
    for name, shapes in tool_glyphs().items():
        write_png(f"{OUT}/{name}.png", render(S, S, [(s, hex_rgba(DARK)) for s in shapes]))
        if name in disabled:
            write_png(f"{OUT}/{name}_disable.png", render(S, S, [(s, hex_rgba(GREY)) for s in shapes]))


def row_icons():
    dark = hex_rgba(DARK)
    eye = [minus(polygon([(2, 16), (9, 9), (16, 7), (23, 9), (30, 16), (23, 23), (16, 25), (9, 23)]),
                 polygon([(4.5, 16), (10, 10.8), (16, 9), (22, 10.8), (27.5, 16), (22, 21.2), (16, 23),
                          (10, 21.2)])),
           disc(16, 16, 4)]
    write_png(f"{OUT}/display.png", render(32, 32, [(s, dark) for s in eye]))
    closed = [polygon([(2, 14), (9, 20), (16, 22), (23, 20), (30, 14), (23, 22), (16, 24.5), (9, 22)]),
              segment(7, 21, 5, 25, 0.9), segment(16, 24, 16, 28, 0.9), segment(25, 21, 27, 25, 0.9)]
    write_png(f"{OUT}/undisplay.png", render(32, 32, [(s, dark) for s in closed]))
    handle = [disc(x, y, 2) for x in (12, 20) for y in (8, 16, 24)]
    write_png(f"{OUT}/drag.png", render(32, 32, [(s, hex_rgba("#8A8F99")) for s in handle]))
    warn = [(polygon([(16, 3), (30, 28), (2, 28)]), hex_rgba("#F5A623")),
            (rect(14.5, 11, 17.5, 21), hex_rgba("#FFFFFF")), (disc(16, 24.5, 1.8), hex_rgba("#FFFFFF"))]
    write_png(f"{OUT}/warn.png", render(32, 32, warn))
    grey = hex_rgba("#8A8F99")
    write_png(f"{OUT}/open.png", render(18, 18, [(segment(4.5, 7, 9, 11.5, 1.1), grey),
                                                 (segment(9, 11.5, 13.5, 7, 1.1), grey)]))
    cross = [segment(3, 3, 7, 7, 0.7), segment(7, 3, 3, 7, 0.7)]
    write_png(f"{OUT}/close10x10.png", render(10, 10, [(s, dark) for s in cross]))
    big = [segment(6, 6, 14, 14, 0.9), segment(14, 6, 6, 14, 0.9)]
    write_png(f"{OUT}/close.png", render(20, 20, [(s, dark) for s in big]))


def explanations():
    """Two frames per operation (160 x 100, looping): before and after."""
    blue, orange = hex_rgba("#0078D6"), hex_rgba(ACCENT)
    a = rect(30, 25, 90, 80)
    b = disc(100, 50, 32)
    before = [(a, blue), (b, orange)]
    line = segment(55, 95, 125, 5, 1.6)
    results = {
        "layer_slice": [(minus(a, b), blue), (minus(b, a), orange),
                        (lambda x, y: a(x, y) and b(x, y), hex_rgba("#7FB8E6")), (line, hex_rgba(DARK))],
        "layer_merge": [(union(a, b), blue)],
        "layer_attach": [(a, blue), (b, orange), (disc(80, 50, 6), hex_rgba(DARK))],
        "layer_flat": [(union(a, b), hex_rgba("#7FB8E6")), (ring(100, 50, 32, 2), hex_rgba(DARK)),
                       (frame(30, 25, 90, 80, 2), hex_rgba(DARK))],
    }
    for name, after in results.items():
        write_gif(f"{OUT}/{name}.gif", [render(160, 100, before), render(160, 100, after)], 90, (255, 255, 255))


if __name__ == "__main__":
    tool_icons()
    merge_menu_icons()
    row_icons()
    explanations()
