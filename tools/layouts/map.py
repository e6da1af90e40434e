#!/usr/bin/env python3
"""Writes assets/layouts/map.json: the day map ("Task"), its day buttons,
header, buttons, salon-completion notices and the replay pop-up.

The day buttons stand on the road of map_path, the same road map_art draws
on the background. Pops are computed from a few positions, as in
results_layout. Run it after changing the map; the JSON it writes is
committed. --check only reports whether the committed file is in step.
"""
import os
import sys

from tools.art import svgkit
from tools.layouts import map_path
from tools.layouts.results import confetti_fall
from tools.layouts.timeline import art_images, at, button, centre_keys, dim, pop_keys, r, span, svg_names
from tools.layouts.timeline import text as text_look, write_or_check

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "map")
OUT = os.path.join(ROOT, "assets", "layouts", "map.json")
DARK = "#4A3B47"

# Art registered at its top-left corner; the rest at its centre, so it pops in place.
TOP_LEFT = ("btn_", "bg", "header", "best_chip", "replay_panel", "confetti")
# The day badges' disc is centred at (38, 38) of its 76 x 80 drawing (its shadow hangs below).
DISC = ("day_open", "day_gold", "day_locked")

# Stage plan (page 1 shown).
HEADER = (12, 8)
CHIP = (574, 8)
TUT = (14, 412)          # bTutGame, 196 x 54
START = (602, 400)       # bStart, 184 x 68
UP, DOWN = (728, 150), (728, 290)
NOTICE_BUTTONS = {       # centres on each notice
    1: {"bShareTen": (285, 388), "bNextStage": (515, 388), "bPlayAgTask": (400, 446)},
    2: {"bShareTen": (285, 388), "bNextStage": (515, 388), "bPlayAgTask": (400, 446)},
    3: {"bShareTen": (400, 388), "bPlayAgTask": (400, 446)},
}
NOTICE_FIRST = {1: 2, 2: 61, 3: 121}
NOTICE_LAST = {1: 60, 2: 120, 3: 180}
BOX = (380, 302)         # MAP_REPLAY_BOX, centred on (400, 250) at rest


def svg_size(name):
    return svgkit.svg_size(os.path.join(ART, name + ".svg"))


def img(n):
    return "MAP_" + n.upper() + "_IMG"


def image_symbols():
    disc = lambda n, w, h: (-38, -38) if n in DISC and not n.startswith(TOP_LEFT) else None  # noqa: E731
    return art_images(ART, svg_names(ART), img, TOP_LEFT, disc)


def scale_keys(steps, x=0, y=0):
    """Keys of art registered at its centre, standing at (x, y): (frame, scale, alpha, tween[, rotation])."""
    keys = []
    for st in steps:
        f, s, a, tw = st[:4]
        k = {"frame": f, "x": x, "y": y, "scaleX": s, "scaleY": s, "alpha": a}
        if len(st) > 4:
            k["rotation"] = st[4]
        if tw:
            k["tween"] = True
        keys.append(k)
    return keys


def bitmap_button(art):
    return button(img(art), img(art + "_over"))


def text(name, first, last, font, size, colour, align, w, h, value, keys):
    return span(name, first, last, keys, name=name, text=text_look(font, size, colour, align, w, h, value))


# ------------------------------------------------------------------ day button
# The disc's scale through the timeline: the clearing pop (2-11), the
# expert's wind-up (16-18), the next day's bounce (33-48, looping).
POP = [(1, 1, 1, False), (2, 1, 1, True), (4, 1.2, 1, True), (7, 0.92, 1, True), (9, 1.05, 1, True), (11, 1, 1, False),
       (16, 1, 1, True), (17, 0.9, 1, True), (18, 1, 1, False)]
BOUNCE = [(33, 1, 1, True), (41, 1.08, 1, True), (48, 1.01, 1, False)]
TEXT_W, TEXT_H = 52, 32


