#!/usr/bin/env python3
"""Writes assets/layouts/results.json: the salon day's result and pop-up windows.

The timelines are easier to keep right as numbers computed from a few
positions than as hand-typed keys: a pop scales an object about its centre,
so for art registered at its top-left corner x and y move with the scale.
Run it after changing a window; the JSON it writes is committed.
"""
import functools
import os
import sys

from tools.art import svgkit
from tools.layouts import timeline as T
from tools.art.palette import DARK
from tools.layouts.timeline import bounce, centre_keys, dim, pop_keys, r, write_or_check

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "results")
OUT = os.path.join(ROOT, "assets", "layouts", "results.json")


# Art registered at its top-left corner (buttons, the win window's box, the
# confetti strip); everything else at its centre, so that it pops in place.
TOP_LEFT = ("btn_", "win_panel", "confetti")
SIZES = {"btn_continue": (150, 128), "btn_tryagain": (230, 66), "btn_yes": (150, 62), "btn_no": (150, 62),
         "btn_ok_gem": (170, 62), "btn_ok_net": (150, 62), "btn_share_one": (150, 128), "btn_share_two": (150, 128)}


def svg_size(name):
    return svgkit.svg_size(os.path.join(ART, name + ".svg"))


def image_symbols(names):
    return T.art_images(ART, names, img, TOP_LEFT)


def img(n):
    return "RES_" + n.upper() + "_IMG"


def button(name, art):
    return T.button(img(art), img(art + "_over"))


def text(name, x, y, w, h, size, align="center", colour=DARK, value="0"):
    return {"id": name, "name": name, "from": 1, "to": 1,
            "text": T.text("myFont", size, colour, align, w, h, value),
            "keys": [{"frame": 1, "x": x, "y": y}]}


# ---------------------------------------------------------------- win window
# Stage plan: the box (440 x 384, four rows of portraits) at (180, 84); the
# title ribbon across its top edge; three stars over the ribbon; the share
# badge at the lower left, continue at the lower right; above them the coins
# (right on "clear", left on "perfect") and the trophy (right, "perfect").
BOX_X, BOX_Y, BOX_W, BOX_H = 180, 84, 440, 384
BOX_CX, BOX_CY = BOX_X + BOX_W / 2, BOX_Y + BOX_H / 2
RIBBON_CY = 88
STARS = [(324, 42, 0.68), (400, 31, 0.86), (476, 42, 0.68)]
CONT = (705, 390)        # centre of bContinue
SHARE = (95, 390)        # centre of the share badges
SIDE = (705, 222)        # centre of the trophy; the coins stand left of the box
OFF = 600                # below the stage: buttons wait there until the result


def win_box():
    return {"layers": [
        {"name": "panel", "spans": [{"id": "p", "from": 1, "to": 1, "symbol": img("win_panel")}]},
        {"name": "texts", "spans": [
            text("tTotal", 214, 45, 150, 44, 30, "right"),
            text("tServed", 142, 102, 64, 36, 24, "right"),
            text("tLost", 330, 102, 64, 36, 24, "right"),
        ]},
    ]}


def win_button_span(sid, symbol, name, size, centre, clear_at, perfect_at, hidden):
    w, h = size
    cx, cy = centre
    keys = [{"frame": 1, "x": r(cx - w / 2), "y": OFF}]
    keys += pop_keys(cx, cy, w, h, bounce(clear_at, 6, 0, 0.4, 1.08))
    # "perfect" is entered straight from frame 20: the button waits off the stage again
    keys.append({"frame": 37, "x": r(cx - w / 2), "y": OFF, "scaleX": 1, "scaleY": 1, "alpha": 1})
    keys += pop_keys(cx, cy, w, h, bounce(perfect_at, 6, 0, 0.4, 1.08))
    span = {"id": sid, "name": name, "from": 1, "to": 55, "symbol": symbol, "keys": keys}
    if hidden:
        span["visible"] = False
    return span


