#!/usr/bin/env python3
"""Checks the salon shop's layout beyond what its contract says.

- the committed art and layout are what their generators write;
- each salon's shop shows exactly its stations, every place stands whole on
  the stage, and no two places, the header, the footer buttons and the
  decor tabs overlap;
- the buy panel and the open decor drawer stand on the stage and leave the
  left column of stations in view; the explanation panel and the drawer are
  off the stage while closed;
- every place takes a tap anywhere on its footprint, not only on its pixels;
- the tiles show the design their label names, the buy box's pictures too;
- every button is a BitmapButton (the tiles BmpButtons), and the pop-ups'
  buttons stand on the stage, over a backdrop that takes every click;
- a chain of spans of one id keeps one picture (a later symbol would never show);
- every text field the game writes is bold, 18 or larger, in a box tall
  enough for its line.
"""
import os
import unittest

from tools.art.preview import at
from tools.layouts import shop_places as P
from tools.art import staff as staff_art
from tools.art import svgkit

import layout_symbols  # a sibling helper: this folder is first on the path of a script

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


W, H = 800, 480
SYMBOLS = layout_symbols.load("shop.json")
overlap = layout_symbols.overlaps
# Art the shop borrows from the salon day's generated figures (baked at build time).
GENERATED = {"art/day/clerk%d_%d_%s.png" % (s, n, g): (staff_art.W, staff_art.H)
             for s in (1, 2, 3) for n in (1, 2, 3, 4) for g in ("place", "placeIM")}
GENERATED.update({"art/day/owner%d.png" % s: (staff_art.W, staff_art.H) for s in (1, 2, 3)})


def spans(symbol):
    return layout_symbols.spans(SYMBOLS, symbol)


def image_box(name):
    image = SYMBOLS[name]
    if image["image"] in GENERATED:
        w, h = GENERATED[image["image"]]
    else:
        w, h = svgkit.svg_size(os.path.join(ROOT, "assets", image["image"][:-4] + ".svg"))
    return image["x"], image["y"], image["x"] + w, image["y"] + h


def box(name, frame=1, leave_out=()):
    """The union of what a symbol draws on a frame, in its own space (clips at their own frame),
    without the named children in leave_out."""
    sym = SYMBOLS[name]
    if "image" in sym:
        return image_box(name)
    boxes = []
    for s in spans(name):
        if not s["from"] <= frame <= s["to"] or s.get("visible") is False or s.get("name") in leave_out:
            continue
        if "symbol" in s:
            child = s.get("frame", 1) if s.get("playing") is False or "layers" not in SYMBOLS[s["symbol"]] else 1
            boxes.append(placed(s, frame, box(s["symbol"], child)))
        elif "text" in s:
            t = s["text"]
            boxes.append(placed(s, frame, (0, 0, t["width"], t["height"])))
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def placed(span, frame, b):
    p = at(span.get("keys"), frame)
    xs = [p["x"] + b[0] * p["scaleX"], p["x"] + b[2] * p["scaleX"]]
    ys = [p["y"] + b[1] * p["scaleY"], p["y"] + b[3] * p["scaleY"]]
    return min(xs), min(ys), max(xs), max(ys)


def named(symbol, name, frame=1):
    found = [s for s in spans(symbol) if s.get("name") == name and s["from"] <= frame <= s["to"]]
    if len(found) != 1:
        raise AssertionError("%s frame %d: %d instances named %s" % (symbol, frame, len(found), name))
    return found[0]


def on_stage(b):
    return -0.5 <= b[0] and b[2] <= W + 0.5 and -0.5 <= b[1] and b[3] <= H + 0.5


def stage_box(symbol, name, frame=1, child_frame=1, leave_out=()):
    s = named(symbol, name, frame)
    return placed(s, frame, box(s["symbol"], child_frame, leave_out))