def text_keys():
    keys = []
    for f, s, a, tw in POP + [(31, 1, 1, False), (32, 1, 0.7, False)] + BOUNCE:
        k = {"frame": f, "x": r(-TEXT_W * s / 2), "y": r(-16 * s), "scaleX": s, "scaleY": s, "alpha": a}
        if tw:
            k["tween"] = True
        keys.append(k)
    return keys


def map_day():
    stars = []
    for i, (x, y) in enumerate(((-25, 24), (0, 31), (25, 24))):
        f = 23 + 2 * i
        stars.append(span("s%d" % i, f, 31, scale_keys([(f, 0, 0, True, -90), (f + 2, 1.3, 1, True, 10),
                                                        (f + 4, 1, 1, False, 0)], x, y), symbol=img("day_star_small")))
    layers = [
        {"name": "glow", "spans": [
            span("burst", 3, 12, scale_keys([(3, 0.5, 1, True, 0), (12, 1.5, 0, False, 25)]), symbol=img("day_burst")),
            span("burstgold", 19, 30, scale_keys([(19, 0.5, 1, True, 0), (30, 1.7, 0, False, 40)]),
                 symbol=img("day_burst_gold")),
            span("glow", 33, 48, scale_keys([(33, 0.85, 0.5, True), (41, 1.12, 1, True), (48, 0.87, 0.55, False)]),
                 symbol=img("day_glow"))]},
        {"name": "tails", "spans": [
            span("tails", 6, 19, scale_keys([(6, 0.4, 0, True), (10, 1.08, 1, True), (12, 1, 1, False)], 0, 36),
                 symbol=img("day_tails")),
            span("tailsgold", 20, 31, scale_keys([(20, 0.4, 0, True), (24, 1.08, 1, True), (26, 1, 1, False)], 0, 36),
                 symbol=img("day_tails_gold"))]},
        {"name": "disc", "spans": [
            span("open", 1, 21, scale_keys(POP), symbol=img("day_open")),
            span("gold", 22, 31, scale_keys([(22, 1, 1, False)]), symbol=img("day_gold")),
            span("locked", 32, 32, symbol=img("day_locked")),
            span("next", 33, 48, scale_keys(BOUNCE), symbol=img("day_open"))]},
        # the gold disc grows over the pink one, so a play from frame 18 starts from the open look
        {"name": "gold", "spans": [
            span("goldin", 18, 21, scale_keys([(18, 1.35, 0, True), (21, 0.92, 1, False)]), symbol=img("day_gold"))]},
        {"name": "deco", "spans": [
            span("star", 6, 19, scale_keys([(6, 0, 0, True, -120), (10, 1.3, 1, True, 15), (12, 1, 1, False, 0),
                                            (17, 1, 1, True, 0), (19, 0.4, 0, False, 0)], 0, -31),
                 symbol=img("day_star")),
            span("crown", 22, 31, [{"frame": 22, "x": 0, "y": -70, "scaleX": 0.6, "scaleY": 0.6, "alpha": 0, "tween": True},
                                   {"frame": 26, "y": -33, "scaleX": 1.1, "scaleY": 1.1, "alpha": 1, "tween": True},
                                   {"frame": 28, "y": -37, "scaleX": 1, "scaleY": 1}], symbol=img("day_crown"))] + stars},
        {"name": "number", "spans": [text("tLevel", 1, 48, "myFont", 22, "#FFFFFF", "center", TEXT_W, TEXT_H, "1",
                                          text_keys())]},
        {"name": "lock", "spans": [span("lock", 32, 32, scale_keys([(32, 1, 1, False)], 22, 21), symbol=img("day_lock"))]},
    ]
    return {"labels": {"pasif": 32, "animpasif": 33}, "totalFrames": 48,
            "actions": {"1": "stop", "15": "stop", "31": "stop", "32": "stop", "48": "gotoAndPlay:33"},
            "layers": layers}