def animasi_win():
    stars_empty, stars_clear, stars_perfect = [], [], []
    for i, (cx, cy, s) in enumerate(STARS):
        stars_empty.append({"id": "slot%d" % i, "from": 1, "to": 55, "symbol": img("star_empty"),
                            "keys": centre_keys(cx, cy, [(1, 0.3 * s, 0, False), (7 + 2 * i, 0.3 * s, 0, True),
                                                         (12 + 2 * i, 1.1 * s, 1, True), (14 + 2 * i, s, 1, False)])})
    for i, (cx, cy, s) in enumerate(STARS[:2]):
        f = 22 + 4 * i
        stars_clear.append({"id": "clear%d" % i, "from": f, "to": 36, "symbol": img("star_full"),
                            "keys": centre_keys(cx, cy, [(f, 2.2 * s, 0, True), (f + 4, 0.92 * s, 1, True),
                                                         (f + 6, s, 1, False)])})
    for i, (cx, cy, s) in enumerate(STARS):
        f = 39 + 4 * i
        stars_perfect.append({"id": "perfect%d" % i, "from": f, "to": 55, "symbol": img("star_full"),
                              "keys": centre_keys(cx, cy, [(f, 2.2 * s, 0, True), (f + 4, 0.92 * s, 1, True),
                                                           (f + 6, s, 1, False)])})
    layers = [
        dim(55, 0.6),
        {"name": "rays", "spans": [
            {"id": "rays", "from": 21, "to": 36, "symbol": img("rays"),
             "keys": centre_keys(400, RIBBON_CY, [(21, 0.5, 0, True), (27, 1, 0.75, True), (36, 1, 0.75, False)],
                                 {21: 0, 27: 8, 36: 14})},
            {"id": "rays", "from": 37, "to": 55, "symbol": img("rays"),
             "keys": centre_keys(400, RIBBON_CY, [(37, 0.5, 0, True), (43, 1.15, 1, True), (55, 1.15, 1, False)],
                                 {37: 0, 43: 10, 55: 22})}]},
        {"name": "confetti", "spans": [
            {"id": "confetti", "from": 41, "to": 55, "symbol": "RES_CONFETTI_FALL",
             "keys": [{"frame": 41, "alpha": 0, "tween": True}, {"frame": 45, "alpha": 1}]}]},
        {"name": "box", "spans": [
            {"id": "box", "name": "oBox", "from": 1, "to": 55, "symbol": "RES_WIN_BOX",
             "keys": pop_keys(BOX_CX, BOX_CY, BOX_W, BOX_H, [(1, 0.5, 0, True), (5, 1.05, 1, True), (7, 1, 1, False)])}]},
        {"name": "side", "spans": [
            {"id": "coins", "from": 24, "to": 36, "symbol": img("coins"),
             "keys": centre_keys(SIDE[0], SIDE[1] + 20, [(24, 0.3, 0, True), (28, 1.1, 1, True), (30, 1, 1, False)])},
            {"id": "coinsleft", "from": 42, "to": 55, "symbol": img("coins"),
             "keys": centre_keys(95, SIDE[1] + 20, [(42, 0.3, 0, True), (46, 1.1, 1, True), (48, 1, 1, False)])},
            {"id": "trophy", "from": 44, "to": 55, "symbol": img("trophy"),
             "keys": centre_keys(SIDE[0], SIDE[1], [(44, 0.3, 0, True), (48, 1.12, 1, True), (50, 1, 1, False)],
                                 {44: -25, 48: 6, 50: 0})}]},
        {"name": "ribbon", "spans": [
            {"id": "results", "from": 1, "to": 20, "symbol": img("ribbon_results"),
             "keys": centre_keys(400, RIBBON_CY, [(1, 0.6, 0, False), (5, 0.6, 0, True), (10, 1.06, 1, True),
                                                  (12, 1, 1, False)])},
            {"id": "clear", "from": 21, "to": 36, "symbol": img("ribbon_clear"),
             "keys": centre_keys(400, RIBBON_CY, [(21, 1.3, 0.2, True), (25, 0.96, 1, True), (27, 1, 1, False)])},
            {"id": "perfect", "from": 37, "to": 55, "symbol": img("ribbon_perfect"),
             "keys": centre_keys(400, RIBBON_CY, [(37, 1.3, 0.2, True), (41, 0.96, 1, True), (43, 1, 1, False)])}]},
        {"name": "stars", "spans": stars_empty + stars_clear + stars_perfect},
        {"name": "buttons", "spans": [
            win_button_span("share1", "BTN_SHAREONE", "bShareOne", SIZES["btn_share_one"], SHARE, 26, 45, True),
            win_button_span("share2", "BTN_SHARETWO", "bShareTwo", SIZES["btn_share_two"], SHARE, 26, 45, True),
            win_button_span("continue", "BTN_CONTINUE", "bContinue", SIZES["btn_continue"], CONT, 28, 47, False)]},
    ]
    return {"class": "animasiWin", "totalFrames": 55,
            "labels": {"clear": 21, "perfect": 37},
            "actions": {"20": "stop", "36": "stop", "55": "stop"},
            "layers": layers}


