#!/usr/bin/env python3
"""Draws the options window into assets/art/options/.

The player's options in the style of the salon day's pop-ups: a cream panel
under a pink ribbon with the rows' names written on it, minus and plus steps
beside a ten-step level bar for the music and the effects, on/off switches,
the export button, the import confirmation and the gear button that opens
the window from the main menu and the pause window. Run it again after
changing a drawing; the SVGs it writes are committed and baked by the build.
It reuses the pop-ups' panel, ribbon and button drawing.
"""
import os
import sys

from tools.art.palette import DARK, GOLD, GOLD_SHADE, MINT, MINT_SHADE, PINK, PINK_LIGHT, PINK_LINE, darker, lighter
from tools.art.results import CREAM
from tools.art.svgkit import button, close_button, corner_button, document as svg, label, panel, ribbon, sync_drawings

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "options")
GREY = "#8A7A86"
TRACK_OFF, TRACK_OFF_LINE = "#E9DCE2", "#B89AA8"

# The window's plan on the 800 x 480 stage; tools/layouts/options.py places
# the controls on the same rows.
PANEL_W, PANEL_H = 620, 420          # about (400, 250): x 90-710, y 40-460
PANEL_X, PANEL_Y = 400 - PANEL_W / 2, 250 - PANEL_H / 2
LEVEL_ROWS = (("Music", 124), ("Effects", 180))
SWITCH_ROWS = (236, 290, 344)
LEFT_LABEL_X, RIGHT_LABEL_X = 128, 418
SWITCH_LABELS = (("Remember mute", 0, 0), ("Reduced motion", 1, 0), ("Larger HUD", 0, 1),
                 ("Full screen", 1, 1), ("Keep proportions", 0, 2))
BAR_W, BAR_H, BAR_STEPS = 220, 30, 10
SWITCH_W, SWITCH_H = 76, 40
STEP = 46
IMPORT_W, IMPORT_H = 500, 300


def panel_art():
    w, h = PANEL_W, PANEL_H
    defs, body = panel(w, h, CREAM, "#FCE7EE", PINK_LINE, "#F6D5E0", "op")

    def at(x, y):
        return x - PANEL_X, y - PANEL_Y
    for name, y in LEVEL_ROWS:
        x, yy = at(LEFT_LABEL_X, y)
        body += label(x, yy + 8, name, 23, DARK, anchor="start", spacing=0.3)
    # A soft line between the levels and the switches.
    x0, y0 = at(120, 208)
    body += '<path d="M%g %g H%g" stroke="%s" stroke-width="2" stroke-dasharray="2 8" stroke-linecap="round"/>' % (
        x0, y0, w - x0, PINK_LIGHT)
    for text, col, row in SWITCH_LABELS:
        x, yy = at(LEFT_LABEL_X if col == 0 else RIGHT_LABEL_X, SWITCH_ROWS[row])
        body += label(x, yy + 7, text, 20, DARK, anchor="start", spacing=0.2)
    return svg(w, h, body, defs)


def import_panel():
    defs, body = panel(IMPORT_W, IMPORT_H, CREAM, "#FCE7EE", PINK_LINE, "#F6D5E0", "ip")
    # A folder with a record sheet: what is kept and brought back.
    cx, cy = IMPORT_W / 2, 96
    body += ('<path d="M%g %g h34 l8 8 h40 a6 6 0 0 1 6 6 v44 a6 6 0 0 1 -6 6 h-82 a6 6 0 0 1 -6 -6 v-52 a6 6 0 0 1 6 -6 Z"'
             ' fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
             '<rect x="%g" y="%g" width="52" height="40" rx="4" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             % (cx - 44, cy - 30, GOLD, GOLD_SHADE, cx - 26, cy - 24, GOLD_SHADE))
    for i in range(3):
        body += ('<path d="M%g %g H%g" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
                 % (cx - 18, cy - 12 + i * 10, cx + (18 if i < 2 else 4), PINK_LINE))
    body += ('<path d="M%g %g h88 l-6 34 a6 6 0 0 1 -6 5 h-70 a6 6 0 0 1 -6 -5 Z" fill="%s" stroke="%s" stroke-width="2.5"'
             ' stroke-linejoin="round"/>' % (cx - 44, cy - 4, lighter(GOLD, 0.3), GOLD_SHADE))
    return svg(IMPORT_W, IMPORT_H, body, defs)


def step_button(sign, over):
    w = STEP
    fill = lighter(PINK, 0.22 if over else 0.0)
    bar = '<path d="M15 23 H31" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    if sign == "+":
        bar += '<path d="M23 15 V31" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    body = ('<circle cx="23" cy="26" r="20" fill="%s" opacity="0.22"/>'
            '<circle cx="23" cy="23" r="20" fill="%s" stroke="%s" stroke-width="2.5"/>%s'
            % (DARK, fill, PINK_LINE, bar))
    if over:
        body += '<circle cx="23" cy="23" r="15" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.9"/>'
    return svg(w, w, body)


