#!/usr/bin/env python3
"""Draws the pictures of the tool tiles and the execution steps (knife
holder, pen, the machine of the loading step and the open arrow of the print
step) into makepage/maketoolitem/images/Make_icon/. Run once after changing a
drawing; the results are committed.

    python3 makepage/maketoolitem/tools/make_tool_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, segment, write_png  # noqa: E402


def main():
    body = hex_rgba("#4A4A4A")
    metal = hex_rgba("#D0D4D8")
    accent = hex_rgba("#0078D6")
    # Knife holder: a capped cylinder with a blue ring and a blade tip.
    tool = render(120, 100, [
        (rect(48, 8, 72, 70), body),
        (rect(46, 30, 74, 38), accent),
        (polygon([(54, 70), (66, 70), (60, 92)]), metal),
        (disc(60, 10, 12), body),
    ])
    # Pen: a slanted barrel with a cone and a coloured tip.
    pen = render(120, 100, [
        (polygon([(30, 78), (80, 10), (94, 20), (44, 88)]), body),
        (polygon([(30, 78), (44, 88), (26, 96)]), metal),
        (polygon([(26, 96), (30, 90), (32, 94)]), accent),
        (polygon([(74, 18), (80, 10), (94, 20), (88, 28)]), accent),
    ])
    light = hex_rgba("#E6E6E6")
    # Machine: a long body with its feed slot and a sheet going in.
    machine = render(120, 100, [
        (rect(8, 36, 112, 70), body),
        (rect(14, 50, 106, 54), light),
        (polygon([(30, 52), (90, 52), (100, 90), (20, 90)]), accent),
    ])
    arrow = render(30, 30, [
        (segment(8, 11, 15, 19, 1.6), accent),
        (segment(15, 19, 22, 11, 1.6), accent),
    ])
    write_png(os.path.join(OUT, "tool.png"), tool)
    write_png(os.path.join(OUT, "pen.png"), pen)
    write_png(os.path.join(OUT, "machine.png"), machine)
    write_png(os.path.join(OUT, "materOpen.png"), arrow)


if __name__ == "__main__":
    main()
