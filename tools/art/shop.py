#!/usr/bin/env python3
"""Draws the salon shop's own art into assets/art/shop/.

The header chips and buttons, the marks on the places (a free place to buy,
a staff place to fill, a chair for sale, the delivery count-down and its
speed-up button), the buy panel with its boxes, price plates and the
explanation pages, the decor picker's drawer and tile marks, the shop
tutorial and the shop's pop-ups (speed-up, not enough gems, the gold
exchange, its confirmation and the daily gem). The salon itself (walls,
floors, stations, chairs, desk, decor) is the salon art of assets/art/salon*
and the staff are the salon day's figures: the shop shows the same pictures
as the day. Run it again after changing a drawing; the SVGs it writes are
committed and baked by the build like all hand-drawn art. Sizes are stage
units; every file's viewBox starts at (0, 0), the layout decides the
registration point. --check only reports files that differ.
"""
import os
import sys

from tools.art import palette
from tools.layouts import shop_places as P
from tools.art.palette import (DARK, GEM, GEM_LIGHT, GEM_SHADE, GOLD, GOLD_LIGHT, GOLD_SHADE, MINT, MINT_SHADE, PINK,
                           PINK_LIGHT, PINK_LINE, darker, lighter)
from tools.art.svgkit import button, coin, document as svg, gem, label, panel, ribbon, sparkle, star_path, sync_drawings

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "shop")
S = palette.SHARED
SOFT = "#7A6672"
GOLD_LINE = darker(GOLD_SHADE, 0.2)
GEM_LINE = darker(GEM_SHADE, 0.3)
LILAC, LILAC_LINE = "#9A7FD1", "#5E4A8C"
CORAL, CORAL_LINE = "#F08A6A", "#A5523C"
CREAM = "#FFF9F0"
WASH, BLOW, SPA, CASH = (palette.BALLOONS[k] for k in ("wash", "blow", "spa", "pay"))

# What the player reads: the kinds of station and of employee.
STATION_NAMES = {1: "Hair wash station", 3: "Cut &amp; colour station", 5: "Hair blow station",
                 7: "Hair spa station", 9: "Manicure station"}
STAFF_NAMES = {1: "Hair wash employee", 2: "Hair blow employee", 3: "Hair spa employee", 4: "Cashier"}
STAFF_SHORT = {1: "hair wash employee", 2: "hair blow employee", 3: "hair spa employee", 4: "cashier"}
STAFF_DOES = {1: ["washes hair at the", "wash basins by herself."], 2: ["dries hair at the", "blow-dryers by herself."],
              3: ["gives the hair spa", "treatments by herself."], 4: ["takes the payments", "at the desk for you."]}
TITLES = {"decor": "NEW DECOR", "wall": "NEW WALL", "floor": "NEW FLOOR", "chair": "WAITING CHAIR", "upgrade": "UPGRADE",
          "station": "NEW STATION", "top": "TOP LEVEL", "hire": "HIRE STAFF", "train": "STAFF UPGRADE"}


def text(x, y, s, size, fill=DARK, anchor="middle"):
    return label(x, y, s, size, fill, None, anchor=anchor, spacing=0.2)


def lines(cx, y0, rows, size, fill=DARK, step=None):
    """Centred lines of text, the first baseline at y0."""
    step = step or size * 1.32
    return "".join(text(cx, y0 + i * step, r, size, fill) for i, r in enumerate(rows))


def plate(x, y, w, h, fill="#FFFFFF", line="#E2CFB8", width=2):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        x, y, w, h, h / 2, fill, line, width)


# ------------------------------------------------------------------ icons
def clock_icon(cx, cy, r, fill="#FFFFFF", line=DARK):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g V%g H%g" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (cx, cy, r, fill, line, cx, cy - r * 0.6, cy, cx + r * 0.5, line))


def bolt(cx, cy, k, fill="#FFE66B", line=GOLD_LINE):
    return ('<path transform="translate(%g %g) scale(%g)" d="M2 -12 L-7 2 H-1 L-3 12 L7 -3 H1 Z" fill="%s" '
            'stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (cx, cy, k, fill, line, 1.6 / k))


def drop_icon(cx, cy, k, fill=WASH):
    return ('<path transform="translate(%g %g) scale(%g)" d="M0 -11 C6 -3 8 1 8 4 A8 8 0 0 1 -8 4 C-8 1 -6 -3 0 -11 Z" '
            'fill="%s" stroke="%s" stroke-width="%g"/><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" '
            'opacity="0.6"/>' % (cx, cy, k, fill, darker(fill), 1.6 / k, cx - 3 * k, cy + 2 * k, 1.6 * k, 2.6 * k))


def dryer_icon(cx, cy, k, fill=BLOW):
    return ('<g transform="translate(%g %g) scale(%g)" stroke="%s" stroke-width="%g" stroke-linejoin="round">'
            '<path d="M-12 -7 H2 A6 6 0 0 1 2 5 H-12 Z" fill="%s"/><path d="M-6 5 L-8 13 H-3 L-1 5" fill="%s"/>'
            '<path d="M8 -4 H12 M8 0 H14 M8 4 H12" stroke-linecap="round"/></g>'
            % (cx, cy, k, darker(fill), 1.6 / k, fill, darker(fill, 0.15)))


def jar_icon(cx, cy, k, fill=SPA):
    return ('<g transform="translate(%g %g) scale(%g)" stroke="%s" stroke-width="%g" stroke-linejoin="round">'
            '<rect x="-9" y="-3" width="18" height="14" rx="4" fill="%s"/><rect x="-10" y="-9" width="20" height="7" '
            'rx="3" fill="#FFFFFF"/><path d="M-4 4 Q0 8 4 4" fill="none" stroke="#FFFFFF"/></g>'
            % (cx, cy, k, darker(fill), 1.6 / k, fill))


def register_icon(cx, cy, k, fill=CASH):
    return ('<g transform="translate(%g %g) scale(%g)" stroke="%s" stroke-width="%g" stroke-linejoin="round">'
            '<path d="M-11 -1 H11 L13 11 H-13 Z" fill="%s"/><rect x="-7" y="-10" width="14" height="8" rx="2" '
            'fill="#FFFFFF"/><path d="M-6 4 H-2 M1 4 H5 M-6 7.5 H-2 M1 7.5 H5" stroke-linecap="round"/></g>'
            % (cx, cy, k, darker(fill), 1.6 / k, fill))


STAFF_ICON = {1: drop_icon, 2: dryer_icon, 3: jar_icon, 4: register_icon}
STAFF_COLOUR = {1: WASH, 2: BLOW, 3: SPA, 4: CASH}


def gold_star(cx, cy, r):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="%s" fill="%s" opacity="0.8"/>' % (star_path(cx, cy, r, r * 0.46), GOLD, GOLD_LINE,
                                                       star_path(cx, cy - r * 0.08, r * 0.55, r * 0.25), GOLD_LIGHT))


