#!/usr/bin/env python3
"""Draws the pictures of the image library into uploadpage/library/images/:
the tile's delete and add buttons, the copy mark of the id button, the
toast's success and failure marks, the fall-back thumbnail and the
empty-library picture. Run once after changing a drawing; the results are
committed.

    python3 uploadpage/library/tools/make_library_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, minus, rect, render, ring, rrect, segment, union, write_png  # noqa: E402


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
    }
    for name, rows in pictures.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, rows)


if __name__ == "__main__":
    main()
