#!/usr/bin/env python3
"""Draws the canvas tool bar's pictures into editor/images/: the icons of the
tool bar's groups and scroll buttons (images/ToolBar_icon/), the foil styles'
pictures, the offset panel's pictures, the nine distortion styles
(images/elementDistortion/) and the curve button's drawing (SVG; the warp
button shows the layer panel's distortion icon). Run once after changing
a drawing; the results are committed.

    python3 editor/tools/make_toolbar_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "editor", "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, minus, polygon, rect, render, ring, segment, union, write_png  # noqa: E402

DARK = "#252A33"
GREY = "#8A8F99"
W = 1.0  # half width of a stroke at 20 x 20


def frame(x0, y0, x1, y1, w=W):
    return minus(rect(x0, y0, x1, y1), rect(x0 + 2 * w, y0 + 2 * w, x1 - 2 * w, y1 - 2 * w))


def lines(*coords, w=W):
    return [segment(*c, w) for c in coords]


def arrow_up(cx, top, bottom, w=W):
    return lines((cx, top, cx, bottom), (cx - 4, top + 4, cx, top), (cx + 4, top + 4, cx, top), w=w)


def arrow_down(cx, top, bottom, w=W):
    return lines((cx, top, cx, bottom), (cx - 4, bottom - 4, cx, bottom), (cx + 4, bottom - 4, cx, bottom), w=w)


def glyphs():
    """Each glyph: shapes drawn in the dark colour on 20 x 20."""
    return {
        "copy": [frame(3, 6, 13, 17), frame(7, 2, 17, 13)],
        "paste": [frame(4, 4, 16, 18), rect(7, 2, 13, 6)],
        "cut": [ring(6, 15, 2.8, 1.6), ring(14, 15, 2.8, 1.6)] + lines((7.5, 12.6, 14, 2), (12.5, 12.6, 6, 2)),
        "delete": [frame(5, 6, 15, 18)] + lines((3, 5, 17, 5), (8, 2.5, 12, 2.5), (8.5, 9, 8.5, 15),
                                                  (11.5, 9, 11.5, 15)),
        "alignLeft": lines((3, 4, 17, 4), (3, 8, 12, 8), (3, 12, 17, 12), (3, 16, 12, 16)),
        "alignCenter": lines((3, 4, 17, 4), (5.5, 8, 14.5, 8), (3, 12, 17, 12), (5.5, 16, 14.5, 16)),
        "alignRight": lines((3, 4, 17, 4), (8, 8, 17, 8), (3, 12, 17, 12), (8, 16, 17, 16)),
        "fontSize": lines((3, 4, 11, 4), (7, 4, 7, 16), (11, 9, 17, 9), (14, 9, 14, 16)),
        "fontSpacing": lines((3, 4, 6.5, 12), (10, 4, 6.5, 12), (11, 12, 14, 4), (17, 12, 14, 4),
                             (3, 16, 17, 16), (3, 14, 3, 18), (17, 14, 17, 18)),
        "fontStyle": lines((9, 3, 15, 3), (5, 17, 11, 17), (12, 3, 8, 17)),
        "lineLeading": lines((3, 4, 11, 4), (3, 10, 11, 10), (3, 16, 11, 16)) + arrow_up(15, 3, 9)
        + arrow_down(15, 11, 17),
        "selectAll": [frame(2, 2, 18, 18)] + lines((6, 10, 9, 13), (9, 13, 14, 7)),
        "moveUp": arrow_up(10, 3, 13) + lines((4, 17, 16, 17)),
        "moveDown": lines((4, 3, 16, 3)) + arrow_down(10, 7, 17),
        "flip": [polygon([(9, 3), (9, 17), (2, 17)]), minus(polygon([(11, 3), (11, 17), (18, 17)]),
                                                             polygon([(12.5, 8), (12.5, 15.5), (15.5, 15.5)]))],
        "align": lines((3, 2, 3, 18)) + [rect(5, 4, 16, 8), rect(5, 12, 12, 16)],
        "rotate": [minus(ring(10, 10, 7, 1.8), polygon([(10, 10), (18, 2), (18, 10)]))]
        + [polygon([(13, 2), (18, 4), (14, 8)])],
        "group": [frame(2, 2, 12, 12), frame(8, 8, 18, 18)],
        "offest": [frame(5, 5, 15, 15), minus(rect(1, 1, 19, 19), rect(2.6, 2.6, 17.4, 17.4))],
        "sizeW": lines((3, 10, 17, 10), (3, 6, 3, 14), (17, 6, 17, 14), (6, 7, 3, 10), (6, 13, 3, 10),
                       (14, 7, 17, 10), (14, 13, 17, 10)),
        "sizeH": lines((10, 3, 10, 17), (6, 3, 14, 3), (6, 17, 14, 17), (7, 6, 10, 3), (13, 6, 10, 3),
                       (7, 14, 10, 17), (13, 14, 10, 17)),
        "posX": lines((4, 4, 16, 16), (16, 4, 4, 16)),
        "posY": lines((4, 4, 10, 10), (16, 4, 10, 10), (10, 10, 10, 17)),
        "left": lines((12, 5, 7, 10), (7, 10, 12, 15), w=1.2),
        "right": lines((8, 5, 13, 10), (13, 10, 8, 15), w=1.2),
    }


def lock(open_lock):
    """25 x 35: a padlock with a closed or open shackle."""
    body = minus(rect(5, 15, 20, 28), rect(7, 17, 18, 26))
    shackle = ring(12.5, 12, 5.5, 1.8)
    shackle = minus(shackle, rect(0, 12, 25, 35))
    legs = lines((7.9, 12, 7.9, 15), (17.1, 12, 17.1, 15), w=0.9)
    if open_lock:
        shackle = lambda x, y, s=shackle: s(x + 0, y + 3)  # noqa: E731 - lifted shackle
        legs = lines((7.9, 9, 7.9, 12), w=0.9)
    return [body, shackle] + legs + [disc(12.5, 21.5, 1.5)]


def foil_width(half):
    """20 x 20: one bar as thick as the foil style."""
    return [rect(2, 10 - half, 18, 10 + half)]


def offset_panel():
    """The offset panel's pictures, 24 x 24 (corner pictures 16 x 16)."""
    dark, accent = hex_rgba(DARK), hex_rgba("#30CCD8")
    minus_sign = [segment(8, 12, 16, 12, 1.2)]
    plus_sign = [segment(8, 12, 16, 12, 1.2), segment(12, 8, 12, 16, 1.2)]
    write_png(f"{OUT}/ToolBar_icon/left_circle.png",
              render(24, 24, [(ring(12, 12, 10, 1.4), dark)] + [(s, dark) for s in minus_sign]))
    write_png(f"{OUT}/ToolBar_icon/right_circle.png",
              render(24, 24, [(ring(12, 12, 10, 1.4), dark)] + [(s, dark) for s in plus_sign]))
    write_png(f"{OUT}/ToolBar_icon/rounded.png", render(16, 16, [
        (minus(ring(12, 12, 10, 1.6), union(rect(12, 0, 16, 16), rect(0, 12, 16, 16))), dark),
        (rect(12, 2, 16, 3.6), dark), (rect(2, 12, 3.6, 16), dark)]))
    write_png(f"{OUT}/ToolBar_icon/square.png", render(16, 16, [(rect(2, 2, 16, 3.6), dark), (rect(2, 2, 3.6, 16), dark)]))
    box = minus(rect(3, 2, 19, 18), rect(4.6, 3.6, 17.4, 16.4))
    write_png(f"{OUT}/ToolBar_icon/uncheckedbox.png", render(22, 20, [(box, hex_rgba(GREY))]))
    write_png(f"{OUT}/ToolBar_icon/checkedbox.png", render(22, 20, [
        (rect(3, 2, 19, 18), accent)] + [(s, hex_rgba("#FFFFFF")) for s in lines((6.5, 10, 9.5, 13), (9.5, 13, 15.5, 7))]))
    weld = [ring(9, 12, 6, 1.4), ring(15, 12, 6, 1.4)]
    write_png(f"{OUT}/ToolBar_icon/weld_unchecked.png", render(24, 24, [(s, hex_rgba(GREY)) for s in weld]))
    write_png(f"{OUT}/ToolBar_icon/weld_checked.png", render(24, 24, [(union(disc(9, 12, 6), disc(15, 12, 6)), accent)]))