def check_mark(cx, cy, r, fill=MINT, line=MINT_SHADE):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g l%g %g l%g %g" fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (cx, cy, r, fill, line, cx - r * 0.45, cy, r * 0.32, r * 0.34, r * 0.6,
                                           -r * 0.7, max(2.5, r * 0.28)))


# ----------------------------------------------------------------- header
def chip(w, h, icon):
    body = ('<rect x="3" y="7" width="%g" height="%g" rx="%g" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="3" width="%g" height="%g" rx="%g" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
            '<rect x="48" y="8" width="%g" height="7" rx="3.5" fill="%s" opacity="0.5"/>'
            % (w - 6, h - 8, (h - 8) / 2, DARK, w - 4, h - 8, (h - 8) / 2, "#D9C3A5", w - 110, "#F3E6D3"))
    return svg(w, h, body + icon)


def round_button(d, fill, line, icon, over):
    top = lighter(fill, 0.22 if over else 0)
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.22"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.35"/>'
            % (d / 2 + 1, d / 2 + 3, d / 2 - 2, DARK, d / 2, d / 2 + 1, d / 2 - 2, line,
               d / 2, d / 2 - 1, d / 2 - 3, top, line, d / 2, d * 0.3, d * 0.28, d * 0.12))
    if over:
        body += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>' % (
            d / 2, d / 2 - 1, d / 2 - 7)
    return svg(d, d + 2, body + icon)


def plus_button(over):
    return round_button(46, MINT, MINT_SHADE, '<path d="M23 12 V34 M12 23 H34" stroke="#FFFFFF" stroke-width="6" '
                                              'stroke-linecap="round"/>', over)


def help_button(over):
    return round_button(52, LILAC, LILAC_LINE, label(26, 36, "?", 32, "#FFFFFF", LILAC_LINE, 4, spacing=0), over)


def close_button(over):
    return round_button(46, PINK, PINK_LINE, '<path d="M15 14 L31 30 M31 14 L15 30" stroke="#FFFFFF" '
                                             'stroke-width="6" stroke-linecap="round"/>', over)


def map_icon(x, y):
    return ('<path d="M%g %g l9 -4 l9 4 l9 -4 v20 l-9 4 l-9 -4 l-9 4 z" fill="#FFFFFF" stroke="#FFFFFF" '
            'stroke-width="1.5" stroke-linejoin="round"/><path d="M%g %g v20 M%g %g v20" stroke="%s" '
            'stroke-width="1.5"/>' % (x, y, x + 9, y - 4, x + 18, y, LILAC_LINE))


def start_icon(x, y):
    return ('<path d="M%g %g l16 12 l-16 12 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>'
            % (x, y - 12))


def wall_icon(x, y, fill="#FFFFFF"):
    bricks = ""
    for r in range(3):
        for c in range(3):
            bx = x + c * 10 - (5 if r % 2 else 0)
            bw = 9 if bx >= x else 4
            bricks += '<rect x="%g" y="%g" width="%g" height="6" rx="1.5" fill="%s"/>' % (max(bx, x), y + r * 7.5, bw, fill)
    return bricks


def floor_icon(x, y):
    return ('<path d="M%g %g h26 l6 20 h-38 z" fill="#FFFFFF"/><path d="M%g %g l-2 20 M%g %g l2 20 M%g %g h32" '
            'stroke="%s" stroke-width="1.6"/>' % (x, y, x + 9, y, x + 17, y, x - 3, y + 10, CORAL_LINE))


def tab(kind, over):
    icon = wall_icon(14, 15) if kind == "walls" else floor_icon(18, 15)
    return button(128, 58, CORAL, CORAL_LINE, kind.upper(), 19, icon, over, 80)


