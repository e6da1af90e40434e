"""The two full-screen backdrops of the menu screens (800 x 480 each).

- the start-up screen's soft pink backdrop: a glow behind the logo, bokeh
  and a ring of faint salon things (hearts, combs, scissors, sparkles);
- the main menu's salon storefront on a sunny street: striped awning, two
  shop windows (a styling chair at its mirror, a dryer hood and a shelf of
  bottles), a pink door, flower boxes, trees and a lamp. The middle of the
  facade is where the logo and the buttons stand; the bottom 50 rows are
  only pavement, for the home banner.
"""
import math
import random

from tools.art import palette
from tools.art.map_scenery import bush, flower
from tools.art.menu_logo import comb, heart, scissors
from tools.art.palette import DARK, darker, lighter
from tools.art.svgkit import document as svg, sparkle

SAL = palette.SALONS[1]
S = palette.SHARED
PINK, PINK_LIGHT, PINK_LINE = SAL["accent"], SAL["accent_light"], "#9D4F5F"
WOOD, WOOD_LINE = SAL["furniture"], darker(SAL["furniture"])
GLASS, GLASS_LINE = "#D4ECF7", "#8FB6C9"
GOLD = S["gold"]
LEAF = "#8CCB8E"


# ------------------------------------------------------------ start-up screen
def splash():
    rnd = random.Random(5)
    defs = ('<radialGradient id="bg" cx="0.5" cy="0.42" r="0.75"><stop offset="0" stop-color="#FFF8F4"/>'
            '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
            '<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
            '<pattern id="stripes" width="36" height="36" patternUnits="userSpaceOnUse" patternTransform="rotate(30)">'
            '<rect width="18" height="36" fill="#FFFFFF" opacity="0.22"/></pattern>' % (SAL["wall"], SAL["wall_pattern"]))
    body = '<rect width="800" height="480" fill="url(#bg)"/><rect width="800" height="480" fill="url(#stripes)"/>'
    for _ in range(14):
        body += '<circle cx="%.0f" cy="%.0f" r="%.0f" fill="#FFFFFF" opacity="%.2f"/>' % (
            rnd.uniform(0, 800), rnd.uniform(0, 480), rnd.uniform(18, 60), rnd.uniform(0.12, 0.3))
    body += '<ellipse cx="400" cy="196" rx="330" ry="190" fill="url(#glow)"/>'
    # faint salon things on the two sides
    things = ""
    for i in range(22):
        a = 2 * math.pi * i / 22 + 0.2
        x, y = 400 + 350 * math.cos(a), 236 + 170 * math.sin(a)
        if 170 < x < 630:
            continue  # the logo, the bar and the play button stand there
        kind = i % 4
        if kind == 0:
            things += heart(x, y, 26, PINK_LIGHT)
        elif kind == 1:
            things += comb(x, y, 46, math.degrees(a) + 90, lighter(PINK, 0.35))
        elif kind == 2:
            things += scissors(x, y, 0.75, math.degrees(a), lighter(PINK, 0.25))
        else:
            things += heart(x, y, 18, lighter(S["heart_full"], 0.4))
    body += '<g opacity="0.55">%s</g>' % things
    for x, y, r in ((120, 90, 10), (690, 120, 12), (90, 330, 7), (720, 360, 9), (250, 420, 6), (560, 440, 7)):
        body += sparkle(x, y, r)
    # a soft band of clouds along the bottom
    for x in range(-40, 860, 90):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.5"/>' % (x, 500 - (x * 7) % 23, 62 + (x * 3) % 17)
    return svg(800, 480, body, defs)