def confetti_fall(symbol=None):
    """Three strips of confetti (the image symbol, the results' own by
    default) falling without end; each wraps to the top after it leaves the
    stage, so the loop has no seam."""
    symbol = symbol or img("confetti")
    period, length, speed = 720, 60, 12
    spans = []
    for i, y0 in enumerate((-240, 0, 240)):
        ys = [((y0 + speed * t + 240) % period) - 240 for t in range(length)]
        keys = []
        for t, y in enumerate(ys):
            start = t == 0 or ys[t - 1] > y
            end = t == length - 1 or ys[t + 1] < y
            if start and end:
                keys.append({"frame": t + 1, "y": y})
            elif start:
                keys.append({"frame": t + 1, "y": y, "tween": True})
            elif end:
                keys.append({"frame": t + 1, "y": y})
        spans.append({"id": "c%d" % i, "from": 1, "to": length, "symbol": symbol, "keys": keys})
    return {"layers": [{"name": "strips", "spans": spans}]}


# --------------------------------------------------------------- lose window
def lose_rain():
    """Two rows of drops falling from the cloud and fading, half a cycle apart."""
    return {"layers": [{"name": "drops", "spans": [
        {"id": "a", "from": 1, "to": 12, "symbol": img("drops1"),
         "keys": [{"frame": 1, "y": 0, "alpha": 1, "tween": True}, {"frame": 12, "y": 44, "alpha": 0.3}]},
        {"id": "b", "from": 1, "to": 12, "symbol": img("drops2"),
         "keys": [{"frame": 1, "x": 10, "y": 22, "alpha": 0.65, "tween": True}, {"frame": 6, "y": 42, "alpha": 0.3},
                  {"frame": 7, "y": 0, "alpha": 1, "tween": True}, {"frame": 12, "y": 20, "alpha": 0.65}]}]}]}


# The results' pop-ups use their own art and button sizes.
popup = functools.partial(T.popup, image=img, sizes=SIZES)



def animasi_lose():
    # the rain falls from behind the cloud
    sky = {"name": "sky", "spans": [
        {"id": "rain", "from": 1, "to": 7, "symbol": "RES_LOSE_RAIN",
         "keys": [{"frame": 1, "x": 606, "y": 160, "alpha": 0}, {"frame": 5, "alpha": 0, "tween": True},
                  {"frame": 7, "alpha": 1}]},
        {"id": "cloud", "from": 1, "to": 7, "symbol": img("cloud"),
         "keys": centre_keys(612, 78, [(1, 0.4, 0, True), (6, 1.06, 1, True), (7, 1, 1, False)])},
        {"id": "umbrella", "from": 1, "to": 7, "symbol": img("umbrella"),
         "keys": centre_keys(206, 360, [(1, 0.4, 0, True), (6, 1.06, 1, True), (7, 1, 1, False)],
                             {1: -30, 6: -8, 7: -10})}]}
    w = popup("animasiLose", "lose_panel", (420, 250), "ribbon_lose", 136,
              [("retry", "BTN_TRYAGAIN", "bTryAgain", "btn_tryagain", (400, 380))], extra_layers=(sky,),
              shade_colour="#33425A")  # a rainy blue-grey dusk over the salon
    # the cloud and its rain hang above the panel's right corner: draw the sky over the panel
    w["layers"] = [w["layers"][0], w["layers"][2], w["layers"][1]] + w["layers"][3:]
    return w


def warning_replay():
    return popup("WARNINGREPLAY", "warn_panel", (400, 240), "ribbon_warn", 140,
                 [("no", "BTN_NOWARNING", "bNoWarning", "btn_no", (310, 370)),
                  ("yes", "BTN_YESWARNING", "bYesWarning", "btn_yes", (490, 370))],
                 shade=0.45)  # the pause window's own dim: the pause waits hidden beneath it