# ----------------------------------------------------------------- places
def buy_badge():
    """The mark on a free place: a glowing green plus."""
    body = ('<circle cx="30" cy="30" r="28" fill="#FFFFFF" opacity="0.45"/>'
            '<circle cx="30" cy="32" r="21" fill="%s"/>'
            '<circle cx="30" cy="30" r="21" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<ellipse cx="24" cy="21" rx="9" ry="5" fill="#FFFFFF" opacity="0.45"/>'
            '<path d="M30 19 V41 M19 30 H41" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
            % (MINT_SHADE, MINT, MINT_SHADE))
    body += sparkle(52, 8, 6) + sparkle(7, 50, 4)
    return svg(60, 60, body)


def buy_tag():
    """'BUY' in a gold tag under the plus of a free place."""
    body = ('<rect x="2" y="3" width="68" height="24" rx="12" fill="%s"/>'
            '<rect x="2" y="1" width="68" height="24" rx="12" fill="%s" stroke="%s" stroke-width="2"/>'
            % (GOLD_SHADE, GOLD, GOLD_LINE))
    body += label(36, 19.5, "BUY", 18, "#FFFFFF", GOLD_LINE, 3.5, spacing=1)
    return svg(72, 28, body)


def hire_sign(n):
    """A staff place not filled: a dashed silhouette with the kind's badge and 'HIRE'. Feet at (32, 108)."""
    c = STAFF_COLOUR[n]
    line = darker(c, 0.2)
    body = ('<ellipse cx="32" cy="104" rx="22" ry="4" fill="%s" opacity="0.15"/>'
            '<path d="M12 102 L15 60 Q32 50 49 60 L52 102 Z" fill="%s" fill-opacity="0.85" stroke="%s" '
            'stroke-width="2.5" stroke-dasharray="6 4" stroke-linejoin="round"/>'
            '<circle cx="32" cy="42" r="13" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="2.5" '
            'stroke-dasharray="6 4"/>' % (DARK, lighter(c, 0.75), line, lighter(c, 0.75), line))
    body += '<circle cx="32" cy="76" r="14" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % line
    body += STAFF_ICON[n](32, 76, 0.8)
    # the tag sits where every employee's count-down covers it while a hire is on its way
    x, y, w, h = P.HIRE_TAG
    body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2"/>'
             % (x, y, w, h, h / 2, MINT, MINT_SHADE))
    body += label(x + w / 2, y + 17, "HIRE", 16, "#FFFFFF", MINT_SHADE, 3, spacing=1)
    return svg(64, 108, body)


def staff_medal(n):
    """The ring of an employee's portrait in the buy boxes; the layout stands the salon day's own
    figure of that employee in it, so the portrait is the employee the day and the shop show."""
    c = STAFF_COLOUR[n]
    line = darker(c, 0.25)
    body = ('<circle cx="50" cy="53" r="46" fill="%s" opacity="0.18"/>'
            '<circle cx="50" cy="50" r="46" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<ellipse cx="50" cy="88" rx="22" ry="5" fill="%s" opacity="0.18"/>'
            % (DARK, lighter(c, 0.7), line, DARK))
    return svg(100, 100, body)


def staff_icon(n):
    """The kind's icon on the portrait's corner."""
    line = darker(STAFF_COLOUR[n], 0.25)
    body = '<circle cx="17" cy="17" r="15" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % line
    body += STAFF_ICON[n](17, 17, 0.85)
    return svg(34, 34, body)


def truck_icon(x, y, fill="#FFFFFF", line=DARK):
    """A small delivery van facing right, its top-left at (x, y), 18 x 11."""
    return ('<path d="M%g %g h11 v8 h-11 Z M%g %g h4 l3 3.5 v4.5 h-7 Z" fill="%s" stroke="%s" stroke-width="1.2" '
            'stroke-linejoin="round"/><circle cx="%g" cy="%g" r="1.9" fill="%s" stroke="%s" stroke-width="1"/>'
            '<circle cx="%g" cy="%g" r="1.9" fill="%s" stroke="%s" stroke-width="1"/>'
            % (x, y, x + 11, y + 2, fill, line, x + 3.5, y + 9, line, fill, x + 14, y + 9, line, fill))


PARCEL, PARCEL_SHADE, PARCEL_LINE = "#E8C391", "#C99A5E", "#8C6434"


def timer_plate():
    """A pending delivery: a parcel card that covers the whole place ('ON THE WAY' with a van over
    the count-down's wells, the speed-up button below), so nothing of 'BUY' or 'HIRE' shows through."""
    w, h = 114, 76
    body = ('<rect x="1" y="3" width="%g" height="%g" rx="12" fill="%s" opacity="0.25"/>'
            '<rect x="1" y="1" width="%g" height="%g" rx="12" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M46 2 V%g M68 2 V%g" stroke="%s" stroke-width="5" opacity="0.35"/>'
            '<path d="M2 13 Q2 2 13 2 H%g Q%g 2 %g 13 V16 H2 Z" fill="%s"/>'
            % (w - 2, h - 3, DARK, w - 2, h - 3, PARCEL, PARCEL_LINE, h - 2, h - 2, PARCEL_SHADE,
               w - 13, w - 2, w - 2, PARCEL_LINE))
    body += truck_icon(8, 3)
    body += label(66, 13.5, "ON THE WAY", 11, "#FFFFFF", None, spacing=0.6)
    body += '<rect x="4" y="17" width="106" height="24" rx="8" fill="%s" stroke="#FFFFFF" stroke-width="1.5"/>' % DARK
    for x in (5, 37, 69):
        body += '<rect x="%g" y="18" width="30" height="22" rx="6" fill="#FFFFFF" opacity="0.16"/>' % x
    for x in (35.5, 67.5):
        body += ('<circle cx="%g" cy="25" r="1.8" fill="#FFFFFF"/><circle cx="%g" cy="33" r="1.8" fill="#FFFFFF"/>'
                 % (x, x))
    return svg(w, h, body)


