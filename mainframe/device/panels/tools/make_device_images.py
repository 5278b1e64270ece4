#!/usr/bin/env python3
"""Draws the pictures of the device panels (connection dialog, device list,
status tips, upgrade prompt) into mainframe/device/panels/images/, where the
resource path of each file is ":/" followed by its path below the folder.
Run once after changing a drawing; the results are committed.

    python3 mainframe/device/panels/tools/make_device_images.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
OUT = os.path.join(os.path.dirname(HERE), "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, rect, render, ring, rrect, segment, write_gif, write_png  # noqa: E402

WHITE = hex_rgba("#FFFFFF")
INK = hex_rgba("#171717")
TEAL = hex_rgba("#30CCD8")
GREY = hex_rgba("#BCBCBC")


def arc(cx, cy, r, width, start, end):
    """Part of a ring between two angles (radians, clockwise from 3 o'clock)."""
    inner = r - width

    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not inner * inner <= d2 <= r * r:
            return False
        a = math.atan2(y - cy, x - cx) % (2 * math.pi)
        s, e = start % (2 * math.pi), end % (2 * math.pi)
        return s <= a <= e if s <= e else a >= s or a <= e
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def out(name):
    return os.path.join(OUT, name)


def close_buttons():
    states = {"normal": "#969696", "hover": "#171717", "pressed": "#5C5C5C", "disabled": "#D8D8D8"}
    for name, colour in states.items():
        rgba = hex_rgba(colour)
        write_png(out(f"common/close_{name}.png"), render(44, 44, [
            (segment(13, 13, 31, 31, 1.9), rgba), (segment(31, 13, 13, 31, 1.9), rgba)]))


def cutter(width, height, body, accent):
    """A cutting machine seen from the front: body, feed slot, carriage."""
    w, h = width, height
    return [
        (rrect(0.08 * w, 0.30 * h, 0.92 * w, 0.78 * h, 0.08 * h), body),
        (rrect(0.04 * w, 0.52 * h, 0.96 * w, 0.60 * h, 0.02 * h), hex_rgba("#3D3D3D")),
        (rrect(0.40 * w, 0.36 * h, 0.60 * w, 0.48 * h, 0.03 * h), accent),
        (rrect(0.14 * w, 0.80 * h, 0.86 * w, 0.84 * h, 0.015 * h), hex_rgba("#D8D8D8")),
        (disc(0.80 * w, 0.40 * h, 0.035 * h), accent),
    ]


def machines():
    bodies = {"K7": ("#EFEFEF", "#30CCD8"), "K8": ("#E6E9F2", "#7A8CFF"), "K9": ("#F4F4F4", "#FF9F43")}
    for name, (body, accent) in bodies.items():
        write_png(out(f"common/{name}.png"), render(266, 180, cutter(266, 180, hex_rgba(body), hex_rgba(accent))))
    write_png(out("connectpage/device_icon.png"),
              render(266, 180, cutter(266, 180, hex_rgba("#F1F1F1"), hex_rgba("#171717"))))


def list_icons():
    write_png(out("connectpage/connect_success.png"), render(32, 32, [
        (disc(16, 16, 15.5), TEAL),
        (segment(9, 16.5, 14, 21.5, 1.8), WHITE), (segment(14, 21.5, 23, 11.5, 1.8), WHITE)]))
    write_png(out("connectpage/connect_none.png"), render(32, 32, [(ring(16, 16, 15.5, 2.2), GREY)]))
    write_png(out("connectpage/circle_black.png"), render(16, 16, [(disc(8, 8, 7.5), hex_rgba("#3D3D3D"))]))
    write_png(out("connectpage/no_connected_device.png"), render(100, 86, [
        (rrect(6, 26, 94, 70, 8), hex_rgba("#E1E1E1")),
        (rrect(2, 46, 98, 52, 2), hex_rgba("#BCBCBC")),
        (segment(18, 12, 82, 80, 3.2), WHITE),
        (segment(18, 12, 82, 80, 2.0), hex_rgba("#969696"))]))


def hint_icons():
    dark = hex_rgba("#3D3D3D")
    pictures = {
        "device_power_on.png": [(arc(16, 20, 11, 2.6, math.radians(-60), math.radians(240)), dark),
                                (segment(16, 5, 16, 17, 1.4), dark)],
        "device_connection.png": [(rrect(4, 12, 18, 24, 5), dark), (rrect(7.5, 15.5, 14.5, 20.5, 2), WHITE),
                                  (rrect(14, 12, 28, 24, 5), dark), (rrect(17.5, 15.5, 24.5, 20.5, 2), WHITE),
                                  (rect(12, 16.5, 20, 19.5), dark)],
        "device_nearby.png": [(disc(8, 18, 3), dark),
                              (arc(8, 18, 12, 2.4, math.radians(-50), math.radians(50)), dark),
                              (arc(8, 18, 20, 2.4, math.radians(-50), math.radians(50)), dark)],
        "device_match.png": [(disc(7, 18, 5), dark), (disc(25, 18, 5), dark),
                             (segment(10, 18, 22, 18, 1.2), dark)],
    }
    for name, layers in pictures.items():
        write_png(out(f"connectpage/{name}"), render(32, 36, layers))


def bluetooth_rune(cx, cy, s, half):
    top, bottom = (cx, cy - s), (cx, cy + s)
    return union(segment(cx, cy - s, cx, cy + s, half),
                 segment(*top, cx + 0.55 * s, cy - 0.5 * s, half),
                 segment(cx + 0.55 * s, cy - 0.5 * s, cx - 0.55 * s, cy + 0.5 * s, half),
                 segment(*bottom, cx + 0.55 * s, cy + 0.5 * s, half),
                 segment(cx + 0.55 * s, cy + 0.5 * s, cx - 0.55 * s, cy - 0.5 * s, half))


def bluetooth_off_page():
    # A settings window whose Bluetooth switch is turned on.
    write_png(out("connectpage/open_bluetooth.png"), render(299, 187, [
        (rrect(0, 0, 298, 186, 12), hex_rgba("#F3F3F3")),
        (rrect(0, 0, 298, 28, 12), hex_rgba("#E1E1E1")),
        (rect(0, 16, 298, 28), hex_rgba("#E1E1E1")),
        (disc(16, 14, 5), hex_rgba("#FF5F57")), (disc(32, 14, 5), hex_rgba("#FEBC2E")),
        (disc(48, 14, 5), hex_rgba("#28C840")),
        (disc(110, 96, 34), hex_rgba("#2674F4")),
        (bluetooth_rune(110, 96, 20, 2.6), WHITE),
        (rrect(174, 82, 238, 110, 14), TEAL),
        (disc(224, 96, 11), WHITE),
        (rrect(40, 150, 258, 158, 4), hex_rgba("#D8D8D8"))]))


def loading_animation():
    frames, count = [], 12
    for step in range(count):
        start = 2 * math.pi * step / count
        frames.append(render(36, 36, [
            (ring(18, 18, 15, 3), hex_rgba("#E1E1E1")),
            (arc(18, 18, 15, 3, start, start + math.radians(110)), TEAL)]))
    write_gif(out("connectpage/loading.gif"), frames, 6, matte=(0xFF, 0xFF, 0xFF))


def searching_animation():
    frames, count = [], 12
    for step in range(count):
        layers = [(disc(46, 46, 9), TEAL)]
        for wave in range(3):
            phase = (step / count + wave / 3.0) % 1.0
            radius = 12 + phase * 32
            alpha = int(200 * (1.0 - phase))
            layers.append((ring(46, 46, radius, 2.2), hex_rgba("#30CCD8", alpha)))
        frames.append(render(92, 92, layers))
    write_gif(out("connectpage/searching.gif"), frames, 8, matte=(0xFF, 0xFF, 0xFF))


def print_tips():
    """The K7 print view's printer tips: the question button and the three
    step pictures of connecting a printer."""
    def question(colour):
        return render(24, 24, [
            (ring(12, 12, 11, 1.6), colour),
            (arc(12, 9.5, 3.6, 1.6, math.radians(180), math.radians(90)), colour),
            (segment(12, 13, 12, 15, 0.8), colour),
            (disc(12, 18, 1.1), colour)])
    write_png(out("Make_icon/3d_print/connect_printer_tips_normal.png"), question(hex_rgba("#969696")))
    write_png(out("Make_icon/3d_print/connect_printer_tips_hover.png"), question(TEAL))
    light = hex_rgba("#DEE0E0")
    write_png(out("Make_icon/3d_print/connect_to_printer.png"), render(150, 150, [
        (rect(45, 30, 105, 62), WHITE),
        (rrect(25, 58, 125, 108, 8), light),
        (rect(40, 96, 110, 122), WHITE),
        (disc(110, 72, 4), TEAL)]))
    waves = [(disc(75, 108, 7), light)]
    for radius in (26, 46, 66):
        waves.append((arc(75, 108, radius, 7, math.radians(225), math.radians(315)), light))
    waves.append((arc(75, 108, 86, 7, math.radians(225), math.radians(315)), TEAL))
    write_png(out("Make_icon/3d_print/connect_to_same_wifi.png"), render(150, 150, waves))
    write_png(out("Make_icon/3d_print/connect_by_usb.png"), render(150, 150, [
        (rrect(55, 20, 95, 70, 4), light),
        (rect(63, 30, 71, 40), hex_rgba("#3D3D3D")),
        (rect(79, 30, 87, 40), hex_rgba("#3D3D3D")),
        (rrect(48, 70, 102, 100, 6), light),
        (segment(75, 100, 75, 135, 4), TEAL)]))


if __name__ == "__main__":
    close_buttons()
    machines()
    list_icons()
    hint_icons()
    bluetooth_off_page()
    loading_animation()
    searching_animation()
    print_tips()
