#!/usr/bin/env python3
"""Draws the main program's pictures that the widget library shows from the
host's resource bundle (close buttons of message boxes, dialogs, toasts and
thumbnails, the carousel's arrows, indicators and fallback banner), the zoom
buttons of the manual page and the product manual pages (one drawn page per
machine model and language: a coloured header per model, a cutter outline,
grey text lines and a language band) into resources/images/. Run once after
changing a drawing; the results are committed.

    python3 resources/tools/make_host_images.py
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "images")
sys.path.insert(0, os.path.join(ROOT, "libuiparts", "tools"))

from make_icons import disc, hex_rgba, rect, render, ring, rrect, segment, write_gif, write_png  # noqa: E402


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


def house(cx, cy, size):
    roof_a = segment(cx - size * 0.45, cy - size * 0.02, cx, cy - size * 0.42, size * 0.06)
    roof_b = segment(cx, cy - size * 0.42, cx + size * 0.45, cy - size * 0.02, size * 0.06)
    body = lambda x, y: (cx - size * 0.3 <= x <= cx + size * 0.3 and cy - size * 0.05 <= y <= cy + size * 0.38
                         and not (cx - size * 0.08 <= x <= cx + size * 0.08 and y >= cy + size * 0.12))
    return lambda x, y: roof_a(x, y) or roof_b(x, y) or body(x, y)


def person(cx, cy, size):
    head = disc(cx, cy - size * 0.16, size * 0.2)
    shoulders = lambda x, y: y >= cy + size * 0.12 and (x - cx) ** 2 + (y - cy - size * 0.42) ** 2 <= (size * 0.36) ** 2
    return lambda x, y: head(x, y) or (shoulders(x, y) and y <= cy + size * 0.44)


def machine(cx, cy, size):
    body = rect(cx - size * 0.45, cy - size * 0.12, cx + size * 0.45, cy + size * 0.22)
    slot = rect(cx - size * 0.3, cy - size * 0.3, cx + size * 0.3, cy - size * 0.14)
    return lambda x, y: body(x, y) or slot(x, y)


def floppy(cx, cy, size):
    outer = rect(cx - size * 0.4, cy - size * 0.4, cx + size * 0.4, cy + size * 0.4)
    label = rect(cx - size * 0.22, cy - size * 0.4, cx + size * 0.22, cy - size * 0.12)
    window = rect(cx - size * 0.24, cy + size * 0.06, cx + size * 0.24, cy + size * 0.3)
    return lambda x, y: outer(x, y) and not label(x, y) and not window(x, y)


def tooltip_card(hover):
    """The help picture of the Make button's card: a little screen with a
    play triangle and two text lines."""
    w, h = 144, 80
    frame = hex_rgba("#23D0D8" if hover else "#E8F9FA")
    screen = hex_rgba("#FFFFFF")
    play = hex_rgba("#23D0D8" if not hover else "#FFFFFF")
    screen_shape = rect(12, 10, 132, 58)
    triangle = lambda x, y: 64 <= x <= 82 and abs(y - 34) <= (x - 64) * 0.6 * -1 + 11
    return render(w, h, [
        (rect(0, 0, w, h), frame),
        (screen_shape, screen if not hover else hex_rgba("#1AAFB6")),
        (triangle, play),
        (rect(30, 64, 114, 67), hex_rgba("#9AA0A6" if not hover else "#FFFFFF")),
        (rect(44, 71, 100, 73), hex_rgba("#C3C7CB" if not hover else "#E6FAFB")),
    ])


def finger_frames():
    """A pointing finger that taps towards the right, six frames."""
    frames = []
    for i in range(6):
        dx = [0, 2, 4, 6, 4, 2][i]
        skin, edge = hex_rgba("#FFD7B5"), hex_rgba("#8A5A3C")
        cx = 20 + dx

        def hand(x, y, cx=cx):
            palm = (x - cx) ** 2 / 100.0 + (y - 28) ** 2 / 120.0 <= 1.0
            index = cx <= x <= cx + 22 and 20 <= y <= 26
            tip = (x - cx - 22) ** 2 + (y - 23) ** 2 <= 9
            return palm or index or tip

        def outline(x, y, cx=cx):
            inner = (x - cx) ** 2 / 81.0 + (y - 28) ** 2 / 100.0 <= 1.0 or (cx <= x <= cx + 21 and 21 <= y <= 25) \
                or (x - cx - 22) ** 2 + (y - 23) ** 2 <= 4
            return hand(x, y) and not inner

        frames.append(render(50, 50, [(hand, skin), (outline, edge)]))
    return frames


def outline(outer, inner):
    return lambda x, y: outer(x, y) and not inner(x, y)


def down_arrow(cx, cy, half, half_width):
    left = segment(cx - half, cy - half / 2, cx, cy + half / 2, half_width)
    right = segment(cx, cy + half / 2, cx + half, cy - half / 2, half_width)
    return lambda x, y: left(x, y) or right(x, y)


def pencil_card(size):
    card = outline(rrect(1, 2, size - 3, size - 1, 2), rrect(2.5, 3.5, size - 4.5, size - 2.5, 1))
    pen = segment(size * 0.45, size * 0.7, size - 1.5, 1.5, 1.2)
    return lambda x, y: card(x, y) or pen(x, y)


def book(size):
    left = outline(rect(1, 2, size / 2 - 0.5, size - 2), rect(2.5, 3.5, size / 2 - 0.5, size - 3.5))
    right = outline(rect(size / 2 + 0.5, 2, size - 1, size - 2), rect(size / 2 + 0.5, 3.5, size - 2.5, size - 3.5))
    return lambda x, y: left(x, y) or right(x, y)


def zoom_button(minus, colour, ring_colour=None):
    """Zoom-out (minus) and zoom-in (plus) glyphs of the manual page's zoom
    bar, 20 px."""
    bar = rect(5, 9.1, 15, 10.9)
    upright = rect(9.1, 5, 10.9, 15)
    glyph = bar if minus else (lambda x, y: bar(x, y) or upright(x, y))
    layers = []
    if ring_colour:
        layers.append((disc(10, 10, 9.5), ring_colour))
    layers.append((glyph, colour))
    return render(20, 20, layers)


MANUAL_MODELS = {"K7": (0x23, 0xD0, 0xD8), "K8": (0xF2, 0x9B, 0x38), "K9": (0x6C, 0x7B, 0xF0)}
MANUAL_LANGUAGES = {"en_US": [(0x1F, 0x4E, 0x9C)], "de": [(0x20, 0x20, 0x20), (0xD0, 0x2B, 0x2B), (0xF2, 0xC2, 0x2E)]}


def manual_page(model, language, width=900, height=1700):
    """One manual page: rows of RGBA bytes drawn with plain rectangles (no
    smoothing, the page is large)."""
    white, grey, dark = (255, 255, 255), (0xC8, 0xCC, 0xD0), (0x5A, 0x60, 0x66)
    header = MANUAL_MODELS[model]
    bands = MANUAL_LANGUAGES[language]
    boxes = [(0, 0, width, 140, header), (60, 180, width - 60, 190, dark)]
    # The cutter: body, slot and feet.
    boxes += [(200, 260, 700, 420, dark), (260, 230, 640, 262, dark), (220, 420, 260, 450, dark),
              (640, 420, 680, 450, dark), (230, 300, 670, 330, header)]
    # Language band under the header.
    band_height = 24 // len(bands)
    for i, colour in enumerate(bands):
        boxes.append((60, 150 + i * band_height, 260, 150 + (i + 1) * band_height, colour))
    # Text lines of varying length, in sections.
    seed = sum(ord(c) for c in model + language)
    y = 500
    while y < height - 80:
        for line in range(5):
            seed = (seed * 1103515245 + 12345) % (1 << 31)
            length = 420 + seed % 360
            boxes.append((60, y, 60 + length, y + 12, grey))
            y += 28
        boxes.append((60, y + 10, 300, y + 28, header))
        y += 70
    rows = []
    for py in range(height):
        row = bytearray(white * width)
        for x0, y0, x1, y1, colour in boxes:
            if y0 <= py < y1:
                row[x0 * 3:x1 * 3] = bytes(colour) * (x1 - x0)
        rows.append(bytes(row))
    return rows


def write_rgb_png(path, rows, width):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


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
    white = hex_rgba("#FFFFFF")
    pictures.update({
        # Title bar: home tab, device and login buttons (16 px, on the dark bar).
        "main_title/homepage.png": render(16, 16, [(house(8, 8.5, 14), white)]),
        # On the title bar's white machine button, like the login button's head.
        "main_title/connected.png": render(16, 16, [(disc(8, 8, 8), hex_rgba("#5B5F70")), (machine(8, 8.5, 12), white)]),
        "main_title/head.png": render(16, 16, [(disc(8, 8, 8), hex_rgba("#5B5F70")), (person(8, 8.5, 14), white)]),
        # Upper bar: back and save.
        "title_bar/title_retrun.png": render(24, 24, [(chevron(12, 12, 6, 1.1, True), hex_rgba("#171717"))]),
        "title_bar/save.png": render(16, 16, [(floppy(8, 8, 15), hex_rgba("#23D0D8"))]),
        # Close icon of the QML confirmation box.
        "settingpage/close_black.png": close_picture(28, None, hex_rgba("#191B23")),
        # Title-bar tabs of the canvas and the manual (16 px, on the dark bar).
        "main_title/canvas.png": render(16, 16, [(pencil_card(16), white)]),
        "main_title/manual.png": render(16, 16, [(book(16), white)]),
        # The make page's mat overview button: four small mats.
        "upload_page/distribute.png": render(30, 40, [
            (outline(rect(x, y, x + 11, y + 12), rect(x + 1.5, y + 1.5, x + 9.5, y + 10.5)), hex_rgba("#191A1A"))
            for (x, y) in [(3, 7), (16, 7), (3, 21), (16, 21)]]),
        # Style sheet pictures: the combo boxes' arrow and the check boxes.
        "Make_icon/down.png": render(12, 8, [(down_arrow(6, 4, 4, 0.8), hex_rgba("#171717"))]),
        "font/unchecked.png": render(16, 16, [
            (outline(rrect(0.5, 0.5, 15.5, 15.5, 3), rrect(1.7, 1.7, 14.3, 14.3, 2)), hex_rgba("#BCBCBC"))]),
        "font/checked.png": render(16, 16, [
            (rrect(0.5, 0.5, 15.5, 15.5, 3), hex_rgba("#30CCD8")),
            (segment(4, 8.2, 7, 11, 0.9), white),
            (segment(7, 11, 12, 5, 0.9), white)]),
        # Help picture of the Make button's card.
        "mainpage/make_tooltips_normal.png": tooltip_card(False),
        "mainpage/make_tooltips_hover.png": tooltip_card(True),
    })
    # Zoom bar of the manual page (white glyphs on its dark bar).
    for name, minus in (("out", True), ("in", False)):
        pictures.update({
            "upload_page/%s.png" % name: zoom_button(minus, white),
            "upload_page/%s_hover.png" % name: zoom_button(minus, white, hex_rgba("#FFFFFF", 60)),
            "upload_page/%s_active.png" % name: zoom_button(minus, hex_rgba("#23D0D8")),
            "upload_page/%s_unenable.png" % name: zoom_button(minus, hex_rgba("#FFFFFF", 90)),
        })
    for model, language in (("K7", "en_US"), ("K8", "en_US"), ("K9", "en_US"), ("K7", "de"), ("K9", "de")):
        write_rgb_png(os.path.join(OUT, "Manual", "manual%s_%s.png" % (model, language)),
                      manual_page(model, language), 900)
    write_gif(os.path.join(ROOT, "resources", "default", "guide_finger.gif"), finger_frames(), 12,
              matte=(0xFF, 0xFF, 0xFF))
    for name, rows in pictures.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, rows)


if __name__ == "__main__":
    main()
