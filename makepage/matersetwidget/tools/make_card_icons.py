#!/usr/bin/env python3
"""Draws the mat card's pictures (cut mark, mirror hint and switch, the
move-to-mat dialog's new-mat and selection marks, the mat type chooser's mat
pictures) into makepage/matersetwidget/images/Make_icon/. Run once after
changing a drawing; the results are committed.

    python3 makepage/matersetwidget/tools/make_card_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, segment, write_png  # noqa: E402

WHITE = (255, 255, 255, 255)
TEAL = hex_rgba("#2CD2DB")
GREY = hex_rgba("#A8A8A8")
DARK = hex_rgba("#404040")


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def rounded(x0, y0, x1, y1, r):
    body = union(rect(x0 + r, y0, x1 - r, y1), rect(x0, y0 + r, x1, y1 - r))
    return union(body, disc(x0 + r, y0 + r, r), disc(x1 - r, y0 + r, r), disc(x0 + r, y1 - r, r), disc(x1 - r, y1 - r, r))


def scissors(w, h, colour):
    """Two blade rings and crossing blades: the cut mark."""
    s = min(w, h)
    cx = w / 2
    rings = union(ring(cx - s * 0.2, h * 0.72, s * 0.14, s * 0.05), ring(cx + s * 0.2, h * 0.72, s * 0.14, s * 0.05))
    blades = union(segment(cx - s * 0.12, h * 0.6, cx + s * 0.18, h * 0.12, s * 0.045),
                   segment(cx + s * 0.12, h * 0.6, cx - s * 0.18, h * 0.12, s * 0.045))
    return [(union(rings, blades), colour)]


def switch(w, h, on):
    track = rounded(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 0.5)
    knob_x = w - h / 2 if on else h / 2
    return [(track, TEAL if on else hex_rgba("#D9D9D9")), (disc(knob_x, h / 2, h / 2 - 2.5), WHITE)]


def info(size, colour):
    c = size / 2
    return [(ring(c, c, c - 0.5, 1.5), colour), (disc(c, size * 0.3, size * 0.08), colour),
            (rect(c - size * 0.06, size * 0.42, c + size * 0.06, size * 0.75), colour)]


def plus_tile(size, colour):
    c = size / 2
    return [(ring(c, c, c - 1, 2.5), colour), (rect(c - 2, size * 0.28, c + 2, size * 0.72), colour),
            (rect(size * 0.28, c - 2, size * 0.72, c + 2), colour)]


def check_badge(size):
    c = size / 2
    tick = union(segment(size * 0.28, size * 0.52, size * 0.44, size * 0.68, 1.4),
                 segment(size * 0.44, size * 0.68, size * 0.74, size * 0.34, 1.4))
    return [(disc(c, c, c - 0.5), TEAL), (tick, WHITE)]


def mat_picture(w, h, kind):
    """A small mat: grey body, material sheet, for None a roll, for Multiple two mats."""
    layers = []
    if kind == "None":
        layers.append((rounded(10, 20, w - 10, h - 20, 4), hex_rgba("#A5A5A5")))
        layers.append((rect(16, 26, w - 16, h - 26), WHITE))
        layers.append((rounded(4, 8, w - 4, 24, 8), DARK))
    elif kind == "General":
        layers.append((rounded(8, 4, w - 8, h - 4, 6), hex_rgba("#A6A6A6")))
        layers.append((rect(16, 16, w - 16, h - 14), hex_rgba("#D6DCDC")))
        layers.append((polygon([(w / 2, 6), (w / 2 + 8, 13), (w / 2 - 8, 13)]), WHITE))
    else:
        layers.append((rounded(16, 4, w - 4, h - 14, 6), hex_rgba("#C8C8C8")))
        layers.append((rounded(6, 14, w - 14, h - 4, 6), hex_rgba("#A6A6A6")))
        layers.append((rect(14, 24, w - 22, h - 12), hex_rgba("#D6DCDC")))
    return layers


PICTURES = {
    "cut.png": (80, 81, lambda w, h: scissors(w, h, WHITE)),
    "mirror.png": (18, 18, lambda w, h: info(w, GREY)),
    "switch.png": (40, 22, lambda w, h: switch(w, h, True)),
    "switch_close.png": (40, 22, lambda w, h: switch(w, h, False)),
    "new.png": (48, 48, lambda w, h: plus_tile(w, GREY)),
    "new_hover.png": (48, 48, lambda w, h: plus_tile(w, TEAL)),
    "select_item.png": (24, 24, lambda w, h: check_badge(w)),
    "NonePlate.png": (96, 96, lambda w, h: mat_picture(w, h, "None")),
    "GeneralPlate.png": (96, 96, lambda w, h: mat_picture(w, h, "General")),
    "MultiplePlate.png": (96, 96, lambda w, h: mat_picture(w, h, "Multiple")),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, draw) in PICTURES.items():
        write_png(os.path.join(OUT, name), render(w, h, draw(w, h)))


if __name__ == "__main__":
    main()
