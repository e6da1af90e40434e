"""The day map's tall background: three salon pages of meadow, one road.

800 x 1280 stage units. Salon 3's lilac-and-gold page is on top (rows 0-480),
salon 2's mint page in the middle (400-880), salon 1's pink page at the
bottom (800-1280); the colours blend across the 80-row overlaps. The road is
the one of map_path, so the day buttons stand on it. The top 64 and bottom
70 rows of every page stay calm: the header and the buttons sit there.
"""
import math
import random

from tools.layouts import map_path
from tools.art import palette
from tools.art.palette import DARK, darker, lighter
from tools.art.svgkit import document as svg, sparkle, star_path

SAL = palette.SALONS
S = palette.SHARED
GOLD = S["gold"]

# per page: meadow base, meadow patch, hill, road, road edge, leaf, flower, flower centre
PAGES = {
    1: dict(base="#FCE6EA", patch="#F8D3DB", hill="#F5C2CE", road="#FFF6E8", edge="#E2B7A4", leaf="#8CCB8E",
            flower=SAL[1]["accent"], petal="#FFFFFF", trim=SAL[1]["accent"]),
    2: dict(base="#DDF3EC", patch="#C6EBDF", hill="#AEE0D0", road="#FAFCFB", edge="#9EC3BA", leaf="#5DBB8C",
            flower="#FFD36E", petal="#FFFFFF", trim=SAL[2]["accent"]),
    3: dict(base="#ECE4F7", patch="#DDD0F0", hill="#CDBCE8", road="#FBF6EA", edge="#C9AE73", leaf="#86B99A",
            flower=SAL[3]["accent"], petal="#F6E7B5", trim=SAL[3]["furniture"]),
}


def bg_row(salon, y):
    return y + map_path.page_offset(salon)


def ground():
    # top of the file is salon 3: stops run 3 -> 2 -> 1 with blends in the overlaps
    stops = [(0, 3), (400 / 1280, 3), (480 / 1280, 2), (800 / 1280, 2), (880 / 1280, 1), (1, 1)]
    g = '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % "".join(
        '<stop offset="%.4f" stop-color="%s"/>' % (o, PAGES[s]["base"]) for o, s in stops)
    edge = '<linearGradient id="edge" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">%s</linearGradient>' % "".join(
        '<stop offset="%.4f" stop-color="%s"/>' % (o, PAGES[s]["edge"]) for o, s in stops)
    road = '<linearGradient id="road" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1280">%s</linearGradient>' % "".join(
        '<stop offset="%.4f" stop-color="%s"/>' % (o, PAGES[s]["road"]) for o, s in stops)
    body = '<rect width="800" height="1280" fill="url(#sky)"/>'
    return g + edge + road, body


def meadow(salon, rnd):
    """Soft patches, rolling hills at the page's sides and dotted grass."""
    p = PAGES[salon]
    body = ""
    for _ in range(9):
        x, y = rnd.uniform(40, 760), bg_row(salon, rnd.uniform(90, 400))
        body += '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="%s" opacity="0.6"/>' % (
            x, y, rnd.uniform(50, 110), rnd.uniform(16, 30), p["patch"])
    for _ in range(60):
        x, y = rnd.uniform(10, 790), bg_row(salon, rnd.uniform(70, 410))
        body += '<path d="M%.0f %.0f q2 -7 4 0 M%.0f %.0f q2 -5 4 0" fill="none" stroke="%s" stroke-width="1.6" ' \
                'stroke-linecap="round" opacity="0.55"/>' % (x, y, x + 4, y + 1, darker(p["patch"], 0.18))
    return body


def road_body():
    pts = map_path.road()
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="58" stroke-linecap="round" stroke-linejoin="round" opacity="0.16"'
            ' transform="translate(0 6)"/>'
            '<path d="%s" fill="none" stroke="url(#edge)" stroke-width="54" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="url(#road)" stroke-width="46" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="2 16" stroke-linecap="round" opacity="0.9"/>'
            % (DARK, d, d, d, d))


def bush(x, y, r, leaf):
    line = darker(leaf, 0.3)
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.18"/>'
            '<g fill="%s" stroke="%s" stroke-width="2"><circle cx="%g" cy="%g" r="%g"/><circle cx="%g" cy="%g" r="%g"/>'
            '<circle cx="%g" cy="%g" r="%g"/></g>'
            '<path d="M%g %g q%g %g %g 0" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>'
            % (x, y + r * 0.55, r * 1.5, r * 0.35, DARK, leaf, line, x - r * 0.7, y, r * 0.7, x + r * 0.7, y, r * 0.75,
               x, y - r * 0.45, r * 0.85, x - r * 0.5, y - r * 0.75, r * 0.4, -r * 0.35, r * 0.6))


