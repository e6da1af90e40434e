#!/usr/bin/env python3
"""Checks the options window's layout beyond what the contracts say.

- the committed art and layout are what their generators write;
- both windows rest on a stop with every control whole on the stage, on
  the panel, and no two controls overlapping;
- the level bars have a frame for every step from 0 to 10, the switches an
  off and an on frame.
"""
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

W, H = 800, 480
LAYOUT = layout_symbols.Layout("options.json")
SYMBOLS = LAYOUT.symbols
art_size, spans, named = LAYOUT.art_size, LAYOUT.spans, LAYOUT.named
CONTROLS = {
    "Options": ("bMusicDown", "oMusicBar", "bMusicUp", "tMusicVolume", "bEffectsDown", "oEffectsBar", "bEffectsUp",
                "tEffectsVolume", "bRememberMute", "bReducedMotion", "bHudScale", "bFullScreen", "bKeepProportions",
                "bExportProgress", "tOptionsNote", "bCloseOptions"),
    # bOkImport takes the place of the other two once the import is done.
    "OptionsImport": ("bYesImport", "bNoImport", "tImportText"),
}


def box(window, name, frame):
    span = named(window, name)
    p = at(span.get("keys"), frame)
    if "text" in span:
        w, h = span["text"]["width"], span["text"]["height"]
    else:
        w, h = art_size(span["symbol"])
    return p, (p["x"], p["y"], p["x"] + w * p["scaleX"], p["y"] + h * p["scaleY"])


def panel_box(window, frame):
    panel = next(s for s in spans(window) if s.get("id") == "panel")
    p = at(panel.get("keys"), frame)
    w, h = art_size(panel["symbol"])
    return (p["x"] - w / 2, p["y"] - h / 2, p["x"] + w / 2, p["y"] + h / 2)


def apart(a, b):
    return a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]


class OptionsWindow(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.options", "layouts.options")

    def test_controls_stand_whole_inside_the_panel_and_apart_at_rest(self):
        for window, names in CONTROLS.items():
            rest = SYMBOLS[window]["totalFrames"]
            self.assertEqual(SYMBOLS[window]["actions"].get(str(rest)), "stop", window)
            px0, py0, px1, py1 = panel_box(window, rest)
            boxes = {}
            for name in names:
                p, b = box(window, name, rest)
                self.assertEqual((p["scaleX"], p["alpha"]), (1, 1), (window, name))
                self.assertTrue(0 <= b[0] and b[2] <= W and 0 <= b[1] and b[3] <= H, (window, name, b))
                # Controls stand inside the panel; the close button on its
                # corner and the import's buttons on its lower edge, in the
                # pop-ups' style, have their centres on it.
                cx, cy = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
                if name == "bCloseOptions" or window == "OptionsImport" and name.startswith("b"):
                    self.assertTrue(px0 <= cx <= px1 and py0 <= cy <= py1, (window, name, b))
                else:
                    self.assertTrue(px0 <= b[0] and b[2] <= px1 and py0 <= b[1] and b[3] <= py1, (window, name, b))
                boxes[name] = b
            items = sorted(boxes.items())
            for i, (a, ba) in enumerate(items):
                for b, bb in items[i + 1:]:
                    self.assertTrue(apart(ba, bb), (window, a, ba, b, bb))

    def test_bars_and_switches_have_their_frames(self):
        bar = SYMBOLS["OPT_BAR"]["layers"][0]["spans"]
        self.assertEqual([s["from"] for s in bar], list(range(1, 12)))
        switch = SYMBOLS["OPT_SWITCH"]
        self.assertEqual(switch["class"], "OptionSwitch")
        self.assertEqual([s["symbol"] for s in switch["layers"][0]["spans"]],
                         ["OPT_SWITCH_OFF_IMG", "OPT_SWITCH_ON_IMG"])


if __name__ == "__main__":
    unittest.main()
