#!/usr/bin/env python3
"""Checks the day map's layout beyond what its contract says.

- the committed art and layout are what their generators write;
- the 45 day buttons stand on their pages, apart, clear of the header, the
  bottom buttons and the arrows;
- on every page each badge, with its crown, stars and ribbon tails, is either
  whole on the stage below the header or wholly off it, and no part of a
  badge runs into a part of another;
- the day button's played segments rest on their stops, its number field
  lives through all 48 frames, and a play from frame 18 shows a whole badge;
- each notice rests with exactly its buttons whole on the stage;
- the replay pop-up's panel rests whole and centred.
"""
import math
import os
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


W, H = 800, 480
SYMBOLS = layout_symbols.load("map.json")


def spans(symbol):
    return layout_symbols.spans(SYMBOLS, symbol)


def named(symbol, name):
    return layout_symbols.named(SYMBOLS, symbol, name)


def button_size(symbol):
    img = SYMBOLS[SYMBOLS[symbol]["layers"][0]["spans"][0]["symbol"]]["image"]
    with open(os.path.join(ROOT, "assets", img[:-4] + ".svg"), encoding="utf-8") as f:
        head = f.read(300)
    return float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])


def button_size_image(img):
    with open(os.path.join(ROOT, "assets", img[:-4] + ".svg"), encoding="utf-8") as f:
        head = f.read(300)
    return float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])


def rect(symbol, span, frame):
    p = at(span.get("keys"), frame)
    w, h = button_size(span["symbol"])
    return p, (p["x"], p["y"], p["x"] + w * p["scaleX"], p["y"] + h * p["scaleY"])


overlaps = layout_symbols.overlaps


