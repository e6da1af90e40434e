#!/usr/bin/env python3
"""Draws the menu screens into assets/art/menu/.

The start-up screen (backdrop, logo, loading bar, sparkles), the main menu
(the storefront, its buttons and badges) and the quit confirmation. Run it
again after changing a drawing; the SVGs it writes are committed and baked
by the build like all hand-drawn art. Sizes are stage units; every file's
viewBox starts at (0, 0), the layout decides the registration point.
--check only reports files that differ.
"""
import os
import sys

from tools.art import menu_logo
from tools.art import menu_scenery
from tools.art import palette
from tools.art.svgkit import button, document as svg, label, panel, ribbon, sparkle, sync_drawings
from tools.art.palette import DARK, MINT, MINT_SHADE, PINK, PINK_LIGHT, PINK_LINE, darker, lighter

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "menu")
S = palette.SHARED
LILAC, LILAC_LINE = "#9A7FD1", "#5E4A8C"  # the help buttons' lilac (tools/art/shop.py)

# The loading bar: its track, and the fill's inner box inside the track.
BAR_W, BAR_H = 372, 66
FILL_X, FILL_Y, FILL_W, FILL_H = 13, 38, 346, 18
CAP = FILL_H / 2


# ------------------------------------------------------------------ buttons
def play_icon(x, y, s=1.0):
    return ('<path d="M%g %g l%g %g l%g %g z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
            % (x, y, 24 * s, 16 * s, -24 * s, 16 * s))


