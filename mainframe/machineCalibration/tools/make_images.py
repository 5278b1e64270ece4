#!/usr/bin/env python3
"""Draws the calibration window's own icons (title-bar back and close
arrows, the result list's check mark and the check page's choice boxes) and
its simple step pictures (clamps, mats, sheets, keys, results, the finish
mark, the page background and the wrong-blade animation) into
mainframe/machineCalibration/images/. Run once after changing a drawing; the
results are committed.

    python3 mainframe/machineCalibration/tools/make_images.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, polygon, rect, render, ring, segment, write_gif, write_png  # noqa: E402

INK = hex_rgba("#171717")
BACK = hex_rgba("#ECEEF1")
PAPER = hex_rgba("#FFFFFF")
LINE = hex_rgba("#9EA3AE")
GREY = hex_rgba("#BEC2C2")
ACCENT = hex_rgba("#30CCD8")
RED = hex_rgba("#E5484D")


def cross(c, half_len, half_width):
    a = segment(c - half_len, c - half_len, c + half_len, c + half_len, half_width)
    b = segment(c - half_len, c + half_len, c + half_len, c - half_len, half_width)
    return lambda x, y: a(x, y) or b(x, y)


def back(size):
    c = size / 2
    a = segment(c - size * 0.28, c, c + size * 0.05, c - size * 0.3, size * 0.04)
    b = segment(c - size * 0.28, c, c + size * 0.05, c + size * 0.3, size * 0.04)
    return lambda x, y: a(x, y) or b(x, y)


def tick(size, width):
    a = segment(size * 0.22, size * 0.52, size * 0.42, size * 0.72, width)
    b = segment(size * 0.42, size * 0.72, size * 0.8, size * 0.3, width)
    return lambda x, y: a(x, y) or b(x, y)


def main():
    pictures = {
        "back.png": render(28, 28, [(back(28), INK)]),
        "close.png": render(28, 28, [(cross(14, 6, 1.2), INK)]),
        "select.png": render(16, 16, [(tick(16, 1.1), hex_rgba("#171717"))]),
        "check.png": render(20, 20, [(ring(10, 10, 8.5, 1.2), hex_rgba("#BEC2C2"))]),
        "checked.png": render(20, 20, [(disc(10, 10, 9), INK), (tick(20, 1.3), hex_rgba("#FFFFFF"))]),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)


def frame(x0, y0, x1, y1, width):
    """Outline of a rectangle."""
    outer = rect(x0, y0, x1, y1)
    inner = rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def sheet(x0, y0, x1, y1):
    """A white sheet with a thin grey edge, as two layers."""
    return [(rect(x0, y0, x1, y1), PAPER), (frame(x0, y0, x1, y1, 1.2), LINE)]


def corner_marks(x0, y0, x1, y1, length, width):
    layers = []
    for cx, cy, dx, dy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        layers.append((segment(cx, cy, cx + dx * length, cy, width), INK))
        layers.append((segment(cx, cy, cx, cy + dy * length, width), INK))
    return layers


def clamp(cx, top, tool):
    """A tool clamp seen from the front with a blade or a pen below it."""
    layers = [(rect(cx - 22, top, cx + 22, top + 70), hex_rgba("#5B5F70")),
              (rect(cx - 14, top + 70, cx + 14, top + 96), INK)]
    if tool == "pen":
        layers += [(rect(cx - 8, top + 96, cx + 8, top + 124), hex_rgba("#3E7BFA")),
                   (polygon([(cx - 8, top + 124), (cx + 8, top + 124), (cx, top + 140)]), INK)]
    else:
        tip = 140 if tool == "blade" else 146
        layers += [(polygon([(cx - 4, top + 96), (cx + 4, top + 96), (cx, top + tip)]), LINE)]
    return layers


def mat_with_sheet(size, marks):
    layers = [(rect(24, 24, size - 24, size - 24), hex_rgba("#D5E8EA")),
              (frame(24, 24, size - 24, size - 24, 2), LINE)]
    layers += sheet(34, 34, 100, 128)
    if marks:
        layers += corner_marks(40, 40, 94, 122, 8, 1.2)
    return layers


def machine_with_mat(size, long_mat):
    top = 52
    layers = [(rect(14, top, size - 14, top + 44), hex_rgba("#5B5F70")),
              (rect(26, top + 44, size - 26, top + 52), INK)]
    bottom = size - 12 if long_mat else size - 36
    layers += [(rect(40, top + 56, size - 40, bottom), hex_rgba("#D5E8EA")), (frame(40, top + 56, size - 40, bottom, 2), LINE),
               (segment(size / 2, top + 100, size / 2, top + 66, 2.5), ACCENT),
               (polygon([(size / 2 - 9, top + 72), (size / 2 + 9, top + 72), (size / 2, top + 60)]), ACCENT)]
    return layers


def key(size, symbol):
    c = size / 2
    r = size * 0.34
    layers = [(disc(c, c, r), PAPER), (ring(c, c, r, size * 0.03), INK)]
    if symbol == "start":
        layers.append((polygon([(c - r * 0.3, c - r * 0.42), (c - r * 0.3, c + r * 0.42), (c + r * 0.45, c)]), INK))
    elif symbol == "pause":
        layers += [(rect(c - r * 0.36, c - r * 0.4, c - r * 0.1, c + r * 0.4), INK),
                   (rect(c + r * 0.1, c - r * 0.4, c + r * 0.36, c + r * 0.4), INK)]
    else:  # load / unload
        layers += [(polygon([(c - r * 0.4, c - r * 0.08), (c + r * 0.4, c - r * 0.08), (c, c - r * 0.55)]), INK),
                   (polygon([(c - r * 0.4, c + r * 0.08), (c + r * 0.4, c + r * 0.08), (c, c + r * 0.55)]), INK)]
    return layers


def page(width, height, content):
    """A calibration sheet on a light ground: margins of 12 px."""
    return sheet(12, 12, width - 12, height - 12) + content


def blade_sheet(width, height, chosen=None):
    x0, x1, y0, y1 = 12, width - 12, 12, height - 12
    d = (x1 - x0 - 24) / 4
    layers = []
    for dot_x, dot_y in ((x0 + 10, y0 + 10), (x1 - 10, y0 + 10), (x0 + 10, y1 - 10), (x1 - 10, y1 - 10)):
        layers.append((disc(dot_x, dot_y, 3), INK))
    top, bottom = y0 + 34, y1 - 24
    for i in (1, 2, 3):
        layers.append((segment(x0 + 12 + i * d, top, x0 + 12 + i * d, bottom, 0.8), INK))
    for i in range(1, 8):
        y = top + i * (bottom - top) / 8
        colour = ACCENT if chosen == i else GREY
        layers.append((segment(x0 + 12 + d, y, x0 + 12 + 3 * d, y, 1.6 if chosen == i else 1.2), colour))
    return page(width, height, layers)


def k8_sheet(width, height, lines=True, square=False):
    x0, x1, y0, y1 = 24, width - 24, 24, height - 24
    layers = corner_marks(x0, y0, x1, y1, 14, 1.6)
    if lines:
        for i in range(16):
            x = x0 + 8 + i * (x1 - x0 - 40) / 15
            layers.append((segment(x, y0 + 12, x, y0 + 30, 0.7), INK))
        for c in range(16):
            y = y1 - 12 - c * (y1 - y0 - 110) / 15
            layers.append((segment(x1 - 30, y, x1 - 8, y, 0.7), INK))
    if square:
        layers.append((frame(x0 + 6, y0 + 70, x0 + 46, y0 + 110, 1.2), INK))
    return page(width, height, layers)


def finish_mark(width, height):
    c, r = width / 2, height * 0.3
    cy = height / 2
    return [(disc(c, cy, r), ACCENT),
            (segment(c - r * 0.45, cy + r * 0.02, c - r * 0.1, cy + r * 0.36, r * 0.09), PAPER),
            (segment(c - r * 0.1, cy + r * 0.36, c + r * 0.5, cy - r * 0.3, r * 0.09), PAPER)]


def gradient(width, height, top, bottom):
    """A soft vertical blend from `top` to `bottom`, reaching `bottom` half way down."""
    rows = []
    for y in range(height):
        t = min(1.0, y / (height / 2))
        colour = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
        rows.append([colour] * width)
    return rows


def wrong_blade_frames():
    frames = []
    for step in range(2):
        layers = [(rect(0, 0, 320, 180), BACK)] + [
            (shape, colour) for shape, colour in clamp(110, 16, "blade")]
        layers += [(shape, colour) for shape, colour in clamp(210, 16, "fine")]
        if step:
            layers += [(segment(88, 40, 132, 150, 4), RED), (segment(132, 40, 88, 150, 4), RED)]
        frames.append(render(320, 180, layers))
    return frames


def step_pictures():
    s = 178
    ground = [(rect(0, 0, s, s), BACK)]
    pictures = {
        "KB.png": render(s, s, ground + clamp(89, 10, "blade")),
        "KB_blade.png": render(s, s, ground + clamp(89, 10, "fine")),
        "pen.png": render(s, s, ground + clamp(89, 10, "pen")),
        "calibraView.png": render(s, s, ground + mat_with_sheet(s, False) + [
            (segment(50, 60, 84, 60, 1), GREY), (segment(50, 80, 84, 80, 1), GREY), (segment(50, 100, 84, 100, 1), GREY)]),
        "K8_calibraView.png": render(s, s, ground + mat_with_sheet(s, True)),
        "paper.png": render(s, s, ground + mat_with_sheet(s, False)),
        "KBPlateGuide.png": render(s, s, ground + machine_with_mat(s, False)),
        "KBPlateGuide_K8.png": render(s, s, ground + machine_with_mat(s, True)),
        "PCPlateGuide.png": render(s, s, ground + machine_with_mat(s, False)),
        "paperKey.png": render(s, s, ground + key(s, "load")),
        "startKey.png": render(s, s, ground + key(s, "start")),
        "startKey1.png": render(48, 48, key(48, "pause")),
        "calibraView1.png": render(170, 225, blade_sheet(170, 225)),
        "cutResult_zh.png": render(240, 282, blade_sheet(240, 282, chosen=4)),
        "tobeprint.png": render(198, 225, k8_sheet(198, 225)),
        "K8_calibrapreview.png": render(198, 225, k8_sheet(198, 225, square=True)),
        "cutResult_K8.png": render(170, 225, k8_sheet(170, 225)),
        "cutResult2_K8.png": render(170, 225, k8_sheet(170, 225, lines=False, square=True)),
        "end.png": render(264, 220, finish_mark(264, 220)),
        "bg.png": gradient(70, 54, hex_rgba("#EAF9FA"), PAPER),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(OUT, name), rows)
    write_gif(os.path.join(OUT, "bladeSetError.gif"), wrong_blade_frames(), 60, matte=(0xEC, 0xEE, 0xF1))


if __name__ == "__main__":
    main()
    step_pictures()
