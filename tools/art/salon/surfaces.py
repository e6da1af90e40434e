"""Wall and floor designs: six of each per salon, in the salon's palette.

A wall is the full-width band behind the furniture (800 x 130); a floor fills
the rest of the stage below it (800 x 350). Designs differ by pattern first and
tone second, so the shop's six tiles read apart at a glance.
"""
import math
import random

from tools.art.palette import darken as dark, lighten as light, mix
from tools.art.salon.kit import GOLD, GOLD_SHADE
from tools.art.svgkit import Svg

WALL_W, WALL_H = 800, 130
FLOOR_W, FLOOR_H = 800, 350
SKIRT = 116  # top of the skirting board


# ---------------------------------------------------------------- motifs
def heart(cx, cy, k, fill):
    return ('<path transform="translate(%g %g) scale(%g)" d="M0 5C-8 -1 -7 -7 -3.5 -7C-1.5 -7 0 -5.5 0 -4'
            'C0 -5.5 1.5 -7 3.5 -7C7 -7 8 -1 0 5Z" fill="%s"/>' % (cx, cy, k, fill))


def leaf(cx, cy, k, rot, fill, vein):
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)"><path d="M0 -9C6 -5 6 5 0 9C-6 5 -6 -5 0 -9Z" fill="%s"/>'
            '<path d="M0 -7V8" stroke="%s" stroke-width="1" fill="none"/></g>' % (cx, cy, rot, k, fill, vein))


def star(cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" stroke-linejoin="round"/>' % (" ".join(pts), fill)


def damask(cx, cy, k, fill, curl):
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<path d="M0 -16C6 -10 10 -6 6 0C10 4 8 12 0 16C-8 12 -10 4 -6 0C-10 -6 -6 -10 0 -16Z" fill="%s"/>'
            '<path d="M-6 0C-15 -3 -16 8 -9 9M6 0C15 -3 16 8 9 9M0 -16V-21M-3 -20H3" stroke="%s" stroke-width="1.6" '
            'fill="none" stroke-linecap="round"/><circle cx="0" cy="2" r="2.2" fill="%s"/></g>'
            % (cx, cy, k, fill, curl, curl))


# ----------------------------------------------------------- wall frame
def wall_frame(s, pal, trim, skirt, body_fill):
    s.rect(0, 0, WALL_W, WALL_H, fill=body_fill, stroke=None)
    shade = s.lin("light", [(0, "#FFFFFF", .28), (.5, "#FFFFFF", 0), (1, "#4A3B47", .08)])
    s.rect(0, 0, WALL_W, SKIRT, fill=shade, stroke=None)
    # cornice
    s.rect(-2, -2, WALL_W + 4, 11, fill=trim, stroke=dark(trim))
    s.line("M0 12H800", dark(trim, .15), 2, 'opacity="0.35"')
    # skirting board with a highlight and a soft contact shadow above it
    s.rect(0, SKIRT - 4, WALL_W, 4, fill="#4A3B47", stroke=None, extra='opacity="0.07"')
    s.rect(-2, SKIRT, WALL_W + 4, WALL_H - SKIRT + 2, fill=s.lin("skirt", [(0, light(skirt, .2)), (1, skirt)]),
           stroke=dark(skirt))
    s.line("M0 %dH800" % (SKIRT + 3), light(skirt, .5), 1.5, 'opacity="0.8"')


def wainscot(s, pal, lower, rail, trimline, top=68):
    """Lower panelled part of a wall, with a rail and moulded panels."""
    s.rect(0, top, WALL_W, SKIRT - top, fill=s.lin("wain", [(0, light(lower, .15)), (1, lower)]), stroke=None)
    for x in range(10, WALL_W, 100):
        s.rect(x + 6, top + 12, 88, SKIRT - top - 20, rx=5, fill="none", stroke=trimline, sw=2)
        s.rect(x + 9, top + 15, 82, SKIRT - top - 26, rx=3, fill=light(lower, .3), stroke=None, extra='opacity="0.5"')
    s.rect(-2, top - 3, WALL_W + 4, 8, rx=2, fill=rail, stroke=dark(rail))
    s.line("M0 %dH800" % (top - 1), light(rail, .5), 1.5)