def skip_button(over):
    """btnDoneSkip: 'NOW' for ten gems, its words as large as every button's."""
    w = 108
    fill = lighter(GEM_SHADE, 0.2 if over else 0.05)
    body = ('<rect x="2" y="6" width="%g" height="30" rx="15" fill="%s"/>'
            '<rect x="2" y="2" width="%g" height="30" rx="15" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="14" y="6" width="%g" height="7" rx="3.5" fill="#FFFFFF" opacity="0.3"/>'
            % (w - 4, GEM_LINE, w - 4, fill, GEM_LINE, w - 40))
    if over:
        body += '<rect x="5" y="5" width="%g" height="24" rx="12" fill="none" stroke="#FFFFFF" stroke-width="2"/>' % (
            w - 10)
    body += label(32, 24, "NOW", 18, "#FFFFFF", GEM_LINE, 3.5, spacing=0.3)
    body += '<path d="M60 9 V25" stroke="#FFFFFF" stroke-width="1.5" opacity="0.6"/>'
    body += label(76, 24, "10", 18, "#FFFFFF", GEM_LINE, 3.5, spacing=0)
    body += gem(96, 17, 15)
    return svg(w, 36, body)


# -------------------------------------------------------------- buy panel
def buy_panel():
    w, h = 292, 344
    defs, body = panel(w, h, CREAM, "#FCEBD3", GOLD_LINE, "#F6DFBD", "buy")
    return svg(w, h, body, defs)


def title(word):
    return ribbon(250, 58, GOLD, GOLD_LIGHT, GOLD_LINE, word, 21)


def caption(words, size=18, fill=DARK, w=250):
    return svg(w, size + 10, text(w / 2, size + 2, words, size, fill))


def picture_card(w, h):
    body = ('<rect x="2" y="5" width="%g" height="%g" rx="18" fill="%s" opacity="0.12"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="18" fill="#FFFFFF" stroke="#EAD6BC" stroke-width="2"/>'
            % (w - 4, h - 5, DARK, w - 4, h - 5))
    body += sparkle(w - 14, 14, 6, GOLD_LIGHT) + sparkle(14, h - 16, 4, GOLD_LIGHT)
    return svg(w, h, body)


def price_plate(kind, w=150):
    """A white plate with a coin or a gem at its left end; the price field sits on it."""
    h = 44
    body = plate(2, 2, w - 4, h - 4, "#FFFFFF", GOLD_SHADE if kind == "coin" else GEM_SHADE, 2.5)
    body += coin(22, 22, 15) if kind == "coin" else gem(22, 22, 28)
    return svg(w, h, body)


def price_tag(kind):
    """oCoin / oGem: a price plate with an info mark at its right end: tap it to learn more."""
    w, h = 124, 44
    line = GOLD_SHADE if kind == "coin" else GEM_SHADE
    body = plate(2, 2, w - 4, h - 4, "#FFFFFF", line, 2.5)
    body += coin(22, 22, 15) if kind == "coin" else gem(22, 22, 28)
    body += ('<circle cx="%g" cy="22" r="11" fill="%s" stroke="%s" stroke-width="1.5"/>'
             % (w - 18, LILAC, LILAC_LINE))
    body += label(w - 18, 28, "?", 16, "#FFFFFF", None, spacing=0)
    return svg(w, h, body)


def buy_button(kind, over, w=118, h=54):
    if kind == "coin":
        return button(w, h, GOLD, GOLD_LINE, "BUY", 22, coin(w - 26, (h - 8) / 2, 11), over, (w - 24) / 2)
    if kind == "gem":
        return button(w, h, GEM_SHADE, GEM_LINE, "BUY", 22, gem(w - 26, (h - 8) / 2, 22), over, (w - 24) / 2)
    return button(w, h, MINT, MINT_SHADE, "BUY", 24, "", over)


def note(kind):
    """When the purchase arrives: a clock and its hours, or a bolt for at once."""
    w, h = 124, 26
    if kind == "now":
        body = bolt(12, 13, 0.9) + text(26, 19, "at once!", 16, GEM_SHADE, "start")
    else:
        body = clock_icon(12, 13, 9) + text(26, 19, "in %s hours" % kind[:-1], 16, SOFT, "start")
    return svg(w, h, body)


def level_arrow():
    body = ('<path d="M4 14 H20 V6 L34 18 L20 30 V22 H4 Z" fill="%s" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>' % (GOLD, GOLD_LINE))
    return svg(38, 36, body)


def level_badge(n):
    c, line = {2: (GEM_SHADE, GEM_LINE), 3: (GOLD, GOLD_LINE)}[n]
    body = plate(2, 2, 66, 22, c, line, 2) + label(35, 18.5, "LEVEL %d" % n, 13, "#FFFFFF", line, 3, spacing=0.5)
    return svg(70, 26, body)


def star_badge():
    return svg(34, 34, gold_star(17, 17, 15))


def ket_panel():
    """The explanation card that slides over a box, in a soft lilac."""
    w, h = 268, 236
    defs, body = panel(w, h, "#FBF8FF", "#ECE4FA", LILAC_LINE, "#DDD0F4", "ket")
    body += ('<circle cx="%g" cy="30" r="16" fill="%s" stroke="%s" stroke-width="2"/>' % (w / 2, LILAC, LILAC_LINE))
    body += label(w / 2, 37, "i", 22, "#FFFFFF", None, spacing=0)
    return svg(w, h, body, defs)