def distortion_styles():
    """128 x 128: a square grid bent by each of the nine styles."""
    import math
    bends = {
        1: lambda x, y: (x, y + 10 * math.sin(math.pi * x / 128)),            # arch
        2: lambda x, y: (x, y - 10 * math.sin(math.pi * x / 128)),            # sag
        3: lambda x, y: (x + 10 * math.sin(math.pi * y / 128), y),            # bulge right
        4: lambda x, y: (x, y + 8 * math.sin(2 * math.pi * x / 128)),         # wave
        5: lambda x, y: (64 + (x - 64) * (0.6 + 0.4 * y / 128), y),           # narrow top
        6: lambda x, y: (64 + (x - 64) * (1.0 - 0.4 * y / 128), y),           # narrow bottom
        7: lambda x, y: (x, 64 + (y - 64) * (0.6 + 0.4 * x / 128)),           # narrow left
        8: lambda x, y: (64 + (x - 64) * (1 + 0.3 * math.cos(math.pi * (y - 64) / 128)), y),  # inflate
        9: lambda x, y: (64 + (x - 64) * (1 - 0.3 * math.cos(math.pi * (y - 64) / 128)), y),  # pinch
    }
    colour = hex_rgba(DARK)
    for number, bend in bends.items():
        shapes = []
        for k in range(5):
            t = 24 + 20 * k
            pts = [bend(24 + 4 * i, t) for i in range(21)]
            shapes += [segment(*pts[i], *pts[i + 1], 1.6) for i in range(20)]
            pts = [bend(t, 24 + 4 * i) for i in range(21)]
            shapes += [segment(*pts[i], *pts[i + 1], 1.6) for i in range(20)]
        write_png(f"{OUT}/elementDistortion/{number}@2x.png", render(128, 128, [(union(*shapes), colour)]))