def wall(salon, n, pal, uid):
    s = Svg(WALL_W, WALL_H, uid)
    globals()["wall%d_%d" % (salon, n)](s, pal)
    return s


# Salon 1: pink and peach, warm wood trims.
def wall1_1(s, p):
    pat = s.pattern("st", 32, 20, '<rect width="32" height="20" fill="%s"/><rect x="0" width="14" height="20" fill="%s"/>'
                    '<rect x="22" width="2" height="20" fill="%s" opacity="0.7"/>' % (p["wall"], p["wallp"], p["accl"]))
    wall_frame(s, p, "#FFF4EC", p["furn"], pat)


def wall1_2(s, p):
    base, dot = "#FDE8DA", "#F8C6AA"
    pat = s.pattern("dt", 30, 30, '<rect width="30" height="30" fill="%s"/><circle cx="7.5" cy="7.5" r="4.5" fill="%s"/>'
                    '<circle cx="22.5" cy="22.5" r="4.5" fill="%s"/><circle cx="22.5" cy="7.5" r="1.6" fill="%s"/>'
                    % (base, dot, dot, p["accl"]))
    wall_frame(s, p, "#FFF4EC", p["furn"], pat)


def wall1_3(s, p):
    base = "#F7CDD6"
    pat = s.pattern("dm", 60, 64, '<rect width="60" height="64" fill="%s"/>%s%s%s' % (
        base, damask(15, 18, .9, "#FBE4E9", "#FBE4E9"), damask(45, 50, .9, "#FBE4E9", "#FBE4E9"),
        damask(45, -14, .9, "#FBE4E9", "#FBE4E9")))
    wall_frame(s, p, "#FFF4EC", p["shade"], pat)


def wall1_4(s, p):
    pat = s.pattern("sd", 24, 24, '<rect width="24" height="24" fill="%s"/><circle cx="6" cy="6" r="2" fill="%s"/>'
                    '<circle cx="18" cy="18" r="2" fill="%s"/>' % (p["wall"], p["wallp"], p["wallp"]))
    wall_frame(s, p, "#FFF4EC", p["furn"], pat)
    wainscot(s, p, "#FFEFDF", p["furn"], "#E8CDB0")


def wall1_5(s, p):
    base = "#FFF2EE"
    pat = s.pattern("ht", 44, 40, '<rect width="44" height="40" fill="%s"/>%s%s%s' % (
        base, heart(11, 11, .85, p["wallp"]), heart(33, 31, .85, p["wallp"]), heart(33, 11, .45, p["accl"])))
    wall_frame(s, p, "#FFF4EC", p["furn"], pat)
    s.rect(0, 12, WALL_W, 7, fill=p["accl"], stroke=None, extra='opacity="0.55"')


def wall1_6(s, p):
    a, b = "#FBE0E6", "#F5C9D2"
    pat = s.pattern("hq", 40, 48, '<rect width="40" height="48" fill="%s"/><path d="M20 0L40 24L20 48L0 24Z" fill="%s"/>'
                    '<path d="M20 0L40 24L20 48L0 24Z" fill="none" stroke="%s" stroke-width="1"/>' % (a, b, "#FFF2F4"))
    wall_frame(s, p, "#FFF4EC", p["shade"], pat)


# Salon 2: mint and teal, white tiles, brushed steel.
def wall2_1(s, p):
    pat = s.pattern("sb", 48, 24, '<rect width="48" height="24" fill="%s"/><path d="M0 11.5H48M0 23.5H48M24 0V12M0 12V24M48 12V24"'
                    ' stroke="%s" stroke-width="1.6"/><rect x="2" y="2" width="20" height="3" rx="1.5" fill="#FFFFFF" opacity="0.5"/>'
                    % ("#E3F6F2", p["wallp"]))
    wall_frame(s, p, "#F7FCFB", p["furn"], pat)


def wall2_2(s, p):
    pat = s.pattern("ws", 80, 20, '<rect width="80" height="20" fill="%s"/><rect x="40" width="40" height="20" fill="%s"/>'
                    '<rect x="39" width="2" height="20" fill="%s" opacity="0.6"/>' % (p["wall"], "#C8ECE3", p["acc"]))
    wall_frame(s, p, "#F7FCFB", p["shade"], pat)


