#!/usr/bin/env python3
"""Draws the placeholder art of the sync action and the vault folder icon into resources/res/.

refresh_32.png   32x32 circular arrow of the sync action
tulp_vault.png   128x128 vault folder picture used by Linux file managers
tulp_vault.icns  the same picture as an Apple icon family (one 'ic07' PNG entry), the file vault folders
                 have always carried

Standard library only, so the art can be redrawn anywhere and replaced by real artwork later.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "res")


def png(w, h, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(w, h, colour_at, ss=4):
    """colour_at(x, y) -> (r, g, b, a) or None, sampled ss*ss times per pixel and averaged."""
    px = []
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for j in range(ss):
                for i in range(ss):
                    c = colour_at(x + (i + 0.5) / ss, y + (j + 0.5) / ss)
                    if c:
                        a = c[3] / 255.0
                        for k in range(3):
                            acc[k] += c[k] * a
                        acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha > 0:
                px += [int(round(acc[k] / acc[3])) for k in range(3)] + [int(round(alpha * 255))]
            else:
                px += [0, 0, 0, 0]
    return px


def refresh(x, y):
    cx, cy = 16.0, 16.0
    d = math.hypot(x - cx, y - cy)
    ang = math.degrees(math.atan2(cy - y, x - cx)) % 360
    green = (46, 139, 87, 255)
    # Two arcs with a gap at top right and bottom left, each ending in an arrow head.
    if 8.5 <= d <= 12.5 and not (20 <= ang <= 70 or 200 <= ang <= 250):
        return green
    for (ax, ay, dx, dy) in ((23.5, 7.0, 1, 1), (8.5, 25.0, -1, -1)):
        # a triangle pointing along the arc's direction
        u, v = (x - ax) * dx, (y - ay) * dy
        if 0 <= v <= 8 and abs(u + 1) <= (8 - v) * 0.7:
            return green
    return None


def vault(x, y):
    body = (205, 160, 70, 255)
    tab = (185, 140, 55, 255)
    lock = (70, 70, 80, 255)
    shackle_r = math.hypot(x - 64, y - 66)
    if 50 <= x <= 78 and 78 <= y <= 104:
        if math.hypot(x - 64, y - 88) <= 4 or (62 <= x <= 66 and 88 <= y <= 97):
            return (240, 230, 200, 255)
        return lock
    if y <= 78 and 10 <= shackle_r <= 15 and y <= 70 or (y <= 78 and 66 <= y and (49 <= x <= 54 or 74 <= x <= 79)):
        return lock
    if 10 <= x <= 56 and 18 <= y <= 34:
        return tab
    if 10 <= x <= 118 and 28 <= y <= 112:
        return body
    return None


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "refresh_32.png"), "wb") as f:
        f.write(png(32, 32, render(32, 32, refresh)))
    picture = png(128, 128, render(128, 128, vault, 2))
    with open(os.path.join(OUT, "tulp_vault.png"), "wb") as f:
        f.write(picture)
    entry = b"ic07" + struct.pack(">I", len(picture) + 8) + picture
    with open(os.path.join(OUT, "tulp_vault.icns"), "wb") as f:
        f.write(b"icns" + struct.pack(">I", len(entry) + 8) + entry)


if __name__ == "__main__":
    main()
