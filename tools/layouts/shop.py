#!/usr/bin/env python3
"""Writes assets/layouts/shop.json: the salon shop "Shop1" .. "Shop3" (class
Shop, one drawing per salon), its places, the buy panel, the decor picker,
the shop tutorial and the shop's pop-ups.

Every frame, label and named child here is one the shop's code drives; the
stage plan is tools/layouts/shop_places.py. The salon's own pictures (walls, floors,
stations, chairs, desk, decor) come from assets/art/salon*, the staff from
the salon day's figures, so the shop shows the salon as the day will. Run it
after changing a layout; the JSON it writes is committed. --check only
reports whether the committed file is in step.
"""
import os
import sys

from tools.art import svgkit
from tools.layouts import shop_places as P
from tools.art import staff as staff_art
from tools.layouts.timeline import art_images, at, button, centre_keys, dim, pop_keys, popup, r, span, svg_names
from tools.layouts.timeline import text as text_look, write_or_check

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "shop")
OUT = os.path.join(ROOT, "assets", "layouts", "shop.json")
DARK = "#4A3B47"

# Shop art registered at its centre (it pops or swings in place); the rest top-left.
CENTRED = ("ribbon_", "speed_panel", "notgem_panel", "exchange_panel", "confirm_panel", "daily_panel",
           "tut_panel", "welcome_sign", "buy_badge")
KINDS = [(1, "wash"), (3, "cut"), (5, "blow"), (7, "spa"), (9, "nail")]
SALON_KINDS = {1: KINDS[:3], 2: KINDS[:4], 3: KINDS}
STAFF = (1, 2, 3, 4)


def svg_size(name):
    return svgkit.svg_size(os.path.join(ART, name + ".svg"))


def img(n):
    return "SHOP_" + n.upper() + "_IMG"


def salon_img(s, n):
    return "SHOP_S%d_%s_IMG" % (s, n.upper())


def image_symbols():
    out = art_images(ART, svg_names(ART), img, place=lambda n, w, h: None if n.startswith(CENTRED) else (0, 0))
    for s in (1, 2, 3):
        names = ["chair", "desk", "station_empty", "rug", "plant"] + list(P.DECOR_NAMES)
        names += ["wall%d" % i for i in range(1, 7)] + ["floor%d" % i for i in range(1, 7)]
        names += ["tile_wall%d" % i for i in range(1, 7)] + ["tile_floor%d" % i for i in range(1, 7)]
        names += ["station_%s_l%d" % (k, l) for _, k in SALON_KINDS[s] for l in (1, 2, 3)]
        for n in names:
            out[salon_img(s, n)] = {"image": "art/salon%d/%s.png" % (s, n), "x": 0, "y": 0}
        # The salon day's staff and owner, registered at their feet.
        for n in STAFF:
            for improved in (False, True):
                grade = "placeIM" if improved else "place"
                out[clerk_look(s, n, improved)] = {"image": "art/day/clerk%d_%d_%s.png" % (s, n, grade),
                                                   "x": -staff_art.W / 2, "y": -staff_art.H}
        out["SHOP_S%d_OWNER_IMG" % s] = {"image": "art/day/owner%d.png" % s, "x": -staff_art.W / 2, "y": -staff_art.H}
    return out


def bitmap_button(art):
    return button(img(art), img(art + "_over"))


def stops(n):
    return {str(f): "stop" for f in range(1, n + 1)}


def text(name, first, last, x, y, w, h, size, align="left", colour=DARK, font="myFont", value="0"):
    return span(name, first, last, at(x, y, first), name=name, text=text_look(font, size, colour, align, w, h, value))


def one(sid, symbol, x, y, first=1, last=1, **kw):
    return span(sid, first, last, at(x, y, first), symbol=symbol, **kw)


def layer(name, spans):
    return {"name": name, "spans": spans}


# ------------------------------------------------------------ background
def walls(s, kind):
    """DINDING / LANTAI of the shop: frame i shows design i of salon s."""
    return {"actions": stops(6), "layers": [layer("art", [
        one("d%d" % i, salon_img(s, "%s%d" % (kind, i)), 0, 0, i, i) for i in range(1, 7)])]}


def hidden_by_header(s, what, x, y):
    """A piece of wall decor mostly under the header's opaque chips is left out
    (the day's see-through HUD lets it show; here a sliver would peek out)."""
    w, h = svgkit.svg_size(os.path.join(ROOT, "assets", "art", "salon%d" % s, what + ".svg"))
    hx0, hy0, hx1, hy1 = P.HEADER
    covered = max(0, min(x + w, hx1) - max(x, hx0)) * max(0, min(y + h, hy1) - max(y, hy0))
    return covered > 0.6 * w * h


