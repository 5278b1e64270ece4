#!/usr/bin/env python3
"""Draws the material panels' pictures (bookmark stars, open arrows, search,
add and the pressure buttons) into makepage/materialwidgets/images/Make_icon/.
Run once after changing a drawing; the results are committed.

    python3 makepage/materialwidgets/tools/make_material_icons.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, segment, write_png  # noqa: E402


def star_points(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star(size, colour, filled):
    c = size / 2
    outer = polygon(star_points(c, c + 1, size * 0.34, size * 0.15))
    if filled:
        return render(size, size, [(outer, colour)])
    inner = polygon(star_points(c, c + 1, size * 0.34 - 2.2, size * 0.15 - 1.1))
    return render(size, size, [(lambda x, y: outer(x, y) and not inner(x, y), colour)])


def chevron_right(size, colour):
    c = size / 2
    a = segment(c - 3, c - 6, c + 3, c, 1.2)
    b = segment(c + 3, c, c - 3, c + 6, 1.2)
    return render(size, size, [(lambda x, y: a(x, y) or b(x, y), colour)])


def plus(size, colour, with_ring):
    c = size / 2
    h = segment(c - size * 0.22, c, c + size * 0.22, c, 1.3)
    v = segment(c, c - size * 0.22, c, c + size * 0.22, 1.3)
    layers = [(lambda x, y: h(x, y) or v(x, y), colour)]
    if with_ring:
        layers.insert(0, (ring(c, c, c - 1, 1.5), colour))
    return render(size, size, layers)


def minus(size, colour):
    c = size / 2
    return render(size, size, [(ring(c, c, c - 1, 1.5), colour),
                               (segment(c - size * 0.22, c, c + size * 0.22, c, 1.3), colour)])


def magnifier(size, colour):
    return render(size, size, [(ring(size * 0.44, size * 0.44, size * 0.2, 2.0), colour),
                               (segment(size * 0.58, size * 0.58, size * 0.72, size * 0.72, 1.6), colour)])


def main():
    blue = hex_rgba("#0078D6")
    grey = hex_rgba("#B9B9B9")
    pictures = {
        "store.png": star(32, hex_rgba("#FFB400"), True),
        "store_unable.png": star(32, grey, True),
        "unstore.png": star(32, hex_rgba("#8C8C8C"), False),
        "rightOpen.png": chevron_right(32, hex_rgba("#242421")),
        "rightOpen1_1.png": chevron_right(32, blue),
        "search.png": magnifier(44, hex_rgba("#FFFFFF")),
        "add.png": plus(32, blue, True),
        "sub.png": minus(34, blue),
        "multi.png": plus(34, blue, True),
    }
    os.makedirs(OUT, exist_ok=True)
    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)


if __name__ == "__main__":
    main()
