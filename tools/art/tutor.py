#!/usr/bin/env python3
"""Draws the first day's tutorial into assets/art/tutor/.

The salon owner's instruction cards (a speech bubble beside her portrait),
the welcome and well-done windows, their buttons, the skip button and the
two pointers: a bobbing arrow for "drag here" and a tapping glove for "tap
her". Run it again after changing a drawing; the SVGs it writes are
committed and baked by the build like all hand-drawn art. Sizes are stage
units; every file's viewBox starts at (0, 0), the layout decides the
registration point. --check only reports files that differ.
"""
import os
import sys

from tools.art import palette
from tools.art.palette import DARK, GOLD, GOLD_LIGHT, MINT, MINT_SHADE, PINK, PINK_LIGHT, PINK_LINE, darker, lighter
from tools.art.svgkit import button, document as svg, label, panel, QUICKSAND_BOLD, ribbon, sparkle, sync_drawings

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "tutor")
S = palette.SHARED
SOFT = "#8A6A78"
HOT = "#E0587A"          # the words to act on
SKIN = palette.SKINS[0]
HAIR = "#7A4A36"

# What each small card says: two lines; *words* are the ones to act on.
CARDS = {
    2: ("Here she comes&#8230;", "Wait for her to sit down.", "smile"),
    3: ("Drag her onto", "the *hair wash*.", "smile"),
    4: ("Tap her to start", "the *wash*.", "wink"),
    5: ("Now drag her to", "the *haircut chair*.", "smile"),
    6: ("Tap her for", "a *new haircut*.", "wink"),
    7: ("Use the *arrows* to find a cut", "that makes her smile.", "smile"),
    8: ("She loves it!", "Press the *button* to choose it.", "joy"),
    9: ("Now drag her to", "the *blow-dryer*.", "smile"),
    10: ("Tap her to", "*dry her hair*.", "wink"),
    11: ("All done! Tap the", "*cashier desk* to get paid.", "joy"),
}
# Card sizes: the tall cards beside the stations, the flat ones under the style box.
CARD = (360, 84)
FLAT = {7: (356, 62), 8: (364, 62)}
WINDOW = (440, 240)
# The pointers' tips, inside their drawings: the layout puts these on the target.
ARROW = (78, 52)
ARROW_TIP = (3, 26)
HAND = (84, 58)
HAND_TIP = (3, 20)