def wall2_3(s, p):
    r = 14
    w = r * math.sqrt(3)
    hexa = lambda cx, cy: "M%s Z" % " L".join("%.2f %.2f" % (cx + r * math.cos(math.pi / 3 * i + math.pi / 6),
                                                               cy + r * math.sin(math.pi / 3 * i + math.pi / 6)) for i in range(6))
    d = " ".join(hexa(cx, cy) for cx, cy in ((0, 0), (w, 0), (w / 2, r * 1.5), (0, r * 3), (w, r * 3)))
    pat = s.pattern("hx", w, r * 3, '<rect width="%.2f" height="%d" fill="%s"/><path d="%s" fill="none" stroke="%s" stroke-width="1.8"/>'
                    % (w, r * 3, "#E9F8F4", d, p["wallp"]))
    wall_frame(s, p, "#F7FCFB", p["furn"], pat)


def wall2_4(s, p):
    pat = s.pattern("wv", 60, 22, '<rect width="60" height="22" fill="%s"/><path d="M0 11C15 3 15 3 30 11S45 19 60 11" '
                    'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % ("#CFEDE5", "#A9DDD0"))
    wall_frame(s, p, "#F7FCFB", p["furn"], pat)


def wall2_5(s, p):
    pat = s.pattern("lf", 56, 52, '<rect width="56" height="52" fill="%s"/>%s%s%s' % (
        "#F0FAF7", leaf(14, 13, 1.0, 35, p["wallp"], "#F0FAF7"), leaf(42, 39, 1.0, -35, p["wallp"], "#F0FAF7"),
        '<circle cx="42" cy="12" r="2" fill="%s"/><circle cx="14" cy="40" r="2" fill="%s"/>' % (p["accl"], p["accl"])))
    wall_frame(s, p, "#F7FCFB", p["shade"], pat)


def wall2_6(s, p):
    pat = s.pattern("sq", 28, 28, '<rect width="28" height="28" fill="%s"/><rect x="11" y="11" width="6" height="6" rx="1" fill="%s" '
                    'transform="rotate(45 14 14)"/>' % (p["wall"], p["wallp"]))
    wall_frame(s, p, "#F7FCFB", p["furn"], pat)
    top = 64
    tiles = s.pattern("lt", 26, 26, '<rect width="26" height="26" fill="%s"/><path d="M0 25.5H26M25.5 0V26" stroke="%s" '
                      'stroke-width="1.5"/><rect x="3" y="3" width="10" height="2.5" rx="1.2" fill="#FFFFFF" opacity="0.45"/>'
                      % ("#A8E0D3", "#86CDBD"))
    s.rect(0, top, WALL_W, SKIRT - top, fill=tiles, stroke=None)
    s.rect(-2, top - 3, WALL_W + 4, 7, rx=2, fill=p["acc"], stroke=dark(p["acc"]))


# Salon 3: lavender and gold, velvet.
def wall3_1(s, p):
    pat = s.pattern("dm", 60, 64, '<rect width="60" height="64" fill="%s"/>%s%s%s%s' % (
        p["wall"], damask(15, 18, .9, p["wallp"], p["wallp"]), damask(45, 50, .9, p["wallp"], p["wallp"]),
        damask(45, -14, .9, p["wallp"], p["wallp"]),
        '<circle cx="45" cy="18" r="1.8" fill="%s"/><circle cx="15" cy="50" r="1.8" fill="%s"/>' % (GOLD, GOLD)))
    wall_frame(s, p, "#F6F1FB", p["furn"], pat)
    s.line("M0 9.5H800", GOLD, 2)


def wall3_2(s, p):
    pat = s.pattern("ps", 36, 20, '<rect width="36" height="20" fill="%s"/><rect x="0" width="16" height="20" fill="%s"/>'
                    '<rect x="25" width="1.6" height="20" fill="%s"/>' % (p["wall"], "#DED2F1", "#E2C36A"))
    wall_frame(s, p, "#F6F1FB", p["shade"], pat)
    s.line("M0 9.5H800", GOLD, 2)


def wall3_3(s, p):
    pat = s.pattern("tr", 30, 30, '<rect width="30" height="30" fill="%s"/><path d="M0 0L30 30M30 0L0 30" stroke="%s" stroke-width="1.6"/>'
                    '<circle cx="15" cy="15" r="2" fill="%s"/>' % (p["wallp"], "#C3B0E4", "#E9E1F5"))
    wall_frame(s, p, "#F6F1FB", p["furn"], pat)
    wainscot(s, p, "#EFE8F8", GOLD, "#E2C36A")
    s.line("M0 9.5H800", GOLD, 2)


def wall3_4(s, p):
    pat = s.pattern("lt", 36, 44, '<rect width="36" height="44" fill="%s"/><path d="M18 0L36 22L18 44L0 22Z" fill="none" '
                    'stroke="%s" stroke-width="2"/><circle cx="18" cy="0" r="2.4" fill="%s"/><circle cx="0" cy="22" r="2.4" fill="%s"/>'
                    '<circle cx="36" cy="22" r="2.4" fill="%s"/><circle cx="18" cy="44" r="2.4" fill="%s"/>'
                    '<circle cx="18" cy="22" r="3" fill="%s"/>'
                    % ("#EEE8F8", "#CDBDE8", GOLD, GOLD, GOLD, GOLD, "#DCCFF0"))
    wall_frame(s, p, "#F6F1FB", p["shade"], pat)
    s.line("M0 9.5H800", GOLD, 2)


def wall3_5(s, p):
    base = "#D9CCEE"
    pat = s.pattern("sr", 48, 44, '<rect width="48" height="44" fill="%s"/>%s%s%s%s' % (
        base, star(12, 11, 7, "#F1ECFA"), star(36, 33, 7, "#F1ECFA"), star(36, 11, 3, "#F3D77E"), star(12, 33, 3, "#F3D77E")))
    wall_frame(s, p, "#F6F1FB", p["furn"], pat)
    s.line("M0 9.5H800", GOLD, 2)


def wall3_6(s, p):
    pat = s.pattern("sc", 40, 22, '<rect width="40" height="22" fill="%s"/><path d="M0 22A20 20 0 0 1 40 22M-20 11A20 20 0 0 1 20 11'
                    'M20 11A20 20 0 0 1 60 11" fill="none" stroke="%s" stroke-width="2"/><circle cx="20" cy="4" r="1.6" fill="%s"/>'
                    % (p["wall"], "#CBB9EA", "#E2C36A"))
    wall_frame(s, p, "#F6F1FB", p["shade"], pat)
    s.rect(0, 12, WALL_W, 6, fill=p["accl"], stroke=None, extra='opacity="0.6"')
    s.line("M0 9.5H800", GOLD, 2)


# ---------------------------------------------------------------- floors
def floor_finish(s, p):
    """Contact shadow under the wall and a soft light from the front."""
    g = s.lin("depth", [(0, "#4A3B47", .16), (.08, "#4A3B47", .05), (.45, "#FFFFFF", 0), (1, "#FFFFFF", .18)])
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=g, stroke=None)