def background():
    """Frame s: salon s's floor (oLantai s at (0, 130)) and wall (oDinding s) with its wall decor."""
    floor, wall, decor = [], [], []
    for s in (1, 2, 3):
        floor.append(one("l%d" % s, "SHOP_LANTAI%d" % s, 0, 130, s, s, name="oLantai%d" % s, playing=False))
        wall.append(one("d%d" % s, "SHOP_DINDING%d" % s, 0, 0, s, s, name="oDinding%d" % s, playing=False))
        for k, (what, (x, y)) in enumerate(P.decor(s)):
            if hidden_by_header(s, what, x, y):
                continue
            decor.append(one("s%d_%d" % (s, k), salon_img(s, what), x, y, s, s))
    return {"actions": stops(3), "totalFrames": 3, "layers": [layer("floor", floor), layer("wall", wall),
                                                               layer("decor", decor)]}


# ------------------------------------------------------------------ places
def timer():
    """tTime: the count-down's hours, minutes and seconds over a plate, and the speed-up button."""
    digits = [one(n, "SHOP_DIGIT", x, 18, name=n) for n, x in (("hours", 5), ("minutes", 37), ("seconds", 69))]
    return {"layers": [layer("plate", [one("plate", img("timer_plate"), 0, 0)]), layer("digits", digits),
                       layer("skip", [one("skip", "SHOP_BTN_SKIP", 3, 40, name="btnDoneSkip")])]}


def digit():
    return {"layers": [layer("digit", [text("digit", 1, 1, 0, 0, 30, 22, 18, "center", "#FFFFFF", "fontCalibri",
                                            "00")])]}


def hit_area(last, x, y, w, h):
    """A clear shape over the whole place: a finger anywhere on it reaches the place, not only
    on the drawing's pixels (between a mirror and its chair, say)."""
    return layer("hit", [span("hit", 1, last, at(x, y), shape={"kind": "roundRect", "w": w, "h": h, "r": 12,
                                                                "color": "#FFFFFF", "alpha": 0})])


def station_place(s, kind):
    """Frame 1 the free place, "stat1" .. "stat3" (frames 2-4) the station at its level."""
    art = [one("empty", salon_img(s, "station_empty"), 0, 0, 1, 1), one("tag", img("buy_tag"), 19, 61, 1, 1)]
    for lvl in (1, 2, 3):
        art.append(one("l%d" % lvl, salon_img(s, "station_%s_l%d" % (kind, lvl)), 0, 0, lvl + 1, lvl + 1))
    return {"labels": {"stat1": 2, "stat2": 3, "stat3": 4}, "actions": stops(4), "totalFrames": 4, "layers": [
        hit_area(4, 0, 0, *P.STATION),
        layer("art", art),
        layer("time", [span("time", 1, 4, at(P.STATION_TIMER[0], P.STATION_TIMER[1], 1, scaleX=P.STATION_TIMER[2],
                                             scaleY=P.STATION_TIMER[2]) + [
            {"frame": 2, "x": P.UPGRADE_TIMER[0], "y": P.UPGRADE_TIMER[1], "scaleX": P.UPGRADE_TIMER[2],
             "scaleY": P.UPGRADE_TIMER[2]}], symbol="SHOP_TIMER", name="tTime", playing=False)])]}


# The day's staff drawings are 60 x 112; the shop's places were planned for a
# figure of 54 x 100, beside the stations' count-downs.
STAFF_SCALE = 0.9


def clerk_look(s, n, improved):
    """The salon day's own picture of employee n in salon s, at its feet."""
    return "SHOP_S%d_CLERK%d_%s_IMG" % (s, n, "PLACEIM" if improved else "PLACE")


def clerk_place(s, n):
    """Feet at the origin. Frame 1 not hired, 2 hired plain, 3 hired upgraded."""
    return {"actions": stops(3), "totalFrames": 3, "layers": [
        hit_area(3, -30, -108, 60, 108),
        layer("art", [one("hire", img("hire%d" % n), -32, -108, 1, 1),
                      span("plain", 2, 2, at(0, 0, 2, scaleX=STAFF_SCALE, scaleY=STAFF_SCALE),
                           symbol=clerk_look(s, n, False)),
                      span("im", 3, 3, at(0, 0, 3, scaleX=STAFF_SCALE, scaleY=STAFF_SCALE),
                           symbol=clerk_look(s, n, True)),
                      one("star", img("star"), 4, -114, 3, 3)]),
        layer("time", [one("time", "SHOP_TIMER", *P.ROOMS[s]["clerk_timers"][n], 1, 3, name="tTime",
                            playing=False)])]}


def chair_place(s):
    """Frame 1 for sale (the chair, faded, under a plus), frame 2 owned."""
    return {"actions": stops(2), "totalFrames": 2, "layers": [hit_area(2, 0, 0, *P.CHAIR), layer("art", [
        span("sale", 1, 1, [{"frame": 1, "alpha": 0.5}], symbol=salon_img(s, "chair")),
        span("plus", 1, 1, [{"frame": 1, "x": 32, "y": 32, "scaleX": 0.7, "scaleY": 0.7}], symbol=img("buy_badge")),
        one("owned", salon_img(s, "chair"), 0, 0, 2, 2)])]}


# -------------------------------------------------------------- buy panel
COL = (16, 152)          # left edges of the two option columns of boxes 3 and 6


def box_title(key, first, last):
    # one id per title: consecutive spans of one id are one object and keep their first picture
    return one("title_" + key, img("title_" + key), 21, 8, first, last)