# --------------------------------------------------------------- storefront
def sky():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFDDE5"/>'
            '<stop offset="0.6" stop-color="#FFF1EA"/><stop offset="1" stop-color="#FFF7EC"/></linearGradient>'
            '<pattern id="wallp" width="28" height="28" patternUnits="userSpaceOnUse">'
            '<rect width="14" height="28" fill="%s" opacity="0.55"/></pattern>'
            '<pattern id="tiles" width="40" height="20" patternUnits="userSpaceOnUse">'
            '<path d="M0 0.5 H40 M0.5 0 V20" stroke="%s" stroke-width="1.5"/></pattern>'
            '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#EEF8FD"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            % (SAL["wall_pattern"], SAL["floor_line"], GLASS))
    body = '<rect width="800" height="480" fill="url(#sky)"/>'
    body += '<circle cx="690" cy="70" r="90" fill="#FFFFFF" opacity="0.45"/><circle cx="690" cy="70" r="40" fill="#FFF3C4"/>'
    for cx, cy, s in ((90, 70, 1.0), (250, 40, 0.7), (560, 30, 0.8), (760, 150, 0.6)):
        body += ('<g fill="#FFFFFF" opacity="0.9"><ellipse cx="%g" cy="%g" rx="%g" ry="%g"/><circle cx="%g" cy="%g" r="%g"/>'
                 '<circle cx="%g" cy="%g" r="%g"/></g>'
                 % (cx, cy, 52 * s, 16 * s, cx - 16 * s, cy - 10 * s, 18 * s, cx + 14 * s, cy - 14 * s, 22 * s))
    # the neighbours: soft pastel houses behind the salon
    for x0, w, top, fill in ((-10, 150, 150, "#E7DDF5"), (690, 130, 130, "#D9F0EA"), (60, 110, 190, "#FBE9D6"),
                             (640, 110, 200, "#F6D6E0")):
        body += ('<rect x="%g" y="%g" width="%g" height="%g" rx="6" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (x0, top, w, 420 - top, fill, darker(fill, 0.18)))
        for wy in range(top + 22, 380, 56):
            for wx in range(int(x0) + 18, int(x0 + w) - 30, 44):
                body += '<rect x="%d" y="%d" width="24" height="30" rx="5" fill="#FFFFFF" opacity="0.7"/>' % (wx, wy)
    return defs, body


def chair(x, y):
    """A pink styling chair seen from the front, base at (x, y)."""
    return ('<rect x="%g" y="%g" width="8" height="26" fill="#B9C3CC" stroke="#7E8A96" stroke-width="1.5"/>'
            '<ellipse cx="%g" cy="%g" rx="22" ry="5" fill="#B9C3CC" stroke="#7E8A96" stroke-width="1.5"/>'
            '<rect x="%g" y="%g" width="56" height="46" rx="14" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="%g" y="%g" width="66" height="16" rx="8" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g h30" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
            % (x - 4, y - 26, x, y, x - 28, y - 92, PINK, PINK_LINE, x - 33, y - 46, darker(PINK, 0.1), PINK_LINE,
               x - 16, y - 84))


def left_window(x0, y0):
    w, h = 172, 118
    out = '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="url(#glass)"/>' % (x0, y0, w, h)
    # a round mirror with bulbs and a chair in front of it
    out += ('<ellipse cx="%g" cy="%g" rx="34" ry="40" fill="#FFFFFF" stroke="%s" stroke-width="4"/>'
            '<ellipse cx="%g" cy="%g" rx="26" ry="32" fill="#E6F4FA"/>' % (x0 + 86, y0 + 50, GOLD, x0 + 86, y0 + 50))
    for i in range(7):
        a = math.pi + i * math.pi / 6
        out += '<circle cx="%.1f" cy="%.1f" r="3.6" fill="#FFF3B0" stroke="%s" stroke-width="1"/>' % (
            x0 + 86 + 40 * math.cos(a), y0 + 50 + 46 * math.sin(a), S["gold_shade"])
    out += chair(x0 + 86, y0 + h)
    out += '<rect x="%g" y="%g" width="30" height="6" rx="3" fill="%s"/>' % (x0 + 14, y0 + 64, WOOD)
    out += '<rect x="%g" y="%g" width="8" height="14" rx="2" fill="#AF7AC5"/><rect x="%g" y="%g" width="7" height="11" rx="2" fill="#5DADE2"/>' % (
        x0 + 18, y0 + 50, x0 + 30, y0 + 53)
    return out + window_frame(x0, y0, w, h)


def right_window(x0, y0):
    w, h = 172, 118
    out = '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="url(#glass)"/>' % (x0, y0, w, h)
    # a dryer hood over a chair, a shelf of bottles and a plant
    out += ('<path d="M%g %g q26 -36 52 0 z" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="%g" y="%g" width="6" height="40" fill="#B9C3CC"/>'
            % (x0 + 30, y0 + 50, "#C8B3EE", darker("#C8B3EE"), x0 + 53, y0 + 50))
    out += chair(x0 + 56, y0 + h)
    out += '<rect x="%g" y="%g" width="56" height="6" rx="3" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
        x0 + 104, y0 + 46, WOOD, WOOD_LINE)
    for i, c in enumerate(("#EC7063", "#58D68D", "#F5B041", "#5DADE2")):
        out += '<rect x="%g" y="%g" width="9" height="%g" rx="2.5" fill="%s" stroke="%s" stroke-width="1"/>' % (
            x0 + 108 + 13 * i, y0 + 30 + (i % 2) * 4, 16 - (i % 2) * 4, c, darker(c))
    out += ('<path d="M%g %g l6 24 h14 l6 -24 z" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (x0 + 122, y0 + 88, WOOD, WOOD_LINE))
    out += bush(x0 + 135, y0 + 80, 11, LEAF)
    return out + window_frame(x0, y0, w, h)


def window_frame(x0, y0, w, h):
    return ('<path d="M%g %g l40 -40 M%g %g l22 -22" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="none" stroke="%s" stroke-width="2"/>'
            '<rect x="%g" y="%g" width="%g" height="14" rx="7" fill="%s" stroke="%s" stroke-width="2"/>'
            % (x0 + 120, y0 + 56, x0 + 140, y0 + 58, x0, y0, w, h, x0 - 5, y0 - 5, w + 10, h + 10, darker(SAL["wall"], 0.3),
               x0 - 10, y0 + h + 4, w + 20, WOOD, WOOD_LINE))


def flower_box(x0, y0, w):
    out = ""
    for i in range(6):
        out += flower(x0 + 14 + i * (w - 28) / 5, y0 - 6 - (i % 2) * 4, 6, PINK if i % 2 else "#FFFFFF", GOLD)
    out += ('<rect x="%g" y="%g" width="%g" height="20" rx="6" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g h%g" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>'
            % (x0, y0, w, PINK, PINK_LINE, x0 + 8, y0 + 5, w - 16))
    return out


def facade():
    x0, x1, top, base = 108, 692, 150, 432
    out = ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.2"/>'
           '<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
           '<rect x="%g" y="%g" width="%g" height="%g" rx="8" fill="url(#wallp)"/>'
           % (x0 + 6, top + 6, x1 - x0, base - top, DARK, x0, top, x1 - x0, base - top, SAL["wall"],
              darker(SAL["wall"], 0.3), x0, top, x1 - x0, base - top))
    # cornice with scallops, a skirting at the bottom
    out += ('<rect x="%g" y="%g" width="%g" height="22" rx="6" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
            % (x0 - 12, top - 14, x1 - x0 + 24, darker(SAL["wall"], 0.3)))
    for i in range(24):
        cx = x0 - 2 + i * (x1 - x0 + 4) / 23
        out += '<circle cx="%.1f" cy="%g" r="6" fill="#FFFFFF" stroke="%s" stroke-width="1.6"/>' % (cx, top + 10, darker(SAL["wall"], 0.3))
    out += '<rect x="%g" y="%g" width="%g" height="14" fill="%s"/>' % (x0 + 1, base - 16, x1 - x0 - 2, SAL["wall_pattern"])
    # awning: pink and white stripes, scalloped
    n, ay = 14, 244
    sw = (x1 - x0 + 40) / n
    out += '<rect x="%g" y="%g" width="%g" height="10" rx="4" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x0 - 22, ay - 6, x1 - x0 + 44, darker(PINK, 0.15), PINK_LINE)
    for i in range(n):
        ax = x0 - 20 + i * sw
        f = PINK if i % 2 == 0 else "#FFFFFF"
        out += ('<path d="M%g %g H%g V%g Q%g %g %g %g Z" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
                % (ax, ay, ax + sw, ay + 26, ax + sw / 2, ay + 44, ax, ay + 26, f, PINK_LINE))
    out += '<path d="M%g %g H%g" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>' % (x0, ay + 6, x1)
    # windows with flower boxes
    out += left_window(134, 294) + right_window(494, 294)
    out += flower_box(130, 424, 180) + flower_box(490, 424, 180)
    # the door in the middle, behind the buttons
    out += ('<rect x="340" y="300" width="120" height="132" rx="14" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="352" y="312" width="96" height="120" rx="10" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="362" y="322" width="76" height="70" rx="8" fill="url(#glass)" stroke="%s" stroke-width="2"/>'
            '<circle cx="436" cy="404" r="4" fill="%s" stroke="%s" stroke-width="1.2"/>'
            % ("#FFFFFF", darker(SAL["wall"], 0.3), PINK, PINK_LINE, PINK_LINE, GOLD, S["gold_shade"]))
    # lanterns either side of the door
    for lx in (322, 478):
        out += ('<path d="M%g 300 v10" stroke="%s" stroke-width="2"/>'
                '<rect x="%g" y="310" width="16" height="22" rx="5" fill="#FFF3B0" stroke="%s" stroke-width="2"/>'
                % (lx, WOOD_LINE, lx - 8, S["gold_shade"]))
    return out


