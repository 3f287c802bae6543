#!/usr/bin/env python3
"""Draws the placeholder images of the cloud login and the new-drive wizard into resources/res/.

Uses the canvas of make-placeholder-art.py; the spinner is an animated GIF written with the standard
library (literal LZW codes with a clear code often enough that the code size never grows).
"""
import importlib.util
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
art_source = importlib.util.spec_from_file_location("art", os.path.join(HERE, "make-placeholder-art.py"))
art = importlib.util.module_from_spec(art_source)
art_source.loader.exec_module(art)
Canvas = art.Canvas


def gif_frames(name, w, h, palette, frames, delay_cs):
    # palette: 4 RGB colours, index 0 transparent; frames: lists of w*h indices
    out = b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF1, 0, 0)
    out += b"".join(bytes(c) for c in palette)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for px in frames:
        out += b"\x21\xf9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        min_code = 2
        clear, end = 1 << min_code, (1 << min_code) + 1
        bits, nbits, data = 0, 0, bytearray()

        def emit(code):
            nonlocal bits, nbits
            bits |= code << nbits
            nbits += 3
            while nbits >= 8:
                data.append(bits & 0xFF)
                bits >>= 8
                nbits -= 8
        emit(clear)
        for i, p in enumerate(px):
            emit(p)
            if i % 2 == 1:
                emit(clear)
        emit(end)
        if nbits:
            data.append(bits & 0xFF)
        out += bytes([min_code])
        for i in range(0, len(data), 255):
            blk = data[i:i + 255]
            out += bytes([len(blk)]) + bytes(blk)
        out += b"\x00"
    out += b"\x3b"
    with open(os.path.join(art.OUT, name), "wb") as f:
        f.write(out)


def spinner():
    w = h = 16
    frames = []
    for k in range(8):
        px = []
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - 8, y + 0.5 - 8
                r = math.hypot(dx, dy)
                if 4 <= r <= 7:
                    seg = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * 8) % 8
                    px.append(2 if seg == k else 1)
                else:
                    px.append(0)
        frames.append(px)
    gif_frames("spinning.gif", w, h, [(255, 255, 255), (200, 200, 200), (52, 120, 198), (0, 0, 0)], frames, 10)


def main():
    os.makedirs(art.OUT, exist_ok=True)
    c = Canvas(64, 64)
    c.poly([(32, 4), (62, 58), (2, 58)], (240, 170, 30, 255))
    c.rect(29, 20, 35, 42, art.WHITE)
    c.circle(32, 49, 3.5, art.WHITE)
    c.save("warning_64.png")

    c = Canvas(128, 128)
    c.rrect(34, 8, 94, 40, 4, (190, 190, 190, 255))
    c.rect(46, 18, 56, 28, (90, 90, 90, 255))
    c.rect(72, 18, 82, 28, (90, 90, 90, 255))
    c.rrect(26, 36, 102, 122, 10, art.NAVY)
    c.rrect(40, 60, 88, 100, 6, art.BLUE)
    c.save("memorystick_128.png")

    c = Canvas(64, 64)
    c.circle(32, 32, 30, art.ORANGE)
    c.poly([(22, 14), (46, 32), (22, 50)], art.WHITE)
    c.save("varnel_logo.png")
    spinner()
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
