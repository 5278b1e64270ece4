#!/usr/bin/env python3
"""Draws the pictures of the font card, the loading widget and the picture
tile into images/, with the drawing helpers of make_icons.py.

    python3 libuiparts/tools/make_card_icons.py
"""
import math

from make_icons import OUT, WHITE, disc, hex_rgba, render, ring, segment, write_gif, write_png


def bookmark(x, y):
    """A 12 x 12 bookmark ribbon: a rectangle with a notch at the bottom."""
    if not (2.5 <= x <= 9.5 and 1.0 <= y <= 11.0):
        return False
    # notch: triangle from the bottom corners up to the middle
    depth = 3.0
    return y <= 11.0 - depth * (1.0 - abs(x - 6.0) / 3.5)


def card_icons():
    write_png(f"{OUT}/card/collect.png", render(12, 12, [(bookmark, hex_rgba("#23D0D8"))]))
    grey = hex_rgba("#969696")

    def outline(x, y):
        if not bookmark(x, y):
            return False
        # inner area shrunk by one pixel stays empty
        return not (3.6 <= x <= 8.4 and 2.1 <= y <= 10.0 - 3.0 * (1.0 - abs(x - 6.0) / 2.4))
    write_png(f"{OUT}/card/not_collect.png", render(12, 12, [(outline, grey)]))


def loading_animation():
    frames, count = [], 8
    for step in range(count):
        layers = []
        for dot in range(count):
            angle = 2 * math.pi * dot / count - math.pi / 2
            age = (step - dot) % count
            alpha = int(255 * (1.0 - age / count * 0.85))
            layers.append((disc(80 + 52 * math.cos(angle), 80 + 52 * math.sin(angle), 13),
                           hex_rgba("#30CCD8", alpha)))
        frames.append(render(160, 160, layers))
    write_gif(f"{OUT}/common/loading.gif", frames, 10, matte=(0xFF, 0xFF, 0xFF))


def selected_icon():
    write_png(f"{OUT}/item_slected.png", render(32, 32, [
        (disc(16, 16, 15.5), hex_rgba("#0078D6")),
        (segment(9.5, 16.5, 14, 21, 1.6), WHITE),
        (segment(14, 21, 23, 11.5, 1.6), WHITE)]))


if __name__ == "__main__":
    card_icons()
    selected_icon()
    loading_animation()