# ------------------------------------------------------------------ the owner
def owner(cx, cy, r, mood, uid):
    """The salon owner's round portrait: a chestnut bun with a pink scrunchie,
    a pink blouse; mood smile, wink or joy."""
    s = r / 38.0
    skin_line = darker(SKIN)
    hair_line = darker(HAIR)
    eye = '<ellipse cx="%g" cy="43" rx="2.7" ry="3.3" fill="%s"/><circle cx="%g" cy="41.6" r="1" fill="#FFFFFF"/>'
    if mood == "wink":
        eyes = eye % (33, DARK, 33.9) + ('<path d="M44 43.5 q3 -3.4 6 0" fill="none" stroke="%s" stroke-width="2" '
                                        'stroke-linecap="round"/>' % DARK)
    elif mood == "joy":
        eyes = ('<path d="M30 44 q3 -4 6 0 M44 44 q3 -4 6 0" fill="none" stroke="%s" stroke-width="2.2" '
                'stroke-linecap="round"/>' % DARK)
    else:
        eyes = eye % (33, DARK, 33.9) + eye % (47, DARK, 47.9)
    if mood == "joy":
        mouth = ('<path d="M34 50 q6 0 12 0 q-1 7 -6 7 q-5 0 -6 -7 z" fill="#C2475F" stroke="%s" stroke-width="1.4" '
                 'stroke-linejoin="round"/><path d="M37 55 q3 -2 6 0 q-3 2 -6 0 z" fill="#F59AAE"/>' % DARK)
    else:
        mouth = '<path d="M35.5 50.5 q4.5 4.5 9 0" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % DARK
    face = (
        '<clipPath id="%s"><circle cx="40" cy="40" r="35"/></clipPath>'
        '<circle cx="40" cy="42" r="38" fill="%s" opacity="0.22"/>'
        '<circle cx="40" cy="40" r="38" fill="%s" stroke="%s" stroke-width="2.5"/>'
        '<g clip-path="url(#%s)"><circle cx="40" cy="40" r="35" fill="#FFF1F4"/>'
        '<circle cx="40" cy="40" r="29" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.8"/>'
        # blouse and neck
        '<path d="M8 84 Q10 63 40 61 Q70 63 72 84 Z" fill="%s" stroke="%s" stroke-width="2"/>'
        '<path d="M33 61 L40 70 L47 61 Z" fill="#FFFFFF" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
        '<rect x="35" y="52" width="10" height="11" fill="%s"/>'
        # hair behind, the bun and its scrunchie
        '<ellipse cx="40" cy="38" rx="21" ry="22" fill="%s" stroke="%s" stroke-width="2"/>'
        '<circle cx="40" cy="13" r="9.5" fill="%s" stroke="%s" stroke-width="2"/>'
        '<path d="M35 10 q4 -3 8 -1" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.5"/>'
        '<ellipse cx="40" cy="21" rx="9" ry="3.6" fill="%s" stroke="%s" stroke-width="1.5"/>'
        # ears, earrings, face
        '<circle cx="22.5" cy="43" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>'
        '<circle cx="57.5" cy="43" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>'
        '<circle cx="22.5" cy="48.5" r="2" fill="%s"/><circle cx="57.5" cy="48.5" r="2" fill="%s"/>'
        '<ellipse cx="40" cy="41" rx="17" ry="17.5" fill="%s" stroke="%s" stroke-width="1.8"/>'
        # side-swept fringe
        '<path d="M22.5 39 Q21 23 40 22 Q59 23 57.5 39 Q55 30 47 28 Q38 35 22.5 39 Z" fill="%s" stroke="%s" '
        'stroke-width="1.6" stroke-linejoin="round"/>'
        '<path d="M30 29 q5 -4 11 -4" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.45"/>'
        # brows, eyes, blush, mouth
        '<path d="M30 37.5 q3 -2 6 -0.5 M44 37 q3 -1.5 6 0.5" fill="none" stroke="%s" stroke-width="1.6" '
        'stroke-linecap="round"/>%s'
        '<ellipse cx="28.5" cy="49" rx="3.6" ry="2.2" fill="%s" opacity="0.85"/>'
        '<ellipse cx="51.5" cy="49" rx="3.6" ry="2.2" fill="%s" opacity="0.85"/>%s</g>'
        % (uid, DARK, PINK_LIGHT, PINK, uid, PINK, darker(PINK), darker(PINK), darker(SKIN, 0.08),
           HAIR, hair_line, HAIR, hair_line, PINK, darker(PINK), SKIN, skin_line, SKIN, skin_line, GOLD, GOLD,
           SKIN, skin_line, HAIR, hair_line, hair_line, eyes, PINK_LIGHT, PINK_LIGHT, mouth))
    return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx - 40 * s, cy - 40 * s, s, face)


# ------------------------------------------------------------------- texts
def rich(x, y, text, size, fill=DARK):
    """A line of text whose *starred* words are set in the action colour."""
    parts = text.split("*")
    spans = "".join('<tspan fill="%s">%s</tspan>' % (HOT, p) if i % 2 else p for i, p in enumerate(parts) if p)
    return ('<text x="%g" y="%g" %s font-size="%g" fill="%s" letter-spacing="0.2">%s</text>'
            % (x, y, QUICKSAND_BOLD, size, fill, spans))