def level_bar(lit):
    """Ten rounded steps rising left to right; the first `lit` are filled."""
    body = '<rect x="1" y="1" width="%g" height="%g" rx="14" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (
        BAR_W - 2, BAR_H - 2, TRACK_OFF_LINE)
    gap, x0 = 4, 8
    sw = (BAR_W - 2 * x0 - gap * (BAR_STEPS - 1)) / BAR_STEPS
    for i in range(BAR_STEPS):
        h = 8 + (BAR_H - 16) * (i + 1) / BAR_STEPS
        x = x0 + i * (sw + gap)
        fill = MINT if i < lit else TRACK_OFF
        line = MINT_SHADE if i < lit else TRACK_OFF_LINE
        body += '<rect x="%g" y="%g" width="%g" height="%g" rx="3" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
            x, BAR_H - 6 - h, sw, h, fill, line)
    return svg(BAR_W, BAR_H, body)


def switch(on):
    w, h = SWITCH_W, SWITCH_H
    r = h / 2 - 3
    track, line = (MINT, MINT_SHADE) if on else (TRACK_OFF, TRACK_OFF_LINE)
    kx = w - 3 - r if on else 3 + r
    body = ('<rect x="2" y="5" width="%g" height="%g" rx="%g" fill="%s" opacity="0.18"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (w - 4, h - 6, r, DARK, w - 4, h - 6, r, track, line))
    if on:
        body += '<path d="M16 19 l5 5 l9 -10" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    body += ('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
             % (kx, (h - 4) / 2 + 1, r - 3, line))
    return svg(w, h, body)


def gear(cx, cy, r_out, r_in, teeth=8):
    import math
    pts = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        r = r_out if i % 2 == 0 else r_in
        for da in (-0.22, 0.22):
            a = a0 + da * math.pi / teeth * 2
            pts.append("%.2f %.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def gear_button(over):
    fill = lighter(PINK, 0.22 if over else 0.0)
    icon = ('<path d="%s" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="1.5" stroke-linejoin="round"/>'
            '<circle cx="30" cy="30" r="6" fill="%s"/>' % (gear(30, 30, 17, 12.5), fill))
    return corner_button(60, 26, fill, PINK_LINE, icon, over, 22.5)




def drawings():
    d = {
        "options_panel": panel_art(),
        "import_panel": import_panel(),
        "ribbon_options": ribbon(300, 72, PINK, PINK_LIGHT, PINK_LINE, "OPTIONS", 30),
        "ribbon_import": ribbon(360, 72, PINK, PINK_LIGHT, PINK_LINE, "IMPORT PROGRESS", 26),
        "switch_off": switch(False),
        "switch_on": switch(True),
    }
    for lit in range(BAR_STEPS + 1):
        d["bar_%02d" % lit] = level_bar(lit)
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_minus" + s] = step_button("-", over)
        d["btn_plus" + s] = step_button("+", over)
        d["btn_gear" + s] = gear_button(over)
        d["btn_close" + s] = close_button(over)
        # White on gold reads only with the deeper outline the shop's gold buttons have.
        d["btn_export" + s] = button(230, 54, GOLD, darker(GOLD_SHADE, 0.2), "EXPORT PROGRESS", 19, "", over)
        d["btn_import" + s] = button(170, 62, MINT, MINT_SHADE, "IMPORT", 24, "", over)
        d["btn_cancel" + s] = button(170, 62, PINK, PINK_LINE, "CANCEL", 24, "", over)
        d["btn_ok" + s] = button(170, 62, MINT, MINT_SHADE, "OK", 26, "", over)
    return d


def main():
    return sync_drawings("art.options", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
