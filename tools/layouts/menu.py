#!/usr/bin/env python3
"""Writes assets/layouts/menu.json: the start-up screen ("Preloader"), the
main menu ("MainMenu") and the quit confirmation ("Confirmation").

Pops are computed from a few positions, as in results_layout; the
confirmation is a pop-up exactly like the salon day's. Run it after changing
a screen; the JSON it writes is committed. --check only reports whether the
committed file is in step.
"""
import os
import sys

from tools.art import svgkit
from tools.layouts.timeline import art_images, at, button, centre_keys, pop_keys, popup, span, svg_names, write_or_check

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "menu")
OUT = os.path.join(ROOT, "assets", "layouts", "menu.json")

# Art registered at its top-left corner; the rest at its centre, so it pops in place.
TOP_LEFT = ("btn_", "splash", "storefront", "publisher", "store", "bar_track", "bar_body", "bar_cap")

# The start-up screen's timeline.
LOGO_IN = 2              # the logo pops in on 2-14
BAR_FILL = (20, 170)     # the loading bar fills up
PLAY_IN = 170            # bPlay pops in on 170-178, where the screen waits
WAIT = 178
CLOSE = 179              # the closing run: everything fades away by 200
LAST = 203
SCRIPTS = (1, WAIT, 194, LAST)

# Stage plan.
LOGO_SPLASH = (400, 190)
BAR = (214, 356)         # PRELOAD_BAR, top-left; its track's middle is at y 402
PLAY_SPLASH = (400, 396)  # bPlay's centre
URL = (622, 412)         # mURL, top-left
LOGO_MENU = (400, 122)
PLAY_MENU = (400, 316)   # centres of the main menu's buttons
MORE_MENU = (400, 396)
PUBLISHER = (14, 412)    # oPublisher, top-left
STORE = (614, 412)       # oStore, top-left
CONFIRM_BUTTONS = {"bMoreGames": (292, 375), "bExit": (512, 375), "bKeep": (598, 138)}

# The loading bar's fill inside PRELOAD_BAR (menu_art draws the track around it).
FILL_X, FILL_Y, FILL_W, CAP = 13, 38, 346, 9
# (frame, share filled): quick at first, a pause, then the rest.
FILL_STEPS = [(BAR_FILL[0], 0), (60, 0.38), (100, 0.52), (140, 0.84), (BAR_FILL[1], 1)]


def svg_size(name):
    return svgkit.svg_size(os.path.join(ART, name + ".svg"))


def img(n):
    return "MENU_" + n.upper() + "_IMG"


def art_names():
    return svg_names(ART)


def image_symbols():
    return art_images(ART, art_names(), img, TOP_LEFT)


def bitmap_button(art):
    return button(img(art), img(art + "_over"))


def plain_clip(art):
    return {"layers": [{"name": "art", "spans": [span("a", 1, 1, symbol=img(art))]}]}


# ------------------------------------------------------------ shared clips
def logo():
    """The logo, bobbing gently for ever."""
    return {"layers": [{"name": "art", "spans": [span("logo", 1, 40, [
        {"frame": 1, "y": 0, "tween": True}, {"frame": 20, "y": -5, "tween": True}, {"frame": 40, "y": -0.25}],
        symbol=img("logo"))]}]}


def twinkle(art):
    """A sparkle that flashes and turns on 1-12, then rests unseen until 30."""
    return {"totalFrames": 30, "layers": [{"name": "art", "spans": [span("s", 1, 12, centre_keys(
        0, 0, [(1, 0, 0, True), (6, 1, 1, True), (12, 0, 0, False)], {1: 0, 6: 45, 12: 90}), symbol=img(art))]}]}


TWINKLES = [  # (art, x, y, scale, first frame in its cycle)
    ("twinkle", -214, -70, 0.9, 1), ("twinkle_gold", 196, -96, 0.7, 9), ("twinkle", 236, 40, 1.1, 17),
    ("twinkle_gold", -176, 60, 0.6, 25), ("twinkle", 40, -112, 0.6, 5), ("twinkle_gold", -60, 96, 0.8, 13)]