def svg(path, size, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}" fill="none" stroke="{DARK}" stroke-width="2" '
                f'stroke-linecap="round" stroke-linejoin="round">\n{body}\n</svg>\n')


def main():
    dark = hex_rgba(DARK)
    for name, shapes in glyphs().items():
        write_png(f"{OUT}/ToolBar_icon/{name}.png", render(20, 20, [(s, dark) for s in shapes]))
    write_png(f"{OUT}/ToolBar_icon/lock.png", render(25, 35, [(s, dark) for s in lock(False)]))
    write_png(f"{OUT}/ToolBar_icon/unlock.png", render(25, 35, [(s, dark) for s in lock(True)]))
    write_png(f"{OUT}/ToolBar_icon/ft_common.png", render(20, 20, [(s, dark) for s in foil_width(1.6)]))
    write_png(f"{OUT}/ToolBar_icon/ft_thick.png", render(20, 20, [(s, dark) for s in foil_width(2.6)]))
    offset_panel()
    distortion_styles()
    svg(f"{OUT}/ToolBar_icon/Fine.svg", 20, '<path d="M2 10 H18" stroke-width="1"/>')
    svg(f"{OUT}/settingpage/curvedText.svg", 48,
        '<path d="M8 30 Q24 10 40 30"/>\n<path d="M14 36 l3 -8 l3 8 M15 33 h4" stroke-width="1.5"/>\n'
        '<path d="M28 28 v8 M28 28 h3 a2 2 0 0 1 0 4 h-3 M28 32 h3.5 a2 2 0 0 1 0 4 h-3.5" stroke-width="1.5"/>')


if __name__ == "__main__":
    main()
