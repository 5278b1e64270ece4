#!/usr/bin/env python3
"""Draws the mat canvas's pictures (mat pictograms, card mat artwork, the
floating toolbar's buttons and the dialog's close button) into
makepage/canvasview/images/Make_icon/. Run once after changing a drawing; the
results are committed.

    python3 makepage/canvasview/tools/make_canvas_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, segment, write_png  # noqa: E402

WHITE = (255, 255, 255, 255)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def chevron_up(cx, cy, half_w, height, half_line):
    a = segment(cx - half_w, cy + height / 2, cx, cy - height / 2, half_line)
    b = segment(cx, cy - height / 2, cx + half_w, cy + height / 2, half_line)
    return union(a, b)


def bars(x0, y0, width, height, count, gap):
    """A row of letter-like white blocks standing for a wordmark or a text line."""
    shapes = []
    step = width / count
    for i in range(count):
        w = step - gap
        h = height if i % 3 else height * 0.75
        shapes.append(rect(x0 + i * step, y0 + (height - h), x0 + i * step + w, y0 + height))
    return union(*shapes)


def fast_picture(width, height, background, spans):
    """Large pictures without supersampling: spans(y) gives (x0, x1, rgba) runs."""
    rows = []
    for y in range(height):
        row = [background] * width
        for x0, x1, colour in spans(y):
            x0, x1 = max(0, int(x0)), min(width, int(x1))
            if x1 > x0:
                row[x0:x1] = [colour] * (x1 - x0)
        rows.append(row)
    return rows


def card_plate(width, height, cards, step):
    """Card mat artwork: grey frame, white field with a dashed grid, card outlines."""
    grey = hex_rgba("#8C8C8C")
    field = hex_rgba("#FFFFFF")
    grid = hex_rgba("#C8C8C8")
    outline = hex_rgba("#0078D6")
    margin = width // 12
    fx0, fy0, fx1, fy1 = margin, margin * 2, width - margin, height - margin

    def spans(y):
        out = []
        if fy0 <= y < fy1:
            out.append((fx0, fx1, field))
            if (y - fy0) % step == 0:
                out += [(x, x + step // 2, grid) for x in range(fx0, fx1, step)]
            else:
                out += [(x, x + 2, grid) for x in range(fx0, fx1, step) if (y // 20) % 2 == 0]
            for (cx0, cy0, cx1, cy1) in cards:
                if cy0 <= y < cy1:
                    if y - cy0 < 6 or cy1 - y <= 6:
                        out.append((cx0, cx1, outline))
                    else:
                        out += [(cx0, cx0 + 6, outline), (cx1 - 6, cx1, outline)]
        return out
    return fast_picture(width, height, grey, spans)


def main():
    pictures = {}
    # Mat pictograms (white on the mat body).
    pictures["plate_icon.png"] = render(36, 32, [(polygon([(18, 2), (34, 30), (2, 30)]), WHITE)])
    pictures["top_K7.png"] = render(80, 32, [(polygon([(40, 2), (78, 30), (2, 30)]), WHITE)])
    pictures["plate_icon_1.png"] = render(25, 38, [(union(*[chevron_up(12.5, 8 + 11 * i, 9, 8, 1.6)
                                                              for i in range(3)]), WHITE)])
    pictures["JT_k8.png"] = render(190, 295, [(union(*[chevron_up(95, 60 + 88 * i, 80, 70, 12)
                                                       for i in range(3)]), WHITE)])
    pictures["dorvik_K8.png"] = render(544, 149, [(bars(20, 30, 504, 90, 6, 18), WHITE)])
    pictures["Pellar_top.png"] = render(162, 36, [(bars(6, 6, 150, 24, 7, 5), WHITE)])
    pictures["Pellar_bottom.png"] = render(162, 36, [(bars(6, 6, 150, 24, 7, 5), WHITE)])[::-1]
    pictures["text.png"] = render(574, 62, [(union(bars(4, 6, 566, 20, 24, 6), bars(4, 36, 400, 20, 17, 6)),
                                             WHITE)])
    pictures["top.png"] = render(30, 22, [(polygon([(15, 1), (29, 21), (1, 21)]), WHITE)])

    # Toolbar buttons: grey glyphs, blue while hovered.
    grey = hex_rgba("#474747")
    blue = hex_rgba("#0078D6")
    for name, colour in (("", grey), ("_clicked", blue)):
        arc = lambda x, y: ring(24, 24, 15, 3.5)(x, y) and not (x > 24 and y < 24)  # noqa: E731
        head = polygon([(24, 3), (33, 9), (24, 15)])
        pictures["rotate%s.png" % name] = render(48, 48, [(union(arc, head), colour)])
        eye = lambda x, y: ((x - 24) / 17) ** 2 + ((y - 24) / 10) ** 2 <= 1 and \
            ((x - 24) / 14) ** 2 + ((y - 24) / 7.5) ** 2 >= 1  # noqa: E731
        slash = segment(10, 38, 38, 10, 2)
        pictures["hide%s.png" % name] = render(48, 48, [(union(eye, disc(24, 24, 5), slash), colour)])
        cross = union(segment(24, 8, 24, 40, 2), segment(8, 24, 40, 24, 2))
        heads = union(polygon([(24, 4), (29, 10), (19, 10)]), polygon([(24, 44), (29, 38), (19, 38)]),
                      polygon([(4, 24), (10, 19), (10, 29)]), polygon([(44, 24), (38, 19), (38, 29)]))
        pictures["move%s.png" % name] = render(48, 48, [(union(cross, heads), colour)])
    pictures["close_tip.png"] = render(30, 30, [(union(segment(9, 9, 21, 21, 1.2), segment(9, 21, 21, 9, 1.2)),
                                                 hex_rgba("#474747"))])

    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)

    # Card mat artwork: four card outlines on K9 mats, two on K8 mats.
    k9_cards = [(300, 700, 1100, 1800), (1300, 700, 2100, 1800), (300, 2100, 1100, 3200), (1300, 2100, 2100, 3200)]
    k8_cards = [(300, 600, 1100, 1700), (1300, 600, 2100, 1700)]
    for unit, step in (("cm", 100), ("inch", 127)):
        for suffix in ("1", "2"):
            write_png(os.path.join(OUT, "CardPlate_%s%s.png" % (unit, suffix)), card_plate(2400, 3600, k9_cards, step))
        write_png(os.path.join(OUT, "CardPlate_%s_K8.png" % unit), card_plate(2400, 2148, k8_cards, step))


if __name__ == "__main__":
    main()