def planks(s, p, base, line, seed, h=30, tone=0.05):
    rnd = random.Random(seed)
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=base, stroke=None)
    y = 0
    row = 0
    while y < FLOOR_H:
        x = -rnd.randint(0, 140)
        while x < FLOOR_W:
            w = rnd.randint(130, 230)
            t = rnd.uniform(-tone, tone)
            c = light(base, t) if t > 0 else dark(base, -t)
            s.rect(x, y, w, h, rx=3, fill=c, stroke=line, sw=1.5)
            # grain
            gy = y + rnd.randint(8, h - 8)
            s.line("M%d %dC%d %d %d %d %d %d" % (x + 12, gy, x + w * .4, gy - 3, x + w * .6, gy + 3, x + w - 14, gy),
                   line, 1, 'opacity="0.55"')
            s.rect(x + 3, y + 3, w - 6, 2.5, rx=1.2, fill="#FFFFFF", stroke=None, extra='opacity="0.35"')
            x += w
        y += h
        row += 1


def marble(s, base, vein, seed, count=26, white=True):
    rnd = random.Random(seed)
    for _ in range(count):
        x0, y0 = rnd.uniform(-40, FLOOR_W), rnd.uniform(-20, FLOOR_H)
        pts = [(x0, y0)]
        for _ in range(3):
            x0 += rnd.uniform(40, 110)
            y0 += rnd.uniform(-30, 30)
            pts.append((x0, y0))
        d = "M%.1f %.1f" % pts[0] + "".join(" Q%.1f %.1f %.1f %.1f" % (
            (a[0] + b[0]) / 2 + rnd.uniform(-15, 15), (a[1] + b[1]) / 2 + rnd.uniform(-15, 15), b[0], b[1])
            for a, b in zip(pts, pts[1:]))
        s.line(d, vein, rnd.uniform(.8, 1.8), 'opacity="%.2f"' % rnd.uniform(.45, .9))
        if white:
            s.line(d, "#FFFFFF", .8, 'opacity="0.7" transform="translate(2 1)"')


