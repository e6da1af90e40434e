#!/usr/bin/env python3
"""Writes assets/layouts/options.json: the options window and its parts.

"Options" is built like the salon day's pop-ups (tools/layouts/results.py):
a dim backdrop and the panel popping in on frames 1-7, at rest on 7. Its
rows follow the plan of tools/art/options.py: the music and effects levels
(steps bMusicDown/bMusicUp, bEffectsDown/bEffectsUp, bars oMusicBar and
oEffectsBar of eleven frames, 0 to 10 steps lit, per cent texts tMusicVolume
and tEffectsVolume), the switches (class OptionSwitch, frame 1 off, frame 2
on), the export button and its note tOptionsNote, and the close button
bCloseOptions. "OptionsImport" asks before a dropped file replaces the
progress. BTN_OPTIONS is the gear the main menu and the pause window show.
Run it after changing a window; the JSON it writes is committed.
"""
import os
import sys

from tools.art import options as oa
from tools.layouts import results as rl
from tools.layouts import timeline as T
from tools.art.palette import DARK

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "options")
OUT = os.path.join(ROOT, "assets", "layouts", "options.json")

SIZES = {"btn_minus": (oa.STEP, oa.STEP), "btn_plus": (oa.STEP, oa.STEP), "btn_close": (52, 52),
         "btn_export": (230, 54), "btn_import": (170, 62), "btn_cancel": (170, 62), "btn_ok": (170, 62),
         "bar": (oa.BAR_W, oa.BAR_H), "switch": (oa.SWITCH_W, oa.SWITCH_H)}
MINUS_X, BAR_X, PLUS_X, PERCENT_X = 296, 432, 568, 640
LEFT_SWITCH_X, RIGHT_SWITCH_X = 352, 640
SWITCHES = (("bRememberMute", 0, 0), ("bReducedMotion", 1, 0), ("bHudScale", 0, 1), ("bFullScreen", 1, 1),
            ("bKeepProportions", 0, 2))
EXPORT_AT = (RIGHT_SWITCH_X - 75, oa.SWITCH_ROWS[2])
NOTE_Y = 378             # top of the note under the last row
CLOSE_AT = (690, 70)     # the panel's upper right corner
RIBBON_Y = 52
POP = [(1, 0.5, 0, True), (5, 1.06, 1, True), (7, 1, 1, False)]


def img(n):
    return "OPT_" + n.upper() + "_IMG"


def image_symbols(names):
    return T.art_images(ART, names, img, ("btn_", "bar_", "switch_"))


def button(art):
    return T.button(img(art), img(art + "_over"))


def frames(images, cls=None):
    s = {"actions": {"1": "stop"}, "layers": [{"name": "look", "spans": [
        {"id": "f%d" % i, "from": i + 1, "to": i + 1, "symbol": img(n)} for i, n in enumerate(images)]}]}
    if cls:
        s["class"] = cls
    return s


def percent(name, y):
    t = rl.text(name, 0, 0, 80, 30, 22, "center", DARK, "100 %")
    t["to"] = 7
    t["keys"] = T.pop_keys(PERCENT_X, y, 80, 30, POP)
    return t


def options_window():
    parts = []
    for (row, y), key in zip(oa.LEVEL_ROWS, ("Music", "Effects")):
        parts += [("%sdown" % key, "BTN_OPT_MINUS", "b%sDown" % key, "btn_minus", (MINUS_X, y)),
                  ("%sbar" % key, "OPT_BAR", "o%sBar" % key, "bar", (BAR_X, y)),
                  ("%sup" % key, "BTN_OPT_PLUS", "b%sUp" % key, "btn_plus", (PLUS_X, y))]
    for name, col, row in SWITCHES:
        parts.append((name, "OPT_SWITCH", name, "switch",
                      (LEFT_SWITCH_X if col == 0 else RIGHT_SWITCH_X, oa.SWITCH_ROWS[row])))
    parts.append(("export", "BTN_OPT_EXPORT", "bExportProgress", "btn_export", EXPORT_AT))
    parts.append(("close", "BTN_OPT_CLOSE", "bCloseOptions", "btn_close", CLOSE_AT))
    note = rl.text("tOptionsNote", 0, 0, 560, 64, 18, "center", oa.GREY, "")  # as large as the game's other texts
    note["text"]["multiline"] = True
    note["to"] = 7
    note["keys"] = T.pop_keys(400, NOTE_Y + 32, 560, 64, POP)
    texts = (percent("tMusicVolume", oa.LEVEL_ROWS[0][1]), percent("tEffectsVolume", oa.LEVEL_ROWS[1][1]), note)
    return T.popup("Options", "options_panel", (oa.PANEL_W, oa.PANEL_H), "ribbon_options", RIBBON_Y, parts,
                    texts=texts, image=img, sizes=SIZES)


def import_window():
    y = 250 + oa.IMPORT_H / 2 - 12
    t = rl.text("tImportText", 0, 0, 440, 96, 18, "center", DARK, "")
    t["text"]["multiline"] = True
    t["to"] = 7
    t["keys"] = T.pop_keys(400, 289, 440, 96, POP)
    return T.popup("OptionsImport", "import_panel", (oa.IMPORT_W, oa.IMPORT_H), "ribbon_import", 250 - oa.IMPORT_H / 2 + 10,
                    [("yes", "BTN_OPT_IMPORT", "bYesImport", "btn_import", (300, y)),
                     ("no", "BTN_OPT_CANCEL", "bNoImport", "btn_cancel", (500, y)),
                     ("ok", "BTN_OPT_OK", "bOkImport", "btn_ok", (400, y))],
                    texts=(t,), image=img, sizes=SIZES)


def main():
    names = T.svg_names(ART)
    symbols = image_symbols(names)
    symbols.update({
        "BTN_OPTIONS": button("btn_gear"),
        "BTN_OPT_MINUS": button("btn_minus"),
        "BTN_OPT_PLUS": button("btn_plus"),
        "BTN_OPT_CLOSE": button("btn_close"),
        "BTN_OPT_EXPORT": button("btn_export"),
        "BTN_OPT_IMPORT": button("btn_import"),
        "BTN_OPT_CANCEL": button("btn_cancel"),
        "BTN_OPT_OK": button("btn_ok"),
        "OPT_BAR": frames(["bar_%02d" % i for i in range(oa.BAR_STEPS + 1)]),
        "OPT_SWITCH": frames(["switch_off", "switch_on"], "OptionSwitch"),
        "Options": options_window(),
        "OptionsImport": import_window(),
    })
    return T.write_or_check("layouts.options", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