# ------------------------------------------------------------------- cards
def bubble(x0, y0, x1, y1, rx, tail_y):
    """A speech bubble from (x0, y0) to (x1, y1) whose tail points left at the portrait."""
    return ('M%g %g H%g Q%g %g %g %g V%g Q%g %g %g %g H%g Q%g %g %g %g V%g L%g %g L%g %g V%g Q%g %g %g %g Z'
            % (x0 + rx, y0, x1 - rx, x1, y0, x1, y0 + rx, y1 - rx, x1, y1, x1 - rx, y1, x0 + rx, x0, y1, x0, y1 - rx,
               tail_y + 8, x0 - 12, tail_y + 2, x0, tail_y - 6, y0 + rx, x0, y0, x0 + rx, y0))


def card(n):
    top, bottom, mood = CARDS[n]
    w, h = FLAT.get(n, CARD)
    flat = n in FLAT
    r = h / 2 - 3
    bx = 2 * r + 16           # the bubble's left edge, right of the portrait
    defs = ('<linearGradient id="c%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFEFF3"/></linearGradient>' % n)
    shape = bubble(bx, 3, w - 3, h - 7, 18 if flat else 22, h / 2 - 2)
    body = ('<path d="%s" fill="%s" opacity="0.2" transform="translate(1 4)"/>'
            '<path d="%s" fill="url(#c%d)" stroke="#C98C97" stroke-width="2.5" stroke-linejoin="round"/>'
            '<rect x="%g" y="8" width="%g" height="4" rx="2" fill="#FFFFFF" opacity="0.9"/>'
            % (shape, DARK, shape, n, bx + 14, w - bx - 34))
    size = 18 if flat else 19
    tx = bx + 14
    if flat:
        body += rich(tx, 27, top, size) + rich(tx, 48, bottom, size)
    else:
        body += rich(tx, 36, top, size) + rich(tx, 61, bottom, size, SOFT if n == 2 else DARK)
    body += sparkle(w - 16, h - 20, 6, PINK_LIGHT) + sparkle(w - 30, h - 13, 3.5, GOLD_LIGHT)
    body += owner(r + 2, h / 2 - 2, r, mood, "o%d" % n)
    return svg(w, h, body, defs)


def window(welcome):
    """The welcome and well-done windows: the owner beside her words; the
    button sits across the bottom edge, placed by the layout."""
    w, h = WINDOW
    defs, body = panel(w, h, "#FFF7F9", "#FBE3E8", "#C98C97", "#F6C6D0", "w%d" % welcome)
    body += ('<circle cx="104" cy="118" r="62" fill="#FFFFFF" opacity="0.75"/>'
             '<circle cx="104" cy="118" r="62" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="4 7"/>' % PINK_LIGHT)
    body += owner(104, 116, 50, "smile" if welcome else "joy", "ow")
    if welcome:
        lines = [("Welcome to", 24, DARK), ("your salon!", 24, DARK), ("Let&#8217;s serve your", 19, SOFT),
                 ("first customer together.", 19, SOFT)]
    else:
        lines = [("Great work!", 26, DARK), ("You&#8217;re ready", 20, SOFT), ("to run your", 20, SOFT),
                 ("own salon!", 20, SOFT)]
    for i, (text, size, colour) in enumerate(lines):
        body += rich(184, 88 + 30 * i + (6 if i >= 2 and welcome else 0), text, size, colour)
    if welcome:
        body += sparkle(44, 54, 8, PINK_LIGHT) + sparkle(404, 60, 7, PINK_LIGHT) + sparkle(160, 180, 5, GOLD_LIGHT)
    else:
        body += (heart(404, 66, 24) + heart(52, 188, 18) + sparkle(42, 52, 9, GOLD) + sparkle(392, 168, 8, GOLD_LIGHT)
                 + sparkle(168, 56, 6, GOLD_LIGHT))
    return svg(w, h, body, defs)