def reward_gem():
    t = text("oText", 0, 0, 70, 46, 32, "center", "#1E88C7", "1")
    t["to"] = 7
    t["keys"] = pop_keys(400 - 5, 250 + 72, 70, 46, [(1, 0.5, 0, True), (5, 1.06, 1, True), (7, 1, 1, False)])
    return popup("WINDOWREWARDGEM", "gem_panel", (380, 290), "ribbon_gem", 115,
                 [("ok", "BTN_OKGETREWARD", "bOkGetReward", "btn_ok_gem", (400, 397))], texts=(t,))


def connect_setting():
    return popup("WINDOWCONNECTSETTING", "connect_panel", (390, 260), "ribbon_net", 128,
                 [("ok", "BTN_OKINTERNET", "bOkInternet", "btn_ok_net", (400, 382))])


# ------------------------------------------------------------ employee tip
def tip_arrow():
    """The arrow bobbing over the tired employee; its tip is the origin, so the
    day can put it just over the employee's head."""
    return {"layers": [{"name": "arrow", "spans": [
        {"id": "a", "from": 1, "to": 16, "symbol": img("tip_arrow"),
         "keys": [{"frame": 1, "x": 0, "y": -35, "tween": True}, {"frame": 8, "y": -49, "tween": True},
                  {"frame": 16, "y": -36}]}]}]}


def tip_card():
    """The tip's panel under its ribbon, centred on its origin; the day puts
    it on the half of the salon away from the employee."""
    return {"layers": [
        {"name": "panel", "spans": [{"id": "p", "from": 1, "to": 1, "symbol": img("tip_panel"),
                                     "keys": [{"frame": 1, "x": 0, "y": 10}]}]},
        {"name": "ribbon", "spans": [{"id": "r", "from": 1, "to": 1, "symbol": img("ribbon_tip"),
                                      "keys": [{"frame": 1, "x": 0, "y": -72}]}]}]}


def click_employee():
    return {"class": "CLICKEMPLOYEE", "totalFrames": 7, "actions": {"7": "stop"}, "layers": [
        dim(7, 0.5),
        {"name": "card", "spans": [{"id": "card", "name": "oPanel", "from": 1, "to": 7, "symbol": "RES_TIP_CARD",
                                    "keys": [{"frame": 1, "x": 560, "y": 240, "scaleX": 0.5, "scaleY": 0.5,
                                              "alpha": 0, "tween": True},
                                             {"frame": 5, "scaleX": 1.05, "scaleY": 1.05, "alpha": 1, "tween": True},
                                             {"frame": 7, "scaleX": 1, "scaleY": 1}]}]},
        {"name": "arrow", "spans": [{"id": "arrow", "name": "oArrow", "from": 1, "to": 7, "symbol": "RES_TIP_ARROW",
                                     "keys": [{"frame": 1, "x": 400, "y": 240, "alpha": 0, "tween": True},
                                              {"frame": 5, "alpha": 1}]}]}]}


def main():
    names = T.svg_names(ART)
    symbols = image_symbols(names)
    symbols.update({
        "BTN_CONTINUE": button("bContinue", "btn_continue"),
        "BTN_TRYAGAIN": button("bTryAgain", "btn_tryagain"),
        "BTN_SHAREONE": button("bShareOne", "btn_share_one"),
        "BTN_SHARETWO": button("bShareTwo", "btn_share_two"),
        "BTN_YESWARNING": button("bYesWarning", "btn_yes"),
        "BTN_NOWARNING": button("bNoWarning", "btn_no"),
        "BTN_OKGETREWARD": button("bOkGetReward", "btn_ok_gem"),
        "BTN_OKINTERNET": button("bOkInternet", "btn_ok_net"),
        "RES_WIN_BOX": win_box(),
        "RES_CONFETTI_FALL": confetti_fall(),
        "RES_LOSE_RAIN": lose_rain(),
        "animasiWin": animasi_win(),
        "animasiLose": animasi_lose(),
        "WARNINGREPLAY": warning_replay(),
        "WINDOWREWARDGEM": reward_gem(),
        "WINDOWCONNECTSETTING": connect_setting(),
        "RES_TIP_ARROW": tip_arrow(),
        "RES_TIP_CARD": tip_card(),
        "CLICKEMPLOYEE": click_employee(),
    })
    return write_or_check("layouts.results", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