def grid_icon(x, y):
    out = ""
    for i, c in enumerate((PINK_LIGHT, "#FFF3B0", "#A6EBCF", "#FFFFFF")):
        out += '<rect x="%g" y="%g" width="12" height="12" rx="3.5" fill="%s"/>' % (x + (i % 2) * 15, y + (i // 2) * 15, c)
    return out


def door_icon(x, y):
    """An open door with an arrow leaving through it."""
    return ('<rect x="%g" y="%g" width="18" height="28" rx="3" fill="none" stroke="#FFFFFF" stroke-width="3.5"/>'
            '<path d="M%g %g l12 -3 v28 l-12 3 z" fill="#FFFFFF"/>'
            '<path d="M%g %g h14 m-6 -6 l6 6 l-6 6" fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (x, y, x, y + 3, x + 20, y + 14))


def buttons():
    d = {}
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_play" + s] = button(240, 88, MINT, MINT_SHADE, "PLAY", 40, play_icon(180, 24), over, 106)
        # Lilac, the colour of the help buttons: blue is for what gems buy.
        d["btn_more_games" + s] = button(216, 60, LILAC, LILAC_LINE, "MORE GAMES", 20, grid_icon(20, 13), over, 124)
        # The confirmation's answers in the colours of every other question:
        # green says yes (quit), pink goes back to the game.
        d["btn_quit" + s] = button(176, 60, MINT, MINT_SHADE, "QUIT", 24, door_icon(126, 12), over, 72)
        d["btn_keep" + s] = close_button(over)
    return d


def close_button(over):
    """The confirmation's way back to the game: a round pink button with a
    white cross at the panel's corner, 56 x 56."""
    fill = lighter(PINK, 0.22 if over else 0.0)
    body = ('<circle cx="28" cy="31" r="24" fill="%s" opacity="0.25"/>'
            '<circle cx="28" cy="28" r="24" fill="%s" stroke="%s" stroke-width="3"/>'
            '<ellipse cx="28" cy="17" rx="14" ry="6" fill="#FFFFFF" opacity="0.3"/>'
            '<path d="M19 19 L37 37 M37 19 L19 37" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M19 19 L37 37 M37 19 L19 37" stroke="#FFFFFF" stroke-width="5.5" stroke-linecap="round"/>'
            % (DARK, fill, PINK_LINE, PINK_LINE))
    if over:
        body += '<circle cx="28" cy="28" r="19.5" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>'
    return svg(56, 56, body)


def play_glow():
    """A soft halo behind the start-up screen's play button when pointed at."""
    body = ('<defs><radialGradient id="g"><stop offset="0.5" stop-color="#FFF7C2" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFF7C2" stop-opacity="0"/></radialGradient></defs>'
            '<ellipse cx="160" cy="70" rx="158" ry="68" fill="url(#g)"/>')
    return svg(320, 140, body)


# -------------------------------------------------------------- loading bar
def bar_track():
    body = label(BAR_W / 2, 22, "Loading your salon&#8230;", 19, PINK_LINE, "#FFFFFF", 5, spacing=0.5)
    body += ('<rect x="4" y="32" width="%g" height="32" rx="16" fill="%s" opacity="0.2"/>'
             '<rect x="4" y="30" width="%g" height="32" rx="16" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
             '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
             '<rect x="%g" y="%g" width="%g" height="5" rx="2.5" fill="%s" opacity="0.35"/>'
             % (BAR_W - 8, DARK, BAR_W - 8, PINK_LINE, FILL_X, FILL_Y, FILL_W, FILL_H, CAP, palette.SALONS[1]["wall"],
                FILL_X + 4, FILL_Y + 1, FILL_W - 8, palette.SALONS[1]["wall_pattern"]))
    return svg(BAR_W, BAR_H, body)


def fill_defs():
    return ('<linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (PINK_LIGHT, PINK))


def bar_body():
    """The fill's middle: flat across, so scaling it sideways keeps its look."""
    body = ('<rect width="%g" height="%g" fill="url(#f)"/>'
            '<rect y="3" width="%g" height="4" fill="#FFFFFF" opacity="0.6"/>'
            '<rect y="%g" width="%g" height="2" fill="%s" opacity="0.5"/>' % (FILL_W, FILL_H, FILL_W, FILL_H - 2, FILL_W,
                                                                             darker(PINK, 0.2)))
    return svg(FILL_W, FILL_H, body, fill_defs())


def bar_cap(right):
    if right:
        d = "M0 0 A%g %g 0 0 1 0 %g Z" % (CAP, CAP, FILL_H)
        shine = '<path d="M0 3 h%g" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>' % (CAP * 0.6)
    else:
        d = "M%g 0 A%g %g 0 0 0 %g %g Z" % (CAP, CAP, CAP, CAP, FILL_H)
        shine = '<path d="M%g 5 h%g" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>' % (
            CAP * 0.7, CAP * 0.3)
    body = '<path d="%s" fill="url(#f)"/>%s' % (d, shine)
    return svg(CAP, FILL_H, body, fill_defs())


def bar_heart():
    """The little heart that rides on the fill's end."""
    body = ('<path d="%s" fill="%s" stroke="#FFFFFF" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M8 9 q1 -3 4 -3" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>'
            % (menu_logo.heart_path(14, 6, 22), S["heart_full"]))
    return svg(28, 28, body)


def twinkle(colour="#FFFFFF"):
    body = sparkle(20, 20, 18, colour, 1) + '<circle cx="20" cy="20" r="3" fill="#FFFFFF"/>'
    return svg(40, 40, body)


# ------------------------------------------------------------ confirmation
def sad_heart():
    """A heart with a small worried face: the salon will miss the player."""
    body = ('<path d="%s" fill="%s" opacity="0.2" transform="translate(0 4)"/>'
            '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            % (menu_logo.heart_path(40, 14, 66), DARK, menu_logo.heart_path(40, 14, 66), S["heart_full"],
               darker(S["heart_full"], 0.3)))
    body += ('<path d="M16 24 q4 -8 12 -8" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
             '<path d="M23 31 q5 -1 9 -5 M48 26 q4 4 9 5" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
             '<circle cx="29" cy="37" r="3.4" fill="%s"/><circle cx="51" cy="37" r="3.4" fill="%s"/>'
             '<path d="M33 50 q7 -6 14 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
             '<ellipse cx="22" cy="45" rx="5" ry="3" fill="#FFB3C2" opacity="0.8"/>'
             '<ellipse cx="58" cy="45" rx="5" ry="3" fill="#FFB3C2" opacity="0.8"/>'
             '<path d="M60 38 q-4 7 0 10 q4 -3 0 -10 z" fill="#8FD3F4" stroke="#4FA3CF" stroke-width="1.2"/>'
             % (DARK, DARK, DARK, DARK))
    return body


def confirm_panel():
    w, h = 420, 250
    defs, body = panel(w, h, "#FFF7F9", "#FBE3E8", "#C98C97", "#F6C6D0", "cf")
    body += '<g transform="translate(170 54)">%s</g>' % sad_heart()
    body += label(w / 2, 156, "Do you really want to quit?", 22, DARK, spacing=0.3)
    body += label(w / 2, 182, "Your customers will miss you!", 18, "#8A6A78", spacing=0.2)
    # the hint: the Back key keeps the game going
    body += ('<rect x="96" y="192" width="228" height="24" rx="12" fill="#FFFFFF" stroke="#EAC3CC" stroke-width="1.5"/>'
             '<path d="M108 204 h11 m-11 0 l5 -5 m-5 5 l5 5" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round" '
             'stroke-linejoin="round"/>' % PINK)
    body += label(127, 209, "Tap &#215; or Back to keep playing", 13, "#8A6A78", anchor="start", spacing=0.2)
    body += sparkle(44, 66, 8, PINK_LIGHT) + sparkle(378, 80, 7, PINK_LIGHT) + sparkle(360, 128, 5, "#FFE08A")
    return svg(w, h, body, defs)


def drawings():
    d = {
        "splash": menu_scenery.splash(),
        "storefront": menu_scenery.storefront(),
        "logo": menu_logo.logo(),
        "publisher": menu_logo.publisher(),
        "store": menu_logo.store_badge(),
        "play_glow": play_glow(),
        "bar_track": bar_track(),
        "bar_body": bar_body(),
        "bar_cap_left": bar_cap(False),
        "bar_cap_right": bar_cap(True),
        "bar_heart": bar_heart(),
        "twinkle": twinkle(),
        "twinkle_gold": twinkle("#FFE08A"),
        "confirm_panel": confirm_panel(),
        "ribbon_leave": ribbon(360, 72, PINK, PINK_LIGHT, PINK_LINE, "LEAVE ZELVORA?", 28),
    }
    d.update(buttons())
    return d


def main():
    return sync_drawings("art.menu", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
