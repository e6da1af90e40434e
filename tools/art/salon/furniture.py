"""Stations, waiting chair, cashier desk, door and decor of each salon.

Stations are 110 x 90 and grow nicer with their level: level 1 is plain, level
2 adds chrome trims and piped cushions, level 3 gold trims, tufted velvet and a
little luxury (towels, bulbs, sparkles). Salon 1 is warm wood, salon 2 brushed
steel, salon 3 gold and velvet.
"""
from tools.art.palette import darken as dark, lighten as light, mix
from tools.art.salon.kit import surface, GOLD, GOLD_SHADE, CHROME, GLASS, TEXT_DARK
from tools.art.svgkit import Svg

KINDS = {1: ("wash", "cut", "blow"), 2: ("wash", "cut", "blow", "spa"), 3: ("wash", "cut", "blow", "spa", "nail")}
LEAF, LEAF_DARK = "#7CC47F", "#5AA463"


class Mat:
    """The materials of one salon at one level."""

    def __init__(self, s, salon, pal, lvl):
        self.s, self.salon, self.p, self.lvl = s, salon, pal, lvl
        self.frame = pal["furn"]
        self.brushed = salon == 2
        self.cushion = {1: pal["accl"], 2: mix(pal["accl"], pal["acc"], .35), 3: pal["acc"]}[lvl]
        if salon == 3 and lvl == 3:
            self.cushion = "#7A55B8"  # deep velvet
        self.trim = {1: None, 2: CHROME, 3: GOLD}[lvl]
        self.metal = {1: "#C7CED2", 2: CHROME, 3: GOLD}[lvl]

    def body(self, name, x, y, w, h, rx):
        g = surface(self.s, name, self.frame, brushed=self.brushed)
        self.s.rect(x, y, w, h, rx, fill=g, stroke=dark(self.frame))

    def cush(self, x, y, w, h, rx, tufts=None):
        s = self.s
        c = self.cushion
        s.rect(x, y, w, h, rx, fill=s.lin("c%d%d" % (x, y), [(0, light(c, .22)), (1, c)]), stroke=dark(c))
        s.rect(x + rx * .6, y + 2.5, max(2, w - rx * 1.2), 2.5, 1.2, fill="#FFFFFF", stroke=None, extra='opacity="0.45"')
        if self.lvl == 2:
            s.rect(x + 3, y + 3, w - 6, h - 6, max(1, rx - 3), fill="none", stroke=self.p["acc"], sw=1.2,
                   extra='stroke-dasharray="3 2" opacity="0.8"')
        if self.lvl == 3:
            cols = tufts or max(1, int(w // 14))
            rows = max(1, int(h // 14))
            for i in range(cols):
                for j in range(rows):
                    cx = x + w * (i + .5) / cols
                    cy = y + h * (j + .5) / rows
                    s.ell(cx, cy, 1.6, 1.6, fill=GOLD if self.salon == 3 else light(c, .5), stroke=None)
                    s.line("M%g %gl-2.5 -2.5M%g %gl2.5 -2.5" % (cx, cy, cx, cy), dark(c, .2), 1, 'opacity="0.5"')

    def trimband(self, x, y, w, h=3.5):
        if self.trim:
            self.s.rect(x, y, w, h, 1.5, fill=self.trim, stroke=dark(self.trim), sw=1)

    def metal_fill(self, name):
        if self.lvl == 1:
            return self.metal
        m = self.metal
        return self.s.lin(name, [(0, light(m, .5)), (.45, m), (1, dark(m, .12))], 0, 0, 1, 0)

    def sparkles(self, pts):
        if self.lvl == 3:
            for x, y, r in pts:
                self.s.sparkle(x, y, r, "#FFF6C8")
                self.s.sparkle(x, y, r * .55, "#FFFFFF")


def pipe(s, d, colour, w=4):
    s.line(d, dark(colour), w + 2.5)
    s.line(d, colour, w)
    s.line(d, light(colour, .6), 1, 'opacity="0.8"')


# ------------------------------------------------------------- stations
def station_wash(s, m):
    p = m.p
    s.shadow(55, 84, 52, 5)
    # basin cabinet
    m.body("cab", 4, 27, 58, 56, 7)
    s.rect(11, 43, 44, 32, 4, fill=light(m.frame, .12), stroke=dark(m.frame, .2), sw=1.5)
    m.trimband(4, 36, 58)
    s.ell(49, 59, 2.6, 2.6, fill=m.metal, stroke=dark(m.metal))
    if m.lvl >= 2:  # a folded towel over the door
        s.path("M16 41h18v22a3 3 0 0 1-3 3h-12a3 3 0 0 1-3-3z", fill="#FFFFFF", stroke="#B8AEB3", sw=1.5)
        s.rect(16, 55, 18, 3, fill=p["acc"], stroke=None)
    # counter and bowl
    top = "#FFFFFF" if m.lvl < 3 else "#F7F3FA"
    s.rect(1, 21, 64, 9, 4.5, fill=top, stroke="#B3A9AE")
    s.ell(33, 22, 23, 7.5, fill="#FFFFFF", stroke="#A9A2A6")
    s.ell(33, 22.5, 17, 4.6, fill=s.lin("water", [(0, "#A9DDF0"), (1, "#D9F2FA")]), stroke="#86C3DA", sw=1.2)
    s.ell(27, 21.5, 5, 1.4, fill="#FFFFFF", stroke=None, extra='opacity="0.8"')
    # faucet
    pipe(s, "M33 17V8Q33 3 38 3H42Q45.5 3 45.5 7", m.metal, 3.5)
    s.ell(25, 15.5, 3, 2, fill=m.metal, stroke=dark(m.metal), sw=1.5)
    s.ell(41, 15.5, 3, 2, fill=m.metal, stroke=dark(m.metal), sw=1.5)
    # reclining chair, head to the basin
    m.body("base", 66, 66, 24, 14, 3)
    s.rect(58, 78, 46, 6, 3, fill=m.metal_fill("feet"), stroke=dark(m.metal))
    c = m.cushion
    back = s.lin("back", [(0, light(c, .3)), (1, c)], 0, 0, 1, 0)
    s.path("M40 30Q38 25 44 24L52 24Q57 24 59 29L71 60H55Z", fill=back, stroke=dark(c))
    s.line("M46 29L58 56", light(c, .5), 2, 'opacity="0.6"')
    if m.lvl == 2:
        s.path("M44 29L48 28L62 58H57Z", fill="none", stroke=m.p["acc"], sw=1.2, extra='stroke-dasharray="3 2"')
    if m.lvl == 3:
        for x, y in ((50, 36), (54, 46), (58, 54)):
            s.ell(x, y, 1.6, 1.6, fill=GOLD if m.salon == 3 else light(c, .5), stroke=None)
    m.cush(52, 54, 50, 14, 7)
    s.path("M98 56Q108 56 108 64L106 76Q105 80 101 78L96 66Z", fill=dark(c, .06), stroke=dark(c))
    s.ell(46, 27, 8, 4.5, fill=light(c, .45), stroke=dark(c))
    # arm rest on its post
    s.rect(82, 48, 5, 8, 1.5, fill=dark(m.frame, .1), stroke=dark(m.frame), sw=1.2)
    m.body("arm", 70, 43, 28, 8, 4)
    m.trimband(70, 43, 28, 3)
    m.sparkles([(100, 14, 6), (12, 12, 4)])


def station_cut(s, m):
    p = m.p
    s.shadow(55, 85, 52, 4.5)
    # dresser
    m.body("dr", 8, 50, 94, 32, 5)
    for x in (14, 60):
        s.rect(x, 56, 36, 11, 3, fill=light(m.frame, .15), stroke=dark(m.frame, .2), sw=1.5)
        s.rect(x + 14, 60, 8, 3, 1.5, fill=m.metal, stroke=dark(m.metal), sw=1)
    m.trimband(8, 73, 94)
    s.rect(3, 44, 104, 8, 4, fill=light(m.frame, .25), stroke=dark(m.frame))
    # mirror
    glass = s.lin("gl", [(0, "#E9F8FD"), (1, "#BFE4F2")], 0, 0, 1, 1)
    if m.lvl == 1:
        s.rect(30, 3, 50, 42, 8, fill=m.frame, stroke=dark(m.frame))
        s.rect(35, 8, 40, 32, 5, fill=glass, stroke=dark(m.frame, .25), sw=1.5)
    else:
        rim = m.metal_fill("rim")
        if m.lvl == 3:  # crest on top
            s.path("M45 6Q55 -3 65 6Z", fill=GOLD, stroke=GOLD_SHADE, sw=1.5)
            s.ell(55, 2.5, 2.5, 2.5, fill="#FFFFFF", stroke=GOLD_SHADE, sw=1)
        s.ell(55, 25, 27, 21, fill=rim, stroke=dark(m.metal))
        s.ell(55, 25, 22, 16.5, fill=glass, stroke=dark(m.metal, .2), sw=1.5)
        if m.lvl == 3:  # bulbs round the mirror
            for ang in range(200, 350, 30):
                import math
                a = math.radians(ang)
                s.ell(55 + 27 * math.cos(a) * 1.08, 25 + 21 * math.sin(a) * 1.08 + 1, 3, 3, fill="#FFF8DC", stroke=GOLD_SHADE, sw=1)
            for bx in (24, 86):
                s.ell(bx, 30, 3, 3, fill="#FFF8DC", stroke=GOLD_SHADE, sw=1)
    s.line("M43 16L52 9M45 22L58 12", "#FFFFFF", 2.5, 'opacity="0.85"')
    # tools on the counter: scissors, comb, colour bottles
    s.ell(14, 42, 2.6, 2.6, fill="none", stroke=TEXT_DARK, sw=1.4)
    s.ell(19, 42.5, 2.6, 2.6, fill="none", stroke=TEXT_DARK, sw=1.4)
    s.line("M16 40L25 33M17.5 40.5L27 36", "#9AA4AA", 1.6)
    s.rect(88, 32, 7, 13, 2.5, fill=p["acc"], stroke=dark(p["acc"]), sw=1.5)
    s.rect(89.5, 29, 4, 4, 1, fill="#FFFFFF", stroke=dark(p["acc"]), sw=1)
    if m.lvl >= 2:
        s.rect(97, 35, 6, 10, 2.5, fill="#F5B041", stroke=dark("#F5B041"), sw=1.5)
        s.rect(4, 39, 14, 5, 2, fill="#FFFFFF", stroke="#B8AEB3", sw=1)  # folded towel
    # swivel chair facing the room, under the customer who sits in it (her
    # feet 32 right of the corner): back, seat at her hips, pole and base;
    # its arms are drawn over her (station_cut_front)
    s.ell(32, 86, 17, 3.2, fill=m.metal_fill("base"), stroke=dark(m.metal))
    s.rect(29, 60, 6, 26, 2, fill=m.metal_fill("pole"), stroke=dark(m.metal), sw=1.5)
    m.cush(8, 24, 48, 30, 10, tufts=3)
    m.trimband(8, 48, 48, 2.5)
    s.rect(4, 48, 56, 12, 6, fill=dark(m.cushion, .08), stroke=dark(m.cushion))
    chair_arms(s, m, 32, 48)
    m.sparkles([(98, 12, 5), (14, 18, 4)])


def chair_arms(s, m, cx, seat):
    """A station chair's arms either side of a seated customer at cx, their
    tops a little above the seat: drawn with the chair and again over her."""
    for x in (cx - 30, cx + 19):
        s.rect(x + 3, seat - 4, 5, 12, 1.5, fill=dark(m.frame, .1), stroke=dark(m.frame), sw=1.2)
        m.body("arm%d" % x, x, seat - 10, 11, 8, 4)
        m.trimband(x, seat - 10, 11, 2.5)


def station_cut_front(s, m):
    """The cut chair's arms, drawn over the customer sitting in it."""
    chair_arms(s, m, 32, 48)


def station_blow_front(s, m):
    """The dryer armchair's arms, drawn over the customer sitting in it."""
    blow_arms(s, m)


def station_blow(s, m):
    p = m.p
    s.shadow(52, 84, 50, 5)
    # stand with dial
    s.ell(89, 84, 14, 3.5, fill=m.metal_fill("foot"), stroke=dark(m.metal))
    s.rect(86, 20, 5.5, 64, 2.5, fill=m.metal_fill("pole"), stroke=dark(m.metal), sw=1.5)
    s.rect(80, 42, 18, 13, 4, fill=light(m.frame, .15), stroke=dark(m.frame))
    s.ell(89, 48.5, 3.5, 3.5, fill=p["acc"], stroke=dark(p["acc"]), sw=1.2)
    # armchair, centred under the customer who sits in it (her feet 32
    # right of the corner), its seat at her hips; the arms are drawn over her
    # too (station_blow_front)
    s.rect(10, 74, 5, 10, 2, fill=dark(m.frame, .1), stroke=dark(m.frame), sw=1.5)
    s.rect(49, 74, 5, 10, 2, fill=dark(m.frame, .1), stroke=dark(m.frame), sw=1.5)
    m.cush(6, 28, 52, 44, 14, tufts=3)
    s.rect(8, 50, 48, 24, 6, fill=light(m.cushion, .15), stroke=dark(m.cushion))
    blow_arms(s, m)
    # arm and hood
    pipe(s, "M88 22H56", m.metal, 3.5)
    hood = s.lin("hood", [(0, light(p["acc"] if m.lvl > 1 else p["accl"], .45)), (1, p["acc"] if m.lvl > 1 else p["accl"])])
    hc = p["acc"] if m.lvl > 1 else p["accl"]
    s.add('<g transform="translate(-9,0)">')
    s.path("M12 30C10 4 72 4 70 30Z", fill=hood, stroke=dark(hc))
    s.ell(41, 30, 29, 6.5, fill=dark(hc, .15), stroke=dark(hc))
    s.ell(41, 30.5, 24, 4.2, fill=dark(hc, .35), stroke=None, extra='opacity="0.6"')
    if m.trim:
        s.path("M13 27C20 33 62 33 69 27", fill="none", stroke=m.trim, sw=3)
    for x in (30, 41, 52):
        s.line("M%g 12V20" % x, dark(hc, .2), 2, 'opacity="0.7"')
    s.path("M22 16C26 9 34 7 40 7", fill="none", stroke="#FFFFFF", sw=3, extra='opacity="0.7"')
    if m.lvl == 3:
        s.ell(41, 5, 4, 3, fill=GOLD, stroke=GOLD_SHADE, sw=1.5)
    s.add('</g>')
    m.sparkles([(100, 10, 6), (70, 44, 4)])


def blow_arms(s, m):
    for name, x in (("arml", 1), ("armr", 51)):
        m.body(name, x, 44, 12, 32, 6)
        m.trimband(x, 47, 12, 3)


def station_spa(s, m):
    p = m.p
    s.shadow(58, 84, 50, 5)
    # steamer on its stand behind the head
    s.ell(11, 84, 10, 3, fill=m.metal_fill("foot"), stroke=dark(m.metal))
    s.rect(8, 16, 5, 68, 2.5, fill=m.metal_fill("pole"), stroke=dark(m.metal), sw=1.5)
    # lounge
    m.body("frame", 26, 66, 74, 9, 4)
    for x in (30, 92):
        s.rect(x, 74, 5, 10, 2, fill=dark(m.frame, .1), stroke=dark(m.frame), sw=1.5)
    c = m.cushion
    s.path("M15 33Q13 27 19 26L28 26Q33 26 35 31L45 62H29Z", fill=s.lin("back", [(0, light(c, .3)), (1, c)], 0, 0, 1, 0),
           stroke=dark(c))
    s.line("M22 31L33 57", light(c, .5), 2, 'opacity="0.6"')
    if m.lvl == 2:
        s.path("M19 31L24 30L37 58H32Z", fill="none", stroke=p["acc"], sw=1.2, extra='stroke-dasharray="3 2"')
    if m.lvl == 3:
        for x, y in ((25, 36), (29, 46), (33, 54)):
            s.ell(x, y, 1.6, 1.6, fill=GOLD if m.salon == 3 else light(c, .5), stroke=None)
    m.cush(26, 54, 80, 15, 7)
    m.trimband(26, 69, 74, 3)
    s.ell(22, 29, 8, 4.5, fill=light(c, .45), stroke=dark(c))
    s.rect(90, 48, 16, 8, 4, fill="#FFFFFF", stroke="#B8AEB3", sw=1.5)  # rolled towel
    s.line("M94 48.5V55.5M98 48.5V55.5", p["accl"], 1.5)
    # trolley with cream jars
    s.rect(70, 34, 34, 5, 2.5, fill=light(m.frame, .2), stroke=dark(m.frame))
    s.rect(85, 39, 4, 10, 1.5, fill=m.metal_fill("leg"), stroke=dark(m.metal), sw=1)
    jar_lid = "#58D68D"
    for i, x in enumerate((74, 86, 96)[:2 if m.lvl == 1 else 3]):
        s.rect(x, 25, 9, 9, 2.5, fill="#FFFFFF", stroke="#B3A9AE", sw=1.5)
        s.rect(x - 1, 22, 11, 4, 1.5, fill=jar_lid if i != 1 else p["acc"], stroke=dark(jar_lid if i != 1 else p["acc"]), sw=1)
    # steamer arm and small hood over the head
    pipe(s, "M10.5 18Q12 8 22 10", m.metal, 3)
    c = p["accl"] if m.lvl == 1 else p["acc"]
    s.path("M12 22C12 6 40 6 40 22Z", fill=s.lin("hd", [(0, light(c, .45)), (1, c)]), stroke=dark(c))
    s.ell(26, 22, 14, 3.5, fill=dark(c, .15), stroke=dark(c), sw=1.5)
    if m.trim:
        s.path("M13 20C18 25 34 25 39 20", fill="none", stroke=m.trim, sw=2.5)
    s.path("M18 14C20 10 24 9 27 9", fill="none", stroke="#FFFFFF", sw=2.5, extra='opacity="0.7"')
    for cx, cy, r in ((48, 10, 4), (54, 5, 3), (58, 12, 2.5)):
        s.ell(cx, cy, r, r, fill="#FFFFFF", stroke="#C9D4DA", sw=1, extra='opacity="0.9"')
    m.sparkles([(66, 14, 5), (100, 12, 5)])


def station_nail(s, m):
    p = m.p
    s.shadow(55, 85, 50, 4.5)
    # legs, apron, top
    for x in (14, 90):
        s.rect(x, 58, 6, 26, 2.5, fill=dark(m.frame, .08), stroke=dark(m.frame), sw=1.5)
    m.body("apr", 10, 48, 90, 16, 4)
    s.rect(44, 53, 22, 5, 2.5, fill=m.metal, stroke=dark(m.metal), sw=1)
    m.trimband(10, 59, 90, 3)
    s.rect(3, 40, 104, 10, 5, fill=surface(s, "top", light(m.frame, .2), brushed=m.brushed), stroke=dark(m.frame))
    # towel and hand cushion
    s.rect(22, 36, 38, 8, 3, fill="#FFFFFF", stroke="#B8AEB3", sw=1.5)
    s.add('<g>')
    m.cush(26, 28, 30, 12, 6, tufts=2)
    s.add('</g>')
    # polish bottles
    cols = ["#EC7063", p["acc"], "#F5B041", "#AF7AC5", "#58D68D"][: 2 + m.lvl]
    for i, c in enumerate(cols):
        x = 66 + i * 8
        s.rect(x, 30, 6.5, 10, 2.5, fill=c, stroke=dark(c), sw=1.2)
        s.rect(x + 1.5, 24, 3.5, 6.5, 1, fill=TEXT_DARK if m.lvl < 3 else GOLD, stroke=None)
        s.rect(x + 1.2, 31.5, 1.3, 5, .6, fill="#FFFFFF", stroke=None, extra='opacity="0.6"')
    # lamp
    s.ell(12, 39, 7, 2.5, fill=m.metal_fill("lb"), stroke=dark(m.metal), sw=1.5)
    pipe(s, "M12 38V22L24 10", m.metal, 2.5)
    c = p["acc"] if m.lvl > 1 else p["accl"]
    s.path("M17 4L33 14L27 22L11 12Z", fill=s.lin("sh", [(0, light(c, .4)), (1, c)]), stroke=dark(c))
    s.path("M27 22L11 12L20 28Z", fill="#FFF6C8", stroke=None, extra='opacity="0.55"')
    if m.lvl == 3:  # a little vase of flowers
        s.rect(96, 28, 8, 12, 3, fill="#FFFFFF", stroke="#B3A9AE", sw=1.2)
        for fx, fy, fc in ((98, 22, p["accl"]), (103, 20, "#FFD36E"), (100, 17, "#F6A5C0")):
            s.line("M100 28L%g %g" % (fx, fy + 2), LEAF_DARK, 1.2)
            s.ell(fx, fy, 2.8, 2.8, fill=fc, stroke=dark(fc), sw=1)
    m.sparkles([(48, 10, 5), (92, 8, 4)])


def station_nail_front(s, m):
    """The nail table's parts in front of a customer sitting at it, drawn
    over her by her figure: the legs, the apron and the top's front edge
    below where her hands rest (the same drawing as station_nail)."""
    for x in (14, 90):
        s.rect(x, 58, 6, 26, 2.5, fill=dark(m.frame, .08), stroke=dark(m.frame), sw=1.5)
    m.body("apr", 10, 48, 90, 16, 4)
    s.rect(44, 53, 22, 5, 2.5, fill=m.metal, stroke=dark(m.metal), sw=1)
    m.trimband(10, 59, 90, 3)
    edge = s.clip("edge", '<rect x="0" y="45.5" width="110" height="10"/>')
    s.add('<g clip-path="%s">' % edge)
    s.rect(3, 40, 104, 10, 5, fill=surface(s, "top", light(m.frame, .2), brushed=m.brushed), stroke=dark(m.frame))
    s.add('</g>')


# ---------------------------------------------------------- other pieces
def chair(s, salon, p):
    s.shadow(32, 66, 28, 4)
    f = p["furn"]
    if salon == 1:
        c = p["accl"]
        for x in (10, 48):
            s.rect(x, 52, 6, 14, 2.5, fill=dark(f, .08), stroke=dark(f), sw=1.5)
        s.rect(5, 2, 54, 44, 16, fill=surface(s, "bk", f), stroke=dark(f))
        s.rect(10, 7, 44, 34, 12, fill=s.lin("cu", [(0, light(c, .25)), (1, c)]), stroke=dark(c))
        s.path("M32 14C28 9 22 13 26 18L32 23L38 18C42 13 36 9 32 14Z", fill=p["acc"], stroke=dark(p["acc"]), sw=1.2)
        s.rect(6, 40, 52, 14, 7, fill=light(c, .1), stroke=dark(c))
        s.rect(12, 43, 36, 2.5, 1.2, fill="#FFFFFF", stroke=None, extra='opacity="0.5"')
        for x in (1, 52):
            s.rect(x, 32, 11, 24, 5, fill=surface(s, "a%d" % x, f), stroke=dark(f))
    elif salon == 2:
        c = p["acc"]
        steel = surface(s, "st", p["furn"], brushed=True)
        s.line("M14 52L10 66M50 52L54 66M20 52L24 66M44 52L40 66", dark(p["furn"]), 4.5)
        s.line("M14 52L10 66M50 52L54 66M20 52L24 66M44 52L40 66", light(p["furn"], .4), 2.5)
        s.path("M6 30C4 8 14 2 32 2C50 2 60 8 58 30L56 48H8Z", fill=steel, stroke=dark(p["furn"]))
        s.path("M11 30C10 12 18 7 32 7C46 7 54 12 53 30L52 42H12Z", fill=s.lin("cu", [(0, light(c, .35)), (1, c)]), stroke=dark(c))
        s.line("M20 14C24 10 30 9 36 9", "#FFFFFF", 2.5, 'opacity="0.6"')
        s.rect(4, 40, 56, 13, 6.5, fill=light(c, .12), stroke=dark(c))
        s.rect(10, 43, 40, 2.5, 1.2, fill="#FFFFFF", stroke=None, extra='opacity="0.5"')
    else:
        c = "#8A63C6"
        gold = s.lin("gd", [(0, light(GOLD, .4)), (1, GOLD)])
        for x, d in ((8, "M12 52Q10 60 6 66"), (48, "M52 52Q54 60 58 66")):
            s.line(d, GOLD_SHADE, 5)
            s.line(d, GOLD, 3)
        s.path("M5 44C2 20 8 4 32 2C56 4 62 20 59 44Z", fill=gold, stroke=GOLD_SHADE)
        s.path("M10 42C8 22 13 8 32 7C51 8 56 22 54 42Z", fill=s.lin("cu", [(0, light(c, .3)), (1, c)]), stroke=dark(c))
        for x, y in ((22, 17), (32, 14), (42, 17), (20, 29), (32, 27), (44, 29)):
            s.ell(x, y, 1.7, 1.7, fill=GOLD, stroke=None)
        s.ell(32, 3, 3.5, 3, fill=GOLD, stroke=GOLD_SHADE, sw=1.2)
        s.rect(5, 40, 54, 14, 7, fill=light(c, .12), stroke=dark(c))
        s.rect(5, 50, 54, 4, 2, fill=GOLD, stroke=GOLD_SHADE, sw=1)
        s.rect(11, 43, 38, 2.5, 1.2, fill="#FFFFFF", stroke=None, extra='opacity="0.45"')
        for x in (1, 52):
            s.rect(x, 32, 11, 22, 5.5, fill=gold, stroke=GOLD_SHADE)


def desk(s, salon, p):
    f = p["furn"]
    s.shadow(65, 85, 62, 4.5)
    s.rect(6, 40, 118, 44, 8, fill=surface(s, "bd", f, brushed=salon == 2), stroke=dark(f))
    s.rect(14, 50, 102, 27, 6, fill=light(f, .18), stroke=dark(f, .2), sw=1.5)
    trim = {1: p["acc"], 2: p["acc"], 3: GOLD}[salon]
    s.rect(6, 78, 118, 5, 2.5, fill=trim, stroke=dark(trim), sw=1)
    # emblem: scissors in a badge
    s.ell(65, 63, 12, 10, fill=p["accl"] if salon != 3 else "#8A63C6", stroke=dark(p["accl"] if salon != 3 else "#8A63C6"))
    s.ell(60.5, 66, 2.6, 2.6, fill="none", stroke="#FFFFFF", sw=1.6)
    s.ell(69.5, 66, 2.6, 2.6, fill="none", stroke="#FFFFFF", sw=1.6)
    s.line("M62 63.5L69 56M68 63.5L61 56", "#FFFFFF", 1.8)
    for x in (30, 100):
        s.ell(x, 63, 3.5, 3.5, fill=trim, stroke=dark(trim), sw=1)
    # counter top
    top = {1: "#FFF4EC", 2: "#F7FCFB", 3: "#F4EFF8"}[salon]
    s.rect(1, 34, 128, 10, 5, fill=top, stroke=dark(top))
    s.line("M6 37H124", "#FFFFFF", 2, 'opacity="0.8"')
    # cash register
    body = p["acc"] if salon != 3 else "#8A63C6"
    s.rect(66, 24, 52, 12, 3, fill=s.lin("drw", [(0, light(f, .35)), (1, light(f, .1))]), stroke=dark(f))
    s.rect(84, 28, 16, 3, 1.5, fill=dark(f, .2), stroke=None)
    s.path("M70 24L74 10H110L114 24Z", fill=s.lin("reg", [(0, light(body, .3)), (1, body)]), stroke=dark(body))
    for r in range(2):
        for k in range(5):
            s.rect(78 + k * 6 + r * 1.5, 13.5 + r * 5, 4.5, 3.2, 1, fill="#FFFFFF", stroke=None, extra='opacity="0.9"')
    s.rect(98, 4, 4, 7, 1, fill=dark(body, .1), stroke=None)
    s.rect(90, -0.5 + 1.5, 22, 8.5, 2.5, fill="#3F4A4E", stroke="#2A3234", sw=1.5)
    s.line("M94 5.5H104", "#8FE0CF", 2)
    # a service bell and a little flower pot on the left
    s.rect(16, 30, 18, 4, 2, fill=GOLD_SHADE, stroke=dark(GOLD_SHADE), sw=1)
    s.path("M18 30C18 21 32 21 32 30Z", fill=s.lin("bell", [(0, "#FFE39A"), (1, GOLD)]), stroke=GOLD_SHADE)
    s.ell(25, 22, 1.8, 1.8, fill=GOLD_SHADE, stroke=None)
    s.path("M42 34L40 24H52L50 34Z", fill=p["accl"] if salon == 1 else "#FFFFFF", stroke=dark(p["accl"] if salon == 1 else "#FFFFFF"), sw=1.5)
    for d in ("M46 24C42 16 38 16 38 12C44 12 46 18 46 24", "M46 24C48 14 54 14 56 11C56 17 50 20 46 24", "M46 24C45 16 46 10 47 6C50 12 48 18 46 24"):
        s.path(d, fill=LEAF, stroke=LEAF_DARK, sw=1.2)
    if salon == 3:
        s.sparkle(122, 14, 5, "#FFF6C8")


def outside(s, x, y, w, h):
    """What the player sees through glass: sky, a hedge, a tree."""
    clip = s.clip("o", '<rect x="%g" y="%g" width="%g" height="%g"/>' % (x, y, w, h))
    s.add('<g clip-path="%s">' % clip)
    s.rect(x, y, w, h, fill=s.lin("sky", [(0, "#9ED8F2"), (1, "#E4F5FC")]), stroke=None)
    s.ell(x + w * .3, y + h * .25, 12, 5, fill="#FFFFFF", stroke=None, extra='opacity="0.9"')
    s.ell(x + w * .38, y + h * .22, 8, 6, fill="#FFFFFF", stroke=None, extra='opacity="0.9"')
    s.ell(x + w * .75, y + h * .55, w * .22, h * .2, fill="#9BD58A", stroke="#6FB35E", sw=1.5)
    s.rect(x, y + h * .72, w, h * .3, fill="#A9DB93", stroke=None)
    s.ell(x + w * .2, y + h * .74, w * .3, h * .12, fill="#8CCB7A", stroke=None)
    s.rect(x, y + h * .86, w, h * .2, fill="#E6DDD3", stroke=None)
    s.add('</g>')


def door(s, salon, p, opened):
    f = p["furn"]
    leaf_col = {1: "#FFF1F3", 2: "#EAF7F4", 3: "#EFE8F8"}[salon]
    frame = {1: f, 2: p["furn"], 3: GOLD}[salon]
    fr = surface(s, "fr", frame, brushed=salon == 2)
    # frame with an arched top
    s.path("M2 122V40Q2 2 44 2Q86 2 86 40V122Z", fill=fr, stroke=dark(frame))
    s.path("M10 122V42Q10 10 44 10Q78 10 78 42V122Z", fill=dark(frame, .3), stroke=None)
    if opened:
        outside(s, 10, 10, 68, 112)
        s.add('<g clip-path="url(#%so)">' % s.u)
        s.rect(10, 10, 68, 112, fill="#FFFFFF", stroke=None, extra='opacity="0.0"')
        s.add('</g>')
        # the leaf swung inward, seen edge-on
        s.path("M10 20L30 30V118L10 122Z", fill=s.lin("lf", [(0, leaf_col), (1, dark(leaf_col, .08))], 0, 0, 1, 0),
               stroke=dark(leaf_col))
        s.path("M14 30L26 36V70L14 68Z", fill=GLASS, stroke=dark(GLASS, .25), sw=1.2)
        s.rect(24, 78, 3, 10, 1.5, fill=GOLD, stroke=GOLD_SHADE, sw=1)
        s.add('<path d="M30 30L78 30V122L30 118Z" fill="#FFF6C8" opacity="0.18"/>')
    else:
        s.path("M11 122V43Q11 11 44 11Q77 11 77 43V122Z", fill=s.lin("lf", [(0, light(leaf_col, .4)), (1, leaf_col)]),
               stroke=dark(leaf_col))
        outside(s, 18, 18, 52, 46)
        s.path("M18 64V42Q18 18 44 18Q70 18 70 42V64Z", fill="none", stroke=dark(leaf_col, .25), sw=2.5)
        s.line("M44 20V64M18 44H70", dark(leaf_col, .25), 2)
        s.line("M26 52L40 26M32 58L46 32", "#FFFFFF", 2.5, 'opacity="0.7"')
        s.rect(18, 74, 52, 38, 5, fill="none", stroke=dark(leaf_col, .18), sw=2)
        s.rect(22, 78, 44, 30, 3, fill=light(leaf_col, .5), stroke=None, extra='opacity="0.7"')
        acc = p["acc"]
        s.path("M44 88C41 84 36 87 39 91L44 95L49 91C52 87 47 84 44 88Z", fill=acc, stroke=dark(acc), sw=1.2)
        knob = GOLD if salon != 2 else CHROME
        s.rect(64, 66, 5, 16, 2.5, fill=knob, stroke=dark(knob), sw=1.2)
    # step
    s.rect(0, 118, 88, 4, 2, fill=dark(frame, .1), stroke=None)


def window(s, salon, p):
    f = {1: p["furn"], 2: p["furn"], 3: GOLD}[salon]
    fr = surface(s, "fr", f, brushed=salon == 2)
    s.rect(17, 6, 116, 78, 8, fill=fr, stroke=dark(f))
    outside(s, 23, 12, 104, 66)
    s.line("M75 12V78M23 45H127", f, 4)
    s.line("M75 12V78M23 45H127", light(f, .3), 1.5)
    s.line("M34 66L56 22M44 70L64 30M86 66L106 26", "#FFFFFF", 3, 'opacity="0.55"')
    s.rect(12, 82, 126, 8, 4, fill=light(f, .25), stroke=dark(f))
    if salon == 1:  # pink curtains with a scalloped valance
        c = p["accl"]
        cg = s.lin("cu", [(0, light(c, .2)), (1, c)], 0, 0, 1, 0)
        s.path("M4 6H34Q30 40 36 84H8Q2 60 4 6Z", fill=cg, stroke=dark(c))
        s.path("M146 6H116Q120 40 114 84H142Q148 60 146 6Z", fill=cg, stroke=dark(c))
        s.line("M14 14Q12 40 16 80M136 14Q138 40 134 80", dark(c, .12), 1.5)
        d = "M2 2H148V12" + "".join("Q%g 22 %g 12" % (148 - 9.25 - i * 18.5, 148 - 18.5 - i * 18.5) for i in range(8)) + "Z"
        s.path(d, fill=p["acc"], stroke=dark(p["acc"]))
        for i in range(8):
            s.ell(139 - i * 18.5, 17, 2, 2, fill="#FFFFFF", stroke=None)
    elif salon == 2:  # a roller blind half down
        c = p["acc"]
        s.rect(20, 10, 110, 28, 2, fill=s.lin("bl", [(0, light(c, .35)), (1, light(c, .15))]), stroke=dark(c))
        for y in (16, 22, 28, 34):
            s.line("M22 %gH128" % y, dark(c, .05), 1, 'opacity="0.5"')
        s.rect(16, 36, 118, 5, 2.5, fill=p["furn"], stroke=dark(p["furn"]))
        s.line("M75 41V52", dark(p["furn"]), 1.5)
        s.ell(75, 54, 3, 3, fill=c, stroke=dark(c), sw=1)
        s.rect(10, 2, 130, 8, 4, fill=surface(s, "rail", p["furn"], brushed=True), stroke=dark(p["furn"]))
    else:  # velvet drapes with gold tie-backs and a pelmet
        c = "#8A63C6"
        cg = s.lin("cu", [(0, light(c, .25)), (.5, c), (1, dark(c, .1))], 0, 0, 1, 0)
        s.path("M2 8H36Q38 30 28 46Q24 66 34 88H4Q0 50 2 8Z", fill=cg, stroke=dark(c))
        s.path("M148 8H114Q112 30 122 46Q126 66 116 88H146Q150 50 148 8Z", fill=cg, stroke=dark(c))
        s.line("M12 14Q14 50 12 84M138 14Q136 50 138 84", light(c, .25), 1.5)
        s.ell(28, 47, 6, 4, fill=GOLD, stroke=GOLD_SHADE, sw=1.5)
        s.ell(122, 47, 6, 4, fill=GOLD, stroke=GOLD_SHADE, sw=1.5)
        s.path("M0 2H150V12Q138 20 125 12Q112 20 100 12Q88 20 75 12Q62 20 50 12Q38 20 25 12Q12 20 0 12Z",
               fill=s.lin("pel", [(0, light(c, .2)), (1, c)]), stroke=dark(c))
        s.line("M0 11Q12 19 25 11Q38 19 50 11Q62 19 75 11Q88 19 100 11Q112 19 125 11Q138 19 150 11", GOLD, 2)


def plant(s, salon, p):
    s.shadow(22, 77, 17, 3)
    for d, sc in (("M22 44C10 36 4 24 6 14C16 20 22 32 22 44Z", 0), ("M22 44C34 36 40 24 38 12C28 18 22 30 22 44Z", 0),
                  ("M22 46C16 30 16 14 22 2C28 14 28 30 22 46Z", 1), ("M22 48C10 46 2 40 0 32C10 30 18 38 22 48Z", 1),
                  ("M22 48C34 46 42 40 44 32C34 30 26 38 22 48Z", 1)):
        col = LEAF if sc else "#6DB971"
        s.path(d, fill=col, stroke=dark(col))
    s.line("M22 44V8M22 44L10 22M22 44L34 20", LEAF_DARK, 1.2, 'opacity="0.6"')
    pot = {1: "#F3A98B", 2: "#FFFFFF", 3: GOLD}[salon]
    s.path("M8 48H36L32 78H12Z", fill=s.lin("pot", [(0, light(pot, .25)), (1, pot)], 0, 0, 1, 0), stroke=dark(pot))
    s.rect(6, 46, 32, 7, 3, fill=light(pot, .15), stroke=dark(pot))
    band = {1: p["acc"], 2: p["acc"], 3: "#8A63C6"}[salon]
    s.path("M10 60H34L33.3 65H10.7Z", fill=band, stroke=None)


def shelf(s, salon, p):
    f = p["furn"]
    wood = surface(s, "w", f, brushed=salon == 2)
    for y in (24, 54):
        for x in (10, 94):
            s.path("M%g %gV%gL%g %gZ" % (x, y, y + 6, x + 6, y), fill=dark(f, .1), stroke=dark(f), sw=1.2)
    # upper shelf: bottles of shampoo and conditioner
    cols = [p["acc"], p["accl"], "#FFFFFF", p["acc"], "#F5B041"]
    for i, c in enumerate(cols):
        x = 8 + i * 12
        h = 16 if i % 2 == 0 else 12
        s.rect(x, 20 - h, 9, h, 3, fill=c, stroke=dark(c), sw=1.5)
        s.rect(x + 2.5, 20 - h - 4, 4, 4.5, 1, fill=TEXT_DARK if salon != 3 else GOLD, stroke=None)
        s.rect(x + 2, 20 - h + 4, 5, 4, 1, fill="#FFFFFF", stroke=None, extra='opacity="0.75"')
    s.ell(86, 14, 10, 6, fill="#FFFFFF", stroke="#B3A9AE", sw=1.5)  # jar
    s.rect(76, 7, 20, 5, 2, fill=p["acc"], stroke=dark(p["acc"]), sw=1)
    s.rect(77, 10, 18, 11, 3, fill="#FFFFFF", stroke="#B3A9AE", sw=1.5)
    s.rect(0, 20, 110, 6, 3, fill=wood, stroke=dark(f))
    # lower shelf: rolled towels and a plant
    for i, c in enumerate(("#FFFFFF", p["accl"], "#FFFFFF")):
        x = 6 + i * 17
        s.ell(x + 8, 42, 8, 8, fill=c, stroke=dark(c), sw=1.5)
        s.ell(x + 8, 42, 3.5, 3.5, fill="none", stroke=dark(c, .15), sw=1.2)
    s.ell(22.5, 30.5, 7.5, 7.5, fill=p["acc"] if salon != 1 else "#FFFFFF", stroke=dark(p["acc"] if salon != 1 else "#FFFFFF"), sw=1.5)
    s.path("M74 50H94L92 36H76Z", fill={1: "#F3A98B", 2: "#FFFFFF", 3: GOLD}[salon], stroke="#A9A2A6", sw=1.2)
    for d in ("M84 36C80 28 74 28 72 24C80 24 84 30 84 36", "M84 36C86 28 92 26 96 22C96 30 90 32 84 36",
              "M84 36C83 28 84 22 86 18C88 24 87 30 84 36"):
        s.path(d, fill=LEAF, stroke=LEAF_DARK, sw=1.2)
    s.rect(52, 38, 14, 12, 2, fill=light(p["acc"], .3), stroke=dark(p["acc"]), sw=1.5)  # a box of foils
    s.rect(0, 50, 110, 6, 3, fill=wood, stroke=dark(f))
    if salon == 3:
        s.line("M2 22H108M2 52H108", GOLD, 1.5)


def clock(s, salon, p):
    rim = {1: p["furn"], 2: p["furn"], 3: GOLD}[salon]
    s.ell(22, 22, 20, 20, fill=surface(s, "r", rim, brushed=salon == 2), stroke=dark(rim))
    s.ell(22, 22, 15.5, 15.5, fill="#FFFDF8", stroke=dark(rim, .2), sw=1.5)
    for i in range(12):
        import math
        a = math.pi / 6 * i
        r1 = 12 if i % 3 else 10.5
        s.line("M%.2f %.2fL%.2f %.2f" % (22 + r1 * math.sin(a), 22 - r1 * math.cos(a), 22 + 13.5 * math.sin(a), 22 - 13.5 * math.cos(a)),
               TEXT_DARK, 1.4 if i % 3 else 2)
    s.line("M22 22L22 12.5M22 22L29 25", TEXT_DARK, 2.2)
    s.ell(22, 22, 2, 2, fill=p["acc"], stroke=None)


def picture(s, salon, p):
    f = {1: p["furn"], 2: p["furn"], 3: GOLD}[salon]
    s.rect(2, 2, 56, 66, 5, fill=surface(s, "f", f, brushed=salon == 2), stroke=dark(f))
    s.rect(8, 8, 44, 54, 3, fill=s.lin("bg", [(0, light(p["accl"], .55)), (1, p["accl"])]), stroke=dark(f, .2), sw=1.5)
    # a stylish head in profile, hair flowing
    hair = {1: "#8A5A3B", 2: "#3E3340", 3: "#A98BDB"}[salon]
    s.path("M22 60C22 52 26 48 30 46L36 46C40 50 42 54 42 60Z", fill=p["acc"], stroke=dark(p["acc"]), sw=1.5)
    s.path("M28 46V40H34V46Z", fill="#F9D7C0", stroke=dark("#F9D7C0"), sw=1.2)
    s.ell(31, 30, 9, 11, fill="#F9D7C0", stroke=dark("#F9D7C0"), sw=1.5)
    s.path("M21 32C18 18 30 12 38 18C44 22 44 34 40 40C44 44 46 50 44 56C38 50 36 44 38 36C36 30 32 28 28 26C26 30 24 32 21 32Z",
           fill=hair, stroke=dark(hair), sw=1.5)
    s.path("M26 20C30 16 36 16 39 20", fill="none", stroke=light(hair, .4), sw=1.5)
    s.ell(27, 34, 1.3, 1.3, fill=TEXT_DARK, stroke=None)
    s.line("M25.5 39Q27 40 28.5 39", "#E8435A", 1.3)
    s.sparkle(47, 14, 4, "#FFFFFF")


def sign(s, salon, p, word):
    c = p["acc"] if word == "OPEN" else "#E8435A" if salon == 1 else "#E57373"
    if salon == 2:  # a standing board: its place in salon 2 is on the floor by the door
        f = p["furn"]
        s.shadow(35, 44, 30, 2.5, .14)
        s.line("M12 30L6 45M58 30L64 45", dark(f), 4.5)
        s.line("M12 30L6 45M58 30L64 45", light(f, .3), 2.5)
        s.rect(2, 2, 66, 32, 8, fill=s.lin("b", [(0, light(c, .25)), (1, c)]), stroke=dark(c))
        s.rect(6, 6, 58, 24, 5, fill="none", stroke="#FFFFFF", sw=1.5, extra='opacity="0.7" stroke-dasharray="3 2"')
        s.text(35, 24, word, 15 if word == "OPEN" else 13, "#FFFFFF", stroke=dark(c), sw=3, spacing=1)
        return
    s.line("M18 16L35 3L52 16", "#8C7B6E", 1.5)
    s.ell(35, 3, 2.2, 2.2, fill=GOLD, stroke=GOLD_SHADE, sw=1)
    s.rect(2, 14, 66, 30, 8, fill=s.lin("b", [(0, light(c, .25)), (1, c)]), stroke=dark(c))
    s.rect(6, 18, 58, 22, 5, fill="none", stroke="#FFFFFF", sw=1.5, extra='opacity="0.7" stroke-dasharray="3 2"')
    s.text(35, 35, word, 15 if word == "OPEN" else 13, "#FFFFFF", stroke=dark(c), sw=3, spacing=1)


def station_empty(s, salon, p):
    """A free station place in the shop: a dashed spot on the floor with a plus."""
    c = p["acc"]
    s.ell(55, 62, 50, 22, fill=light(p["accl"], .35), stroke=c, sw=2.5,
          extra='stroke-dasharray="7 5" fill-opacity="0.55"')
    s.ell(55, 45, 17, 17, fill=s.lin("b", [(0, light(c, .3)), (1, c)]), stroke=dark(c))
    s.ell(50, 38, 6, 3.5, fill="#FFFFFF", stroke=None, extra='opacity="0.45"')
    s.path("M55 36V54M46 45H64", fill="none", stroke="#FFFFFF", sw=5)


def mat(s, salon, p):
    c = {1: p["acc"], 2: p["acc"], 3: "#8A63C6"}[salon]
    s.rect(2, 2, 92, 20, 8, fill=s.lin("m", [(0, light(c, .2)), (1, c)]), stroke=dark(c))
    s.rect(8, 6, 80, 12, 5, fill="none", stroke=light(c, .6), sw=1.5, extra='stroke-dasharray="4 3"')
    s.path("M48 9.5C46 7 42 8.5 44 11.5L48 15L52 11.5C54 8.5 50 7 48 9.5Z", fill="#FFFFFF", stroke=None)


def rug(s, salon, p):
    c = {1: p["accl"], 2: p["accl"], 3: "#B79BE0"}[salon]
    edge = {1: p["acc"], 2: p["acc"], 3: GOLD}[salon]
    s.ell(140, 36, 136, 31, fill=edge, stroke=dark(edge))
    s.ell(140, 36, 126, 25, fill=s.rad("r", [(0, light(c, .45)), (1, c)]), stroke=dark(c, .15), sw=1.5)
    s.ell(140, 36, 100, 17, fill="none", stroke=light(c, .6), sw=2.5, extra='stroke-dasharray="6 5"')
    for i in range(9):
        x = 68 + i * 18
        s.ell(x, 36, 3, 2, fill=edge, stroke=None, extra='opacity="0.8"')


SIZES = {"chair": (64, 70), "desk": (130, 90), "door_closed": (88, 122), "door_open": (88, 122), "window": (150, 92),
         "plant": (44, 80), "shelf": (110, 58), "clock": (44, 44), "picture": (60, 70), "sign_open": (70, 46),
         "sign_closed": (70, 46), "station_empty": (110, 90), "mat": (96, 24), "rug": (280, 72)}


# Stations whose parts in front of a seated customer her figure draws over her.
FRONTS = ("cut", "blow", "nail")


def pieces(salon, pal):
    for kind in KINDS[salon]:
        for lvl in (1, 2, 3):
            s = Svg(110, 90, "s%d%s%d_" % (salon, kind, lvl))
            globals()["station_" + kind](s, Mat(s, salon, pal, lvl))
            yield salon, "station_%s_l%d.svg" % (kind, lvl), s
            if kind in FRONTS:
                s = Svg(110, 90, "s%d%sfront%d_" % (salon, kind, lvl))
                globals()["station_%s_front" % kind](s, Mat(s, salon, pal, lvl))
                yield salon, "station_%s_front_l%d.svg" % (kind, lvl), s
    for name, (w, h) in SIZES.items():
        s = Svg(w, h, "s%d%s_" % (salon, name))
        if name.startswith("door"):
            door(s, salon, pal, name == "door_open")
        elif name.startswith("sign"):
            sign(s, salon, pal, "OPEN" if name == "sign_open" else "CLOSED")
        else:
            globals()[name](s, salon, pal)
        yield salon, name + ".svg", s
