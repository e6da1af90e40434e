#!/usr/bin/env python3
"""Checks the result and pop-up windows' layouts beyond what the contracts say.

- the committed art and layout are what their generators write;
- the win window's buttons stay below the stage until its result has been
  stored (frame 20) and stand whole on the stage where each result stops;
- the share buttons are placed hidden, continue is not;
- every pop-up's buttons stand whole on the stage on its resting frame;
- every text field is the game's font, bold, at least 18 units high.
"""
import json
import os
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


W, H = 800, 480
with open(os.path.join(ROOT, "assets", "layouts", "results.json"), encoding="utf-8") as f:
    SYMBOLS = json.load(f)["symbols"]


def image_size(symbol):
    """Stage size of a button from its normal look's SVG."""
    img = SYMBOLS[SYMBOLS[symbol]["layers"][0]["spans"][0]["symbol"]]["image"]
    path = os.path.join(ROOT, "assets", img[:-4] + ".svg")
    with open(path, encoding="utf-8") as f:
        head = f.read(300)
    return (float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0]))


def span_named(window, name):
    for layer in SYMBOLS[window]["layers"]:
        for span in layer["spans"]:
            if span.get("name") == name:
                return span
    raise AssertionError("%s has no %s" % (window, name))


def rect_at(window, name, frame):
    span = span_named(window, name)
    p = at(span.get("keys"), frame)
    w, h = image_size(span["symbol"])
    return p, (p["x"], p["y"], p["x"] + w * p["scaleX"], p["y"] + h * p["scaleY"])


class ResultWindows(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.results", "layouts.results")

    def test_win_buttons_wait_below_the_stage_until_the_result_is_stored(self):
        for name in ("bContinue", "bShareOne", "bShareTwo"):
            for frame in range(1, 21):
                _, (x0, y0, x1, y1) = rect_at("animasiWin", name, frame)
                self.assertGreaterEqual(y0, H, "%s reachable on frame %d" % (name, frame))

    def test_win_buttons_pop_in_with_each_result_not_before(self):
        for name in ("bContinue", "bShareOne", "bShareTwo"):
            for frame in (21, 37):
                _, (x0, y0, x1, y1) = rect_at("animasiWin", name, frame)
                self.assertGreaterEqual(y0, H, "%s already shown on frame %d" % (name, frame))

    def test_win_buttons_stand_whole_on_the_stage_where_each_result_stops(self):
        for name in ("bContinue", "bShareOne", "bShareTwo"):
            for frame in (36, 55):
                p, (x0, y0, x1, y1) = rect_at("animasiWin", name, frame)
                self.assertEqual((p["scaleX"], p["scaleY"], p["alpha"]), (1, 1, 1), (name, frame))
                self.assertTrue(0 <= x0 and x1 <= W and 0 <= y0 and y1 <= H, (name, frame, x0, y0, x1, y1))

    def test_win_segments_run_through_to_their_stops(self):
        win = SYMBOLS["animasiWin"]
        self.assertEqual(win["labels"], {"clear": 21, "perfect": 37})
        stops = sorted(int(f) for f, a in win["actions"].items() if a == "stop")
        self.assertEqual(stops, [20, 36, 55])
        self.assertEqual(len(win["actions"]), 3)

    def test_share_buttons_start_hidden_and_continue_shows(self):
        self.assertIs(span_named("animasiWin", "bShareOne").get("visible"), False)
        self.assertIs(span_named("animasiWin", "bShareTwo").get("visible"), False)
        self.assertNotIn("visible", span_named("animasiWin", "bContinue"))

    def test_popup_buttons_stand_whole_on_the_stage_at_rest(self):
        cases = {"animasiLose": ["bTryAgain"], "WARNINGREPLAY": ["bYesWarning", "bNoWarning"],
                 "WINDOWREWARDGEM": ["bOkGetReward"], "WINDOWCONNECTSETTING": ["bOkInternet"]}
        for window, names in cases.items():
            rest = SYMBOLS[window]["totalFrames"]
            self.assertEqual(SYMBOLS[window]["actions"].get(str(rest)), "stop", window)
            for name in names:
                p, (x0, y0, x1, y1) = rect_at(window, name, rest)
                self.assertEqual((p["scaleX"], p["alpha"]), (1, 1), (window, name))
                self.assertTrue(0 <= x0 and x1 <= W and 0 <= y0 and y1 <= H, (window, name))

    def test_the_leave_day_warning_dims_the_day_as_the_pause_beneath_it(self):
        # The pause window waits hidden beneath the warning: a lighter cover
        # would brighten the day as the warning opens.
        def dim(symbols, window):
            return [s["shape"] for layer in symbols[window]["layers"] for s in layer["spans"] if "shape" in s][0]
        with open(os.path.join(ROOT, "assets", "layouts", "shell.json"), encoding="utf-8") as f:
            pause = dim(json.load(f)["symbols"], "WindowPause")
        warning = dim(SYMBOLS, "WARNINGREPLAY")
        self.assertEqual((warning["color"].upper(), warning["alpha"]), (pause["color"].upper(), pause["alpha"]))

    def test_text_fields_use_the_game_font_large_enough(self):
        found = 0
        for sym_name, sym in SYMBOLS.items():
            for layer in sym.get("layers", []):
                for span in layer["spans"]:
                    t = span.get("text")
                    if t is None:
                        continue
                    found += 1
                    self.assertEqual(t.get("font"), "myFont", (sym_name, span.get("name")))
                    self.assertTrue(t.get("bold"), (sym_name, span.get("name")))
                    self.assertGreaterEqual(t.get("size", 12), 18, (sym_name, span.get("name")))
                    # one line of Quicksand is 1.25 of its size, plus the field's gutters
                    self.assertGreaterEqual(t["height"], t["size"] * 1.25 + 4, (sym_name, span.get("name")))
        self.assertEqual(found, 4)


if __name__ == "__main__":
    unittest.main()