def price(name, first, last, x, y, size=24, w=84):
    return text(name, first, last, x, y, w, 32, size, "left")


def box_walls():
    """oBox1: frame 1 the panel's rest, "floor" 2-3 and "wall" 4-5 (the picture pops on the first frame)."""
    pic = {"x": 70, "y": 73}

    def pic_span(name, first):
        keys = [{"frame": first, "x": pic["x"] + 8, "y": pic["y"] + 6, "scaleX": 1.7, "scaleY": 1.7},
                {"frame": first + 1, "x": pic["x"], "y": pic["y"], "scaleX": 1.9, "scaleY": 1.9}]
        return span(name, first, first + 1, keys, symbol="SHOP_DECOR_" + name[1:].upper(), name=name, playing=False)
    return {"labels": {"floor": 2, "wall": 4}, "actions": {"1": "stop", "3": "stop", "5": "stop"},
            "totalFrames": 5, "layers": [
                layer("title", [box_title("decor", 1, 1), box_title("floor", 2, 3), box_title("wall", 4, 5)]),
                layer("card", [one("card", img("picture_card"), 61, 68, 1, 5)]),
                layer("picture", [pic_span("oFloor", 2), pic_span("oWall", 4)]),
                layer("price", [one("plate", img("plate_coin"), 71, 204, 1, 5)]),
                layer("texts", [price("txtHarga", 1, 5, 111, 210)]),
                layer("buy", [one("buy", "SHOP_BTN_BUY", 71, 262, 1, 5, name="oBuyFloorWall")])]}


def box_chair():
    """oBox2: one frame per salon."""
    chairs = [span("c%d" % s, s, s, [{"frame": s, "x": 95, "y": 76, "scaleX": 1.6, "scaleY": 1.6}],
                   symbol=salon_img(s, "chair")) for s in (1, 2, 3)]
    return {"actions": stops(3), "totalFrames": 3, "layers": [
        layer("title", [box_title("chair", 1, 3)]),
        layer("card", [one("card", img("picture_card"), 61, 68, 1, 3)]),
        layer("chair", chairs),
        layer("price", [one("plate", img("plate_coin"), 71, 204, 1, 3)]),
        layer("texts", [price("txtHarga", 1, 3, 111, 210)]),
        layer("buy", [one("buy", "SHOP_BTN_BUY", 71, 262, 1, 3, name="oBuyKursi")])]}


def station_labels():
    """"stat" + first station of the pair + salon, in frame order."""
    out = []
    for s in (1, 2, 3):
        for first, kind in SALON_KINDS[s]:
            out.append(("stat%d%d" % (first, s), s, first, kind))
    return out


def station_box(which):
    """Boxes 3 (upgrade: gold to level 2, gems to level 3), 4 (new station, gold) and 5 (to level 3, gems)."""
    frames = station_labels()
    last = len(frames)
    names, pictures = [], []
    for f, (_, s, first, kind) in enumerate(frames, 1):
        names.append(one("n%d" % f, img("station_name%d" % first), 21, 62, f, f))
        if which == 3:
            for side, lvl in ((0, 2), (1, 3)):
                pictures.append(span("p%d_%d" % (f, lvl), f, f, [{"frame": f, "x": COL[side] + 8, "y": 94,
                                                                   "scaleX": 0.9, "scaleY": 0.9}],
                                     symbol=salon_img(s, "station_%s_l%d" % (kind, lvl))))
        else:
            lvl = 1 if which == 4 else 3
            pictures.append(one("p%d" % f, salon_img(s, "station_%s_l%d" % (kind, lvl)), 91, 98, f, f))
    sym = {"labels": {lab: f for f, (lab, _, _, _) in enumerate(frames, 1)}, "actions": stops(last),
           "totalFrames": last}
    key = {3: "upgrade", 4: "station", 5: "top"}[which]
    layers = [layer("title", [box_title(key, 1, last)]), layer("names", names)]
    if which == 3:
        layers += [
            layer("pictures", pictures),
            layer("badges", [one("lv2", img("level2"), COL[0] + 26, 176, 1, last),
                             one("lv3", img("level3"), COL[1] + 26, 176, 1, last),
                             one("arrow", img("level_arrow"), 127, 118, 1, last)]),
            layer("tags", [one("coin", "SHOP_TAG_COIN", COL[0], 204, 1, last, name="oCoin"),
                           one("gem", "SHOP_TAG_GEM", COL[1], 204, 1, last, name="oGem")]),
            layer("texts", [price("txtHargaCoin", 1, last, COL[0] + 40, 210, 22, 62),
                            price("txtHargaGem", 1, last, COL[1] + 40, 210, 22, 62)]),
            layer("notes", [one("n8", img("note_8h"), COL[0] + 2, 250, 1, last),
                            one("now", img("note_now"), COL[1] + 14, 250, 1, last)]),
            layer("buy", [one("coinbuy", "SHOP_BTN_BUYCOIN", COL[0] + 4, 278, 1, last, name="btnStatCoin"),
                          one("gembuy", "SHOP_BTN_BUYGEM", COL[1] + 4, 278, 1, last, name="btnStatIM")])]
    else:
        coin = which == 4
        layers += [
            layer("card", [one("card", img("picture_card_short"), 61, 92, 1, last)]),
            layer("pictures", pictures),
            layer("price", [one("plate", img("plate_coin" if coin else "plate_gem"), 71, 206, 1, last)]),
            layer("texts", [price("txtHargaCoin" if coin else "txtHargaGem", 1, last, 111, 212)]),
            layer("notes", [one("note", img("note_3h" if coin else "note_now"), 96 if coin else 104, 250, 1, last)]),
            layer("buy", [one("buy", "SHOP_BTN_BUYCOIN" if coin else "SHOP_BTN_BUYGEM", 87, 276, 1, last,
                              name="btnStatCoin" if coin else "btnStatIM")])]
    sym["layers"] = layers
    return sym


