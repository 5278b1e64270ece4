#!/usr/bin/env python3
"""Draws the library's simple pictures (PNG and animated GIF) into images/.

Run once after changing a drawing; the results are committed. Pure Python:
shapes are rasterised with 4 x 4 supersampling, PNG is written with zlib and
GIF with a small LZW encoder.

    python3 libuiparts/tools/make_icons.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "images")
SS = 4  # subsamples per axis


def hex_rgba(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


# --- shapes: functions (x, y) -> bool in picture coordinates -------------------

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    inner = r - width
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(x0, y0, x1, y1, half):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rrect(x0, y0, x1, y1, r):
    """Rectangle with corners rounded to radius r."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def union(*shapes):
    """Inside any of the shapes."""
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    """Inside a and outside b."""
    return lambda x, y: a(x, y) and not b(x, y)


def polygon(points):
    """Inside test of a closed polygon by the even-odd rule."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x0, y0 = points[i]
            x1, y1 = points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


# --- raster --------------------------------------------------------------------

def render(width, height, layers, background=(0, 0, 0, 0)):
    """layers: list of (shape, rgba). Returns rows of RGBA tuples (straight alpha)."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            r, g, b, a = [c / 255.0 for c in background]
            for shape, colour in layers:
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if shape(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                ca = colour[3] / 255.0 * hits / (SS * SS)
                cr, cg, cb = [c / 255.0 for c in colour[:3]]
                out_a = ca + a * (1 - ca)
                if out_a > 0:
                    r = (cr * ca + r * a * (1 - ca)) / out_a
                    g = (cg * ca + g * a * (1 - ca)) / out_a
                    b = (cb * ca + b * a * (1 - ca)) / out_a
                a = out_a
            row.append(tuple(int(round(v * 255)) for v in (r, g, b, a)))
        rows.append(row)
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def lzw_encode(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh():
        return {bytes([i]): i for i in range(clear)}

    table, next_code, size = fresh(), end + 1, min_code_size + 1
    emit(clear, size)
    current = b""
    for index in indices:
        candidate = current + bytes([index])
        if candidate in table:
            current = candidate
            continue
        emit(table[current], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = fresh(), end + 1, min_code_size + 1
        current = bytes([index])
    if current:
        emit(table[current], size)
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write_gif(path, frames, delay_cs, matte):
    """frames: list of RGBA rows. Partial alpha is blended onto `matte`;
    pixels below 8 % alpha become the transparent index 0."""
    height, width = len(frames[0]), len(frames[0][0])
    palette, lookup, indexed = [(0, 0, 0)], {}, []
    for rows in frames:
        pixels = []
        for row in rows:
            for r, g, b, a in row:
                if a < 20:
                    pixels.append(0)
                    continue
                k = a / 255.0
                colour = tuple(int(round(c * k + m * (1 - k))) & 0xF8 for c, m in zip((r, g, b), matte))
                if colour not in lookup:
                    lookup[colour] = len(palette)
                    palette.append(colour)
                pixels.append(lookup[colour])
        indexed.append(pixels)
    assert len(palette) <= 256, "too many colours for one GIF palette"
    bits = max(1, math.ceil(math.log2(len(palette))))
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (bits - 1), 0, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    min_code = max(2, bits)
    for pixels in indexed:
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)  # restore to background, transparent 0
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        encoded = lzw_encode(pixels, min_code)
        data += bytes([min_code])
        for i in range(0, len(encoded), 255):
            block = encoded[i:i + 255]
            data += bytes([len(block)]) + block
        data += b"\x00"
    data += b"\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# --- the pictures ----------------------------------------------------------------

WHITE = (255, 255, 255, 255)


def kind_icons():
    c, r = 13, 12.5
    write_png(f"{OUT}/success.png", render(26, 26, [
        (disc(c, c, r), hex_rgba("#2CD2DB")),
        (segment(7.5, 13.5, 11.5, 17.5, 1.3), WHITE),
        (segment(11.5, 17.5, 18.5, 9.5, 1.3), WHITE)]))
    write_png(f"{OUT}/info.png", render(26, 26, [
        (disc(c, c, r), hex_rgba("#2674F4")),
        (disc(13, 7.8, 1.6), WHITE),
        (segment(13, 11.5, 13, 19, 1.3), WHITE)]))
    write_png(f"{OUT}/error.png", render(26, 26, [
        (disc(c, c, r), hex_rgba("#E55149")),
        (segment(13, 6.5, 13, 14.5, 1.3), WHITE),
        (disc(13, 18.6, 1.6), WHITE)]))


def stepper_icons():
    states = {"": "#232530", "_hover": "#2CD2DB", "_pressed": "#1A9CA3", "_disabled": "#CCCFD4"}
    for suffix, colour in states.items():
        rgba = hex_rgba(colour)
        minus = [(ring(22, 22, 20, 2.5), rgba), (segment(13, 22, 31, 22, 1.6), rgba)]
        plus = minus + [(segment(22, 13, 22, 31, 1.6), rgba)]
        write_png(f"{OUT}/input/number_reduce{suffix}.png", render(44, 44, minus))
        write_png(f"{OUT}/input/number_increase{suffix}.png", render(44, 44, plus))


def close_icons():
    states = {"normal": "#969696", "hover": "#171717", "pressed": "#5C5C5C", "disabled": "#D8D8D8"}
    for name, colour in states.items():
        rgba = hex_rgba(colour)
        write_png(f"{OUT}/close_{name}.png", render(40, 40, [
            (segment(11, 11, 29, 29, 1.8), rgba), (segment(29, 11, 11, 29, 1.8), rgba)]))


def clear_icons():
    def clear(colour):
        return render(28, 28, [
            (disc(14, 14, 13.5), hex_rgba(colour)),
            (segment(9.5, 9.5, 18.5, 18.5, 1.3), WHITE), (segment(18.5, 9.5, 9.5, 18.5, 1.3), WHITE)])
    write_png(f"{OUT}/clear_normal.png", clear("#C4C4C4"))
    states = {"normal": "#C4C4C4", "hover": "#969696", "pressed": "#6E6E6E", "disabled": "#E6E6E6"}
    for name, colour in states.items():
        write_png(f"{OUT}/common/clear_{name}.png", clear(colour))


def search_icon():
    write_png(f"{OUT}/search.png", render(32, 30, [
        (ring(13, 13, 10, 2.6), WHITE), (segment(20.5, 20.5, 28, 27.5, 1.6), WHITE)]))


def busy_animation():
    frames, count = [], 8
    for step in range(count):
        layers = []
        for dot in range(count):
            angle = 2 * math.pi * dot / count - math.pi / 2
            age = (step - dot) % count
            alpha = int(255 * (1.0 - age / count * 0.85))
            layers.append((disc(22 + 15 * math.cos(angle), 22 + 15 * math.sin(angle), 4), (255, 255, 255, alpha)))
        frames.append(render(44, 44, layers))
    write_gif(f"{OUT}/common/doing.gif", frames, 8, matte=(0x17, 0x17, 0x17))


if __name__ == "__main__":
    kind_icons()
    stepper_icons()
    close_icons()
    clear_icons()
    search_icon()
    busy_animation()
