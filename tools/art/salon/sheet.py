#!/usr/bin/env python3
"""Contact sheets of the salon art: a full 800 x 480 salon scene per salon and
a board of every piece, composed from the committed SVGs and baked to PNG, for
looking at the art as a player would. Output goes to the folder given (under
build/); nothing here is shipped.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ART = os.path.join(ROOT, "assets", "art")


def inline(rel, x, y, scale=1.0):
    text = open(os.path.join(ART, rel)).read()
    m = re.search(r'<svg[^>]*width="(\d+)" height="(\d+)"[^>]*>', text)
    w, h = int(m.group(1)), int(m.group(2))
    inner = text[m.end():text.rindex("</svg>")]
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %d %d" overflow="hidden">%s</svg>'
            % (x, y, w * scale, h * scale, w, h, inner)), w, h


def compose(items, w, h, bg="#FFFFFF"):
    body = "".join(inline(rel, x, y, sc)[0] for rel, x, y, sc in items)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect width="%d" height="%d" fill="%s"/>%s</svg>' % (w, h, w, h, w, h, bg, body))


# Where the pieces stand in the scenes (top-left corners in stage units).
SCENES = {
    1: {"wall": 1, "floor": 1, "door": (426, 8), "window": (180, 22), "shelf": (610, 40), "sign": (442.3, 61.5),
        "picture": (560, 26), "clock": (330, 24),
        "stations": [("wash_l1", 120, 120), ("wash_l2", 245, 120), ("cut_l1", 110, 220), ("cut_l3", 250, 220),
                     ("blow_l2", 105, 330), ("blow_l3", 250, 330)],
        "chairs": [(500, 170), (570, 170), (640, 170), (710, 170)], "desk": (610, 330),
        "plants": [(10, 110), (748, 112)], "mat": (422, 127), "rug": (497, 200)},
    2: {"wall": 3, "floor": 2, "door": (688, 8), "window": (330, 22), "shelf": (120, 40), "sign": (701.05, 103.55),
        "picture": (560, 26), "clock": (500, 24),
        "stations": [("wash_l1", 110, 118), ("wash_l3", 230, 118), ("cut_l2", 380, 150), ("cut_l1", 500, 150),
                     ("blow_l1", 110, 222), ("blow_l2", 230, 222), ("spa_l1", 110, 330), ("spa_l3", 230, 330)],
        "chairs": [(400, 270), (470, 270), (540, 270), (610, 270)], "desk": (620, 360),
        "plants": [(10, 112), (630, 110)], "mat": (684, 127), "rug": (397, 300)},
    3: {"wall": 1, "floor": 1, "door": (426, 8), "window": (200, 22), "shelf": (600, 40), "sign": (442.3, 61.5),
        "picture": (90, 26), "clock": (330, 24),
        "stations": [("wash_l1", 90, 120), ("wash_l2", 205, 120), ("cut_l3", 560, 130), ("cut_l1", 675, 130),
                     ("blow_l1", 90, 225), ("blow_l3", 205, 225), ("spa_l2", 330, 230), ("spa_l1", 445, 230),
                     ("nail_l1", 90, 335), ("nail_l3", 205, 335)],
        "chairs": [(560, 250), (625, 250), (690, 250), (400, 350)], "desk": (610, 350),
        "plants": [(12, 112), (748, 112)], "mat": (422, 127), "rug": (557, 280)},
}


def scene(salon, wall=None, floor=None):
    c = SCENES[salon]
    d = "salon%d/" % salon
    items = [(d + "floor%d.svg" % (floor or c["floor"]), 0, 130, 1), (d + "wall%d.svg" % (wall or c["wall"]), 0, 0, 1)]
    for key, name in (("window", "window"), ("shelf", "shelf"), ("picture", "picture"), ("clock", "clock"),
                      ("door", "door_closed")):
        if os.path.exists(os.path.join(ART, d + name + ".svg")):
            items.append((d + name + ".svg", c[key][0], c[key][1], 1))
    for key in ("mat", "rug"):
        if os.path.exists(os.path.join(ART, d + key + ".svg")):
            items.append((d + key + ".svg", c[key][0], c[key][1], 1))
    if os.path.exists(os.path.join(ART, d + "sign_open.svg")):
        items.append((d + "sign_open.svg", c["sign"][0], c["sign"][1], 1))
    furn = []
    for name, x, y in c["stations"]:
        furn.append((y + 90, d + "station_%s.svg" % name, x, y))
    for x, y in c["chairs"]:
        furn.append((y + 70, d + "chair.svg", x, y))
    furn.append((c["desk"][1] + 90, d + "desk.svg", c["desk"][0], c["desk"][1]))
    for x, y in c["plants"]:
        furn.append((y + 80, d + "plant.svg", x, y))
    for _, rel, x, y in sorted(furn):
        if os.path.exists(os.path.join(ART, rel)):
            items.append((rel, x, y, 1))
    return compose(items, 800, 480)


def board(salon):
    d = os.path.join(ART, "salon%d" % salon)
    names = sorted(n for n in os.listdir(d) if n.endswith(".svg") and not n.startswith(("wall", "floor", "tile_")))
    items, x, y, rowh = [], 10, 10, 0
    for n in names:
        _, w, h = inline("salon%d/%s" % (salon, n), 0, 0)
        if x + w > 790:
            x, y = 10, y + rowh + 12
            rowh = 0
        items.append(("salon%d/%s" % (salon, n), x, y, 1))
        x += w + 12
        rowh = max(rowh, h)
    return compose(items, 800, y + rowh + 10, "#EDE7E4")


def surfaces_board(salon):
    items = []
    for n in range(1, 7):
        items.append(("salon%d/wall%d.svg" % (salon, n), 10 + ((n - 1) % 2) * 410, 10 + ((n - 1) // 2) * 250, .5))
        items.append(("salon%d/floor%d.svg" % (salon, n), 10 + ((n - 1) % 2) * 410, 78 + ((n - 1) // 2) * 250, .5))
    return compose(items, 830, 760, "#FFFFFF")


def tiles_board():
    """The shop's decor swatches of all salons, with the floor mats and rugs."""
    items = []
    for s in (1, 2, 3):
        for n in range(1, 7):
            items.append(("salon%d/tile_wall%d.svg" % (s, n), 10 + (n - 1) * 88, 10 + (s - 1) * 150, 1))
            items.append(("salon%d/tile_floor%d.svg" % (s, n), 10 + (n - 1) * 88, 80 + (s - 1) * 150, 1))
        items.append(("salon%d/mat.svg" % s, 540, 20 + (s - 1) * 150, 1))
        items.append(("salon%d/rug.svg" % s, 540, 60 + (s - 1) * 150, 1))
    return compose(items, 830, 450, "#EDE7E4")


def bake(svg_text, out, zoom=1):
    src = out[:-4] + ".svg"
    with open(src, "w") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", out, src], check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "salon_sheet")
    os.makedirs(out, exist_ok=True)
    for salon in (1, 2, 3):
        bake(scene(salon), os.path.join(out, "scene%d.png" % salon))
        bake(board(salon), os.path.join(out, "pieces%d.png" % salon))
        bake(surfaces_board(salon), os.path.join(out, "surfaces%d.png" % salon))
    bake(tiles_board(), os.path.join(out, "tiles.png"))
    print("contact sheets in", out)


if __name__ == "__main__":
    main()