def staff_box(which, s):
    """Boxes 6 (hire: gold plain, gems upgraded) and 7 (upgrade with gems) of salon s; labels "stat" + n + "1".
    Each salon has its own pair, so the portraits are the employees of the salon shown."""
    labels = {"stat%d1" % n: n for n in STAFF}
    names, pictures = [], []
    for n in STAFF:
        names.append(one("n%d" % n, img("staff_name%d" % n), 21, 62, n, n))
        if which == 6:
            pictures.append(one("plain%d" % n, badge_symbol(s), COL[0] + 60, 150, n, n, frame=2 * n - 1,
                                playing=False))
            pictures.append(one("im%d" % n, badge_symbol(s), COL[1] + 60, 150, n, n, frame=2 * n,
                                playing=False))
        else:
            pictures.append(one("im%d" % n, badge_symbol(s), 146, 146, n, n, frame=2 * n, playing=False))
    sym = {"labels": labels, "actions": stops(4), "totalFrames": 4}
    layers = [layer("title", [box_title("hire" if which == 6 else "train", 1, 4)]), layer("names", names)]
    if which == 6:
        layers += [
            layer("pictures", pictures),
            layer("tags", [one("coin", "SHOP_TAG_COIN", COL[0], 204, 1, 4, name="oCoin"),
                           one("gem", "SHOP_TAG_GEM", COL[1], 204, 1, 4, name="oGem")]),
            layer("texts", [price("txtHargaCoin", 1, 4, COL[0] + 40, 210, 22, 62),
                            price("txtHargaGem", 1, 4, COL[1] + 40, 210, 22, 62)]),
            layer("notes", [one("n6", img("note_6h"), COL[0] + 2, 250, 1, 4),
                            one("now", img("note_now"), COL[1] + 14, 250, 1, 4)]),
            layer("buy", [one("coinbuy", "SHOP_BTN_BUYCOIN", COL[0] + 4, 278, 1, 4, name="btnClerkCoin"),
                          one("gembuy", "SHOP_BTN_BUYGEM", COL[1] + 4, 278, 1, 4, name="btnClerkIM")])]
    else:
        layers += [
            layer("card", [one("card", img("picture_card_short"), 61, 92, 1, 4)]),
            layer("pictures", pictures),
            layer("price", [one("plate", img("plate_gem"), 71, 206, 1, 4)]),
            layer("texts", [price("txtHargaGem", 1, 4, 111, 212)]),
            layer("notes", [one("note", img("note_now"), 104, 250, 1, 4)]),
            layer("buy", [one("buy", "SHOP_BTN_BUYGEM", 87, 276, 1, 4, name="btnClerkIM")])]
    sym["layers"] = layers
    return sym


def badge_symbol(s):
    return "SHOP_STAFF_BADGE" + ("" if s == 1 else "_S%d" % s)


def staff_badge(s):
    """Centred on its origin: frame 2n - 1 employee n plain, frame 2n upgraded (a gold star on the ring).
    The figure in the ring is the salon day's own picture of that employee in salon s."""
    ring, figure, icons, stars = [], [], [], []
    for n in STAFF:
        for grade in (0, 1):
            f = 2 * n - 1 + grade
            ring.append(one("r%d" % f, img("staff%d" % n), -50, -50, f, f))
            look = clerk_look(s, n, grade)
            figure.append(span("f%d" % f, f, f, at(0, 40, f, scaleX=0.82, scaleY=0.82), symbol=look))
            icons.append(one("i%d" % f, img("staff_icon%d" % n), 15, 13, f, f))
            if grade:
                stars.append(one("s%d" % f, img("star"), 18, -52, f, f))
    return {"actions": stops(8), "totalFrames": 8, "layers": [layer("ring", ring), layer("figure", figure),
                                                              layer("icon", icons), layer("star", stars)]}


KET_PAGES = ["coin", "gem"] + ["clerk%d%s" % (n, k) for n in STAFF for k in ("coin", "gem")]
KET_AT = (12, 92)        # oKet in oBuy: below the box's title and its item's name, which stay whole
KET_SIZE = (268, 236)