def ket_page(rows, icon=""):
    w, h = 240, 130
    return svg(w, h, icon + lines(w / 2, 22, rows, 17))


def ket_short(kind):
    """Not enough gold or gems: the missing amount (txtKurang) stands on the plate."""
    w, h = 240, 130
    word = "gold" if kind == "coin" else "gems"
    body = label(w / 2, 20, "Not enough %s!" % word, 20, PINK_LINE, None, spacing=0.3)
    body += text(w / 2, 44, "You need this much more:", 16, SOFT)
    body += plate(50, 54, 140, 40, "#FFFFFF", GOLD_SHADE if kind == "coin" else GEM_SHADE, 2.5)
    body += coin(72, 74, 14) if kind == "coin" else gem(72, 74, 26)
    body += text(w / 2, 118, "Play a day to earn gold." if kind == "coin" else "A gem comes every day.", 15, SOFT)
    return svg(w, h, body)


def ok_button(over):
    return button(120, 50, LILAC, LILAC_LINE, "OK", 22, "", over)


# ---------------------------------------------------------------- picker
def drawer():
    w, h = 490, 116
    defs = ('<linearGradient id="dr" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FCEBD3"/></linearGradient>')
    body = ('<rect x="4" y="8" width="%g" height="%g" rx="20" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="20" fill="url(#dr)" stroke="%s" stroke-width="2.5"/>'
            % (w - 6, h - 8, DARK, w - 4, h - 6, CORAL_LINE))
    return svg(w, h, body, defs)


def page_title(word):
    body = label(8, 16, word, 16, CORAL_LINE, None, anchor="start", spacing=1)
    body += text(462, 16, "Tap a design to try it on", 14, SOFT, "end")
    return svg(470, 22, body)


def tile_glow():
    body = ('<rect x="3" y="3" width="86" height="70" rx="13" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
            '<rect x="1" y="1" width="90" height="74" rx="15" fill="none" stroke="%s" stroke-width="2"/>' % GOLD)
    return svg(92, 76, body)


def tile_in_use():
    body = ('<rect x="3" y="3" width="86" height="70" rx="13" fill="none" stroke="%s" stroke-width="5"/>' % MINT)
    body += check_mark(78, 14, 12)
    return svg(92, 76, body)


def tile_owned():
    """An owned design not in use: tap it to put it on."""
    body = plate(1, 1, 50, 24, MINT, MINT_SHADE, 2) + label(26, 19, "USE", 15, "#FFFFFF", MINT_SHADE, 3, spacing=1)
    return svg(52, 26, body)


def owner_bubble():
    """The owner's word to the player in three short lines, tail at its lower right (the owner
    stands right of it): narrow enough to stand between the staff's count-downs and the buy panel."""
    w, h, bottom = 86, 72, 58
    body = ('<path d="M14 4 H%g Q%g 4 %g 16 V%g Q%g %g %g %g H%g L%g %g L%g %g H14 Q4 %g 4 %g V16 Q4 4 14 4 Z" '
            'fill="#FFFFFF" stroke="#C98C97" stroke-width="2" stroke-linejoin="round"/>'
            % (w - 14, w - 4, w - 4, bottom - 12, w - 4, bottom, w - 14, bottom, w - 20, w - 8, h - 2, w - 34,
               bottom, bottom, bottom - 12))
    body += text(w / 2, 21, "Let&#8217;s make", 13, DARK) + text(w / 2, 36, "our salon", 13, DARK)
    body += text(w / 2, 51, "shine!", 13, PINK_LINE)
    return svg(w, h, body)


def tile_price():
    body = plate(1, 1, 62, 24, "#FFFFFF", GOLD_SHADE, 2) + coin(13, 13, 8.5)
    body += label(40, 19.5, "130", 16, DARK, None, spacing=0)
    return svg(64, 26, body)


# -------------------------------------------------------------- tutorial
def welcome_sign():
    """The shop's sign dropping in on every visit: 'SALON SHOP' under two cords."""
    w, h = 300, 96
    body = ('<path d="M60 2 L80 30 M240 2 L220 30" stroke="#8C7B6E" stroke-width="2.5"/>'
            '<rect x="10" y="30" width="280" height="62" rx="20" fill="%s"/>'
            '<rect x="10" y="26" width="280" height="62" rx="20" fill="%s" stroke="%s" stroke-width="3"/>'
            '<rect x="22" y="34" width="256" height="46" rx="14" fill="none" stroke="#FFFFFF" stroke-width="2" '
            'stroke-dasharray="5 4" opacity="0.8"/>' % (GOLD_SHADE, GOLD, GOLD_LINE))
    body += label(150, 68, "SALON SHOP", 30, "#FFFFFF", GOLD_LINE, 5, spacing=2)
    body += sparkle(284, 26, 8) + sparkle(16, 84, 6)
    return svg(w, h, body)


def bell():
    body = ('<path d="M23 2 V9" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M8 38 Q8 12 23 10 Q38 12 38 38 Z" fill="%s" stroke="%s" stroke-width="2.5" '
            'stroke-linejoin="round"/><rect x="4" y="36" width="38" height="6" rx="3" fill="%s" stroke="%s" '
            'stroke-width="2"/><circle cx="23" cy="45" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<path d="M14 30 Q14 18 21 15" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
            'opacity="0.6"/>' % (GOLD_LINE, GOLD, GOLD_LINE, GOLD_SHADE, GOLD_LINE, GOLD_SHADE, GOLD_LINE))
    return svg(46, 50, body)


