#!/usr/bin/env python3
"""Draws the pictures of the upload pages into uploadpage/library/images/
(one bundle for every upload page): the tile's delete and add buttons, the
copy mark of the id button, the toast's success and failure marks, the
fall-back thumbnail and the empty-library picture; the edit page's tool
icons (pick, erase, restore, crops, accept and reject, slider handle,
pick cursor, view original on its dark pill),
the destination dialog's checked box, and the layer page's stack button and
loading spinner. Run once after changing a drawing; the results are
committed.

    python3 uploadpage/library/tools/make_library_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, minus, rect, render, ring, rrect, segment, union, write_gif, write_png  # noqa: E402
import math  # noqa: E402


def main():
    grey = hex_rgba("#8A8D99")
    white = hex_rgba("#FFFFFF")
    teal = hex_rgba("#2CD2DB")
    red = hex_rgba("#E55149")
    pale = hex_rgba("#E6E8EC")
    pictures = {
        "upload_page/delete.png": render(15, 15, [
            (union(rect(2, 3, 13, 4.2), rect(5.5, 1.5, 9.5, 3)), grey),
            (minus(rrect(3.2, 4.2, 11.8, 14, 1.2), rrect(4.6, 4.2, 10.4, 12.6, 0.6)), grey),
            (segment(7.5, 6, 7.5, 11, 0.6), grey)]),
        "upload_page/add.png": render(26, 26, [
            (disc(13, 13, 12.5), teal),
            (segment(13, 7, 13, 19, 1.3), white),
            (segment(7, 13, 19, 13, 1.3), white)]),
        "upload_page/copy.png": render(16, 16, [
            (minus(rrect(5, 5, 14.5, 14.5, 1.5), rrect(6.4, 6.4, 13.1, 13.1, 0.8)), grey),
            (minus(rrect(1.5, 1.5, 11, 11, 1.5), rrect(2.9, 2.9, 9.6, 9.6, 0.8)), grey)]),
        "upload_page/success.png": render(20, 20, [
            (disc(10, 10, 9.5), teal),
            (union(segment(5.5, 10.5, 8.5, 13.5, 1.3), segment(8.5, 13.5, 14.5, 6.5, 1.3)), white)]),
        "upload_page/failed.png": render(20, 20, [
            (disc(10, 10, 9.5), red),
            (segment(6.5, 6.5, 13.5, 13.5, 1.3), white),
            (segment(13.5, 6.5, 6.5, 13.5, 1.3), white)]),
        "upload_page/default.png": render(195, 204, [
            (rrect(40, 45, 155, 160, 12), pale),
            (ring(80, 82, 12, 4), grey),
            (union(segment(52, 148, 95, 105, 4), segment(95, 105, 120, 130, 4),
                   segment(120, 130, 135, 115, 4), segment(135, 115, 150, 130, 4)), grey)]),
        "common/default.png": render(200, 200, [
            (rrect(30, 40, 170, 160, 16), pale),
            (ring(100, 100, 30, 5), grey),
            (segment(121, 121, 145, 145, 5), grey)]),
        "upload_page/chose.png": render(24, 24, [
            (union(segment(6, 4, 6, 18, 1.2), segment(6, 18, 10, 14, 1.2), segment(10, 14, 16, 14, 1.2),
                   segment(16, 14, 6, 4, 1.2)), grey)]),
        "upload_page/mouse_chose.png": render(24, 24, [
            (union(segment(6, 4, 6, 18, 1.2), segment(6, 18, 10, 14, 1.2), segment(10, 14, 16, 14, 1.2),
                   segment(16, 14, 6, 4, 1.2)), teal)]),
        "upload_page/erase.png": render(24, 24, [
            (minus(rrect(4, 9, 20, 17, 2), rrect(5.4, 10.4, 18.6, 15.6, 1)), grey),
            (segment(11, 9.5, 11, 16.5, 0.7), grey)]),
        "upload_page/freeCrop.png": render(24, 24, [
            (union(segment(6, 3, 6, 18, 1), segment(3, 6, 18, 6, 1), segment(18, 6, 18, 21, 1),
                   segment(6, 18, 21, 18, 1)), grey)]),
        "upload_page/crop1x1.png": render(24, 24, [(minus(rect(4, 4, 20, 20), rect(5.4, 5.4, 18.6, 18.6)), grey)]),
        "upload_page/crop2x3.png": render(24, 24, [(minus(rect(6, 3, 18, 21), rect(7.4, 4.4, 16.6, 19.6)), grey)]),
        "upload_page/crop3x2.png": render(24, 24, [(minus(rect(3, 6, 21, 18), rect(4.4, 7.4, 19.6, 16.6)), grey)]),
        "upload_page/crop3x4.png": render(24, 24, [(minus(rect(5, 4, 19, 20), rect(6.4, 5.4, 17.6, 18.6)), grey)]),
        "upload_page/crop4x3.png": render(24, 24, [(minus(rect(4, 5, 20, 19), rect(5.4, 6.4, 18.6, 17.6)), grey)]),
        "upload_page/OKCrop.png": render(24, 24, [
            (disc(12, 12, 11.5), teal),
            (union(segment(7, 12.5, 10.5, 16, 1.3), segment(10.5, 16, 17, 8.5, 1.3)), white)]),
        "upload_page/close24x24.png": render(24, 24, [
            (disc(12, 12, 11.5), grey),
            (segment(8, 8, 16, 16, 1.3), white),
            (segment(16, 8, 8, 16, 1.3), white)]),
        "upload_page/handle.png": render(16, 16, [(disc(8, 8, 7.5), white), (ring(8, 8, 7, 1.5), teal)]),
        "upload_page/restore.png": render(24, 24, [
            (union(segment(12, 5, 12, 19, 1), segment(6, 12, 12, 5, 1), segment(18, 12, 12, 5, 1)), grey)]),
        # White like the text of the dark pill it stands on.
        "upload_page/viewOrig.png": render(24, 24, [
            (minus(disc(12, 12, 9), disc(12, 12, 7.6)), white),
            (disc(12, 12, 3.5), white)]),
        "ToolBar_icon/checkedbox2.png": render(16, 16, [
            (rrect(1, 1, 15, 15, 3), teal),
            (union(segment(4.5, 8.5, 7, 11, 1.1), segment(7, 11, 11.5, 5.5, 1.1)), white)]),
    }
    # The layer page's stack button: three layers stacked, offset.
    dark = hex_rgba("#191A1A")
    pictures["upload_page/stack.png"] = render(30, 30, [
        (minus(rrect(3 + 4 * k, 3 + 4 * k, 19 + 4 * k, 19 + 4 * k, 2),
               rrect(4.5 + 4 * k, 4.5 + 4 * k, 17.5 + 4 * k, 17.5 + 4 * k, 1.2)), dark)
        for k in range(3)])
    for name, rows in pictures.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, rows)
    # The layer page's loading spinner: eight dots fading round, on white.
    frames, count = [], 8
    for step in range(count):
        layers = []
        for dot in range(count):
            angle = 2 * math.pi * dot / count - math.pi / 2
            age = (step - dot) % count
            alpha = int(255 * (1.0 - age / count * 0.85))
            layers.append((disc(10 + 7 * math.cos(angle), 10 + 7 * math.sin(angle), 2), hex_rgba("#878D99", alpha)))
        frames.append(render(20, 20, layers))
    write_gif(os.path.join(OUT, "upload_page/loading.gif"), frames, 8, matte=(0xFF, 0xFF, 0xFF))


if __name__ == "__main__":
    main()