def twinkle_spans(centre, first, last, fade=None):
    out = []
    for i, (art, dx, dy, s, phase) in enumerate(TWINKLES):
        keys = [{"frame": first, "x": centre[0] + dx, "y": centre[1] + dy, "scaleX": s, "scaleY": s}]
        if fade:  # (from, to): fading out
            keys += [{"frame": fade[0], "alpha": 1, "tween": True}, {"frame": fade[1], "alpha": 0}]
        out.append(span("t%d" % i, first, last, keys, symbol="MENU_" + art.upper(), frame=phase))
    return out


# --------------------------------------------------------- start-up screen
def loading_bar():
    """The track, then the fill: a left cap, a flat middle scaled sideways and
    a right cap with a heart riding on it, all moved by one table."""
    last = PLAY_IN + 6
    body, cap, heart = [], [], []
    for i, (f, share) in enumerate(FILL_STEPS):
        tween = i + 1 < len(FILL_STEPS)
        end = FILL_X + CAP + (FILL_W - 2 * CAP) * share
        b = {"frame": f, "x": FILL_X + CAP, "y": FILL_Y, "scaleX": round(share, 3)}
        c = {"frame": f, "x": round(end, 3), "y": FILL_Y}
        h = {"frame": f, "x": round(end, 3), "y": FILL_Y + 9, "rotation": (-12, 12)[i % 2]}
        for k in (b, c, h):
            if tween:
                k["tween"] = True
        body.append(b), cap.append(c), heart.append(h)
    return {"totalFrames": last, "actions": {str(last): "stop"}, "layers": [
        {"name": "track", "spans": [span("track", 1, last, symbol=img("bar_track"))]},
        {"name": "fill", "spans": [
            span("left", BAR_FILL[0], last, at(FILL_X, FILL_Y, frame=BAR_FILL[0]), symbol=img("bar_cap_left")),
            span("body", BAR_FILL[0], last, body, symbol=img("bar_body")),
            span("right", BAR_FILL[0], last, cap, symbol=img("bar_cap_right"))]},
        {"name": "heart", "spans": [span("heart", BAR_FILL[0], last, heart, symbol=img("bar_heart"))]}]}


def play_clip():
    """The start-up screen's play button: a breathing idle loop and a
    bigger, brighter hover loop, each going back to its own start."""
    w, h = svg_size("btn_play")
    idle = pop_keys(0, 0, w, h, [(1, 1, 1, True), (10, 1.04, 1, True), (20, 1.004, 1, False)])
    hover = pop_keys(0, 0, w, h, [(21, 1.1, 1, True), (30, 1.14, 1, True), (40, 1.104, 1, False)])
    glow = centre_keys(0, 0, [(21, 1, 0.7, True), (30, 1.12, 1, True), (40, 1.01, 0.72, False)])
    return {"labels": {"idle": 1, "hover": 21}, "totalFrames": 40,
            "actions": {"20": "gotoAndPlay:idle", "40": "gotoAndPlay:hover"},
            "layers": [{"name": "glow", "spans": [span("glow", 21, 40, glow, symbol=img("play_glow"))]},
                       {"name": "look", "spans": [span("idle", 1, 20, idle, symbol=img("btn_play")),
                                                  span("hover", 21, 40, hover, symbol=img("btn_play_over"))]}]}


