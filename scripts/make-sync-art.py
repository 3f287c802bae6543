#!/usr/bin/env python3
"""Draws the placeholder images of the restore wizard into resources/res/.

Uses the canvas of make-placeholder-art.py.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
art_source = importlib.util.spec_from_file_location("art", os.path.join(HERE, "make-placeholder-art.py"))
art = importlib.util.module_from_spec(art_source)
art_source.loader.exec_module(art)
Canvas = art.Canvas


def main():
    os.makedirs(art.OUT, exist_ok=True)
    red = (210, 50, 40, 255)
    white = (255, 255, 255, 255)
    c = Canvas(128, 128)
    c.ring(64, 64, 34, 58, red)
    for x0, y0, x1, y1 in ((56, 6, 72, 32), (56, 96, 72, 122), (6, 56, 32, 72), (96, 56, 122, 72)):
        c.rect(x0, y0, x1, y1, white)
    c.save("lifebelt_128.png")

    c = Canvas(96, 96)
    c.circle(48, 48, 44, red)
    c.line(30, 30, 66, 66, 10, white)
    c.line(66, 30, 30, 66, 10, white)
    c.save("error.png")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
