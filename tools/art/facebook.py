#!/usr/bin/env python3
"""Draws the Facebook login window into assets/art/facebook/.

Two panels in the style of the salon day's pop-ups: the login asked of a
device with a Facebook client, and the note of a desktop, where sharing only
copies the post's text to the clipboard and nothing is posted for the player.
Run it again after changing a drawing; the SVGs it writes are committed and
baked by the build. It reuses the pop-ups' panel, ribbon and button drawing.
"""
import os
import sys

from tools.art.palette import DARK, GOLD, GOLD_SHADE, MINT, MINT_SHADE, darker, lighter
from tools.art.svgkit import button, close_button, document as svg, gem, label, panel, ribbon, sparkle, sync_drawings

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "facebook")
BLUE, BLUE_SHADE, BLUE_LIGHT = "#5B7FC7", "#3C5A99", "#C9D7F2"
GREY = "#6A5A66"


def people(cx, cy):
    """Two friends side by side: what sharing reaches."""
    body = ""
    for dx, r, fill in ((-22, 20, BLUE_LIGHT), (18, 24, "#FFFFFF")):
        x = cx + dx
        body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
                 '<path d="M%g %g a%g %g 0 0 1 %g 0 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                 % (x, cy - r * 0.55, r * 0.55, fill, BLUE_SHADE,
                    x - r, cy + r * 0.95, r, r * 0.9, 2 * r, fill, BLUE_SHADE))
    return body


def clipboard(cx, cy):
    """A clipboard with a written note: what sharing does on a computer."""
    x0, y0, w, h = cx - 30, cy - 38, 60, 76
    body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="#FFFFFF"/>'
            '<rect x="%g" y="%g" width="28" height="14" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
            % (x0, y0, w, h, GOLD, GOLD_SHADE, x0 + 7, y0 + 12, w - 14, h - 19,
               cx - 14, y0 - 6, lighter(GOLD_SHADE, 0.3), GOLD_SHADE))
    for i in range(4):
        body += ('<path d="M%g %g H%g" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
                 % (x0 + 14, y0 + 26 + i * 11, x0 + w - (14 if i < 3 else 26), BLUE_SHADE))
    return body


# The panel covers the notices it opens over (the map's is the largest).
W, H = 480, 310


def login_panel():
    w, h = W, H
    defs, body = panel(w, h, "#F7F9FF", "#DCE5F7", BLUE_SHADE, "#C9D7F2", "fb")
    body += people(w / 2, 126)
    body += gem(w / 2 + 66, 100, 32) + sparkle(w / 2 - 68, 92, 8, BLUE_LIGHT)
    body += label(w / 2, 202, "Log in to Facebook to share", 21, DARK, spacing=0.2)
    body += label(w / 2, 230, "your results and earn gems.", 21, DARK, spacing=0.2)
    return svg(w, h, body, defs)


def clipboard_panel():
    w, h = W, H
    defs, body = panel(w, h, "#F7F9FF", "#DCE5F7", BLUE_SHADE, "#C9D7F2", "fbc")
    body += clipboard(w / 2, 112)
    body += label(w / 2, 186, "There is no Facebook on this computer.", 19, DARK, spacing=0.1)
    body += label(w / 2, 214, "Sharing copies your result&#8217;s text", 19, GREY, spacing=0.1)
    body += label(w / 2, 240, "to the clipboard. Nothing is posted.", 19, GREY, spacing=0.1)
    return svg(w, h, body, defs)




def drawings():
    d = {
        "login_panel": login_panel(),
        "clipboard_panel": clipboard_panel(),
        "ribbon_login": ribbon(340, 72, BLUE, BLUE_LIGHT, darker(BLUE_SHADE, 0.2), "LOG IN TO SHARE", 28),
        "ribbon_clipboard": ribbon(360, 72, BLUE, BLUE_LIGHT, darker(BLUE_SHADE, 0.2), "SHARING HERE", 28),
    }
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_login" + s] = button(190, 62, BLUE, darker(BLUE_SHADE, 0.2), "LOG IN", 26, "", over)
        d["btn_gotit" + s] = button(190, 62, MINT, MINT_SHADE, "GOT IT", 26, "", over)
        d["btn_close" + s] = close_button(over)
    return d


def main():
    return sync_drawings("art.facebook", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