def heart(cx, cy, size):
    s = size / 24.0
    return ('<path transform="translate(%g %g) scale(%g)" d="M12 22 C2 15 0 8 4 4.5 C7.5 1.5 11 3.5 12 6 '
            'C13 3.5 16.5 1.5 20 4.5 C24 8 22 15 12 22 Z" fill="%s" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % (cx - 12 * s, cy - 12 * s, s, S["heart_full"], darker(S["heart_full"])))


# ----------------------------------------------------------------- pointers
def arrow():
    """A plump pink arrow pointing left, its tip at ARROW_TIP."""
    w, h = ARROW
    d = "M4 26 L32 4 Q36 1 36 6 V16 H70 Q75 16 75 21 V31 Q75 36 70 36 H36 V46 Q36 51 32 48 Z"
    body = ('<path d="%s" fill="%s" opacity="0.25" transform="translate(1 3)"/>'
            '<path d="%s" fill="%s" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.5" stroke-linejoin="round" opacity="0.7" '
            'transform="translate(0 0)"/>'
            '<path d="M40 21 H68" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
            % (d, DARK, d, PINK, d, darker(PINK)))
    return svg(w, h, body)


def hand():
    """A white glove with a pink cuff, its index finger pointing left (tip at HAND_TIP)."""
    line = "#B58C99"
    fist = "M34 10 H58 Q70 10 70 22 V40 Q70 52 58 52 H40 Q30 52 30 42 V20 Q30 10 34 10 Z"
    body = ('<g opacity="0.22" transform="translate(1 3)"><rect x="3" y="13" width="40" height="14" rx="7" fill="%s"/>'
            '<path d="%s" fill="%s"/></g>' % (DARK, fist, DARK))
    body += ('<rect x="3" y="13" width="40" height="14" rx="7" fill="#FFFFFF" stroke="%s" stroke-width="2.2"/>'
             '<path d="M9 17.5 H26" stroke="#F1E3E8" stroke-width="3" stroke-linecap="round"/>'
             '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
             '<rect x="23" y="27" width="19" height="10" rx="5" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             '<rect x="25" y="37" width="18" height="10" rx="5" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             '<path d="M38 22 Q48 17 60 20" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
             '<path d="M50 30 Q56 33 62 31" fill="none" stroke="#F1E3E8" stroke-width="3" stroke-linecap="round"/>'
             '<rect x="67" y="7" width="15" height="48" rx="6" fill="%s" stroke="%s" stroke-width="2.2"/>'
             '<path d="M74.5 12 V50" stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>'
             % (line, fist, line, line, line, line, PINK, darker(PINK), PINK_LIGHT))
    return svg(HAND[0], HAND[1], body)


def tap_ring():
    body = ('<circle cx="22" cy="22" r="18" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
            '<circle cx="22" cy="22" r="18" fill="none" stroke="%s" stroke-width="2.5"/>' % PINK)
    return svg(44, 44, body)


# ------------------------------------------------------------------ buttons
def forward_icon(x, y):
    return ''.join('<path d="M%g %g l9 7 l-9 7 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2.4" '
                   'stroke-linejoin="round"/>' % (x + 10 * i, y) for i in range(2))


def buttons():
    d = {}
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_ok" + s] = button(210, 66, MINT, MINT_SHADE, "LET&#8217;S GO!", 26, "", over)
        d["btn_start" + s] = button(210, 66, MINT, MINT_SHADE, "START!", 28, "", over)
        d["btn_skip" + s] = button(96, 40, PINK, PINK_LINE, "SKIP", 18, forward_icon(63, 9), over, 35)
    return d


def drawings():
    d = {"card%d" % n: card(n) for n in CARDS}
    d.update({
        "window_welcome": window(True),
        "window_done": window(False),
        "ribbon_welcome": ribbon(320, 70, PINK, PINK_LIGHT, PINK_LINE, "WELCOME!", 30),
        "ribbon_done": ribbon(340, 72, GOLD, GOLD_LIGHT, darker(S["gold_shade"], 0.2), "WELL DONE!", 32),
        "arrow": arrow(),
        "hand": hand(),
        "tap_ring": tap_ring(),
    })
    d.update(buttons())
    return d


def main():
    return sync_drawings("art.tutor", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