def ket_pages():
    """oKet.oBox: the ten explanation pages by label, then not enough gold (11) and gems (12)."""
    art = [one("p%d" % f, img("ket_" + page), 0, 0, f, f) for f, page in enumerate(KET_PAGES, 1)]
    art += [one("p11", img("ket_nogold"), 0, 0, 11, 11), one("p12", img("ket_nogem"), 0, 0, 12, 12)]
    return {"labels": {page: f for f, page in enumerate(KET_PAGES, 1)}, "actions": stops(12), "totalFrames": 12,
            "layers": [layer("pages", art),
                       layer("texts", [text("txtKurang", 11, 12, 88, 56, 96, 34, 24, "left", DARK, "myFont", "0")])]}


def ket():
    """Frame 1 hidden; played from 2 it pops over the box and rests on 8."""
    w, h = KET_SIZE
    cx, cy = w / 2, h / 2

    def popping(sid, symbol, name, x, y):
        # scaled about the panel's centre: a child at (x, y) moves with the scale
        keys = [{"frame": 1, "x": x, "y": 600}]
        steps = [(2, 0.5, 0, True), (6, 1.05, 1, True), (8, 1, 1, False)]
        for f, s, a, tw in steps:
            k = {"frame": f, "x": r(cx + (x - cx) * s), "y": r(cy + (y - cy) * s), "scaleX": s, "scaleY": s,
                 "alpha": a}
            if tw:
                k["tween"] = True
            keys.append(k)
        s = span(sid, 1, 8, keys, symbol=symbol, playing=False)
        if name:
            s["name"] = name
        return s
    return {"actions": {"1": "stop", "8": "stop"}, "totalFrames": 8, "layers": [
        layer("panel", [popping("panel", img("ket_panel"), None, 0, 0)]),
        layer("page", [popping("page", "SHOP_KET_PAGES", "oBox", 14, 54)]),
        layer("close", [popping("close", "SHOP_BTN_OKKET", "btnCloseKet", 74, 180)])]}


def salon_symbol(name, s):
    """Salon 1 keeps the plain name; salons 2 and 3 have their own drawing of the symbol."""
    return name if s == 1 else "%s_S%d" % (name, s)


def buy(s):
    """oBuy: frame n holds box n; the close button and the explanation panel on every frame. The staff
    boxes (6 and 7) are the salon's own, the others shared."""
    boxes = [one("b%d" % f, salon_symbol("SHOP_BOX%d" % f, s) if f >= 6 else "SHOP_BOX%d" % f, 0, 0, f, f,
                 name="oBox%d" % f, playing=False) for f in range(1, 8)]
    return {"actions": stops(7), "totalFrames": 7, "layers": [
        layer("panel", [one("panel", img("buy_panel"), 0, 0, 1, 7)]),
        layer("boxes", boxes),
        layer("close", [one("close", "SHOP_BTN_CLOSE", 250, -2, 1, 7, name="btnSilang")]),
        layer("ket", [one("ket", "SHOP_KET", KET_AT[0], KET_AT[1], 1, 7, name="oKet", playing=False)])]}


# ---------------------------------------------------------------- picker
# Six tiles at nine tenths in a drawer that ends where the buy panel begins,
# so the box of a design being tried never covers the last tile.
TILE_STEP, TILE_Y, TILE_SCALE = 78, 32, 0.9


def tile(kind, picture=False):
    """A decor tile (BmpButton) or the buy box's picture: per salon s and design i, label "idle" + s + i
    (for sale) and the hover look after it, label "buy" + s + i (owned) and the in-use look after it."""
    art, marks, labels = [], [], {}
    for s in (1, 2, 3):
        for i in range(1, 7):
            base = ((s - 1) * 6 + i - 1) * 4 + 1
            labels["idle%d%d" % (s, i)] = base
            labels["buy%d%d" % (s, i)] = base + 2
            art.append(one("t%d%d" % (s, i), salon_img(s, "tile_%s%d" % (kind, i)), 0, 0, base, base + 3))
            if picture:
                continue
            marks.append(one("price%d%d" % (s, i), img("tile_price"), 8, 46, base, base + 1))
            marks.append(one("glow%d%d" % (s, i), img("tile_glow"), -6, -6, base + 1, base + 1))
            marks.append(one("own%d%d" % (s, i), img("tile_owned"), 14, 46, base + 2, base + 2))
            marks.append(one("use%d%d" % (s, i), img("tile_in_use"), -6, -6, base + 3, base + 3))
    sym = {"labels": labels, "actions": stops(72), "totalFrames": 72, "layers": [layer("art", art)]}
    if not picture:
        sym["class"] = "BmpButton"
        sym["layers"].append(layer("marks", marks))
    return sym


def pages():
    """oPilih.oBox: the drawer with the wall tiles (frame 1) or the floor tiles (frame 2)."""
    tiles = []
    for f, (kind, name) in enumerate((("wall", "oWall"), ("floor", "oFloor")), 1):
        for i in range(1, 7):
            tiles.append(span("%s%d" % (kind, i), f, f, at(14 + (i - 1) * TILE_STEP, TILE_Y, f, scaleX=TILE_SCALE,
                                                          scaleY=TILE_SCALE),
                              symbol="SHOP_TILE_" + kind.upper(), name="%s%d" % (name, i), playing=False))
    return {"actions": stops(2), "totalFrames": 2, "layers": [
        layer("drawer", [one("drawer", img("drawer"), 0, 0, 1, 2)]),
        layer("title", [one("walls", img("page_walls"), 10, 6, 1, 1), one("floors", img("page_floors"), 10, 6, 2, 2)]),
        layer("tiles", tiles)]}