def floor(salon, n, pal, uid):
    s = Svg(FLOOR_W, FLOOR_H, uid)
    globals()["floor%d_%d" % (salon, n)](s, pal)
    floor_finish(s, pal)
    pay_lane(s, salon, pal)
    return s


# The pay line's three places, feet on the floor (floor space: the stage less
# the wall's 130), and the desk they lead to on the right.
PAY_PLACES = (510, 560, 610)
PAY_FEET_Y = 240


def pay_lane(s, salon, p):
    """A runner in front of the desk with a pair of footprints on each place
    of the pay line, so that the line reads as its own place beside the
    waiting chairs."""
    acc, accl = p["acc"], p["accl"]
    edge = GOLD if salon == 3 else acc
    top, h = PAY_FEET_Y - 20, 34
    s.rect(470, top + 3, 186, h, 15, fill="#4A3B47", stroke=None, extra='opacity="0.08"')
    s.rect(468, top, 186, h, 15, fill=light(accl, .35), stroke=dark(edge, .1), sw=2)
    s.rect(474, top + 5, 174, h - 10, 11, fill="none", stroke=edge, sw=1.5, extra='stroke-dasharray="5 4" opacity="0.8"')
    for x in PAY_PLACES:
        for dx, turn in ((-5.5, -8), (5.5, 8)):
            # a shoe print: the broad sole ahead, the heel behind
            cx, cy = x + dx, PAY_FEET_Y - 2
            s.path("M%g %gc3.4 0 4.4 3.2 4.2 6c-.2 2.8-1.4 4.2-1.6 6.4c-.2 2.2-1 3.6-2.6 3.6s-2.6-1.4-2.6-3.6"
                   "c0-2.4-1.6-3.8-1.6-6.6c0-3 1-5.8 4.2-5.8z" % (cx, cy - 9), fill="#FFFFFF",
                   stroke=dark(accl, .25), sw=1.2, extra='transform="rotate(%d %g %g)" opacity="0.9"' % (turn, cx, cy))
    # an arrow into the line's end, pointing on to the desk
    s.path("M464 %g l-9 -7 v4 h-12 v6 h12 v4 z" % (top + h / 2), fill=edge, stroke=dark(edge), sw=1.2)


def grid_tiles(s, name, w, h, base, line, gloss=True, extra=""):
    content = '<rect width="%g" height="%g" fill="%s"/>%s<path d="M0 %gH%gM%g 0V%g" stroke="%s" stroke-width="2"/>' % (
        w, h, base, extra, h - 1, w, w - 1, h, line)
    if gloss:
        content += '<path d="M6 6H%g" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>' % (w * .45)
    return s.pattern(name, w, h, content)


def checker(s, name, w, h, a, b, line):
    return s.pattern(name, w * 2, h * 2, '<rect width="%g" height="%g" fill="%s"/><rect width="%g" height="%g" fill="%s"/>'
                     '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/><path d="M0 %gH%gM0 %gH%gM%g 0V%gM%g 0V%g" '
                     'stroke="%s" stroke-width="1.5"/>' % (w * 2, h * 2, a, w, h, b, w, h, w, h, b,
                                                            h - .75, w * 2, h * 2 - .75, w * 2, w - .75, h * 2, w * 2 - .75, h * 2, line))


