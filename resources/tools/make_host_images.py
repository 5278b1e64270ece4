#!/usr/bin/env python3
"""Draws the main program's pictures that the widget library shows from the
host's resource bundle (close buttons of message boxes, dialogs, toasts and
thumbnails, the carousel's arrows, indicators and fallback banner) into
resources/images/. Run once after changing a drawing; the results are
committed.

    python3 resources/tools/make_host_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, rect, render, ring, segment, write_png  # noqa: E402


def cross(cx, cy, half_len, half_width):
    a = segment(cx - half_len, cy - half_len, cx + half_len, cy + half_len, half_width)
    b = segment(cx - half_len, cy + half_len, cx + half_len, cy - half_len, half_width)
    return lambda x, y: a(x, y) or b(x, y)


def chevron(cx, cy, size, half_width, pointing_left):
    s = -1 if pointing_left else 1
    a = segment(cx - s * size / 2, cy - size, cx + s * size / 2, cy, half_width)
    b = segment(cx + s * size / 2, cy, cx - s * size / 2, cy + size, half_width)
    return lambda x, y: a(x, y) or b(x, y)


def close_picture(size, ring_colour, cross_colour, filled=None):
    c = size / 2
    layers = []
    if filled:
        layers.append((disc(c, c, c - 0.5), filled))
    elif ring_colour:
        layers.append((ring(c, c, c - 0.5, 1.2), ring_colour))
    layers.append((cross(c, c, size * 0.18, size * 0.045 + 0.6), cross_colour))
    return render(size, size, layers)


def main():
    grey = hex_rgba("#969696")
    dark = hex_rgba("#333333")
    pictures = {
        "upload_page/close.png": close_picture(20, grey, grey),
        "common/close_hover_mac.png": close_picture(20, None, hex_rgba("#FFFFFF"), hex_rgba("#E55149")),
        "Toast/close.png": close_picture(32, None, hex_rgba("#666666")),
        "Toast/close-hover.png": close_picture(32, None, dark, hex_rgba("#000000", 24)),
        "Toast/close-click.png": close_picture(32, None, dark, hex_rgba("#000000", 48)),
        "mainpage/turn_left.png": render(66, 66, [
            (disc(33, 33, 32), hex_rgba("#000000", 90)),
            (chevron(33, 33, 10, 2.2, True), hex_rgba("#FFFFFF"))]),
        "mainpage/turn_right.png": render(66, 66, [
            (disc(33, 33, 32), hex_rgba("#000000", 90)),
            (chevron(33, 33, 10, 2.2, False), hex_rgba("#FFFFFF"))]),
        # Glyphs of the title bar's caption dots (12 px) and the tab close button.
        "main_title/close_mac.png": render(12, 12, [(cross(6, 6, 2.2, 0.7), hex_rgba("#4D0000", 200))]),
        "main_title/minimize_mac.png": render(12, 12, [(rect(2.5, 5.3, 9.5, 6.7), hex_rgba("#995700", 220))]),
        "main_title/maximize_mac.png": render(12, 12, [
            (lambda x, y: x >= 3 and y >= 3 and x + y <= 9.5, hex_rgba("#006500", 220)),
            (lambda x, y: x <= 9 and y <= 9 and x + y >= 14.5, hex_rgba("#006500", 220))]),
        "main_title/restore_maximize_mac.png": render(12, 12, [
            (lambda x, y: x <= 5.5 and y <= 5.5 and x + y >= 6.5, hex_rgba("#006500", 220)),
            (lambda x, y: x >= 6.5 and y >= 6.5 and x + y <= 17.5, hex_rgba("#006500", 220))]),
        "main_title/close_18.png": close_picture(18, None, hex_rgba("#CCCCCC")),
        "mainpage/select.png": render(10, 10, [(disc(5, 5, 4.5), hex_rgba("#23D0D8"))]),
        "mainpage/unselect.png": render(10, 10, [(disc(5, 5, 4.5), hex_rgba("#CCCCCC"))]),
        "mainpage/CarouselImageBack.png": render(96, 48, [
            (rect(0, 0, 96, 48), hex_rgba("#EEF1F4")),
            (disc(30, 18, 6), hex_rgba("#C9D1D9")),
            (lambda x, y: y >= 40 - (x - 24) * 0.6 and y >= 40 - (72 - x) * 0.6 and y <= 40 and 24 <= x <= 72,
             hex_rgba("#C9D1D9"))]),
    }
    for name, rows in pictures.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, rows)


if __name__ == "__main__":
    main()
