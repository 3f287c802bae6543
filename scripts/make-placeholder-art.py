#!/usr/bin/env python3
"""Draws the simple placeholder images of the dialogs into resources/res/.

Plain shapes only, written as RGBA PNG with the standard library, so the art can be redrawn anywhere
and replaced one file at a time by real artwork later.
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "res")


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def blend(self, x, y, c, a=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or a <= 0:
            return
        d = self.px[y * self.w + x]
        sa = c[3] / 255.0 * min(a, 1.0)
        da = d[3] / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        for i in range(3):
            d[i] = int(round((c[i] * sa + d[i] * da * (1 - sa)) / oa))
        d[3] = int(round(oa * 255))

    def shape(self, inside, c, ss=3):
        # inside(x, y) -> bool on sub-pixel centres; simple supersampled coverage
        for y in range(self.h):
            for x in range(self.w):
                n = 0
                for j in range(ss):
                    for i in range(ss):
                        if inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss):
                            n += 1
                if n:
                    self.blend(x, y, c, n / (ss * ss))

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, c, 1)

    def rrect(self, x0, y0, x1, y1, r, c):
        def inside(x, y):
            if not (x0 <= x < x1 and y0 <= y < y1):
                return False
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        self.shape(inside, c)

    def circle(self, cx, cy, r, c):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def ring(self, cx, cy, r0, r1, c):
        self.shape(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, c)

    def poly(self, pts, c):
        def inside(x, y):
            n, res = len(pts), False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    res = not res
                j = i
            return res
        self.shape(inside, c)

    def line(self, x0, y0, x1, y1, width, c):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy)))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2.0) ** 2
        self.shape(inside, c)

    def vgradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


GREEN = (76, 175, 80, 255)
DARK_GREEN = (46, 125, 50, 255)
GREY = (170, 170, 170, 255)
WHITE = (255, 255, 255, 255)
NAVY = (31, 58, 96, 255)
ORANGE = (240, 119, 46, 255)
BLUE = (52, 120, 198, 255)
BROWN = (150, 110, 60, 255)


def padlock(c, x, y, s, body, shackle):
    c.ring(x + s * 0.5, y + s * 0.42, s * 0.16, s * 0.26, shackle)
    c.rect(x + s * 0.22, y + s * 0.45, x + s * 0.78, y + s * 0.92, (0, 0, 0, 0))
    c.rrect(x + s * 0.18, y + s * 0.45, x + s * 0.82, y + s * 0.95, s * 0.06, body)
    c.circle(x + s * 0.5, y + s * 0.65, s * 0.07, WHITE)


def main():
    os.makedirs(OUT, exist_ok=True)

    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, GREEN)
    c.line(4.5, 8.5, 7, 11, 2, WHITE)
    c.line(7, 11, 11.5, 5, 2, WHITE)
    c.save("accept.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, BLUE)
    c.circle(8, 4.5, 1.3, WHITE)
    c.rect(7, 7, 9, 12.5, WHITE)
    c.save("infoOptional.png")

    c = Canvas(312, 180)
    c.vgradient((44, 82, 130, 255), (120, 170, 220, 255))
    padlock(c, 106, 30, 100, (250, 250, 250, 255), (220, 220, 220, 255))
    c.save("tulp_about.png")

    c = Canvas(800, 42)
    c.vgradient((40, 70, 110, 255), (22, 44, 76, 255))
    c.save("top_bar.png")

    c = Canvas(190, 42)
    c.rrect(120, 7, 182, 35, 6, ORANGE)
    c.circle(136, 21, 8, WHITE)
    c.rect(150, 15, 176, 19, WHITE)
    c.rect(150, 23, 170, 27, WHITE)
    c.save("pm_logo_morvane.png")

    c = Canvas(130, 40)
    c.rrect(0, 0, 130, 40, 12, GREEN)
    c.save("greenballon2.png")

    c = Canvas(130, 40)
    c.rrect(0, 0, 130, 40, 12, GREY)
    c.save("grayballon.png")

    c = Canvas(32, 32)
    c.rrect(1, 6, 31, 28, 3, (240, 190, 80, 255))
    c.rrect(1, 4, 14, 10, 2, (220, 165, 60, 255))
    padlock(c, 14, 12, 16, NAVY, (60, 60, 60, 255))
    c.save("folder_lock_32.png")

    c = Canvas(64, 64)
    c.rrect(4, 6, 60, 58, 6, (90, 100, 115, 255))
    c.rrect(10, 12, 54, 52, 4, (130, 140, 155, 255))
    c.ring(32, 32, 9, 13, (230, 230, 230, 255))
    c.line(32, 19, 32, 45, 2, (230, 230, 230, 255))
    c.line(19, 32, 45, 32, 2, (230, 230, 230, 255))
    c.save("safe_into_64.png")

    c = Canvas(48, 48)
    c.poly([(8, 2), (30, 2), (40, 12), (40, 46), (8, 46)], (245, 245, 245, 255))
    c.poly([(30, 2), (40, 12), (30, 12)], (200, 200, 200, 255))
    c.circle(36, 36, 10, GREEN)
    c.rect(35, 30, 37, 42, WHITE)
    c.rect(30, 35, 42, 37, WHITE)
    c.save("file_add.png")

    c = Canvas(16, 16)
    c.poly([(4, 2), (13, 8), (4, 14)], GREEN)
    c.save("arrow_right_green.png")

    c = Canvas(64, 32)
    c.rect(2, 12, 44, 20, GREEN)
    c.poly([(40, 4), (62, 16), (40, 28)], GREEN)
    c.save("arrow_green.png")

    c = Canvas(32, 32)
    c.poly([(6, 2), (22, 2), (27, 7), (27, 30), (6, 30)], (250, 250, 250, 255))
    for yy in (9, 14, 19):
        c.rect(10, yy, 23, yy + 2, (150, 150, 150, 255))
    c.line(11, 25, 22, 25, 1.5, BLUE)
    c.save("contract_32.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