def street():
    out = ('<rect x="0" y="430" width="800" height="50" fill="%s"/><rect x="0" y="430" width="800" height="50" fill="url(#tiles)"/>'
           '<rect x="0" y="428" width="800" height="6" fill="%s"/>' % (SAL["floor"], SAL["floor_line"]))
    # trees, a street lamp, pots
    for x, r in ((44, 40), (760, 38)):
        out += ('<rect x="%g" y="330" width="14" height="104" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
                % (x - 7, WOOD, WOOD_LINE))
        out += bush(x, 318, r, LEAF)
        out += flower(x - 18, 300, 5, "#FFFFFF", PINK) + flower(x + 16, 286, 5, PINK_LIGHT, GOLD)
    out += ('<rect x="86" y="246" width="6" height="186" fill="#6E6470"/><path d="M74 246 h30 l-6 -24 h-18 z" fill="#FFF3B0" '
            'stroke="#6E6470" stroke-width="2.5" stroke-linejoin="round"/><rect x="80" y="428" width="18" height="6" rx="2" fill="#6E6470"/>')
    for x in (700, 728):
        out += ('<path d="M%g 404 l4 28 h20 l4 -28 z" fill="%s" stroke="%s" stroke-width="2"/>' % (x - 14, WOOD, WOOD_LINE))
        out += bush(x, 398, 14, "#6FB07A")
    out += heart(236, 214, 16, PINK_LIGHT) + heart(560, 208, 14, S["heart_full"], 0.85)
    out += sparkle(170, 190, 8) + sparkle(640, 214, 9) + sparkle(520, 120, 6)
    return out


def storefront():
    defs, body = sky()
    body += facade() + street()
    return svg(800, 480, body, defs)
