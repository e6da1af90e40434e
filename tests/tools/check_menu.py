#!/usr/bin/env python3
"""Checks the menu screens' layouts beyond what their contracts say.

- the committed art and layout are what their generators write;
- the start-up screen waits on 178 with its play button whole on the stage,
  the loading bar fills between 20 and 170, and by its last frame nothing
  opaque is left over the main menu beneath;
- the start-up play button's idle and hover loops each go back to their own
  start;
- the main menu's buttons and badges stand whole on the stage, apart, and
  clear of the home banner's place;
- the confirmation rests with its backdrop over the whole stage and its
  buttons whole and apart.
"""
import os
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


W, H = 800, 480
BANNER = (240, 430, 560, 480)
SYMBOLS = layout_symbols.load("menu.json")


def spans(symbol):
    return layout_symbols.spans(SYMBOLS, symbol)


def named(symbol, name):
    return layout_symbols.named(SYMBOLS, symbol, name)


def art_size(symbol, layer=-1):
    """Stage size and offset of a clip's first image on a layer (a button's
    normal look), where that image stands on the clip's first frame."""
    span = SYMBOLS[symbol]["layers"][layer]["spans"][0]
    image = SYMBOLS[span["symbol"]]
    with open(os.path.join(ROOT, "assets", image["image"][:-4] + ".svg"), encoding="utf-8") as f:
        head = f.read(300)
    w, h = float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])
    p = at(span.get("keys"), span["from"])
    return w, h, image["x"] + p["x"], image["y"] + p["y"]


def rect(symbol, name, frame):
    span = next(s for s in named(symbol, name) if s["from"] <= frame <= s["to"])
    p = at(span.get("keys"), frame)
    w, h, ox, oy = art_size(span["symbol"])
    x0, y0 = p["x"] + ox * p["scaleX"], p["y"] + oy * p["scaleY"]
    return p, (x0, y0, x0 + w * p["scaleX"], y0 + h * p["scaleY"])


def on_stage(box):
    return 0 <= box[0] and box[2] <= W and 0 <= box[1] and box[3] <= H


overlaps = layout_symbols.overlaps


