#!/usr/bin/env python3
"""Draws the placeholder pictures of the main window into resources/res/ (tool-bar and menu icons,
backgrounds, the login picture and the splash).

Uses the drawing helpers of make-placeholder-art.py; standard library only, so the art can be redrawn
anywhere and replaced by real artwork one file at a time.
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
art_source = importlib.util.spec_from_file_location("art", os.path.join(HERE, "make-placeholder-art.py"))
art = importlib.util.module_from_spec(art_source)
art_source.loader.exec_module(art)
Canvas, padlock = art.Canvas, art.padlock

STEEL = (95, 110, 130, 255)
STEEL_LIGHT = (150, 165, 185, 255)
FOLDER = (240, 190, 80, 255)
FOLDER_TAB = (220, 165, 60, 255)
PAPER = (250, 250, 250, 255)
EDGE = (120, 120, 130, 255)
GREEN = (60, 160, 70, 255)
BLUE = (50, 110, 200, 255)


def plus(c, cx, cy, r, colour):
    c.circle(cx, cy, r, colour)
    c.rect(cx - r * 0.6, cy - r * 0.15, cx + r * 0.6, cy + r * 0.15, art.WHITE)
    c.rect(cx - r * 0.15, cy - r * 0.6, cx + r * 0.15, cy + r * 0.6, art.WHITE)


def page(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, EDGE)
    c.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, PAPER)
    for y in range(int(y0) + 5, int(y1) - 3, 4):
        c.rect(x0 + 3, y, x1 - 3, y + 1, (180, 180, 190, 255))


def arrow(c, s, left, colour):
    # a thick arrow pointing left or right, centred in an s x s canvas
    if left:
        c.poly([(s * 0.15, s * 0.5), (s * 0.5, s * 0.18), (s * 0.5, s * 0.36), (s * 0.85, s * 0.36),
                (s * 0.85, s * 0.64), (s * 0.5, s * 0.64), (s * 0.5, s * 0.82)], colour)
    else:
        c.poly([(s * 0.85, s * 0.5), (s * 0.5, s * 0.18), (s * 0.5, s * 0.36), (s * 0.15, s * 0.36),
                (s * 0.15, s * 0.64), (s * 0.5, s * 0.64), (s * 0.5, s * 0.82)], colour)


def vault(c, x, y, s):
    c.rrect(x + s * 0.06, y + s * 0.1, x + s * 0.94, y + s * 0.9, s * 0.08, STEEL)
    c.rrect(x + s * 0.14, y + s * 0.18, x + s * 0.86, y + s * 0.82, s * 0.05, STEEL_LIGHT)
    c.ring(x + s * 0.5, y + s * 0.5, s * 0.12, s * 0.2, art.WHITE)


def main():
    os.makedirs(art.OUT, exist_ok=True)

    c = Canvas(16, 16)
    c.save("transparent_icon.png")

    c = Canvas(32, 32)
    page(c, 5, 2, 23, 28)
    plus(c, 23, 23, 7.5, GREEN)
    c.save("file_add_32.png")

    c = Canvas(32, 32)
    c.rrect(2, 6, 14, 11, 2, FOLDER_TAB)
    c.rrect(2, 9, 28, 26, 2.5, FOLDER)
    plus(c, 24, 23, 7.5, GREEN)
    c.save("folder_add_32.png")

    c = Canvas(32, 32)
    page(c, 3, 2, 19, 22)
    page(c, 12, 9, 28, 29)
    c.save("copy_32.png")

    c = Canvas(32, 32)
    c.ring(9, 24, 3, 5.5, EDGE)
    c.ring(23, 24, 3, 5.5, EDGE)
    c.line(11, 20, 22, 3, 2.5, (170, 170, 180, 255))
    c.line(21, 20, 10, 3, 2.5, (170, 170, 180, 255))
    c.save("cut_32.png")

    c = Canvas(32, 32)
    c.rrect(4, 5, 24, 29, 2, (170, 120, 60, 255))
    c.rrect(10, 2, 18, 8, 1.5, EDGE)
    page(c, 12, 11, 28, 30)
    c.save("paste_32.png")

    c = Canvas(32, 32)
    c.rrect(2, 8, 14, 13, 2, FOLDER_TAB)
    c.rrect(2, 11, 26, 28, 2.5, FOLDER)
    arrow(c, 32, False, BLUE)
    c.save("move.png")

    for name, s, left in (("back.png", 32, True), ("back_16.png", 16, True), ("forward_32.png", 32, False)):
        c = Canvas(s, s)
        c.circle(s / 2, s / 2, s * 0.46, (235, 240, 248, 255))
        arrow(c, s, left, BLUE)
        c.save(name)

    c = Canvas(32, 32)
    c.poly([(16, 3), (30, 15), (26, 15), (26, 29), (6, 29), (6, 15), (2, 15)], BLUE)
    c.rect(13, 19, 19, 29, art.WHITE)
    c.save("jump_32.png")

    c = Canvas(32, 32)
    padlock(c, 3, 1, 26, (200, 160, 40, 255), (90, 90, 90, 255))
    c.save("lock_32.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7, BLUE)
    c.circle(8, 4.5, 1.3, art.WHITE)
    c.rect(7, 7, 9, 13, art.WHITE)
    c.save("about.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7, (40, 120, 190, 255))
    c.shape(lambda x, y: (x - 6) ** 2 / 9 + (y - 6) ** 2 / 6 <= 1, GREEN)
    c.shape(lambda x, y: (x - 11) ** 2 / 4 + (y - 11) ** 2 / 5 <= 1, GREEN)
    c.save("help_earth.png")

    c = Canvas(128, 128)
    vault(c, 4, 4, 120)
    padlock(c, 70, 62, 50, (200, 160, 40, 255), (70, 70, 70, 255))
    c.save("tulp_app-icon.png")

    c = Canvas(32, 24)
    c.vgradient((250, 250, 250, 255), (228, 228, 232, 255))
    c.rect(0, 23, 32, 24, (200, 200, 205, 255))
    c.save("header_bg.png")

    c = Canvas(32, 24)
    c.vgradient((236, 236, 240, 255), (210, 210, 216, 255))
    c.rect(0, 0, 32, 1, (190, 190, 196, 255))
    c.save("footer_bg.png")

    c = Canvas(400, 240)
    c.vgradient((60, 80, 110, 255), (25, 35, 55, 255))
    vault(c, 30, 60, 120)
    padlock(c, 95, 120, 50, (200, 160, 40, 255), (200, 200, 200, 255))
    for i, x in enumerate(range(180, 370, 24)):
        c.rrect(x, 105, x + 18, 135, 4, (200, 205, 215, 255) if i % 2 == 0 else (150, 160, 175, 255))
    c.save("tulp_splash.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