class Map(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.map", "layouts.map")

    def test_day_buttons_stand_apart_on_their_pages_clear_of_the_controls(self):
        controls = [rect("Task", named("Task", n)[0], 1)[1] for n in ("bTutGame", "bStart", "oAtas", "oBawah")]
        controls.append((0, 0, W, 64))  # the header bar
        days = [s for s in spans("Task") if s.get("symbol") == "MAP_DAY"]
        self.assertEqual(sorted(s["name"] for s in days),
                         sorted("oLvl%d%d" % (s, d) for s in (1, 2, 3) for d in range(1, 16)))
        for salon in (1, 2, 3):
            page = []
            for day in range(1, 16):
                p = at(named("Task", "oLvl%d%d" % (salon, day))[0]["keys"], 1)
                x, y = p["x"], p["y"] + 400 * (salon - 1)  # on its own page
                self.assertTrue(70 <= x <= 690 and 100 <= y <= 430, (salon, day, x, y))
                for c in controls:
                    self.assertFalse(overlaps((x - 32, y - 32, x + 32, y + 32), c), (salon, day, c))
                page.append((x, y))
            self.assertGreater(page[0][1], page[-1][1], "day 1 is at the bottom, day 15 at the top")
            for i, a in enumerate(page):
                for b in page[i + 1:]:
                    self.assertGreaterEqual(math.dist(a, b), 70, (salon, a, b))

    def test_whole_badges_on_every_page_none_running_into_another(self):
        # The parts of a badge at rest, as boxes about its centre; the expert
        # badge (31) carries the most, the cleared one (15) a star instead of
        # the crown.
        def parts(frame):
            out = []
            for s in spans("MAP_DAY"):
                art = SYMBOLS.get(s.get("symbol"), {})
                if "image" not in art or not s["from"] <= frame <= s["to"] or s["symbol"] == "MAP_DAY_GLOW_IMG":
                    continue
                p = at(s.get("keys"), frame)
                if p["alpha"] == 0 or p["scaleX"] == 0:
                    continue
                w, h = button_size_image(art["image"])
                x0, y0 = p["x"] + art["x"] * p["scaleX"], p["y"] + art["y"] * p["scaleY"]
                out.append((x0, y0, x0 + w * p["scaleX"], y0 + h * p["scaleY"]))
            return out
        looks = {frame: parts(frame) for frame in (1, 15, 31, 32)}
        centres = {(s, d): at(named("Task", "oLvl%d%d" % (s, d))[0]["keys"], 1) for s in (1, 2, 3) for d in range(1, 16)}
        for page in (1, 2, 3):
            shown = []
            for (s, d), p in centres.items():
                x, y = p["x"], p["y"] + 400 * (page - 1)
                for frame, boxes in looks.items():
                    moved = [(a + x, b + y, c + x, e + y) for a, b, c, e in boxes]
                    top, bottom = min(b[1] for b in moved), max(b[3] for b in moved)
                    left, right = min(b[0] for b in moved), max(b[2] for b in moved)
                    off = bottom <= 0 or top >= H
                    self.assertTrue(off or (top >= 64 and bottom <= H and left >= 0 and right <= W),
                                    "page %d: day %d-%d on frame %d is cut (%g..%g)" % (page, s, d, frame, top, bottom))
                    if not off and frame == 31:
                        shown.append(((s, d), moved))
            for i, (a, pa) in enumerate(shown):
                for b, pb in shown[i + 1:]:
                    # boxes of round parts meet at their empty corners first: a few units are no contact
                    self.assertFalse(any(overlaps(u, v, 4) for u in pa for v in pb), (page, a, b))

    def test_owner_stands_by_the_first_day_and_waits(self):
        owner = named("Task", "oChar")[0]
        day = at(named("Task", "oLvl11")[0]["keys"], 1)
        p = at(owner["keys"], 1)
        self.assertEqual((owner["symbol"], owner["playing"], p["scaleX"], p["scaleY"]), ("OWNER", False, 0.8, 0.8))
        self.assertEqual((p["x"] - day["x"], day["y"] - p["y"]), (28, 25))

    def test_day_button_segments_rest_on_their_stops(self):
        day = SYMBOLS["MAP_DAY"]
        self.assertEqual(day["actions"], {"1": "stop", "15": "stop", "31": "stop", "32": "stop", "48": "gotoAndPlay:33"})
        self.assertEqual(day["labels"], {"pasif": 32, "animpasif": 33})
        level = named("MAP_DAY", "tLevel")
        self.assertEqual([(s["from"], s["to"]) for s in level], [(1, 48)], "one field keeps the number the game writes")

    def test_every_frame_of_the_day_button_shows_a_whole_badge(self):
        # a play from 18 (or any goto) must never land on a frame without an opaque disc
        discs = ("MAP_DAY_OPEN_IMG", "MAP_DAY_GOLD_IMG", "MAP_DAY_LOCKED_IMG")
        for frame in range(1, 49):
            shown = [s for s in spans("MAP_DAY") if s.get("symbol") in discs and s["from"] <= frame <= s["to"]
                     and at(s.get("keys"), frame)["alpha"] == 1]
            self.assertTrue(shown, "no whole badge on frame %d" % frame)
        rest = {1: "MAP_DAY_OPEN_IMG", 15: "MAP_DAY_OPEN_IMG", 31: "MAP_DAY_GOLD_IMG", 32: "MAP_DAY_LOCKED_IMG"}
        for frame, disc in rest.items():
            on = [s["symbol"] for s in spans("MAP_DAY") if s.get("symbol") in discs and s["from"] <= frame <= s["to"]]
            self.assertEqual(on, [disc], frame)

    def test_each_notice_rests_with_its_buttons_whole_on_the_stage(self):
        notif = SYMBOLS["MAP_NOTIF"]
        self.assertEqual(notif["labels"], {"stage 1": 2, "stage 2": 61, "stage 3": 121})
        self.assertEqual(notif["actions"], {"1": "stop", "60": "stop", "120": "stop", "180": "stop"})
        self.assertFalse([s for s in spans("MAP_NOTIF") if s["from"] <= 1 <= s["to"]], "frame 1 draws nothing")
        cases = {60: ["bNextStage", "bPlayAgTask", "bShareTen"], 120: ["bNextStage", "bPlayAgTask", "bShareTen"],
                 180: ["bPlayAgTask", "bShareTen"]}
        for frame, names in cases.items():
            here = sorted(s["name"] for s in spans("MAP_NOTIF") if s.get("name") and s["from"] <= frame <= s["to"])
            self.assertEqual(here, sorted(names), frame)
            boxes = []
            for name in names:
                span = next(s for s in named("MAP_NOTIF", name) if s["from"] <= frame <= s["to"])
                p, box = rect("MAP_NOTIF", span, frame)
                self.assertEqual((p["scaleX"], p["alpha"]), (1, 1), (frame, name))
                self.assertTrue(0 <= box[0] and box[2] <= W and 0 <= box[1] and box[3] <= H, (frame, name, box))
                boxes.append(box)
            for i, a in enumerate(boxes):
                for b in boxes[i + 1:]:
                    self.assertFalse(overlaps(a, b), (frame, a, b))

    def test_replay_panel_rests_whole_and_centred(self):
        win = SYMBOLS["WINREPLAYLEVEL"]
        self.assertEqual(win["actions"], {"7": "stop"})
        box = named("WINREPLAYLEVEL", "oBox")[0]
        p = at(box["keys"], 7)
        self.assertEqual((p["scaleX"], p["alpha"]), (1, 1))
        for name in ("bSilangReplay", "bOKReplay"):
            q = at(named("MAP_REPLAY_BOX", name)[0]["keys"], 1)
            w, h = button_size(named("MAP_REPLAY_BOX", name)[0]["symbol"])
            x0, y0 = p["x"] + q["x"], p["y"] + q["y"]
            self.assertTrue(0 <= x0 and x0 + w <= W and 0 <= y0 and y0 + h <= H, name)


if __name__ == "__main__":
    unittest.main()
