#!/usr/bin/env python3
"""Checks the tutorial prompt's layout beyond what its contract says.

- the committed art and layout are what their generators write;
- the prompt stops on each of its twelve steps and holds bOKTutor, a
  BitmapButton, on the first and last step only;
- on every step the card stands whole on the stage and clear of what the
  player must touch then (the station or desk and the customer over it, the
  waiting chairs while she sits there, the style box's arrows and choose
  button), and no pointer covers the target it points at;
- each pointer's tip rests next to its target;
- the skip button fits between the pause button and the stage's top edge.
The salon-1 places below are the day's, written out here on purpose.
"""
import math
import os
import unittest

from tools.art.preview import at

import layout_symbols  # a sibling helper: this folder is first on the path of a script

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


W, H = 800, 480
SYMBOLS = layout_symbols.load("tutor.json")


def station(x, y, w=110, h=110, above=90):
    """A station's drawing and the customer standing over it."""
    return (x, y - above, x + w, y + h)


WASH, CUT, BLOW = station(120, 120), station(110, 220), station(105, 330)
DESK = station(610, 380, 150, 100)
CHAIRS = (500, 80, 634, 240)
DOOR = (426, 8, 514, 130)
BOX_LEFT, BOX_RIGHT = (218, 210, 270, 274), (530, 210, 582, 274)   # the style box's arrows
CHOOSE = (325, 350, 475, 408)
BOX = (210, 60, 590, 416)        # with its shadow
PAUSE = (748, 6, 792, 50)

# Per step: what the card must leave clear, and the targets its pointers aim at.
KEEP_CLEAR = {2: [CHAIRS, DOOR], 3: [WASH, CHAIRS], 4: [WASH], 5: [WASH, CUT], 6: [CUT], 7: [BOX],
              8: [BOX], 9: [CUT, BLOW], 10: [BLOW], 11: [DESK]}
TARGETS = {2: [DOOR], 3: [WASH], 4: [WASH], 5: [CUT], 6: [CUT], 7: [BOX_LEFT, BOX_RIGHT], 8: [CHOOSE],
           9: [BLOW], 10: [BLOW], 11: [DESK]}


def spans(symbol):
    return layout_symbols.spans(SYMBOLS, symbol)


def layer(symbol, name):
    return next(l for l in SYMBOLS[symbol]["layers"] if l["name"] == name)["spans"]


def image_box(name):
    """An image symbol's rectangle in its own space."""
    image = SYMBOLS[name]
    with open(os.path.join(ROOT, "assets", image["image"][:-4] + ".svg"), encoding="utf-8") as f:
        head = f.read(300)
    w, h = float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])
    return image["x"], image["y"], image["x"] + w, image["y"] + h


def clip_box(name, frame):
    """The union of the images a clip shows on a frame, in its own space."""
    if "image" in SYMBOLS[name]:
        return image_box(name)
    boxes = []
    for s in spans(name):
        if s["from"] <= frame <= s["to"] and "symbol" in s:
            boxes.append(placed(s, frame, clip_box(s["symbol"], 1 if "layers" not in SYMBOLS[s["symbol"]] else
                                                    SYMBOLS[s["symbol"]].get("totalFrames", 1))))
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def corners(span, frame, box):
    """A box's corners moved by a span's key at frame: scale, then rotation, then translation."""
    p = at(span.get("keys"), frame)
    a = math.radians(p["rotation"])
    out = []
    for x, y in ((box[0], box[1]), (box[2], box[1]), (box[2], box[3]), (box[0], box[3])):
        x, y = x * p["scaleX"], y * p["scaleY"]
        out.append((p["x"] + x * math.cos(a) - y * math.sin(a), p["y"] + x * math.sin(a) + y * math.cos(a)))
    return out


def placed(span, frame, box):
    pts = corners(span, frame, box)
    return min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), max(y for _, y in pts)


def pointer_shapes(span, frame):
    """The turned outlines a pointer's drawing takes while it moves, and its key (the tip at rest).
    The ring that spreads from a tap is meant to lie on the target and is left out."""
    clip = SYMBOLS[span["symbol"]]
    shapes = []
    for f in range(1, clip["totalFrames"] + 1):
        for s in spans(span["symbol"]):
            if s["from"] <= f <= s["to"] and s["symbol"] != "TUTOR_TAP_RING_IMG":
                shapes.append(corners(span, frame, placed(s, f, image_box(s["symbol"]))))
    return shapes, at(span.get("keys"), frame)