def preloader():
    lx, ly = LOGO_SPLASH
    px, py = PLAY_SPLASH
    layers = [
        {"name": "backdrop", "spans": [span("bg", 1, LAST, [
            {"frame": 1, "alpha": 1}, {"frame": 186, "alpha": 1, "tween": True}, {"frame": 200, "alpha": 0}],
            symbol=img("splash"))]},
        {"name": "logo", "spans": [span("logo", 1, LAST, centre_keys(lx, ly, [
            (1, 0.2, 0, False), (LOGO_IN, 0.2, 0, True), (9, 1.12, 1, True), (12, 0.96, 1, True), (14, 1, 1, False),
            (181, 1, 1, True), (184, 1.06, 1, True)]) + [
            {"frame": 194, "x": lx, "y": ly - 70, "scaleX": 0.7, "scaleY": 0.7, "alpha": 0}], symbol="MENU_LOGO")]},
        {"name": "sparkles", "spans": twinkle_spans(LOGO_SPLASH, 6, LAST, (CLOSE, 186))},
        {"name": "bar", "spans": [span("bar", 1, PLAY_IN + 6, [
            {"frame": 1, "x": BAR[0], "y": BAR[1] + 12, "alpha": 0, "tween": True},
            {"frame": 10, "y": BAR[1], "alpha": 1}, {"frame": PLAY_IN, "alpha": 1, "tween": True},
            {"frame": PLAY_IN + 6, "alpha": 0}], symbol="PRELOAD_BAR", name="mBar")]},
        {"name": "play", "spans": [span("play", PLAY_IN, LAST, centre_keys(px, py, [
            (PLAY_IN, 0.3, 0, True), (PLAY_IN + 5, 1.1, 1, True), (WAIT, 1, 1, False),
            (CLOSE, 1, 1, True), (181, 1.12, 1, True), (186, 0.2, 0, False)]), symbol="PRELOAD_PLAY", name="bPlay")]},
        {"name": "url", "spans": [span("url", 1, LAST, [
            {"frame": 1, "x": URL[0], "y": URL[1] + 20, "alpha": 0, "tween": True}, {"frame": 10, "y": URL[1], "alpha": 1},
            {"frame": CLOSE, "alpha": 1, "tween": True}, {"frame": 188, "y": URL[1] + 20, "alpha": 0}],
            symbol="MENU_PUBLISHER", name="mURL")]},
    ]
    return {"class": "Preloader", "totalFrames": LAST, "actions": {str(WAIT): "stop", str(LAST): "stop"},
            "layers": layers}


# -------------------------------------------------------------- main menu
def main_menu():
    pw, ph = svg_size("btn_play")
    mw, mh = svg_size("btn_more_games")
    return {"class": "MainMenu", "totalFrames": 1, "actions": {"1": "stop"}, "layers": [
        {"name": "backdrop", "spans": [span("bg", 1, 1, symbol=img("storefront"))]},
        {"name": "logo", "spans": [span("logo", 1, 1, at(*LOGO_MENU), symbol="MENU_LOGO")]},
        {"name": "sparkles", "spans": twinkle_spans(LOGO_MENU, 1, 1)},
        {"name": "badges", "spans": [span("publisher", 1, 1, at(*PUBLISHER), symbol="MENU_PUBLISHER", name="oPublisher"),
                                     span("store", 1, 1, at(*STORE), symbol="MENU_STORE", name="oStore")]},
        {"name": "buttons", "spans": [
            span("play", 1, 1, at(PLAY_MENU[0] - pw / 2, PLAY_MENU[1] - ph / 2), symbol="MENU_BTN_PLAY", name="bPlay"),
            span("more", 1, 1, at(MORE_MENU[0] - mw / 2, MORE_MENU[1] - mh / 2), symbol="MENU_BTN_MOREGAMES",
                 name="bMoreGames")]},
    ]}


# ------------------------------------------------------- quit confirmation
def confirmation():
    sizes = {n: svg_size(n) for n in ("btn_more_games", "btn_quit", "btn_keep")}
    return popup("Confirmation", "confirm_panel", svg_size("confirm_panel"), "ribbon_leave", 130,
                 [("more", "MENU_BTN_MOREGAMES", "bMoreGames", "btn_more_games", CONFIRM_BUTTONS["bMoreGames"]),
                  ("quit", "MENU_BTN_QUIT", "bExit", "btn_quit", CONFIRM_BUTTONS["bExit"]),
                  ("keep", "MENU_BTN_KEEP", "bKeep", "btn_keep", CONFIRM_BUTTONS["bKeep"])],
                 image=img, sizes=sizes)


def main():
    symbols = image_symbols()
    for sym, art in (("MENU_BTN_PLAY", "btn_play"), ("MENU_BTN_MOREGAMES", "btn_more_games"), ("MENU_BTN_QUIT", "btn_quit"),
                     ("MENU_BTN_KEEP", "btn_keep")):
        symbols[sym] = bitmap_button(art)
    symbols.update({"MENU_PUBLISHER": plain_clip("publisher"), "MENU_STORE": plain_clip("store"), "MENU_LOGO": logo(),
                    "MENU_TWINKLE": twinkle("twinkle"), "MENU_TWINKLE_GOLD": twinkle("twinkle_gold"),
                    "PRELOAD_BAR": loading_bar(), "PRELOAD_PLAY": play_clip(), "Preloader": preloader(),
                    "MainMenu": main_menu(), "Confirmation": confirmation()})
    return write_or_check("layouts.menu", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