# ------------------------------------------------------------------- the map
def map_header():
    return {"totalFrames": 3, "actions": {"1": "stop"}, "layers": [
        {"name": "plaque", "spans": [span("p%d" % k, k, k, symbol=img("header%d" % k)) for k in (1, 2, 3)]},
        # The number on the baseline of the chip's "Day".
        {"name": "day", "spans": [text("tDay", 1, 3, "myFont", 24, DARK, "left", 62, 34, "1",
                                       [{"frame": 1, "x": 224, "y": 13}])]}]}


def task():
    days = []
    for s in (1, 2, 3):
        for d in range(1, map_path.DAYS + 1):
            x, y = map_path.stage_position(s, d)
            days.append(span("d%d_%d" % (s, d), 1, 1, at(x, y), symbol="MAP_DAY", name="oLvl%d%d" % (s, d), playing=False))
    x1, y1 = map_path.stage_position(1, 1)
    return {"class": "Task", "totalFrames": 1, "actions": {"1": "stop"}, "layers": [
        {"name": "bg", "spans": [span("bg", 1, 1, at(0, -800), symbol="MAP_BG", name="oBG")]},
        {"name": "days", "spans": days},
        {"name": "owner", "spans": [span("owner", 1, 1, at(x1 + 28, y1 - 25, scaleX=0.8, scaleY=0.8), symbol="OWNER",
                                         name="oChar", playing=False)]},
        {"name": "hud", "spans": [
            span("header", 1, 1, at(*HEADER), symbol="MAP_HEADER", name="oMap", playing=False),
            span("chip", 1, 1, at(*CHIP), symbol=img("best_chip")),
            text("tMoney", 1, 1, "fontCalibri", 24, DARK, "right", 120, 34, "0", at(CHIP[0] + 52, CHIP[1] + 9))]},
        {"name": "buttons", "spans": [
            span("tut", 1, 1, at(*TUT), symbol="MAP_BTN_HOWTO", name="bTutGame"),
            span("start", 1, 1, at(*START), symbol="MAP_BTN_PLAY", name="bStart"),
            span("up", 1, 1, at(*UP), symbol="MAP_BTN_UP", name="oAtas"),
            span("down", 1, 1, at(*DOWN), symbol="MAP_BTN_DOWN", name="oBawah")]},
        {"name": "notice", "spans": [span("notif", 1, 1, at(0, 0), symbol="MAP_NOTIF", name="oNotif", playing=False)]},
    ]}


def map_bg():
    return {"layers": [{"name": "art", "spans": [span("bg", 1, 1, symbol=img("bg"))]}]}


# -------------------------------------------------------------- the notices
BUTTON_ART = {"bShareTen": ("MAP_BTN_SHARETEN", "btn_share_ten"), "bNextStage": ("MAP_BTN_NEXTSALON", "btn_next_salon"),
              "bPlayAgTask": ("MAP_BTN_CLOSE", "btn_close")}
PANELS = {1: ("notice_panel1", "ribbon_salon1"), 2: ("notice_panel2", "ribbon_salon2"), 3: ("notice_panel3", "ribbon_all")}


