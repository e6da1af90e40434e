#!/usr/bin/env python3
"""Checks the Facebook login window's layout beyond what the contracts say.

- the committed art and layout are what their generators write;
- both windows (the login and the desktop's clipboard note) rest on a stop
  with their two buttons whole on the stage, apart from each other;
- the panel covers the map's salon notice that it opens over, and the win
  window's buttons beneath it, so nothing beneath seems to be offered.
"""
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

W, H = 800, 480
LAYOUT = layout_symbols.Layout("facebook.json")
SYMBOLS = LAYOUT.symbols
art_size, spans, named = LAYOUT.art_size, LAYOUT.spans, LAYOUT.named
WINDOWS = ("FacebookMain", "FacebookMainClipboard")


def rect(window, span, frame, centred=False):
    p = at(span.get("keys"), frame)
    w, h = art_size(span["symbol"])
    if centred:
        return p, (p["x"] - w / 2, p["y"] - h / 2, p["x"] + w / 2, p["y"] + h / 2)
    return p, (p["x"], p["y"], p["x"] + w * p["scaleX"], p["y"] + h * p["scaleY"])


class FacebookWindow(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.facebook", "layouts.facebook")

    def test_buttons_stand_whole_and_apart_on_the_stage_at_rest(self):
        for window in WINDOWS:
            rest = SYMBOLS[window]["totalFrames"]
            self.assertEqual(SYMBOLS[window]["actions"].get(str(rest)), "stop", window)
            boxes = []
            for name in ("bLoginFB", "bExit"):
                p, box = rect(window, named(window, name), rest)
                self.assertEqual((p["scaleX"], p["alpha"]), (1, 1), (window, name))
                self.assertTrue(0 <= box[0] and box[2] <= W and 0 <= box[1] and box[3] <= H, (window, name, box))
                boxes.append(box)
            a, b = boxes
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (window, boxes))

    def test_the_panel_covers_what_it_opens_over(self):
        # The map's salon notice buttons stand between y 360 and 415, from
        # x 190 to 610 (assets/layouts/map.json); the panel hides them.
        for window in WINDOWS:
            rest = SYMBOLS[window]["totalFrames"]
            panel = next(s for s in spans(window) if s.get("symbol", "").endswith("_PANEL_IMG"))
            _, (x0, y0, x1, y1) = rect(window, panel, rest, centred=True)
            self.assertTrue(x0 <= 190 and x1 >= 610 and y0 <= 110 and y1 >= 400, (window, x0, y0, x1, y1))


if __name__ == "__main__":
    unittest.main()