def covers(shape, box, slack):
    """Whether a convex outline and a box overlap by more than slack (separating axes)."""
    inner = (box[0] + slack, box[1] + slack, box[2] - slack, box[3] - slack)
    rect = [(inner[0], inner[1]), (inner[2], inner[1]), (inner[2], inner[3]), (inner[0], inner[3])]
    axes = [(1, 0), (0, 1)] + [(shape[i][1] - shape[i - 1][1], shape[i - 1][0] - shape[i][0]) for i in range(4)]
    for ax, ay in axes:
        a = [x * ax + y * ay for x, y in shape]
        b = [x * ax + y * ay for x, y in rect]
        if max(a) <= min(b) or max(b) <= min(a):
            return False
    return True


overlap = layout_symbols.overlaps


def on_stage(box):
    return -0.5 <= box[0] and box[2] <= W + 0.5 and -0.5 <= box[1] and box[3] <= H + 0.5


def distance(point, box):
    dx = max(box[0] - point[0], 0, point[0] - box[2])
    dy = max(box[1] - point[1], 0, point[1] - box[3])
    return math.hypot(dx, dy)


class Tutor(unittest.TestCase):
    def test_generators_are_in_step_with_the_committed_files(self):
        layout_symbols.generators_in_step(self, "art.tutor", "layouts.tutor")

    def test_prompt_stops_on_every_step_with_its_button_on_the_first_and_last(self):
        prompt = SYMBOLS["TUTOR_PROMPT"]
        self.assertEqual(prompt["totalFrames"], 12)
        self.assertEqual(prompt["actions"], {str(f): "stop" for f in range(1, 13)})
        ok = [s for s in spans("TUTOR_PROMPT") if s.get("name") == "bOKTutor"]
        self.assertEqual([(s["from"], s["to"]) for s in ok], [(1, 1), (12, 12)])
        for s in ok:
            button = SYMBOLS[s["symbol"]]
            self.assertEqual((button["class"], button["actions"], button.get("totalFrames", 2)),
                             ("BitmapButton", {"1": "stop"}, 2))
            box = placed(s, s["from"], clip_box(s["symbol"], 1))
            self.assertTrue(on_stage(box), box)
            window = next(c for c in layer("TUTOR_PROMPT", "cards") if c["from"] == s["from"])
            wbox = placed(window, s["from"], clip_box(window["symbol"], 1))
            self.assertTrue(overlap(box, wbox), "the button sits on its window")
            self.assertGreaterEqual(box[3] - box[1], 50, "a big button for a first tap")

    def test_every_step_has_one_card_on_the_stage_clear_of_the_target(self):
        for frame in range(1, 13):
            cards = [c for c in layer("TUTOR_PROMPT", "cards") if c["from"] <= frame <= c["to"]]
            self.assertEqual(len(cards), 1, frame)
            clip = SYMBOLS[cards[0]["symbol"]]
            box = placed(cards[0], frame, clip_box(cards[0]["symbol"], clip.get("totalFrames", 1)))
            self.assertTrue(on_stage(box), (frame, box))
            self.assertFalse(overlap(box, PAUSE), frame)
            for keep in KEEP_CLEAR.get(frame, []):
                self.assertFalse(overlap(box, keep), "step %d: the card %s covers %s" % (frame, box, keep))

    def test_pointers_rest_beside_their_targets_without_covering_them(self):
        for frame in range(1, 13):
            pointers = [p for p in layer("TUTOR_PROMPT", "pointers") if p["from"] <= frame <= p["to"]]
            targets = TARGETS.get(frame, [])
            self.assertEqual(len(pointers), len(targets), frame)
            for p, target in zip(sorted(pointers, key=lambda p: at(p["keys"], frame)["x"]), targets):
                shapes, tip = pointer_shapes(p, frame)
                self.assertLess(distance((tip["x"], tip["y"]), target), 14, "step %d: the tip is off %s" % (frame, target))
                for shape in shapes:
                    self.assertTrue(all(0 <= x <= W and 0 <= y <= H for x, y in shape), (frame, shape))
                    self.assertFalse(covers(shape, target, 6), "step %d: the pointer %s covers %s" % (frame, shape, target))
                    self.assertFalse(covers(shape, PAUSE, 0), frame)

    def test_skip_button_fits_left_of_the_pause_button(self):
        skip = SYMBOLS["TUTOR_SKIP"]
        self.assertEqual((skip["class"], skip["actions"]), ("BitmapButton", {"1": "stop"}))
        looks = [s["symbol"] for s in spans("TUTOR_SKIP")]
        self.assertEqual(len(looks), 2)
        for look in looks:
            x0, y0, x1, y1 = image_box(look)
            self.assertEqual((x0, y0), (0, 0), "registered at its top-left corner")
            box = (640 + x0, 8 + y0, 640 + x1, 8 + y1)
            self.assertTrue(on_stage(box))
            self.assertFalse(overlap(box, PAUSE), box)
            self.assertGreaterEqual(y1 - y0, 36, "big enough to hit")


if __name__ == "__main__":
    unittest.main()