def picker():
    """oPilih: frame 1 closed (the drawer below the stage), 2-9 it slides up and rests,
    10-17 it slides down and goes back to rest on frame 1. The tabs stay on every frame."""
    x, y = P.DRAWER_AT
    off = P.H + 8
    keys = [{"frame": 1, "x": x, "y": off}, {"frame": 2, "x": x, "y": off, "tween": True},
            {"frame": 7, "x": x, "y": y - 6, "tween": True}, {"frame": 9, "x": x, "y": y},
            {"frame": 10, "x": x, "y": y, "tween": True}, {"frame": 17, "x": x, "y": off}]
    return {"actions": {"1": "stop", "9": "stop", "17": "gotoAndStop:1"}, "totalFrames": 17, "layers": [
        layer("drawer", [span("box", 1, 17, keys, symbol="SHOP_PAGES", name="oBox", playing=False)]),
        layer("tabs", [span("tab%d" % n, 1, 17, at(*P.TABS[n], scaleX=P.TAB_SCALE, scaleY=P.TAB_SCALE),
                            symbol=symbol, name="oTab%d" % n)
                       for n, symbol in ((1, "SHOP_BTN_TABWALLS"), (2, "SHOP_BTN_TABFLOORS"))])]}


# -------------------------------------------------------------- tutorial
TUT_BOX_AT = (150, 124)
TUT_BOX = (500, 300)


def tut_pages():
    """oShop.oBox: page 1 (buying) with the way on, page 2 (deliveries) with the way back and the close."""
    return {"actions": stops(2), "totalFrames": 2, "layers": [
        layer("page", [one("p1", img("tut_page1"), 0, 0, 1, 1), one("p2", img("tut_page2"), 0, 0, 2, 2)]),
        layer("pictures", [one("i1", img("tut_picture1"), 386, 38, 1, 1), one("i2", img("tut_picture2"), 386, 38, 2, 2)]),
        layer("dots", [one("d1", img("dots1"), 231, 200, 1, 1), one("d2", img("dots2"), 231, 200, 2, 2)]),
        layer("buttons", [one("right", "SHOP_BTN_NEXT", 440, 218, 1, 1, name="oRightTutShop"),
                          one("left", "SHOP_BTN_PREV", 0, 218, 2, 2, name="oLeftTutShop"),
                          one("cont", "SHOP_BTN_GOTIT", 160, 226, 2, 2, name="oContTutShop")])]}


def tutorial():
    """oShop: 1-30 the shop's sign drops in (the bell rings on 9) and goes; "tut shop" (31) the
    tutorial window pops in and rests on 40; 41-50 it goes; 50 stops."""
    # both drop in from just inside the stage's top edge, so the screen's bounds start at its corner
    sign = [{"frame": 1, "x": 400, "y": 50, "alpha": 0, "tween": True}, {"frame": 6, "y": 96, "alpha": 1, "tween": True},
            {"frame": 8, "y": 80, "tween": True}, {"frame": 10, "y": 86}, {"frame": 22, "y": 86, "alpha": 1, "tween": True},
            {"frame": 30, "y": 70, "alpha": 0}]
    bell = [{"frame": 1, "x": 560, "y": 6, "alpha": 0, "tween": True}, {"frame": 6, "y": 60, "alpha": 1}, {"frame": 9, "rotation": 0,
                                                                                    "tween": True},
            {"frame": 11, "rotation": 24, "tween": True}, {"frame": 13, "rotation": -20, "tween": True},
            {"frame": 15, "rotation": 14, "tween": True}, {"frame": 17, "rotation": -8, "tween": True},
            {"frame": 19, "rotation": 0}, {"frame": 22, "alpha": 1, "tween": True}, {"frame": 30, "y": 44, "alpha": 0}]
    bw, bh = TUT_BOX
    bx, by = TUT_BOX_AT
    bcx, bcy = bx + bw / 2, by + bh / 2
    in_out = [(31, 0.5, 0, True), (35, 1.05, 1, True), (37, 1, 1, False), (41, 1, 1, True), (46, 0.85, 0, False)]
    panel = centre_keys(400, 250, in_out)
    ribbon = centre_keys(400, 96, [(31, 0.5, 0, False), (32, 0.5, 0, True), (36, 1.08, 1, True), (38, 1, 1, False),
                                   (41, 1, 1, True), (46, 0.85, 0, False)])
    box = pop_keys(bcx, bcy, bw, bh, in_out)
    fade = dim(50, 0.5)
    fade["spans"][0].update({"from": 31, "keys": [{"frame": 31, "alpha": 0, "tween": True}, {"frame": 37, "alpha": 1},
                                                  {"frame": 41, "alpha": 1, "tween": True}, {"frame": 48, "alpha": 0}]})
    return {"labels": {"tut shop": 31}, "actions": {"30": "stop", "40": "stop", "50": "stop"}, "totalFrames": 50,
            "layers": [
                layer("sign", [span("sign", 1, 30, sign, symbol=img("welcome_sign"))]),
                layer("bell", [span("bell", 1, 30, bell, symbol="SHOP_BELL")]),
                fade,
                layer("panel", [span("panel", 31, 50, panel, symbol=img("tut_panel"))]),
                layer("ribbon", [span("ribbon", 31, 50, ribbon, symbol=img("ribbon_tut"))]),
                layer("pages", [span("box", 31, 50, box, symbol="SHOP_TUT_PAGES", name="oBox", playing=False)])]}


