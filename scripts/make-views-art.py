#!/usr/bin/env python3
"""Draws the placeholder pictures of the vault views into resources/res/ (vault, state overlays, folders).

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
RED = (210, 50, 45, 255)


def vault(c, s):
    c.rrect(s * 0.06, s * 0.1, s * 0.94, s * 0.9, s * 0.08, STEEL)
    c.rrect(s * 0.14, s * 0.18, s * 0.86, s * 0.82, s * 0.05, STEEL_LIGHT)
    c.ring(s * 0.5, s * 0.5, s * 0.12, s * 0.2, art.WHITE)
    c.rect(s * 0.47, s * 0.28, s * 0.53, s * 0.72, art.WHITE)


def page(c, x, y):
    c.rect(x, y, x + 13, y + 18, (120, 120, 130, 255))
    c.rect(x + 1, y + 1, x + 12, y + 17, art.WHITE)
    for row in range(3):
        c.rect(x + 3, y + 5 + row * 4, x + 10, y + 6 + row * 4, STEEL_LIGHT)


def main():
    os.makedirs(art.OUT, exist_ok=True)

    c = Canvas(64, 64)
    vault(c, 64)
    c.save("vault.png")

    c = Canvas(64, 64)
    vault(c, 64)
    c.circle(46, 46, 16, RED)
    c.line(39, 39, 53, 53, 4, art.WHITE)
    c.line(53, 39, 39, 53, 4, art.WHITE)
    c.save("vault_error.png")

    c = Canvas(32, 32)
    c.circle(16, 16, 14, art.BLUE)
    c.ring(16, 12, 4, 7, art.WHITE)
    c.rect(9, 8, 16, 13, (0, 0, 0, 0))
    c.circle(16, 12, 0.1, art.BLUE)
    c.rect(14.5, 15, 17.5, 20, art.WHITE)
    c.circle(16, 24.5, 2, art.WHITE)
    c.save("help2.png")

    c = Canvas(32, 32)
    c.rrect(2, 8, 30, 26, 3, (120, 120, 130, 255))
    c.rrect(4, 10, 28, 20, 2, (190, 190, 200, 255))
    c.circle(24, 23, 1.5, art.GREEN)
    c.save("harddrive_32.png")

    c = Canvas(32, 32)
    c.circle(16, 16, 14, art.NAVY)
    c.ring(16, 16, 12.5, 14, art.WHITE)
    c.line(2, 16, 30, 16, 1.5, art.WHITE)
    c.line(16, 2, 16, 30, 1.5, art.WHITE)
    c.ring(16, 16, 5.5, 7, art.WHITE)
    c.save("network_32.png")

    c = Canvas(32, 32)
    padlock(c, 2, 1, 28, (200, 160, 40, 255), (90, 90, 90, 255))
    c.save("lock.png")

    c = Canvas(32, 32)
    c.circle(16, 16, 14, RED)
    c.line(10, 10, 22, 22, 3.5, art.WHITE)
    c.line(22, 10, 10, 22, 3.5, art.WHITE)
    c.save("error_32.png")

    c = Canvas(16, 16)
    c.rrect(1, 2, 7, 5, 1, FOLDER_TAB)
    c.rrect(1, 4, 15, 14, 1.5, FOLDER)
    c.save("closedfolder.png")

    c = Canvas(16, 16)
    c.rrect(1, 2, 7, 5, 1, FOLDER_TAB)
    c.rrect(1, 4, 13, 14, 1.5, FOLDER_TAB)
    c.poly([(3, 7), (16, 7), (13, 14), (1, 14)], FOLDER)
    c.save("openfolder.png")

    # Faint marks over the content views: the vault in the top right corner of a vault container, the
    # magnifier over search results. Drawn dark and opaque; the views paint them at low opacity.
    c = Canvas(160, 160)
    vault(c, 160)
    c.save("morvane_watermark_vault.png")

    c = Canvas(256, 256)
    c.ring(104, 104, 62, 84, STEEL)
    c.line(160, 160, 236, 236, 26, STEEL)
    c.save("magnifyglass256.png")

    # Drag pictures: one file, several files.
    c = Canvas(24, 24)
    page(c, 5, 2)
    c.save("file_24.png")

    c = Canvas(24, 24)
    page(c, 9, 1)
    page(c, 5, 4)
    c.save("files_24.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