def tut_panel():
    w, h = 540, 330
    defs, body = panel(w, h, CREAM, "#FBE3E8", "#C98C97", "#F6C6D0", "tut")
    return svg(w, h, body, defs)


def tut_icon(kind, cx, cy):
    out = '<circle cx="%g" cy="%g" r="17" fill="#FFFFFF" stroke="#EAC3CC" stroke-width="2"/>' % (cx, cy)
    if kind == "plus":
        out += ('<circle cx="%g" cy="%g" r="12" fill="%s"/><path d="M%g %g v14 M%g %g h14" stroke="#FFFFFF" '
                'stroke-width="4" stroke-linecap="round"/>' % (cx, cy, MINT, cx, cy - 7, cx - 7, cy))
    elif kind == "up":
        out += ('<path d="M%g %g l10 11 h-6 v9 h-8 v-9 h-6 z" fill="%s" stroke="%s" stroke-width="1.5" '
                'stroke-linejoin="round"/>' % (cx, cy - 12, GOLD, GOLD_LINE))
    elif kind == "staff":
        out += STAFF_ICON[1](cx, cy, 0.75)
    elif kind == "decor":
        out += wall_icon(cx - 13, cy - 10, CORAL)
    elif kind == "clock":
        out += clock_icon(cx, cy, 11)
    elif kind == "gem":
        out += gem(cx, cy, 24)
    elif kind == "coin":
        out += coin(cx, cy, 11)
    elif kind == "bolt":
        out += bolt(cx, cy, 1.1)
    return out


def tut_page(n):
    w, h = 500, 220
    if n == 1:
        head = "Spend the gold you earn on your salon:"
        rows = [("plus", "Tap a + place for a second station."), ("up", "Tap a station to upgrade it."),
                ("staff", "Buy waiting chairs and hire staff."), ("decor", "New walls and floors: use the tabs.")]
    else:
        head = "Gold buys take a while to arrive:"
        rows = [("coin", "A station comes in 3 hours,"), ("clock", "an upgrade in 8, staff in 6."),
                ("gem", "Gems deliver at once, and"), ("bolt", "10 gems finish any delivery now.")]
    body = text(w / 2, 26, head, 20, DARK)
    for i, (icon, row) in enumerate(rows):
        y = 70 + i * 42
        body += tut_icon(icon, 44, y - 6) + text(72, y, row, 18, SOFT, "start")
    return svg(w, h, body)


def tut_picture(n):
    """The tutorial pages' pictures: a free place to buy (page 1), a delivery counting down (page 2)."""
    w, h = 110, 150
    if n == 1:
        body = ('<ellipse cx="55" cy="104" rx="48" ry="20" fill="%s" fill-opacity="0.5" stroke="%s" '
                'stroke-width="2.5" stroke-dasharray="7 5"/>' % (PINK_LIGHT, PINK))
        body += buy_badge().split("\n")[2].join(['<g transform="translate(25 56)">', '</g>'])
        body += buy_tag().split("\n")[2].join(['<g transform="translate(19 118)">', '</g>'])
        body += gold_star(92, 30, 12) + sparkle(18, 36, 7, GOLD_LIGHT)
        return svg(w, h, body)
    w = 114  # the count-down's own card, as a place shows it
    body = timer_plate().split("\n")[2].join(['<g transform="translate(0 40)">', '</g>'])
    for x, v in ((20, "02"), (52, "59"), (84, "59")):
        body += ('<text x="%g" y="76" text-anchor="middle" font-family="Carlito" font-weight="700" font-size="18" '
                 'fill="#FFFFFF">%s</text>' % (x, v))
    body += skip_button(False).split("\n")[2].join(['<g transform="translate(3 80)">', '</g>'])
    body += clock_icon(57, 16, 13, "#FFFFFF", GEM_LINE) + sparkle(102, 12, 6, GEM_LIGHT)
    return svg(w, h, body)


def arrow_button(direction, over):
    d = 60
    path = "M24 16 L40 30 L24 44" if direction == "right" else "M36 16 L20 30 L36 44"
    icon = '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' % path
    return round_button(d, CORAL, CORAL_LINE, icon, over)


def page_dots(n):
    body = ""
    for i in (1, 2):
        on = i == n
        body += '<circle cx="%g" cy="8" r="%g" fill="%s"/>' % (8 + (i - 1) * 22, 6 if on else 4.5,
                                                                PINK if on else "#E8C9D1")
    return svg(38, 16, body)


# ----------------------------------------------------------------- pop-ups
def speed_panel():
    w, h = 400, 250
    defs, body = panel(w, h, "#F7FCFF", "#DDF2FC", GEM_SHADE, "#C5E9F8", "spd")
    body += clock_icon(200, 96, 28, "#FFFFFF", GEM_LINE) + bolt(226, 114, 1.3)
    body += text(200, 152, "Use 10 gems to get your", 18, SOFT)
    body += plate(30, 162, 340, 42, "#FFFFFF", GEM_SHADE, 2)
    return svg(w, h, body, defs)