def herring(s, name, base, line, alt, k=1.0):
    # Two planks 40 x 13 meeting at right angles, repeated diagonally.
    u = 13 * k
    L = 3 * u
    c = ('<rect width="%g" height="%g" fill="%s"/>' % (2 * u * 2, 2 * u * 2, base) +
         "".join('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="1.4"/>' % r for r in (
             (0, 0, L, u, base, line), (u, u, L, u, alt, line), (-u * 2, 2 * u, L, u, base, line), (2 * u, 2 * u, L, u, base, line),
             (-u, 3 * u, L, u, alt, line), (3 * u, 3 * u, L, u, alt, line))))
    return s.pattern(name, 4 * u, 4 * u, c, "rotate(45) scale(1 0.75)")


def floor1_1(s, p):
    planks(s, p, p["floor"], p["floorl"], 11)


def floor1_2(s, p):
    planks(s, p, "#F1D6B0", "#D2B185", 12, h=34, tone=.06)


def floor1_3(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=herring(s, "hb", "#F6E2C4", "#D8BB92", "#EFD3AE", 1.3), stroke=None)


def floor1_4(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=checker(s, "ck", 50, 38, p["floor"], "#FBE1D1", p["floorl"]), stroke=None)


def floor1_5(s, p):
    ins = '<rect x="-6" y="-6" width="12" height="12" rx="2" fill="%s" transform="translate(0 0) rotate(45)"/>' % p["accl"]
    content = ('<rect width="60" height="46" fill="%s"/><path d="M0 45H60M59 0V46" stroke="%s" stroke-width="2"/>'
               '<path d="M6 6H26" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
               '<g transform="translate(59 45)">%s</g><g transform="translate(-1 45)">%s</g>'
               '<g transform="translate(59 -1)">%s</g><g transform="translate(-1 -1)">%s</g>' % (
                   p["floor"], p["floorl"], ins, ins, ins, ins))
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=s.pattern("cb", 60, 46, content), stroke=None)


def hex_tiles(s, name, base, line, r=18, squash=0.8, alt=None):
    w = r * math.sqrt(3)
    hexa = lambda cx, cy: "M%s Z" % " L".join("%.2f %.2f" % (cx + r * math.cos(math.pi / 3 * i + math.pi / 6),
                                                               cy + r * math.sin(math.pi / 3 * i + math.pi / 6)) for i in range(6))
    d = " ".join(hexa(cx, cy) for cx, cy in ((0, 0), (w, 0), (w / 2, r * 1.5), (0, r * 3), (w, r * 3)))
    c = '<rect width="%.2f" height="%d" fill="%s"/>' % (w, r * 3, base)
    if alt:
        c += '<path d="%s" fill="%s"/>' % (hexa(w / 2, r * 1.5), alt)
    c += '<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (d, line)
    return s.pattern(name, w, r * 3, c, "scale(1 %g)" % squash)


def floor1_6(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=hex_tiles(s, "hx", "#FCE2CC", "#E8C2A2", alt="#FAD6BB"), stroke=None)


def floor2_1(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=grid_tiles(s, "gt", 56, 42, p["floor"], p["floorl"]), stroke=None)


def floor2_2(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=checker(s, "ck", 48, 36, "#FAFCFC", "#D4F0E8", "#C2DAD6"), stroke=None)


def floor2_3(s, p):
    c = ('<rect width="50" height="50" fill="%s"/><path d="M0 0L50 50M50 0L0 50" stroke="%s" stroke-width="2"/>'
         '<path d="M20 8L25 3" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>') % (p["floor"], p["floorl"])
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=s.pattern("dg", 50, 50, c, "scale(1 0.75)"), stroke=None)


def floor2_4(s, p):
    ins = '<rect x="-7" y="-7" width="14" height="14" rx="2" fill="%s" transform="rotate(45)"/>' % p["acc"]
    c = ('<rect width="70" height="52" fill="#F7FAFA"/><path d="M0 51H70M69 0V52" stroke="%s" stroke-width="2"/>'
         '<path d="M8 7H32" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
         '%s' % (p["floorl"], "".join('<g transform="translate(%g %g)">%s</g>' % (x, y, ins)
                                      for x, y in ((69, 51), (-1, 51), (69, -1), (-1, -1)))))
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=s.pattern("cb", 70, 52, c), stroke=None)


def floor2_5(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=hex_tiles(s, "hx", "#F8FBFB", "#CFDDDF", r=20, alt="#EAF6F3"), stroke=None)


def floor2_6(s, p):
    planks(s, p, "#EEF2F1", "#CBD6D6", 26, h=28, tone=.03)


