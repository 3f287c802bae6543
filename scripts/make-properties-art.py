#!/usr/bin/env python3
"""Draws the placeholder icons of the options and properties dialogs into resources/res/.

Uses the drawing helpers of make-placeholder-art.py; standard library only, so the art can be redrawn
anywhere and replaced by real artwork one file at a time.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
art_source = importlib.util.spec_from_file_location("art", os.path.join(HERE, "make-placeholder-art.py"))
art = importlib.util.module_from_spec(art_source)
art_source.loader.exec_module(art)
Canvas, padlock = art.Canvas, art.padlock
GREEN, WHITE, NAVY, BLUE, GREY, ORANGE = art.GREEN, art.WHITE, art.NAVY, art.BLUE, art.GREY, art.ORANGE
RED = (200, 60, 50, 255)
FOLDER = (240, 190, 80, 255)
FOLDER_TAB = (220, 165, 60, 255)
GOLD = (215, 170, 40, 255)


def main():
    os.makedirs(art.OUT, exist_ok=True)

    c = Canvas(16, 16)  # clock
    c.circle(8, 8, 7.3, NAVY)
    c.circle(8, 8, 6, WHITE)
    c.line(8, 8, 8, 3.5, 1.4, NAVY)
    c.line(8, 8, 11, 9.5, 1.2, NAVY)
    c.save("date_time_16.png")

    c = Canvas(16, 16)
    padlock(c, 1, 0, 14, GOLD, GREY)
    c.save("lock3_16.png")

    c = Canvas(16, 16)
    c.rrect(1, 3, 7, 6, 1, FOLDER_TAB)
    c.rrect(1, 5, 15, 14, 1.2, FOLDER)
    c.save("folder_16.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7.3, BLUE)
    c.circle(8, 4.5, 1.2, WHITE)
    c.rect(7, 6.8, 9, 12.5, WHITE)
    c.save("info_16.png")

    c = Canvas(32, 32)  # two keys
    for dx, col in ((0, GOLD), (6, GREY)):
        c.ring(9 + dx, 10 + dx, 3, 6, col)
        c.line(13 + dx, 14 + dx, 26 + dx * 0.3, 27, 3, col)
        c.line(22 + dx * 0.3, 23, 25 + dx * 0.3, 20, 2.5, col)
    c.save("keys.png")

    c = Canvas(16, 16)  # wrench
    c.line(4, 12, 11, 5, 2.6, GREY)
    c.ring(11.5, 4.5, 1.6, 3.6, GREY)
    c.rect(11, 0, 16, 4, (0, 0, 0, 0))
    c.save("wrench_16.png")

    c = Canvas(16, 16)  # two arrows on a ring
    c.ring(8, 8, 4, 6.2, GREEN)
    c.rect(7, 0, 9, 16, (0, 0, 0, 0))
    c.poly([(9, 0), (9, 5), (13, 2.5)], GREEN)
    c.poly([(7, 11), (7, 16), (3, 13.5)], GREEN)
    c.save("refresh_16.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7.3, GREEN)
    c.rect(4, 7, 12, 9, WHITE)
    c.rect(7, 4, 9, 12, WHITE)
    c.save("plus_16.png")

    c = Canvas(16, 16)
    c.circle(8, 8, 7.3, RED)
    c.rect(4, 7, 12, 9, WHITE)
    c.save("minus_16.png")


if __name__ == "__main__":
    main()