def yes_gem_button(over):
    return button(170, 62, GEM_SHADE, GEM_LINE, "YES", 24, label(122, 36, "10", 20, "#FFFFFF", GEM_LINE, 4, spacing=0)
                  + gem(147, 27, 22), over, 60)


def notgem_panel():
    w, h = 390, 250
    defs, body = panel(w, h, "#F7FCFF", "#DDF2FC", GEM_SHADE, "#C5E9F8", "ng")
    body += gem(195, 98, 64)
    body += ('<circle cx="236" cy="76" r="15" fill="%s" stroke="%s" stroke-width="2"/>'
             '<path d="M230 70 L242 82 M242 70 L230 82" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>'
             % (S["heart_full"], darker(S["heart_full"])))
    body += text(195, 162, "You do not have enough gems.", 19, DARK)
    body += text(195, 188, "A new gem comes every day!", 17, SOFT)
    return svg(w, h, body, defs)


def exchange_panel():
    w, h = 640, 340
    defs, body = panel(w, h, CREAM, "#FCEBD3", GOLD_LINE, "#F6DFBD", "ex")
    body += text(w / 2, 306, "Trade gems for gold to buy more for your salon.", 17, SOFT)
    return svg(w, h, body, defs)


OFFERS = {1: ("1.000", 10), 2: ("5.000", 35), 3: ("10.000", 60), 4: ("50.000", 150)}
PILES = {1: [(68, 74)], 2: [(56, 78), (80, 78), (68, 62)],
         3: [(46, 80), (68, 80), (90, 80), (57, 64), (79, 64), (68, 48)],
         4: [(36, 82), (57, 82), (79, 82), (100, 82), (46, 66), (68, 66), (90, 66), (57, 50), (79, 50), (68, 34)]}