def floor3_1(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=p["floor"], stroke=None)
    marble(s, p["floor"], "#CDBFD9", 31)
    for y in range(0, FLOOR_H, 70):
        s.line("M0 %gH800" % (y - .5), p["floorl"], 2)
    for r, y in enumerate(range(0, FLOOR_H, 70)):
        for x in range(-60 * (r % 2), FLOOR_W, 120):
            s.line("M%g %gV%g" % (x, y, y + 70), p["floorl"], 2)


def floor3_2(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=checker(s, "ck", 64, 48, "#F6F2F8", "#DCD0E8", "#C7B8D6"), stroke=None)
    marble(s, p["floor"], "#BFAFD0", 32, count=30)


def floor3_3(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill="#F3EFF5", stroke=None)
    marble(s, p["floor"], "#D2C6DC", 33)
    for y in range(0, FLOOR_H + 1, 58):
        s.line("M0 %gH800" % y, "#E2C36A", 2.4)
    for x in range(0, FLOOR_W + 1, 80):
        s.line("M%g 0V350" % x, "#E2C36A", 2.4)
    for y in range(0, FLOOR_H + 1, 58):
        for x in range(0, FLOOR_W + 1, 80):
            s.rect(x - 4, y - 4, 8, 8, fill=GOLD, stroke=GOLD_SHADE, sw=1, extra='transform="rotate(45 %g %g)"' % (x, y))


def floor3_4(s, p):
    c = ('<rect width="60" height="60" fill="#F7F3F9"/><path d="M30 0L60 30L30 60L0 30Z" fill="%s"/>'
         '<path d="M30 0L60 30L30 60L0 30Z" fill="none" stroke="%s" stroke-width="1.6"/>') % ("#DED3EA", "#C9BAD7")
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=s.pattern("dm", 60, 60, c, "scale(1 0.7)"), stroke=None)
    marble(s, p["floor"], "#C6B6D6", 34, count=22)


def floor3_5(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill=herring(s, "hb", "#F1EBF4", "#CDBFD9", "#E6DCEE", 1.2), stroke=None)
    marble(s, p["floor"], "#D0C3DC", 35, count=18, white=False)


def floor3_6(s, p):
    s.rect(0, 0, FLOOR_W, FLOOR_H, fill="#F5F1F7", stroke=None)
    marble(s, p["floor"], "#D0C3DC", 36)
    # framed slabs with a velvet-purple border band
    for y in range(0, FLOOR_H, 88):
        for x in range(0, FLOOR_W, 100):
            s.rect(x + 4, y + 4, 92, 80, rx=4, fill="none", stroke="#B9A3D6", sw=2)
    for y in range(0, FLOOR_H + 1, 88):
        s.rect(-2, y - 3, FLOOR_W + 4, 6, fill="#9B7FCC", stroke=None, extra='opacity="0.55"')
    for x in range(0, FLOOR_W + 1, 100):
        s.rect(x - 3, -2, 6, FLOOR_H + 4, fill="#9B7FCC", stroke=None, extra='opacity="0.55"')
    for y in range(0, FLOOR_H + 1, 88):
        for x in range(0, FLOOR_W + 1, 100):
            s.ell(x, y, 5, 4, fill=GOLD, stroke=GOLD_SHADE, sw=1)


# ------------------------------------------------------------ shop tiles
TILE_W, TILE_H = 80, 64


def tile(source, uid, crop_y, k):
    """A rounded swatch of a wall or floor design for the shop's decor picker."""
    s = Svg(TILE_W, TILE_H, uid)
    s.defs = [d.replace('id="%s' % source.u, 'id="%s' % uid) for d in source.defs]
    body = "\n".join(source.body).replace("url(#%s" % source.u, "url(#%s" % uid)
    clip = s.clip("card", '<rect x="2" y="2" width="76" height="60" rx="10"/>')
    s.add('<g clip-path="%s"><g transform="scale(%g) translate(0 %g)">%s</g></g>' % (clip, k, -crop_y, body))
    s.rect(2, 2, 76, 60, 10, fill="none", stroke="#FFFFFF", sw=3)
    s.rect(1, 1, 78, 62, 11, fill="none", stroke="#B9A9B1", sw=1.5)
    return s