def bell_clip():
    """The bell, hung from the top of its drawing so that it swings from there."""
    return {"layers": [layer("bell", [one("b", img("bell"), -23, -2)])]}


# ----------------------------------------------------------------- pop-ups
def sizes():
    out = {}
    for n in os.listdir(ART):
        if n.endswith(".svg"):
            out[n[:-4]] = svg_size(n[:-4])
    return out


def popup_text(name, x, y, w, h, size):
    """A text field popping with its window, centred on (x + w / 2, y + h / 2) at rest."""
    t = text(name, 1, 7, 0, 0, w, h, size, "center", DARK, "myFont", "")
    t["keys"] = pop_keys(x + w / 2, y + h / 2, w, h, [(1, 0.5, 0, True), (5, 1.06, 1, True), (7, 1, 1, False)])
    return t


def windows():
    sz = sizes()
    out = {}
    out["WINDOWSPEEDUP"] = popup("WINDOWSPEEDUP", "speed_panel", sz["speed_panel"], "ribbon_speed", 132,
                                 [("no", "SHOP_BTN_NOSPEED", "bNoSpeed", "btn_no", (300, 380)),
                                  ("yes", "SHOP_BTN_YESSPEED", "bYesSpeed", "btn_yes_speed", (490, 380))],
                                 texts=(popup_text("oText", 236, 291, 328, 34, 22),), image=img, sizes=sz)
    out["WINDOWNOTCOINPOPUP"] = popup("WINDOWNOTCOINPOPUP", "notgem_panel", sz["notgem_panel"], "ribbon_notgem", 132,
                                      [("ok", "SHOP_BTN_OKNOTENOUGH", "bCloseNotEnough", "btn_ok_pop", (400, 380))],
                                      image=img, sizes=sz)
    offers = [("col%d" % n, "SHOP_BTN_OFFER%d" % n, "oCol%d" % n, "offer%d" % n, (175 + 150 * (n - 1), 250))
              for n in (1, 2, 3, 4)]
    offers.append(("x", "SHOP_BTN_CLOSECOIN", "bSilangCoin", "btn_close", (702, 100)))
    out["WINDOWTAMBAHCOIN"] = popup("WINDOWTAMBAHCOIN", "exchange_panel", sz["exchange_panel"], "ribbon_exchange", 90,
                                    offers, image=img, sizes=sz)
    out["WINDOWTAMBAHCOINPOPUP"] = popup("WINDOWTAMBAHCOINPOPUP", "confirm_panel", sz["confirm_panel"],
                                         "ribbon_confirm", 162,
                                         [("no", "SHOP_BTN_CANCELCOIN", "bCancelCoin", "btn_no", (310, 372)),
                                          ("yes", "SHOP_BTN_OKCOIN", "bOKCoin", "btn_yes", (490, 372))],
                                         texts=(popup_text("oText", 226, 261, 348, 34, 22),), image=img, sizes=sz)
    out["WINDOWREWARDGEMDAILY"] = popup("WINDOWREWARDGEMDAILY", "daily_panel", sz["daily_panel"], "ribbon_daily", 112,
                                        [("ok", "SHOP_BTN_COLLECT", "bOkGetReward", "btn_collect", (400, 400))],
                                        image=img, sizes=sz)
    return out