def offer_card(n, over):
    """One exchange offer: a pile of gold growing with the offer, its gold and its price in gems."""
    w, h = 136, 196
    gold, gems = OFFERS[n]
    top = "#FFFDF6" if over else "#FFF5DE"
    body = ('<rect x="3" y="8" width="%g" height="%g" rx="20" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="20" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (w - 6, h - 10, DARK, w - 4, h - 8, top, GOLD_SHADE))
    if over:
        body += '<rect x="7" y="7" width="%g" height="%g" rx="16" fill="none" stroke="%s" stroke-width="3"/>' % (
            w - 14, h - 18, GOLD)
    body += '<ellipse cx="68" cy="96" rx="52" ry="8" fill="%s" opacity="0.15"/>' % DARK
    for x, y in PILES[n]:
        body += coin(x, y + (8 if n == 4 else 0), 13)
    if n == 4:
        body += sparkle(112, 30, 8) + sparkle(24, 44, 6)
        body += ('<path d="M26 6 H110 L103 15.5 L110 25 H26 L33 15.5 Z" fill="%s" stroke="%s" stroke-width="2" '
                 'stroke-linejoin="round"/>' % (PINK, PINK_LINE))
        body += label(68, 20, "BEST VALUE", 12, "#FFFFFF", PINK_LINE, 2.5, spacing=0.5)
    body += label(68, 130, gold, 24, GOLD_LINE, None, spacing=0)
    body += text(68, 148, "gold", 15, SOFT)
    body += ('<rect x="14" y="156" width="108" height="30" rx="15" fill="%s" stroke="%s" stroke-width="2"/>'
             % (GEM_SHADE, GEM_LINE))
    body += label(58, 178, "%d" % gems, 20, "#FFFFFF", GEM_LINE, 3, spacing=0) + gem(96, 171, 20)
    return svg(w, h, body)


def confirm_panel():
    w, h = 420, 240
    defs, body = panel(w, h, CREAM, "#FCEBD3", GOLD_LINE, "#F6DFBD", "cf")
    body += gem(172, 88, 40) + coin(250, 88, 22)
    body += ('<path d="M196 88 H224 M216 80 L224 88 L216 96" fill="none" stroke="%s" stroke-width="3.5" '
             'stroke-linecap="round" stroke-linejoin="round"/>' % GOLD_LINE)
    body += plate(30, 126, 360, 44, "#FFFFFF", GOLD_SHADE, 2)
    return svg(w, h, body, defs)


def daily_panel():
    w, h = 380, 290
    defs, body = panel(w, h, "#F7FCFF", "#DDF2FC", GEM_SHADE, "#C5E9F8", "dly")
    body += ('<rect x="140" y="104" width="100" height="70" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<rect x="132" y="88" width="116" height="22" rx="6" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<rect x="182" y="88" width="16" height="86" fill="%s" stroke="%s" stroke-width="2"/>'
             % (PINK, PINK_LINE, lighter(PINK, 0.2), PINK_LINE, GOLD, GOLD_LINE))
    body += gem(190, 66, 50)
    body += sparkle(128, 60, 8) + sparkle(256, 74, 7) + sparkle(250, 150, 5, GEM)
    body += text(190, 202, "Here is today&#8217;s gem!", 19, DARK)
    body += plate(130, 212, 120, 44, "#FFFFFF", GEM, 2)
    body += label(176, 244, "+1", 26, GEM_SHADE, None, spacing=0) + gem(214, 234, 26)
    return svg(w, h, body, defs)


def drawings():
    d = {
        "chip_gold": chip(214, 52, coin(28, 24, 16)),
        "chip_gem": chip(160, 52, gem(28, 24, 30)),
        "buy_badge": buy_badge(), "buy_tag": buy_tag(),
        "timer_plate": timer_plate(),
        "buy_panel": buy_panel(), "picture_card": picture_card(170, 128),
        "plate_coin": price_plate("coin"), "plate_gem": price_plate("gem"),
        "tag_coin": price_tag("coin"), "tag_gem": price_tag("gem"),
        "level_arrow": level_arrow(), "level2": level_badge(2), "level3": level_badge(3), "star": star_badge(),
        "ket_panel": ket_panel(), "ket_nogold": ket_short("coin"), "ket_nogem": ket_short("gem"),
        "ket_coin": ket_page(["Pay with gold and your", "station is upgraded to", "level 2 in 8 hours.",
                              "Gems can speed it up."]),
        "ket_gem": ket_page(["Pay with gems and your", "station goes straight to", "level 3, the best, at once!"]),
        "drawer": drawer(), "page_walls": page_title("WALLS"), "page_floors": page_title("FLOORS"),
        "tile_glow": tile_glow(), "tile_in_use": tile_in_use(), "tile_price": tile_price(), "tile_owned": tile_owned(),
        "owner_bubble": owner_bubble(), "picture_card_short": picture_card(170, 108),
        "welcome_sign": welcome_sign(), "bell": bell(), "tut_panel": tut_panel(),
        "tut_page1": tut_page(1), "tut_page2": tut_page(2), "tut_picture1": tut_picture(1),
        "tut_picture2": tut_picture(2), "dots1": page_dots(1), "dots2": page_dots(2),
        "ribbon_tut": ribbon(380, 72, PINK, PINK_LIGHT, PINK_LINE, "YOUR SALON SHOP", 28),
        "speed_panel": speed_panel(),
        "ribbon_speed": ribbon(340, 72, GEM_SHADE, GEM_LIGHT, GEM_LINE, "SPEED UP?", 32),
        "notgem_panel": notgem_panel(),
        "ribbon_notgem": ribbon(380, 72, PINK, PINK_LIGHT, PINK_LINE, "NOT ENOUGH GEMS", 28),
        "exchange_panel": exchange_panel(),
        "ribbon_exchange": ribbon(380, 72, GOLD, GOLD_LIGHT, GOLD_LINE, "GET MORE GOLD", 30),
        "confirm_panel": confirm_panel(),
        "ribbon_confirm": ribbon(300, 60, GOLD, GOLD_LIGHT, GOLD_LINE, "TRADE GEMS?", 26),
        "daily_panel": daily_panel(),
        "ribbon_daily": ribbon(340, 72, GEM_SHADE, GEM_LIGHT, GEM_LINE, "DAILY GIFT", 32),
    }
    for n in (1, 2, 3, 4):
        d["hire%d" % n] = hire_sign(n)
        d["staff%d" % n] = staff_medal(n)
        d["staff_icon%d" % n] = staff_icon(n)
        d["staff_name%d" % n] = caption(STAFF_NAMES[n])
        d["ket_clerk%dcoin" % n] = ket_page(["Pay with gold: your new", STAFF_SHORT[n] + " arrives",
                                             "in 6 hours and " + STAFF_DOES[n][0], STAFF_DOES[n][1]])
        d["ket_clerk%dgem" % n] = ket_page(
            ["Pay with gems: a fully", "trained " + STAFF_SHORT[n], "starts at once and works",
             "twice as fast."] if n < 4 else
            ["Pay with gems: a fully", "trained cashier starts", "at once and collects a", "tip from every customer."])
    for n, name in STATION_NAMES.items():
        d["station_name%d" % n] = caption(name)
    for key, word in TITLES.items():
        d["title_" + key] = title(word)
    for kind in ("3h", "8h", "6h", "now"):
        d["note_" + kind] = note(kind)
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_map" + s] = button(112, 52, LILAC, LILAC_LINE, "MAP", 22, map_icon(16, 22), over, 72)
        d["btn_plus" + s] = plus_button(over)
        d["btn_help" + s] = help_button(over)
        d["btn_start" + s] = button(196, 66, MINT, MINT_SHADE, "START DAY", 24, start_icon(150, 29), over, 84)
        d["btn_close" + s] = close_button(over)
        d["btn_skip" + s] = skip_button(over)
        d["btn_buy" + s] = buy_button("coin", over, 150, 58)
        d["btn_buy_coin" + s] = buy_button("coin", over)
        d["btn_buy_gem" + s] = buy_button("gem", over)
        d["btn_ok_ket" + s] = ok_button(over)
        d["tab_walls" + s] = tab("walls", over)
        d["tab_floors" + s] = tab("floors", over)
        d["btn_next" + s] = arrow_button("right", over)
        d["btn_prev" + s] = arrow_button("left", over)
        d["btn_gotit" + s] = button(180, 60, MINT, MINT_SHADE, "GOT IT!", 24, "", over)
        d["btn_yes_speed" + s] = yes_gem_button(over)
        d["btn_no" + s] = button(150, 62, PINK, PINK_LINE, "NO", 26, "", over)
        d["btn_yes" + s] = button(150, 62, MINT, MINT_SHADE, "YES", 26, "", over)
        d["btn_ok_pop" + s] = button(150, 62, GEM_SHADE, GEM_LINE, "OK", 28, "", over)
        d["btn_collect" + s] = button(170, 62, GEM_SHADE, GEM_LINE, "COLLECT", 24, "", over)
        for n in OFFERS:
            d["offer%d%s" % (n, s)] = offer_card(n, over)
    return d


def main():
    return sync_drawings("art.shop", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
