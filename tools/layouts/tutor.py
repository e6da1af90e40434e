#!/usr/bin/env python3
"""Writes assets/layouts/tutor.json: the first day's tutorial prompt
("TUTOR_PROMPT") and its skip button ("TUTOR_SKIP").

The prompt has one frame per step of the tutorial and stops on each; the
game moves it on one frame at a time. Each frame shows one card of the
salon owner, placed clear of what the player must touch on that step, and a
pointer (an arrow for a drag, a tapping glove for a tap) whose tip rests on
the target. Run it after changing a step; the JSON it writes is committed.
--check only reports whether the committed file is in step.
"""
import os
import sys

from tools.art import svgkit
from tools.art import tutor as tutor_art
from tools.layouts.timeline import art_images, button, centre_keys, pop_keys, span, svg_names, write_or_check

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "tutor")
OUT = os.path.join(ROOT, "assets", "layouts", "tutor.json")
STEPS = 12

# Art registered at its top-left corner; the pointers at their tips; the rest at its centre.
TOP_LEFT = ("btn_", "card", "window_")
TIPS = {"arrow": tutor_art.ARROW_TIP, "hand": tutor_art.HAND_TIP}

# The two windows (frames 1 and 12): panel top-left, ribbon centre, bOKTutor top-left.
WINDOW_AT = (180, 110)
RIBBON_AT = (400, 112)
OK_AT = (295, 317)

# Each small card's top-left corner on the stage.
CARDS = {2: (30, 160), 3: (300, 262), 4: (324, 130), 5: (310, 230), 6: (316, 226), 7: (222, 417),
         8: (112, 417), 9: (304, 343), 10: (310, 340), 11: (150, 338)}

# Pointers: (clip, tip on the stage, rotation, mirrored). Unturned they point left.
POINTERS = {
    2: [("TUTOR_ARROW", (414, 102), 145, False)],     # the door she comes in by
    3: [("TUTOR_ARROW", (243, 200), 35, False)],      # the hair wash, from below right
    4: [("TUTOR_TAP", (234, 172), 0, False)],         # her, on the hair wash
    5: [("TUTOR_ARROW", (226, 272), 0, False)],       # the haircut chair
    6: [("TUTOR_TAP", (226, 268), 0, False)],
    7: [("TUTOR_ARROW", (208, 242), 180, False),      # the style box's two arrows
        ("TUTOR_ARROW", (592, 242), 0, False)],
    8: [("TUTOR_TAP", (478, 383), 0, False)],         # the choose button
    9: [("TUTOR_ARROW", (221, 385), 0, False)],       # the blow-dryer
    10: [("TUTOR_TAP", (221, 382), 0, False)],
    11: [("TUTOR_TAP", (604, 425), 0, True)],         # the cashier desk, from its left
}


def svg_size(name):
    return svgkit.svg_size(os.path.join(ART, name + ".svg"))


def img(n):
    return "TUTOR_" + n.upper() + "_IMG"


def image_symbols():
    tip = lambda n, w, h: (-TIPS[n][0], -TIPS[n][1]) if n in TIPS else None  # noqa: E731
    return art_images(ART, svg_names(ART), img, TOP_LEFT, tip)


def bitmap_button(art):
    return button(img(art), img(art + "_over"))


# ---------------------------------------------------------------- pointers
def arrow_clip():
    """The arrow nudging towards its target and back, for ever."""
    return {"totalFrames": 16, "layers": [{"name": "arrow", "spans": [span("a", 1, 16, [
        {"frame": 1, "x": 12, "tween": True}, {"frame": 8, "x": 0, "tween": True}, {"frame": 16, "x": 10.5}],
        symbol=img("arrow"))]}]}


def tap_clip():
    """The glove pressing its fingertip on the target, a ring spreading from the touch."""
    return {"totalFrames": 20, "layers": [
        {"name": "ring", "spans": [span("r", 6, 13, centre_keys(0, 0, [(6, 0.3, 1, True), (13, 1.5, 0, False)]),
                                        symbol=img("tap_ring"))]},
        {"name": "hand", "spans": [span("h", 1, 20, [
            {"frame": 1, "x": 16, "tween": True}, {"frame": 6, "x": 0}, {"frame": 10, "x": 0, "tween": True},
            {"frame": 16, "x": 16}], symbol=img("hand"))]}]}