class Shop(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.shop", "layouts.shop")

    def test_each_shop_shows_its_stations_and_every_place_whole_on_the_stage_apart(self):
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            self.assertEqual(SYMBOLS[shop]["class"], "Shop")
            names = {x.get("name") for x in spans(shop)}
            self.assertEqual({n for n in names if n and n.startswith("oStation")},
                             {"oStation%d" % n for n in range(1, 5 + 2 * s)})
            places = {}
            # a pending count-down is shown over its place and may reach over a neighbour's edge
            for n in range(1, 5 + 2 * s):
                places["oStation%d" % n] = stage_box(shop, "oStation%d" % n, 1, 2, ("tTime",))
            for n in (1, 2, 3, 4):
                places["oClerk%d" % n] = stage_box(shop, "oClerk%d" % n, 1, 2, ("tTime",))
            for n in (2, 3):
                places["oKursi%d" % n] = stage_box(shop, "oKursi%d" % n, 1, 2)
            buttons = {n: stage_box(shop, n) for n in ("bMap", "bTambahCoin", "bTutShop", "bFinish")}
            buttons.update({n: stage_box("SHOP_PILIH", n) for n in ("oTab1", "oTab2")})
            header = P.HEADER
            for name, b in places.items():
                self.assertTrue(on_stage(b), (shop, name, b))
                self.assertFalse(overlap(b, header), (shop, name, b))
                for other, ob in buttons.items():
                    self.assertFalse(overlap(b, ob), (shop, name, other))
            # the figures and stations stand apart (a little slack for soft shadows)
            items = sorted(places.items())
            for i, (a, ab) in enumerate(items):
                for b, bb in items[i + 1:]:
                    self.assertFalse(overlap(ab, bb, 3), (shop, a, ab, b, bb))

    def test_the_room_is_the_days_its_stations_and_wall_decor_where_the_day_has_them(self):
        from tools.layouts.day import SCENES
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            for n in range(1, 5 + 2 * s):
                keys = at(named(shop, "oStation%d" % n).get("keys"), 1)
                self.assertEqual((keys["x"], keys["y"]), tuple(SCENES[s]["stations"][n - 1]), (shop, n))
            drawn = {SYMBOLS[x["symbol"]]["image"]: (at(x.get("keys"), s)["x"], at(x.get("keys"), s)["y"])
                     for x in spans("SHOP_BG") if x["from"] <= s <= x["to"] and "symbol" in x
                     and "image" in SYMBOLS[x["symbol"]]}
            for what, place in (("window", "window"), ("shelf", "shelf"), ("picture", "picture"),
                                ("door_closed", "door"), ("clock", "clock")):
                image = "art/salon%d/%s.png" % (s, what)
                if image in drawn:
                    self.assertEqual(drawn[image], tuple(SCENES[s][place]), (shop, what))
                else:  # only what the header's chips would all but cover is left out
                    self.assertEqual(what, "clock", (shop, what))

    def test_count_downs_stand_on_the_stage_and_never_cover_each_other(self):
        # every place may have a delivery pending at once
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            timers = {}
            for name in ["oStation%d" % n for n in range(1, 5 + 2 * s)] + ["oClerk%d" % n for n in (1, 2, 3, 4)]:
                place = named(shop, name)
                t = named(place["symbol"], "tTime", 1)
                timers[name] = placed(place, 1, placed(t, 1, box("SHOP_TIMER")))
                self.assertTrue(on_stage(timers[name]), (shop, name, timers[name]))
                for button in ("bMap", "bTambahCoin", "bTutShop", "bFinish"):
                    self.assertFalse(overlap(timers[name], stage_box(shop, button)), (shop, name, button))
            items = sorted(timers.items())
            for i, (a, ab) in enumerate(items):
                for b, bb in items[i + 1:]:
                    self.assertFalse(overlap(ab, bb), (shop, a, ab, b, bb))

    def test_the_buy_panel_leaves_each_place_in_view_on_one_side_or_the_other(self):
        # the game opens a place's box on the right, or mirrored to the left
        # where the right would cover the place clicked
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            buy = named(shop, "oBuy")
            self.assertIs(buy["visible"], False, "the code shows the panel when a box opens")
            places = ["oStation%d" % n for n in P.stations(s)] + ["oClerk%d" % n for n in (1, 2, 3, 4)]
            places += ["oKursi2", "oKursi3"]
            for f in range(1, 8):
                right = placed(buy, 1, box("SHOP_BUY" if s == 1 else "SHOP_BUY_S%d" % s, f, ("oKet",)))
                left = (W - right[2], right[1], W - right[0], right[3])
                self.assertTrue(on_stage(right) and on_stage(left), (shop, f, right))
                for name in places:
                    b = stage_box(shop, name, 1, 2, ("tTime",))
                    self.assertFalse(overlap(right, b) and overlap(left, b), (shop, f, name))
        shop = "Shop3"
        buy = named(shop, "oBuy")
        drawer = named("SHOP_PILIH", "oBox", 1)
        self.assertGreaterEqual(placed(drawer, 1, box("SHOP_PAGES"))[1], H, "closed: below the stage")
        self.assertGreaterEqual(placed(drawer, 17, box("SHOP_PAGES"))[1], H)
        open_box = placed(drawer, 9, box("SHOP_PAGES"))
        self.assertTrue(on_stage(open_box), open_box)
        self.assertFalse(overlap(open_box, stage_box(shop, "bFinish")))
        self.assertEqual(SYMBOLS["SHOP_PILIH"]["actions"], {"1": "stop", "9": "stop", "17": "gotoAndStop:1"})
        # the box of a design being tried never covers a tile of the drawer
        for f in range(1, 8):
            self.assertFalse(overlap(open_box, placed(buy, 1, box("SHOP_BUY", f, ("oKet",)))), f)
        ket = named("SHOP_KET", "oBox", 1)
        self.assertGreaterEqual(placed(ket, 1, box("SHOP_KET_PAGES"))[1] + P.BUY_AT[1], H, "hidden on frame 1")

    def test_the_explanation_page_leaves_the_name_of_the_item_whole(self):
        # at rest over a box, the page covers none of the name under the title
        buy = named("Shop1", "oBuy")["symbol"]
        ket = named(buy, "oKet", 1)
        page = placed(ket, 1, box("SHOP_KET", 8))
        for f in range(1, 8):
            b = named(buy, "oBox%d" % f, f)
            for name in [x for x in spans(b["symbol"]) if "_NAME" in x.get("symbol", "")]:
                for frame in range(name["from"], name["to"] + 1):
                    n = placed(b, f, placed(name, frame, image_box(name["symbol"])))
                    self.assertFalse(overlap(n, page), (f, name["symbol"], n, page))

    def test_a_pending_delivery_covers_the_buy_and_hire_tags_of_its_place(self):
        # the count-down is the delivery's look: nothing of "BUY" or "HIRE" shows beside it
        def inside(a, b):
            return b[0] <= a[0] and a[2] <= b[2] and b[1] <= a[1] and a[3] <= b[3]
        timer = box("SHOP_TIMER")
        for s in (1, 2, 3):
            for first in (1, 3, 5):
                place = "SHOP_STATION_%s_%d" % (P.kind(first).upper(), s)
                tag = [x for x in spans(place) if x.get("symbol") == "SHOP_BUY_TAG_IMG"]
                self.assertEqual(len(tag), 1, place)
                self.assertTrue(inside(placed(tag[0], 1, image_box("SHOP_BUY_TAG_IMG")),
                                       placed(named(place, "tTime", 1), 1, timer)), place)
            for n in (1, 2, 3, 4):
                place = "SHOP_CLERK%d_%d" % (n, s)
                sign = [x for x in spans(place) if x.get("symbol") == "SHOP_HIRE%d_IMG" % n]
                self.assertEqual(len(sign), 1, place)
                x, y, w, h = P.HIRE_TAG
                tag = placed(sign[0], 1, (x, y, x + w, y + h))
                self.assertTrue(inside(tag, placed(named(place, "tTime", 1), 1, timer)), (place, tag))

    def test_an_upgrades_count_down_leaves_the_station_being_upgraded_in_view(self):
        # the top half and the left quarter of the station show above and beside it
        timer = box("SHOP_TIMER")
        w, h = P.STATION
        for s in (1, 2, 3):
            for first in (1, 3, 5, 7, 9):
                place = "SHOP_STATION_%s_%d" % (P.kind(first).upper(), s)
                if place not in SYMBOLS:
                    continue
                for frame in (2, 3, 4):
                    t = placed(named(place, "tTime", frame), frame, timer)
                    self.assertGreaterEqual(t[1], h * 0.4, (place, frame, t))
                    self.assertGreaterEqual(t[0], w * 0.2, (place, frame, t))
                    self.assertLessEqual(t[3], h + 6, (place, frame, t))

    def test_the_owners_bubble_stands_clear_of_the_buy_panel_places_and_count_downs(self):
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            bubble = [x for x in spans(shop) if x.get("symbol") == "SHOP_OWNER_BUBBLE_IMG"]
            self.assertEqual(len(bubble), 1, shop)
            b = placed(bubble[0], 1, image_box("SHOP_OWNER_BUBBLE_IMG"))
            self.assertLessEqual(b[2], P.BUY_AT[0], (shop, b))
            for n in range(1, 5 + 2 * s):
                place = named(shop, "oStation%d" % n)
                self.assertFalse(overlap(b, stage_box(shop, "oStation%d" % n, 1, 2, ("tTime",))), (shop, n))
                self.assertFalse(overlap(b, placed(place, 1, placed(named(place["symbol"], "tTime", 1), 1,
                                                                    box("SHOP_TIMER")))), (shop, n))
            for n in (1, 2, 3, 4):
                place = named(shop, "oClerk%d" % n)
                self.assertFalse(overlap(b, stage_box(shop, "oClerk%d" % n, 1, 2, ("tTime",))), (shop, n))
                self.assertFalse(overlap(b, placed(place, 1, placed(named(place["symbol"], "tTime", 1), 1,
                                                                    box("SHOP_TIMER")))), (shop, n))

    def test_the_rooms_furniture_and_owner_stand_clear_of_the_places_and_each_other(self):
        # the desk, the chairs that come with the salon, the plant and the owner
        # are drawn beneath the places: one on a place would hide it or be hidden
        furniture = ("SHOP_S%d_DESK_IMG", "SHOP_S%d_CHAIR_IMG", "SHOP_S%d_PLANT_IMG", "SHOP_S%d_OWNER_IMG")
        for s in (1, 2, 3):
            shop = "Shop%d" % s
            drawn = [(x["id"], placed(x, 1, image_box(x["symbol"]))) for x in spans(shop)
                     if x.get("symbol") in [f % s for f in furniture]]
            self.assertEqual(len(drawn), 5, shop)  # two chairs
            places = ["oStation%d" % n for n in P.stations(s)] + ["oClerk%d" % n for n in (1, 2, 3, 4)]
            places = {n: stage_box(shop, n, 1, 2, ("tTime",)) for n in places + ["oKursi2", "oKursi3"]}
            bubble = [placed(x, 1, image_box(x["symbol"])) for x in spans(shop) if x.get("symbol") == "SHOP_OWNER_BUBBLE_IMG"]
            for i, (a, ab) in enumerate(drawn):
                self.assertTrue(on_stage(ab), (shop, a, ab))
                self.assertFalse(overlap(ab, bubble[0]) and a != "owner", (shop, a))
                for name, b in places.items():
                    self.assertFalse(overlap(ab, b, 3), (shop, a, name))
                for other, ob in drawn[i + 1:]:
                    self.assertFalse(overlap(ab, ob, 3), (shop, a, other))
                for button in ("bMap", "bTambahCoin", "bTutShop", "bFinish"):
                    self.assertFalse(overlap(ab, stage_box(shop, button)), (shop, a, button))
            # nobody stands in the pay line drawn on the floor, nor a plant
            x0, y0, x1, y1 = P.PAY_LINE
            feet = [(a, ((ab[0] + ab[2]) / 2, ab[3])) for a, ab in drawn if a in ("owner", "plant")]
            feet += [(n, ((b[0] + b[2]) / 2, b[3])) for n, b in places.items() if n.startswith("oClerk")]
            for name, (fx, fy) in feet:
                self.assertFalse(x0 - 12 < fx < x1 + 12 and y0 - 6 < fy < y1 + 14, (shop, name, fx, fy))

    def test_the_staff_portraits_are_the_salons_own_figures(self):
        # boxes 6 and 7 show employee n as the salon day and the shop's places draw it
        for s in (1, 2, 3):
            buy = named("Shop%d" % s, "oBuy")["symbol"]
            for f, grades in ((6, ("place", "placeIM")), (7, ("placeIM",))):
                staff_box = named(buy, "oBox%d" % f, f)["symbol"]
                for n in (1, 2, 3, 4):
                    badges = [x for x in spans(staff_box) if x["from"] <= n <= x["to"] and "BADGE" in x.get("symbol", "")]
                    self.assertEqual(len(badges), len(grades), (staff_box, n))
                    for badge, grade in zip(badges, grades):
                        frame = badge.get("frame", 1)
                        looks = [SYMBOLS[x["symbol"]]["image"] for x in spans(badge["symbol"])
                                 if x["from"] <= frame <= x["to"] and "CLERK" in x.get("symbol", "")]
                        self.assertEqual(looks, ["art/day/clerk%d_%d_%s.png" % (s, n, grade)], (staff_box, n, grade))
                        place = SYMBOLS["SHOP_CLERK%d_%d" % (n, s)]
                        hired = [SYMBOLS[x["symbol"]]["image"] for x in spans("SHOP_CLERK%d_%d" % (n, s))
                                 if x["from"] <= (2 if grade == "place" else 3) <= x["to"]
                                 and "CLERK" in x.get("symbol", "")]
                        self.assertEqual(hired, looks, place)

    def test_the_pop_ups_dim_the_shop_alike(self):
        # the question over the exchange too: the exchange waits hidden
        # beneath it, so the shop would brighten as the question opens
        def dim_of(win):
            shape = [x for x in spans(win) if "shape" in x][0]["shape"]
            return shape["color"], shape["alpha"]
        alike = {win: dim_of(win) for win in ("WINDOWSPEEDUP", "WINDOWNOTCOINPOPUP", "WINDOWTAMBAHCOIN",
                                               "WINDOWTAMBAHCOINPOPUP", "WINDOWREWARDGEMDAILY")}
        self.assertEqual(len(set(alike.values())), 1, alike)

    def test_the_confirmation_ribbon_clears_the_exchange_windows_ribbon(self):
        def ribbon(win):
            r = [x for x in spans(win) if x.get("id") == "ribbon"][0]
            return placed(r, 7, image_box(r["symbol"]))
        self.assertFalse(overlap(ribbon("WINDOWTAMBAHCOINPOPUP"), ribbon("WINDOWTAMBAHCOIN")))

    def test_tiles_and_pictures_show_the_design_their_label_names(self):
        for sym, kind in (("SHOP_TILE_WALL", "wall"), ("SHOP_TILE_FLOOR", "floor"), ("SHOP_DECOR_WALL", "wall"),
                          ("SHOP_DECOR_FLOOR", "floor")):
            labels = SYMBOLS[sym]["labels"]
            for s in (1, 2, 3):
                for i in range(1, 7):
                    for lab in ("idle%d%d" % (s, i), "buy%d%d" % (s, i)):
                        for f in (labels[lab], labels[lab] + 1):
                            art = [x["symbol"] for x in spans(sym) if x["from"] <= f <= x["to"]
                                   and SYMBOLS[x["symbol"]]["image"].startswith("art/salon")]
                            self.assertEqual([SYMBOLS[a]["image"] for a in art],
                                             ["art/salon%d/tile_%s%d.png" % (s, kind, i)], (sym, lab, f))
        self.assertEqual(SYMBOLS["SHOP_TILE_WALL"]["class"], "BmpButton")
        self.assertEqual(SYMBOLS["SHOP_TILE_FLOOR"]["class"], "BmpButton")

    def test_buttons_are_bitmap_buttons_and_pop_ups_take_every_click(self):
        for name, sym in SYMBOLS.items():
            for s in sym.get("layers", []) and spans(name):
                inst = s.get("name", "")
                if inst.startswith(("b", "btn", "oTab", "oCol", "oBuy", "oRight", "oLeft", "oCont")) and "symbol" in s:
                    if inst in ("oBuy",):
                        continue
                    self.assertEqual(SYMBOLS[s["symbol"]].get("class"), "BitmapButton", (name, inst))
        for win in ("WINDOWSPEEDUP", "WINDOWNOTCOINPOPUP", "WINDOWTAMBAHCOIN", "WINDOWTAMBAHCOINPOPUP",
                    "WINDOWREWARDGEMDAILY"):
            backdrop = [s for s in spans(win) if "shape" in s]
            self.assertEqual(len(backdrop), 1, win)
            self.assertEqual((backdrop[0]["shape"]["w"], backdrop[0]["shape"]["h"], backdrop[0]["from"]), (W, H, 1))
            for s in spans(win):
                if s.get("name", "").startswith(("b", "oCol")):
                    self.assertTrue(on_stage(placed(s, 7, box(s["symbol"]))), (win, s["name"]))
        tut = named("SHOP_TUTORIAL", "oBox", 40)
        for f, names in ((1, ["oRightTutShop"]), (2, ["oLeftTutShop", "oContTutShop"])):
            for n in names:
                b = placed(tut, 40, stage_box("SHOP_TUT_PAGES", n, f))
                self.assertTrue(on_stage(b), (n, b))

    def test_every_place_takes_a_tap_anywhere_on_its_footprint(self):
        # a finger between a mirror and its chair still reaches the station
        for name, sym in SYMBOLS.items():
            if not name.startswith(("SHOP_STATION_", "SHOP_CLERK", "SHOP_KURSI")) or "layers" not in sym:
                continue
            hits = [s for s in spans(name) if "shape" in s]
            self.assertEqual(len(hits), 1, name)
            hit = hits[0]
            self.assertEqual((hit["from"], hit["to"]), (1, sym["totalFrames"]), name)
            p = at(hit.get("keys"), 1)
            area = (p["x"], p["y"], p["x"] + hit["shape"]["w"], p["y"] + hit["shape"]["h"])
            for f in range(1, sym["totalFrames"] + 1):
                art = box(name, f, ("tTime",))
                inside = [max(art[0], area[0]), max(art[1], area[1]), min(art[2], area[2]), min(art[3], area[3])]
                covered = (inside[2] - inside[0]) * (inside[3] - inside[1]) / ((art[2] - art[0]) * (art[3] - art[1]))
                self.assertGreater(covered, 0.75, (name, f, area, art))

    def test_one_object_of_a_layer_keeps_one_picture(self):
        # consecutive spans of one id are one object: a later span's symbol would never show
        for name, sym in SYMBOLS.items():
            for lay in sym.get("layers", []):
                last = {}
                for s in lay["spans"]:
                    prev = last.get(s["id"])
                    if prev and prev["to"] + 1 == s["from"]:
                        self.assertEqual(prev.get("symbol"), s.get("symbol"), (name, lay["name"], s["id"]))
                    last[s["id"]] = s

    def test_text_fields_are_large_bold_and_fit_their_line(self):
        for name in SYMBOLS:
            if "layers" not in SYMBOLS[name]:
                continue
            for s in spans(name):
                if "text" not in s:
                    continue
                t = s["text"]
                self.assertTrue(t.get("bold"), (name, s["name"]))
                self.assertGreaterEqual(t["size"], 18, (name, s["name"]))
                self.assertGreaterEqual(t["height"], t["size"] + 4, (name, s["name"]))
                self.assertIn(t["font"], ("myFont", "fontCalibri"), (name, s["name"]))


if __name__ == "__main__":
    unittest.main()