def map_notif():
    layers = {n: [] for n in ("dim", "rays", "panel", "confetti", "ribbon", "buttons")}
    for k in (1, 2, 3):
        f0, f1 = NOTICE_FIRST[k], NOTICE_LAST[k]
        panel_art, ribbon_art = PANELS[k]
        layers["dim"].append(span("dim", f0, f1, [{"frame": f0, "alpha": 0, "tween": True}, {"frame": f0 + 6, "alpha": 1}],
                                  shape={"kind": "rect", "w": 800, "h": 480, "color": DARK, "alpha": 0.6}))
        layers["rays"].append(span("rays", f0 + 4, f1, centre_keys(400, 230, [(f0 + 4, 0.5, 0, True), (f0 + 10, 1.1, 0.8, True),
                                                                           (f1, 1.1, 0.8, False)],
                                                               {f0 + 4: 0, f0 + 10: 8, f1: 40}), symbol=img("rays")))
        layers["panel"].append(span("panel", f0, f1, centre_keys(400, 250, [(f0, 0.5, 0, True), (f0 + 4, 1.05, 1, True),
                                                                           (f0 + 6, 1, 1, False)]), symbol=img(panel_art)))
        layers["ribbon"].append(span("ribbon", f0, f1, centre_keys(400, 114, [(f0, 0.5, 0, False), (f0 + 2, 0.5, 0, True),
                                                                             (f0 + 7, 1.08, 1, True), (f0 + 9, 1, 1, False)]),
                                     symbol=img(ribbon_art)))
        for name, (cx, cy) in NOTICE_BUTTONS[k].items():
            symbol, art = BUTTON_ART[name]
            w, h = svg_size(art)
            layers["buttons"].append(span(name, f0, f1, pop_keys(cx, cy, w, h, [(f0, 0.4, 0, False), (f0 + 6, 0.4, 0, True),
                                                                               (f0 + 10, 1.08, 1, True), (f0 + 12, 1, 1, False)]),
                                          symbol=symbol, name=name))
    f0 = NOTICE_FIRST[3]
    layers["confetti"].append(span("confetti", f0 + 4, NOTICE_LAST[3], [{"frame": f0 + 4, "alpha": 0, "tween": True},
                                                                       {"frame": f0 + 10, "alpha": 1}],
                                   symbol="MAP_CONFETTI_FALL"))
    return {"totalFrames": 180, "labels": {"stage 1": 2, "stage 2": 61, "stage 3": 121},
            "actions": {"1": "stop", "60": "stop", "120": "stop", "180": "stop"},
            "layers": [{"name": n, "spans": sp} for n, sp in layers.items()]}


# ------------------------------------------------------------- replay pop-up
def replay_box():
    return {"layers": [
        {"name": "panel", "spans": [span("p", 1, 1, at(0, 26), symbol=img("replay_panel"))]},
        {"name": "ribbon", "spans": [span("r", 1, 1, at(176, 34), symbol=img("ribbon_replay"))]},
        {"name": "texts", "spans": [text("tUang", 1, 1, "fontCalibri", 28, DARK, "center", 170, 40, "0", at(105, 119))]},
        {"name": "buttons", "spans": [
            span("x", 1, 1, at(328, 10), symbol="MAP_BTN_REPLAY_X", name="bSilangReplay"),
            span("ok", 1, 1, at(105, 240), symbol="MAP_BTN_REPLAY_PLAY", name="bOKReplay")]}]}


def win_replay_level():
    w, h = BOX
    return {"class": "WINREPLAYLEVEL", "totalFrames": 7, "actions": {"7": "stop"}, "layers": [
        dim(7, 0.55),
        {"name": "box", "spans": [span("box", 1, 7, pop_keys(400, 250, w, h, [(1, 0.5, 0, True), (5, 1.05, 1, True),
                                                                               (7, 1, 1, False)]),
                                       symbol="MAP_REPLAY_BOX", name="oBox")]}]}


def main():
    symbols = image_symbols()
    for sym, art in (("MAP_BTN_PLAY", "btn_play"), ("MAP_BTN_HOWTO", "btn_howto"), ("MAP_BTN_UP", "btn_up"),
                     ("MAP_BTN_DOWN", "btn_down"), ("MAP_BTN_NEXTSALON", "btn_next_salon"), ("MAP_BTN_CLOSE", "btn_close"),
                     ("MAP_BTN_SHARETEN", "btn_share_ten"), ("MAP_BTN_REPLAY_X", "btn_replay_x"),
                     ("MAP_BTN_REPLAY_PLAY", "btn_replay_play")):
        symbols[sym] = bitmap_button(art)
    symbols.update({"MAP_BG": map_bg(), "MAP_DAY": map_day(), "MAP_HEADER": map_header(), "Task": task(),
                    "MAP_CONFETTI_FALL": confetti_fall(img("confetti")), "MAP_NOTIF": map_notif(), "MAP_REPLAY_BOX": replay_box(),
                    "WINREPLAYLEVEL": win_replay_level()})
    return write_or_check("layouts.map", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
