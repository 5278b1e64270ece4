#!/usr/bin/env python3
"""Draws the execution-step panel's pictures (the machine of the loading step
and the open arrow of the print step) into
makepage/makeexecitem/images/Make_icon/. Run once after changing a drawing;
the results are committed.

    python3 makepage/makeexecitem/tools/make_exec_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images", "Make_icon")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import hex_rgba, polygon, rect, render, segment, write_png  # noqa: E402


def main():
    body = hex_rgba("#4A4A4A")
    light = hex_rgba("#E6E6E6")
    accent = hex_rgba("#0078D6")
    # Machine: a long body with its feed slot and a sheet going in.
    machine = render(120, 100, [
        (rect(8, 36, 112, 70), body),
        (rect(14, 50, 106, 54), light),
        (polygon([(30, 52), (90, 52), (100, 90), (20, 90)]), accent),
    ])
    blue = accent
    arrow = render(30, 30, [
        (segment(8, 11, 15, 19, 1.6), blue),
        (segment(15, 19, 22, 11, 1.6), blue),
    ])
    write_png(os.path.join(OUT, "machine.png"), machine)
    write_png(os.path.join(OUT, "materOpen.png"), arrow)


if __name__ == "__main__":
    main()