# ------------------------------------------------------------------ screen
def screen(s):
    room = P.ROOMS[s]
    stations = [one("st%d" % n, "SHOP_STATION_%s_%d" % (P.kind(n).upper(), s), *P.station_at(s, n),
                    name="oStation%d" % n, playing=False) for n in P.stations(s)]
    clerks = [one("c%d" % n, "SHOP_CLERK%d_%d" % (n, s), *room["clerks"][n], name="oClerk%d" % n, playing=False)
              for n in STAFF]
    chairs = [one("k%d" % n, "SHOP_KURSI%d" % s, *room["chairs"][n], name="oKursi%d" % n, playing=False)
              for n in (2, 3)]
    ox, oy = room["owner"]
    rx, ry = room["chairs"][2]
    rug = at(rx + P.RUG_UNDER[0], ry + P.RUG_UNDER[1], scaleX=0.75, scaleY=0.75)
    furniture = [span("rug", 1, 1, rug, symbol=salon_img(s, "rug")),
                 one("plant", salon_img(s, "plant"), *room["plant"]),
                 one("k0", salon_img(s, "chair"), *room["chairs"][0]),
                 one("k1", salon_img(s, "chair"), *room["chairs"][1]),
                 one("desk", salon_img(s, "desk"), *room["desk"]), one("owner", "SHOP_S%d_OWNER_IMG" % s, ox, oy),
                 one("bubble", img("owner_bubble"), ox + P.BUBBLE[0], oy + P.BUBBLE[1])]
    gx, gy = P.GOLD_CHIP
    ex, ey = P.GEM_CHIP
    header = [one("gold", img("chip_gold"), gx, gy), one("gem", img("chip_gem"), ex, ey),
              text("tMoney", 1, 1, gx + 50, gy + 11, 112, 30, 24, "left", DARK, "fontCalibri", "0"),
              text("tGem", 1, 1, ex + 50, ey + 11, 100, 30, 24, "left", DARK, "fontCalibri", "0"),
              one("map", "SHOP_BTN_MAP", *P.MAP_BTN, name="bMap"),
              one("plus", "SHOP_BTN_PLUS", *P.PLUS_BTN, name="bTambahCoin"),
              one("help", "SHOP_BTN_HELP", *P.help_at(s), name="bTutShop")]
    return {"class": "Shop", "actions": {"1": "stop"}, "totalFrames": 1, "layers": [
        layer("background", [one("bg", "SHOP_BG", 0, 0, frame=s, name="oBG", playing=False)]),
        layer("furniture", furniture),
        layer("stations", stations),
        layer("chairs", chairs),
        layer("clerks", clerks),
        layer("header", header),
        layer("start", [one("start", "SHOP_BTN_START", *P.START_BTN, name="bFinish")]),
        layer("picker", [one("picker", "SHOP_PILIH", 0, 0, name="oPilih", playing=False)]),
        layer("buy", [one("buy", salon_symbol("SHOP_BUY", s), *P.BUY_AT, name="oBuy", playing=False, visible=False)]),
        layer("tutorial", [one("tutorial", "SHOP_TUTORIAL", 0, 0, name="oShop")])]}


BUTTONS = {
    "MAP": "btn_map", "PLUS": "btn_plus", "HELP": "btn_help", "START": "btn_start", "CLOSE": "btn_close",
    "SKIP": "btn_skip", "BUY": "btn_buy", "BUYCOIN": "btn_buy_coin", "BUYGEM": "btn_buy_gem", "OKKET": "btn_ok_ket",
    "TABWALLS": "tab_walls", "TABFLOORS": "tab_floors", "NEXT": "btn_next", "PREV": "btn_prev",
    "GOTIT": "btn_gotit", "NOSPEED": "btn_no", "YESSPEED": "btn_yes_speed", "OKNOTENOUGH": "btn_ok_pop",
    "CLOSECOIN": "btn_close", "CANCELCOIN": "btn_no", "OKCOIN": "btn_yes", "COLLECT": "btn_collect",
    "OFFER1": "offer1", "OFFER2": "offer2", "OFFER3": "offer3", "OFFER4": "offer4",
}


def main():
    symbols = image_symbols()
    for name, art in BUTTONS.items():
        symbols["SHOP_BTN_" + name] = bitmap_button(art)
    symbols["SHOP_TAG_COIN"] = {"layers": [layer("tag", [one("t", img("tag_coin"), 0, 0)])]}
    symbols["SHOP_TAG_GEM"] = {"layers": [layer("tag", [one("t", img("tag_gem"), 0, 0)])]}
    for s in (1, 2, 3):
        symbols["SHOP_DINDING%d" % s] = walls(s, "wall")
        symbols["SHOP_LANTAI%d" % s] = walls(s, "floor")
        symbols["SHOP_KURSI%d" % s] = chair_place(s)
        for first, kind in SALON_KINDS[s]:
            symbols["SHOP_STATION_%s_%d" % (kind.upper(), s)] = station_place(s, kind)
        for n in STAFF:
            symbols["SHOP_CLERK%d_%d" % (n, s)] = clerk_place(s, n)
        symbols["Shop%d" % s] = screen(s)
        symbols[salon_symbol("SHOP_BUY", s)] = buy(s)
        symbols[salon_symbol("SHOP_BOX6", s)] = staff_box(6, s)
        symbols[salon_symbol("SHOP_BOX7", s)] = staff_box(7, s)
        symbols[badge_symbol(s)] = staff_badge(s)
    symbols.update({
        "SHOP_BG": background(), "SHOP_TIMER": timer(), "SHOP_DIGIT": digit(),
        "SHOP_BOX1": box_walls(), "SHOP_BOX2": box_chair(), "SHOP_BOX3": station_box(3),
        "SHOP_BOX4": station_box(4), "SHOP_BOX5": station_box(5), "SHOP_KET": ket(), "SHOP_KET_PAGES": ket_pages(),
        "SHOP_TILE_WALL": tile("wall"), "SHOP_TILE_FLOOR": tile("floor"),
        "SHOP_DECOR_WALL": tile("wall", picture=True), "SHOP_DECOR_FLOOR": tile("floor", picture=True),
        "SHOP_PAGES": pages(), "SHOP_PILIH": picker(),
        "SHOP_TUTORIAL": tutorial(), "SHOP_TUT_PAGES": tut_pages(), "SHOP_BELL": bell_clip(),
    })
    symbols.update(windows())
    return write_or_check("layouts.shop", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
