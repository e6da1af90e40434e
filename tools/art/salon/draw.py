#!/usr/bin/env python3
"""Writes the salon art (walls, floors, stations, chairs, desks, doors, decor)
of the three salons to assets/art/salon1..3 as SVG.

The drawings are generated so that the three palettes stay consistent across
some hundred pieces; the SVGs are committed as the art sources and baked like
every other drawing. Run again after changing a drawing here.
"""
import os
import sys

from tools.art.salon.kit import PAL
from tools.art.salon import surfaces

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def pieces():
    """(salon, file name, Svg) of every drawing."""
    try:
        from tools.art.salon import furniture
    except ImportError:
        furniture = None
    for salon in (1, 2, 3):
        pal = PAL[salon]
        for n in range(1, 7):
            w = surfaces.wall(salon, n, pal, "s%dw%d_" % (salon, n))
            f = surfaces.floor(salon, n, pal, "s%df%d_" % (salon, n))
            yield salon, "wall%d.svg" % n, w
            yield salon, "floor%d.svg" % n, f
            yield salon, "tile_wall%d.svg" % n, surfaces.tile(w, "s%dtw%d_" % (salon, n), 10, 0.62)
            yield salon, "tile_floor%d.svg" % n, surfaces.tile(f, "s%dtf%d_" % (salon, n), 70, 0.42)
        if furniture:
            yield from furniture.pieces(salon, pal)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "art")
    written = 0
    for salon, name, svg in pieces():
        d = os.path.join(out, "salon%d" % salon)
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, name)
        text = svg.xml()
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            with open(path, "w") as f:
                f.write(text)
            written += 1
    print("salon art: %d file(s) written" % written)


if __name__ == "__main__":
    main()