def flower(x, y, r, petal, centre, stem="#6FB07A"):
    out = '<path d="M%g %g v%g" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % (x, y, r * 2.2, stem)
    out += '<path d="M%g %g q%g %g %g %g" fill="%s"/>' % (x, y + r * 1.6, -r, -r * 0.3, -r * 1.2, -r * 0.9, stem)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        out += '<circle cx="%.1f" cy="%.1f" r="%g" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
            x + r * 0.75 * math.cos(a), y + r * 0.75 * math.sin(a), r * 0.55, petal, darker(petal, 0.25))
    return out + '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
        x, y, r * 0.42, centre, darker(centre, 0.3))


def heart(x, y, s, fill, opacity=1):
    return ('<path d="M%g %g c%g %g %g %g %g %g c%g %g %g %g %g %g z" fill="%s" stroke="%s" stroke-width="1.6" '
            'stroke-linejoin="round" opacity="%g"/>'
            % (x, y + s * 0.9, -s * 1.1, -s * 0.7, -s * 1.0, -s * 1.55, -s * 0.02, -s * 1.45, s * 0.55, s * 0.0,
               s * 0.8, s * 0.25, s * 0.02, s * 0.5, fill, darker(fill, 0.3), opacity)
            + '<path d="M%g %g c%g %g %g %g %g %g c%g %g %g %g %g %g z" fill="%s" stroke="%s" stroke-width="1.6" '
              'stroke-linejoin="round" opacity="%g"/>'
            % (x, y + s * 0.9, s * 1.1, -s * 0.7, s * 1.0, -s * 1.55, s * 0.02, -s * 1.45, -s * 0.55, 0,
               -s * 0.8, s * 0.25, -s * 0.02, s * 0.5, fill, darker(fill, 0.3), opacity))


def comb(x, y, w, fill, rot):
    line = darker(fill, 0.3)
    teeth = "".join('<rect x="%g" y="%g" width="3" height="%g" rx="1.5"/>' % (x - w / 2 + 4 + i * 7, y + 4, w * 0.22)
                    for i in range(int((w - 8) / 7) + 1))
    return ('<g transform="rotate(%g %g %g)"><g fill="%s" stroke="%s" stroke-width="1.4">%s</g>'
            '<rect x="%g" y="%g" width="%g" height="10" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g h%g" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.6"/></g>'
            % (rot, x, y, fill, line, teeth, x - w / 2, y - 4, w, fill, line, x - w / 2 + 6, y - 1, w - 12))


def scissors(x, y, s, fill, rot):
    line = darker(fill, 0.35)
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">'
            '<path d="M-2 -4 L34 -16 L36 -12 Z M-2 4 L34 16 L36 12 Z" fill="#E4EAF0" stroke="#7E8A96" stroke-width="1.6" stroke-linejoin="round"/>'
            '<circle cx="-12" cy="-9" r="8" fill="none" stroke="%s" stroke-width="4.5"/>'
            '<circle cx="-12" cy="9" r="8" fill="none" stroke="%s" stroke-width="4.5"/>'
            '<circle cx="0" cy="0" r="2.6" fill="#7E8A96"/></g>' % (x, y, rot, s, fill, fill)) + (
        '<g transform="translate(%g %g) rotate(%g) scale(%g)"><circle cx="-12" cy="-9" r="10.5" fill="none" stroke="%s" '
        'stroke-width="1.2" opacity="0.6"/></g>' % (x, y, rot, s, line))