def card_clip(n):
    """A card popping in where it rests: its top-left corner is the clip's origin."""
    w, h = svg_size("card%d" % n)
    keys = pop_keys(w / 2, h / 2, w, h, [(1, 0.6, 0, True), (4, 1.04, 1, True), (6, 1, 1, False)])
    return {"totalFrames": 6, "actions": {"6": "stop"}, "layers": [{"name": "card", "spans": [
        span("c", 1, 6, keys, symbol=img("card%d" % n))]}]}


def window_clip(which):
    return {"layers": [
        {"name": "panel", "spans": [span("p", 1, 1, symbol=img("window_" + which))]},
        {"name": "ribbon", "spans": [span("r", 1, 1, [{"frame": 1, "x": RIBBON_AT[0] - WINDOW_AT[0],
                                                        "y": RIBBON_AT[1] - WINDOW_AT[1]}],
                                          symbol=img("ribbon_" + which))]}]}


# ------------------------------------------------------------------ prompt
def pointer_key(frame, tip, rotation, mirrored):
    k = {"frame": frame, "x": tip[0], "y": tip[1]}
    if rotation:
        k["rotation"] = rotation
    if mirrored:
        k["scaleX"] = -1
    return k


def prompt():
    cards = [span("welcome", 1, 1, [{"frame": 1, "x": WINDOW_AT[0], "y": WINDOW_AT[1]}], symbol="TUTOR_WINDOW_WELCOME")]
    for n in sorted(CARDS):
        cards.append(span("card%d" % n, n, n, [{"frame": n, "x": CARDS[n][0], "y": CARDS[n][1]}],
                          symbol="TUTOR_CARD%d" % n))
    cards.append(span("done", STEPS, STEPS, [{"frame": STEPS, "x": WINDOW_AT[0], "y": WINDOW_AT[1]}],
                      symbol="TUTOR_WINDOW_DONE"))
    pointers = []
    for n in sorted(POINTERS):
        for i, (clip, tip, rotation, mirrored) in enumerate(POINTERS[n]):
            pointers.append(span("p%d_%d" % (n, i), n, n, [pointer_key(n, tip, rotation, mirrored)], symbol=clip))
    ok = [{"frame": 1, "x": OK_AT[0], "y": OK_AT[1]}]
    return {"totalFrames": STEPS, "actions": {str(f): "stop" for f in range(1, STEPS + 1)}, "layers": [
        # a hidden corner mark: the prompt's bounds start at the stage's corner on every frame
        {"name": "corner", "spans": [span("corner", 1, STEPS, shape={"kind": "rect", "w": 1, "h": 1, "alpha": 0},
                                          visible=False)]},
        {"name": "cards", "spans": cards},
        {"name": "pointers", "spans": pointers},
        {"name": "button", "spans": [
            span("ok", 1, 1, ok, symbol="TUTOR_BTN_OK", name="bOKTutor"),
            span("start", STEPS, STEPS, [dict(ok[0], frame=STEPS)], symbol="TUTOR_BTN_START", name="bOKTutor")]},
    ]}


def main():
    symbols = image_symbols()
    symbols.update({"TUTOR_BTN_OK": bitmap_button("btn_ok"), "TUTOR_BTN_START": bitmap_button("btn_start"),
                    "TUTOR_SKIP": bitmap_button("btn_skip"), "TUTOR_ARROW": arrow_clip(), "TUTOR_TAP": tap_clip(),
                    "TUTOR_WINDOW_WELCOME": window_clip("welcome"), "TUTOR_WINDOW_DONE": window_clip("done"),
                    "TUTOR_PROMPT": prompt()})
    symbols.update({"TUTOR_CARD%d" % n: card_clip(n) for n in sorted(CARDS)})
    return write_or_check("layouts.tutor", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