class Menu(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.menu", "layouts.menu", "layouts.results")

    def test_start_up_screen_waits_for_play_and_closes_to_nothing(self):
        pre = SYMBOLS["Preloader"]
        self.assertEqual((pre["class"], pre["totalFrames"], pre["actions"]),
                         ("Preloader", 203, {"178": "stop", "203": "stop"}))
        play = named("Preloader", "bPlay")
        self.assertEqual([(s["from"], s["to"], s["symbol"]) for s in play], [(170, 203, "PRELOAD_PLAY")])
        p, box = rect("Preloader", "bPlay", 178)
        self.assertEqual((p["scaleX"], p["alpha"]), (1, 1))
        self.assertTrue(on_stage(box), box)
        self.assertEqual([(s["from"], s["to"]) for s in named("Preloader", "mURL")], [(1, 203)])
        self.assertEqual(named("Preloader", "mBar")[0]["from"], 1)
        for s in spans("Preloader"):
            if s["from"] <= 203 <= s["to"]:
                self.assertEqual(at(s.get("keys"), 203)["alpha"], 0, "%s is still seen on 203" % s["id"])
        backdrop = spans("Preloader")[0]
        self.assertEqual([at(backdrop["keys"], f)["alpha"] for f in (1, 178)], [1, 1], "the backdrop hides the menu")

    def test_loading_bar_fills_from_20_to_170(self):
        body = next(s for s in spans("PRELOAD_BAR") if s["id"] == "body")
        cap = next(s for s in spans("PRELOAD_BAR") if s["id"] == "right")
        w = art_size("PRELOAD_BAR", 0)[0]
        shares = [at(body["keys"], f)["scaleX"] for f in (20, 60, 100, 140, 170)]
        self.assertEqual((shares[0], shares[-1]), (0, 1))
        self.assertEqual(shares, sorted(shares), "the bar never goes back")
        for f in (20, 95, 170):  # the right cap stays on the end of the middle
            b, c = at(body["keys"], f), at(cap["keys"], f)
            self.assertAlmostEqual(c["x"], b["x"] + 328 * b["scaleX"], places=2)
            self.assertLessEqual(c["x"] + 9, w)
        self.assertEqual(SYMBOLS["PRELOAD_BAR"]["actions"], {str(SYMBOLS["PRELOAD_BAR"]["totalFrames"]): "stop"})

    def test_play_button_loops_stay_in_their_own_segments(self):
        clip = SYMBOLS["PRELOAD_PLAY"]
        self.assertNotIn("class", clip)
        self.assertEqual(clip["labels"], {"idle": 1, "hover": 21})
        self.assertEqual(clip["actions"], {"20": "gotoAndPlay:idle", "40": "gotoAndPlay:hover"})
        for frame in range(1, 41):
            looks = [s["symbol"] for s in spans("PRELOAD_PLAY") if s["from"] <= frame <= s["to"] and "BTN_PLAY" in s["symbol"]]
            self.assertEqual(looks, ["MENU_BTN_PLAY_IMG" if frame <= 20 else "MENU_BTN_PLAY_OVER_IMG"], frame)

    def test_main_menu_controls_stand_apart_clear_of_the_banner(self):
        menu = SYMBOLS["MainMenu"]
        self.assertEqual((menu["class"], menu["totalFrames"], menu["actions"]), ("MainMenu", 1, {"1": "stop"}))
        boxes = {}
        for name, symbol, cls in (("bPlay", "MENU_BTN_PLAY", "BitmapButton"), ("bMoreGames", "MENU_BTN_MOREGAMES", "BitmapButton"),
                                  ("oStore", "MENU_STORE", None), ("oPublisher", "MENU_PUBLISHER", None)):
            span = named("MainMenu", name)[0]
            self.assertEqual((span["symbol"], SYMBOLS[span["symbol"]].get("class")), (symbol, cls))
            boxes[name] = rect("MainMenu", name, 1)[1]
            self.assertTrue(on_stage(boxes[name]), (name, boxes[name]))
            self.assertFalse(overlaps(boxes[name], BANNER), (name, boxes[name]))
        names = sorted(boxes)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                self.assertFalse(overlaps(boxes[a], boxes[b]), (a, b))
        self.assertLess(boxes["oPublisher"][0], 40, "a corner")
        self.assertGreater(boxes["oStore"][2], W - 40, "a corner")
        self.assertGreater(boxes["bPlay"][3] - boxes["bPlay"][1], boxes["bMoreGames"][3] - boxes["bMoreGames"][1])

    def test_confirmation_rests_over_the_whole_stage_with_both_buttons(self):
        conf = SYMBOLS["Confirmation"]
        self.assertEqual((conf["class"], conf["totalFrames"], conf["actions"]), ("Confirmation", 7, {"7": "stop"}))
        dim = spans("Confirmation")[0]
        self.assertEqual((dim["from"], dim["to"], dim["shape"]["w"], dim["shape"]["h"]), (1, 7, W, H))
        self.assertEqual(at(dim["keys"], 7)["alpha"], 1)
        boxes = []
        # The way back to the game is a button a player sees, not only the Back key.
        for name, symbol in (("bExit", "MENU_BTN_QUIT"), ("bMoreGames", "MENU_BTN_MOREGAMES"), ("bKeep", "MENU_BTN_KEEP")):
            span = named("Confirmation", name)[0]
            self.assertEqual((span["symbol"], span["from"], span["to"]), (symbol, 1, 7))
            p, box = rect("Confirmation", name, 7)
            self.assertEqual((p["scaleX"], p["alpha"]), (1, 1), name)
            self.assertTrue(on_stage(box), (name, box))
            boxes.append(box)
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                self.assertFalse(overlaps(a, b), (a, b))


if __name__ == "__main__":
    unittest.main()