def shop(x, y, salon):
    """A little salon: awning in its colours, a window with a mirror, a door
    and a sign with scissors. (x, y): the middle of its base."""
    c = SAL[salon]
    wall, trim = c["wall"], PAGES[salon]["trim"]
    wood, wline = c["furniture"], darker(c["furniture"])
    w, h = 150, 92
    x0, y0 = x - w / 2, y - h
    out = '<ellipse cx="%g" cy="%g" rx="%g" ry="10" fill="%s" opacity="0.18"/>' % (x, y + 2, w * 0.62, DARK)
    # roof
    out += ('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            % (x0 - 10, y0 + 4, x0 + 14, y0 - 30, x0 + w - 14, y0 - 30, x0 + w + 10, y0 + 4, darker(trim, 0.12), darker(trim)))
    out += '<path d="M%g %g H%g" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>' % (
        x0 + 20, y0 - 24, x0 + w - 20)
    # wall
    out += ('<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%g" y="%g" width="%g" height="8" fill="%s" opacity="0.8"/>'
            % (x0, y0, w, h, lighter(wall, 0.4), darker(wall, 0.3), x0 + 2, y - 10, w - 4, c["wall_pattern"]))
    # awning: stripes scalloped at the bottom
    n = 6
    sw = (w + 12) / n
    for i in range(n):
        f = trim if i % 2 == 0 else "#FFFFFF"
        ax = x0 - 6 + i * sw
        out += ('<path d="M%g %g H%g V%g Q%g %g %g %g Z" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
                % (ax, y0 + 2, ax + sw, y0 + 20, ax + sw / 2, y0 + 32, ax, y0 + 20, f, darker(trim)))
    # window with a mirror and a little plant
    out += ('<rect x="%g" y="%g" width="62" height="44" rx="6" fill="#CFEAF6" stroke="%s" stroke-width="2.5"/>'
            '<ellipse cx="%g" cy="%g" rx="11" ry="14" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
            '<path d="M%g %g l12 -12 M%g %g l6 -6" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            % (x0 + 12, y0 + 38, wline, x0 + 43, y0 + 58, wood, x0 + 16, y0 + 66, x0 + 18, y0 + 78))
    out += ('<rect x="%g" y="%g" width="66" height="6" rx="3" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (x0 + 10, y0 + 80, wood, wline))
    # door
    out += ('<rect x="%g" y="%g" width="40" height="58" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%g" y="%g" width="28" height="22" rx="5" fill="#CFEAF6" stroke="%s" stroke-width="1.8"/>'
            '<circle cx="%g" cy="%g" r="2.6" fill="%s"/>'
            % (x0 + 94, y - 58, wood, wline, x0 + 100, y - 52, wline, x0 + 126, y - 26, GOLD))
    # sign
    out += ('<rect x="%g" y="%g" width="76" height="24" rx="12" fill="#FFFFFF" stroke="%s" stroke-width="2.2"/>'
            % (x - 38, y0 - 46, darker(trim)))
    out += ('<text x="%g" y="%g" text-anchor="middle" font-family="Quicksand" font-weight="700" font-size="14" fill="%s" '
            'letter-spacing="1">SALON</text>' % (x, y0 - 29, darker(trim, 0.2)))
    out += heart(x - 30, y0 - 38, 4, trim) + heart(x + 30, y0 - 38, 4, trim)
    return out


def page_scenery(salon, rnd):
    p = PAGES[salon]
    mirror = salon == 2

    def X(x):
        return map_path.MIRROR_X - x if mirror else x

    def Y(y):
        return bg_row(salon, y)
    out = meadow(salon, rnd)
    out += '<g transform="translate(%g %g) scale(0.72)">%s</g>' % (X(170), Y(394), shop(0, 0, salon))
    # bushes along the sides and inside the bends
    for x, y, r in ((60, 300, 20), (300, 340, 15), (700, 360, 16), (470, 180, 17), (40, 130, 14), (680, 250, 14)):
        out += bush(X(x), Y(y), r, p["leaf"])
    for x, y in ((330, 388), (352, 400), (80, 360), (250, 190), (590, 176), (520, 330), (690, 410), (30, 230)):
        out += flower(X(x), Y(y), 6, p["flower"], GOLD if salon != 2 else "#F28C6B")
    # salon things lying in the meadow
    out += comb(X(360), Y(186), 54, SAL[salon]["accent_light"], -18 if not mirror else 18)
    out += scissors(X(650), Y(140), 0.8, p["trim"], 30 if not mirror else 150)
    out += heart(X(560), Y(330), 9, S["heart_full"], 0.85) + heart(X(205), Y(176), 7, SAL[salon]["accent_light"])
    out += heart(X(460), Y(330), 6, SAL[salon]["accent_light"])
    for x, y, r in ((300, 150, 7), (600, 200, 6), (60, 400, 5), (470, 370, 6)):
        out += sparkle(X(x), Y(y), r, "#FFFFFF", 0.85)
    if salon == 3:
        # gold stars sprinkled over the best salon's page
        for x, y in ((200, 110 + 80), (520, 150), (660, 300), (120, 300)):
            out += '<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" opacity="0.9"/>' % (
                star_path(X(x), Y(y), 9, 4), GOLD, S["gold_shade"])
    return out


def background():
    rnd = random.Random(11)
    defs, body = ground()
    for s in (3, 2, 1):
        body += page_scenery(s, rnd)
    body += road_body()
    return svg(800, 1280, body, defs)
