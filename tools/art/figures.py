#!/usr/bin/env python3
"""Assembles the customer figures' SVG parts from the part templates.

A look is a choice of head shape, skin, face set and outfit; a haircut is one
pair of outlines (back and front) recoloured for every colour of the shared
hair table. Also draws the request balloons, their icons and the small effect
pieces of the service animations. Writes only files whose content changed.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tools.art import looks as L
from tools.art import palette as P
from tools.art.svgkit import part, svg, write_if_changed

# Image boxes (x, y, w, h) in the figure's space: origin between the feet.
BOX = {
    "hair_back": (-40, -124, 80, 94),
    "hair_front": (-32, -120, 64, 92),
    "head": (-28, -110, 56, 56),
    "face": (-22, -100, 44, 38),
    "body": (-36, -66, 72, 66),
    "ears": (-28, -92, 56, 20),
}

HAIRCUTS = 8          # salon 1
HAIR_COLOURS = 4      # salon 1
TIE = "#FFFFFF"       # hair ties and bows: white reads on every hair colour

# Face sets: eye colour, brow, lip, blush and the extras drawn over every mood.
FACES = {
    1: dict(eye="#4A3B47", extras=[]),
    2: dict(eye="#2F5F8F", extras=["lashes"]),
    3: dict(eye="#4E7A34", extras=["freckles"]),
    4: dict(eye="#5A3A24", extras=["glasses"]),
    5: dict(eye="#4A3B47", extras=["lashes", "mark"]),
    6: dict(eye="#6A3F94", extras=["lashes"]),
    7: dict(eye="#3B2F3A", extras=["freckles"]),
    8: dict(eye="#23706C", extras=["lashes"]),
}

# Salon-1 looks (all girls): skin index, head shape, outfit and its colours
# (main, second, trim, shoes).
LOOKS = {
    1: dict(skin=0, head="round", outfit="dress", main="#F7A1B5", second="#F27A93", trim="#FFFFFF", shoe="#F27A93"),
    2: dict(skin=1, head="oval", outfit="top_skirt", main="#FFF1D6", second="#7FA8DE", trim="#F27A93", shoe="#7A5A8C"),
    3: dict(skin=0, head="round", outfit="overalls", main="#7FB3D5", second="#FFD27F", trim="#F5B731", shoe="#E8435A"),
    4: dict(skin=2, head="oval", outfit="dress", main="#B9A3E0", second="#8E6BC9", trim="#FFFFFF", shoe="#8E6BC9"),
    5: dict(skin=1, head="round", outfit="sweater_pants", main="#F5B041", second="#5D6D8A", trim="#FFF4E2", shoe="#A86E45"),
    6: dict(skin=0, head="oval", outfit="top_skirt", main="#8FE0CF", second="#F27A93", trim="#FFFFFF", shoe="#F6F0E8"),
    7: dict(skin=3, head="round", outfit="dress", main="#FFD66B", second="#E8435A", trim="#FFFFFF", shoe="#E8435A"),
    8: dict(skin=2, head="oval", outfit="sweater_pants", main="#FFB3C2", second="#8FA9D6", trim="#F27A93", shoe="#F27A93"),
}

MOODS = ["neutral", "worried", "happy", "unhappy"]  # face frames 1..4


def skin_slots(index):
    return P.slots("skin", P.SKINS[index])


def face_svg(look, mood, face=None, skin=None, lean=False):
    """Face of a look in one mood; face and skin default to the salon-1 tables.
    With lean, the face looking up, drawn leaning back."""
    f = face or FACES[look]
    skin = skin or P.SKINS[LOOKS[look]["skin"]]
    c = {
        "eye": f["eye"], "brow": P.SHARED["text_dark"],
        "lash": "#3B2F3A", "blush": "#F48FA0", "lip_line": "#B5485E", "mouth": "#C8506A",
        "freckle": P.darken(skin, 0.3), "frame": "#7A4E6E",
    }
    c["lashes"] = part("face/lashes.svg", c) if "lashes" in f["extras"] and mood != "happy" else ""
    body = part("face/%s.svg" % mood, c)
    for extra in f["extras"]:
        if extra != "lashes":
            body += part("face/%s.svg" % extra, c)
    if lean:
        return leaning("face", body, LOOK_UP)
    return svg(BOX["face"], body)


def head_svg(look, lean=False):
    lk = look if isinstance(look, dict) else LOOKS[look]
    c = skin_slots(lk["skin"])
    body = part("head/%s.svg" % lk["head"], c)
    if not lean:
        return svg(BOX["head"], body)
    # the underside of the jaw shows when the face looks up
    jaw = ('<path d="M-10.5,-66.5 Q0,-61.5 10.5,-66.5" fill="none" stroke="%s" stroke-width="1.5" '
           'stroke-linecap="round" opacity="0.45"/>' % c["skin_line"])
    return leaning("head", body + jaw)


def body_svg(look):
    lk = look if isinstance(look, dict) else LOOKS[look]
    c = skin_slots(lk["skin"])
    for name in ("main", "second", "trim", "shoe"):
        c.update(P.slots(name, lk[name]))
    return svg(BOX["body"], part("body/base.svg", c) + part("body/%s.svg" % lk["outfit"], c)
               + part("body/hands.svg", c))


# What shows of each outfit below the waist when its wearer sits: the colour
# of the lap (skirt, shorts or trousers) and whether the shins are covered.
LAP = {"dress": ("main", False), "top_skirt": ("main", False), "overalls": ("main", False),
       "tee_shorts": ("second", False), "sweater_pants": ("second", True), "hoodie_jeans": ("second", True),
       "shirt_trousers": ("second", True)}


def seated_body_svg(look, hands_forward=False):
    """The body of a look sitting, seen from the front: the standing outfit
    above the seat, the lap across the thighs, short shins and the shoes on
    the floor at the same feet. The hands rest on the lap, or with
    hands_forward lie where the standing hands are (on the nail table)."""
    lk = look if isinstance(look, dict) else LOOKS[look]
    c = skin_slots(lk["skin"])
    for name in ("main", "second", "trim", "shoe"):
        c.update(P.slots(name, lk[name]))
    lap, trousers = LAP[lk["outfit"]]
    leg, leg_line = (c[lap], c[lap + "_line"]) if trousers else (c["skin"], c["skin_line"])
    clip = ('<defs><clipPath id="seatCut"><rect x="-40" y="-70" width="80" height="42"/></clipPath></defs>')
    body = clip
    # the shins, from the knees under the lap down to the shoes
    body += ('<g stroke-linecap="round" fill="none">'
             '<path d="M-6.5,-22 L-6,-8" stroke="%s" stroke-width="8.5"/><path d="M6.5,-22 L6,-8" stroke="%s" stroke-width="8.5"/>'
             '<path d="M-6.5,-22 L-6,-8" stroke="%s" stroke-width="4.9"/><path d="M6.5,-22 L6,-8" stroke="%s" stroke-width="4.9"/>'
             '</g>') % (leg_line, leg_line, leg, leg)
    body += ('<ellipse cx="0" cy="-2" rx="19" ry="2.2" fill="#4A3B47" opacity="0.14"/>'
             '<path d="M-11.5,-8.5 Q-12.5,-1 -6.5,-0.8 L-2.5,-0.8 Q-1.5,-4.5 -2.8,-8.5 Z" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
             '<path d="M11.5,-8.5 Q12.5,-1 6.5,-0.8 L2.5,-0.8 Q1.5,-4.5 2.8,-8.5 Z" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
             % (c["shoe"], c["shoe_line"], c["shoe"], c["shoe_line"]))
    # the upper body as it stands, cut at the seat
    upper = part("body/base.svg", c) + part("body/%s.svg" % lk["outfit"], c)
    body += '<g clip-path="url(#seatCut)">%s</g>' % upper
    # the lap: the thighs towards the viewer, knees a little apart
    fill, line = c[lap], c[lap + "_line"]
    body += ('<path d="M-16,-33 Q0,-36 16,-33 Q19,-27 16.5,-22 Q13,-19 8,-20.5 Q4,-21.5 0,-20 Q-4,-21.5 -8,-20.5 '
             'Q-13,-19 -16.5,-22 Q-19,-27 -16,-33 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             '<path d="M0,-31 V-21.5" stroke="%s" stroke-width="1.2" opacity="0.5" stroke-linecap="round"/>'
             '<path d="M-13,-30.5 Q-8,-32.5 -3,-31.5" stroke="#FFFFFF" stroke-width="1.3" opacity="0.45" fill="none" '
             'stroke-linecap="round"/>') % (fill, line, line)
    if hands_forward:
        body += part("body/hands.svg", c)
    else:
        # forearms bent over the lap, hands resting on the knees
        body += ('<g stroke-linecap="round" fill="none">'
                 '<path d="M-17,-41 Q-15,-33 -9,-29" stroke="%s" stroke-width="7.5"/>'
                 '<path d="M17,-41 Q15,-33 9,-29" stroke="%s" stroke-width="7.5"/>'
                 '<path d="M-17,-41 Q-15,-33 -9,-29" stroke="%s" stroke-width="4.2"/>'
                 '<path d="M17,-41 Q15,-33 9,-29" stroke="%s" stroke-width="4.2"/></g>'
                 '<circle cx="-8.5" cy="-28.5" r="3.3" fill="%s" stroke="%s" stroke-width="1.8"/>'
                 '<circle cx="8.5" cy="-28.5" r="3.3" fill="%s" stroke="%s" stroke-width="1.8"/>') % (
                     c["skin_line"], c["skin_line"], c["skin"], c["skin"], c["skin"], c["skin_line"], c["skin"],
                     c["skin_line"])
    return svg(BOX["body"], body)


# Leaning back at the wash basin and lying on the spa bed: the seated upper
# body (and the head parts with it) turns about the hip HIP_PIVOT by angle
# degrees and the hip moves to hip; the legs lie along the seat to the knee
# and the ankle. The head parts, the towel and the spa's cape are drawn
# leaning by the same numbers (head_transform, body_transform).
HIP_PIVOT = (0, -30)
#
# Both lie back along the station's backrest, not past it: at the wash the
# back rests on the chair and the neck on the basin's rim (the hair falls
# into the bowl behind the rim, see basin_lip_svg), at the spa the back rests
# on the lounge's raised end under the steamer, the legs along the cushion.
LEAN = {
    "reclined": dict(angle=-36, hip=(38, -33), knee=(62, -27), ankle=(71, -9)),
    "lying": dict(angle=-26, hip=(23, -28), knee=(49, -29), ankle=(69, -27)),
}
LEAN_BOX = (-40, -100, 124, 104)


def lean_point(pose, x, y):
    """Where a point of the upright figure lands in a leaning pose."""
    import math
    lean = LEAN[pose]
    a = math.radians(lean["angle"])
    dx, dy = x - HIP_PIVOT[0], y - HIP_PIVOT[1]
    return (lean["hip"][0] + dx * math.cos(a) - dy * math.sin(a), lean["hip"][1] + dx * math.sin(a) + dy * math.cos(a))


# The head leaning back, drawn for the angle: the head, its face, ears and
# hair turn with the upper body and tip back a little further about the neck
# (onto the basin's rim, onto the lounge's pillow), to HEAD_ANGLE in both
# poses, so one drawing of each head part serves the wash and the spa. The
# drawings sit where the wash puts them; the spa's frame of their pose clip
# shows them moved by head_offset (nothing is turned at run time).
NECK = (0, -60)
HEAD_ANGLE = -44
HEAD_POSE = "reclined"
# Looking up: the features move up the face and close up a little (the face
# is seen from below), the ears sit a little lower, a line marks the jaw.
LOOK_UP = "translate(0,-3.5) translate(0,-84) scale(1,0.88) translate(0,84)"
EARS_DOWN = "translate(0,2.5)"


def head_transform(pose):
    """The SVG transform that takes an upright head part to its place in a pose."""
    lean = LEAN[pose]
    return "translate(%g,%g) rotate(%g) translate(%g,%g) translate(%g,%g) rotate(%g) translate(%g,%g)" % (
        lean["hip"][0], lean["hip"][1], lean["angle"], -HIP_PIVOT[0], -HIP_PIVOT[1],
        NECK[0], NECK[1], HEAD_ANGLE - lean["angle"], -NECK[0], -NECK[1])


def head_point(pose, x, y):
    """Where a point of the upright head lands in a leaning pose."""
    import math
    a = math.radians(HEAD_ANGLE - LEAN[pose]["angle"])
    dx, dy = x - NECK[0], y - NECK[1]
    return lean_point(pose, NECK[0] + dx * math.cos(a) - dy * math.sin(a), NECK[1] + dx * math.sin(a) + dy * math.cos(a))


def head_offset(pose):
    """How far a pose's frame moves the leaning head drawings."""
    (x, y), (x0, y0) = head_point(pose, *NECK), head_point(HEAD_POSE, *NECK)
    return (round(x - x0, 2), round(y - y0, 2))


def lean_box(key):
    """The image box of a head part drawn leaning back: its upright box turned
    into place, rounded out to whole units."""
    import math
    x, y, w, h = BOX[key]
    pts = [head_point(HEAD_POSE, px, py) for px in (x, x + w) for py in (y, y + h)]
    x0, y0 = math.floor(min(p[0] for p in pts)), math.floor(min(p[1] for p in pts))
    return (x0, y0, math.ceil(max(p[0] for p in pts)) - x0, math.ceil(max(p[1] for p in pts)) - y0)


def leaning(key, body, local=""):
    """A head part's drawing placed leaning back (local: a transform in the
    upright head's space first)."""
    inner = '<g transform="%s">%s</g>' % (local, body) if local else body
    return svg(lean_box(key), '<g transform="%s">%s</g>' % (head_transform(HEAD_POSE), inner))


def leaning_body_svg(look, pose):
    """The body of a look leaning back in the wash chair or lying on the spa
    bed, seen from the side the station art shows: the upper body turned back
    towards the basin or the pillow, the legs stretched along the seat."""
    lk = look if isinstance(look, dict) else LOOKS[look]
    lean = LEAN[pose]
    c = skin_slots(lk["skin"])
    for name in ("main", "second", "trim", "shoe"):
        c.update(P.slots(name, lk[name]))
    lap, trousers = LAP[lk["outfit"]]
    leg, leg_line = (c[lap], c[lap + "_line"]) if trousers else (c["skin"], c["skin_line"])
    (hx, hy), (kx, ky), (ax, ay) = lean["hip"], lean["knee"], lean["ankle"]
    body = '<defs><clipPath id="leanCut"><rect x="-40" y="-70" width="80" height="42"/></clipPath></defs>'
    body += '<ellipse cx="%g" cy="-2" rx="30" ry="2.4" fill="#4A3B47" opacity="0.12"/>' % (hx - 4)
    # the shins, the far one a little behind the near one, then the shoes
    for off, shade in ((-2.5, 0.12), (2.5, 0)):
        lc = P.darken(leg, shade) if shade else leg
        body += ('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="8.5" stroke-linecap="round" fill="none"/>'
                 '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="4.9" stroke-linecap="round" fill="none"/>') % (
                     kx, ky + off, ax + off * 0.6, ay + off * 0.3, leg_line, kx, ky + off, ax + off * 0.6,
                     ay + off * 0.3, lc)
        sx, sy = ax + off * 0.6, ay + off * 0.3
        if pose == "lying":  # soles to the end of the bed, toes up
            shoe = "M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (
                sx - 3, sy - 4, sx + 2, sy - 12, sx + 5, sy - 6, sx + 5, sy + 3, sx + 1, sy + 5, sx - 3, sy + 3)
        else:  # on the leg rest, toes forward
            shoe = "M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (
                sx - 4, sy - 3, sx - 4, sy + 5, sx + 2, sy + 5, sx + 9, sy + 5, sx + 9, sy + 1, sx + 3, sy - 3)
        body += '<path d="%s" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>' % (
            shoe, c["shoe"], c["shoe_line"])
    # the thighs along the seat, from under the hip to the knees
    fill, line = c[lap], c[lap + "_line"]
    body += ('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="17" stroke-linecap="round" fill="none"/>'
             '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="13" stroke-linecap="round" fill="none"/>'
             '<path d="M%g,%g L%g,%g" stroke="#FFFFFF" stroke-width="1.4" opacity="0.45" stroke-linecap="round"/>') % (
                 hx - 4, hy, kx, ky, line, hx - 4, hy, kx, ky, fill, hx + 2, hy - 4.5, kx - 4, ky - 4.5)
    # the upper body as it sits, cut at the seat, turned back about the hip
    upper = part("body/base.svg", c) + part("body/%s.svg" % lk["outfit"], c) + part("body/hands.svg", c)
    body += ('<g transform="translate(%g,%g) rotate(%g) translate(%g,%g)"><g clip-path="url(#leanCut)">%s</g></g>'
             % (hx, hy, lean["angle"], -HIP_PIVOT[0], -HIP_PIVOT[1], upper))
    return svg(LEAN_BOX, body)


def hair_svg(cut, colour, layer, lean=False):
    """One haircut (a number of the salon-1 set or a template name) in one colour."""
    name = cut if isinstance(cut, str) else "cut%d" % cut
    c = P.slots("hair", P.HAIR_COLOURS[colour])
    c.update(P.slots("tie", TIE if colour != 3 else "#F27A93"))
    key = "hair_back" if layer == "back" else "hair_front"
    body = part("hair/%s_%s.svg" % (name, layer), c)
    return leaning(key, body) if lean else svg(BOX[key], body)


def ears_svg(look=None, studs=True, lean=False):
    c = skin_slots((look or LOOKS[6])["skin"])
    c.update(P.slots("gold", P.SHARED["gold"]))
    body = part("ears.svg" if studs else "ears_plain.svg", c)
    return leaning("ears", body, EARS_DOWN) if lean else svg(BOX["ears"], body)


def figure_files(fig):
    """The parts of one salon-2 or salon-3 figure, under its folder."""
    files, d = {}, fig["folder"]
    for n, lk in fig["looks"].items():
        files["%s/head%d.svg" % (d, n)] = head_svg(lk)
        files["%s/body%d.svg" % (d, n)] = body_svg(lk)
        files["%s/body%d_seated.svg" % (d, n)] = seated_body_svg(lk)
        files["%s/body%d_table.svg" % (d, n)] = seated_body_svg(lk, hands_forward=True)
        for pose in LEAN:
            files["%s/body%d_%s.svg" % (d, n, pose)] = leaning_body_svg(lk, pose)
        files["%s/head%d_lean.svg" % (d, n)] = head_svg(lk, lean=True)
        files["%s/ears%d.svg" % (d, n)] = ears_svg(lk, studs=not fig["boy"])
        files["%s/ears%d_lean.svg" % (d, n)] = ears_svg(lk, studs=not fig["boy"], lean=True)
        for m, mood in enumerate(MOODS, 1):
            files["%s/face%d_%d.svg" % (d, n, m)] = face_svg(n, mood, lk, P.SKINS[lk["skin"]])
            files["%s/face%d_%d_lean.svg" % (d, n, m)] = face_svg(n, mood, lk, P.SKINS[lk["skin"]], lean=True)
    for cut, name in enumerate(fig["cuts"], 1):
        for colour in range(1, fig["colours"] + 1):
            for layer in ("back", "front"):
                files["%s/hair_%s_%d%d.svg" % (d, layer, cut, colour)] = hair_svg(name, colour, layer)
                files["%s/hair_%s_%d%d_lean.svg" % (d, layer, cut, colour)] = hair_svg(name, colour, layer, True)
    return files


# Request balloons: bottom-centre origin at the tip of the tail, about 44 x 40.
BALLOON_BOX = (-24, -42, 48, 43)
BALLOON_PATH = ("M-10,-40 H10 Q22,-40 22,-28 V-20 Q22,-8 10,-8 H5.5 L0.5,-0.5 L-3,-8 H-10 "
                "Q-22,-8 -22,-20 V-28 Q-22,-40 -10,-40 Z")


def balloon_svg(colour, station):
    body = ('<defs><linearGradient id="balG" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
            % (P.lighten(colour, 0.25), colour))
    body += '<path d="%s" fill="url(#balG)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (
        BALLOON_PATH, P.outline(colour))
    body += '<path d="M-15,-33.5 Q-12,-37 -6,-37" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" fill="none" opacity="0.55"/>\n'
    if station:
        # At a station the bubble wears a dashed white ring: "being served here".
        body += ('<rect x="-18.5" y="-36.5" width="37" height="25" rx="9" fill="none" stroke="#FFFFFF" '
                 'stroke-width="1.6" stroke-dasharray="3 2.2" opacity="0.9"/>\n')
    return svg(BALLOON_BOX, body)


# Icons: white, centre origin, outlined in their balloon's shade.
ICON_BOX = (-14, -14, 28, 28)
ICONS = {
    "tub": ("wash", """
<circle cx="-5" cy="-6" r="3.2"/><circle cx="0.5" cy="-8.5" r="3.8"/><circle cx="6" cy="-6" r="2.8"/><circle cx="9" cy="-11" r="1.6"/>
<rect x="-12.5" y="-3.5" width="25" height="3.6" rx="1.8"/>
<path d="M-11,0 H11 Q11,8.5 3,8.5 H-3 Q-11,8.5 -11,0 Z"/>
<path d="M-7,8 L-8.5,11.5 M7,8 L8.5,11.5" stroke-width="2.6" stroke-linecap="round"/>"""),
    "scissors": ("cut", """
<path d="M-3.2,3.5 L5.5,-11 L7,-10 L0.6,3.8 Z"/><path d="M3.2,3.5 L-5.5,-11 L-7,-10 L-0.6,3.8 Z"/>
<circle cx="-5.2" cy="7" r="4" fill="none" stroke-width="2.6"/><circle cx="5.2" cy="7" r="4" fill="none" stroke-width="2.6"/>
<circle cx="0" cy="0.2" r="1.5"/>"""),
    "brush": ("cut", """
<path d="M-9.5,10.5 L2,-1 L5,2 L-6.5,13.5 Q-9.5,14 -9.5,10.5 Z"/>
<path d="M2,-1 L5,-4 L8,-1 L5,2 Z"/>
<path d="M5,-4 Q8,-12 12.5,-12.5 Q12,-8 8,-1 Z" fill="#F27A93"/>"""),
    "dryer": ("blow", """
<path d="M-4,2 L-1.5,12 Q0.5,13.5 3,12 L2.5,2 Z"/>
<circle cx="-2" cy="-3" r="7.5"/>
<path d="M3,-8.5 H10.5 Q12,-8.5 12,-7 V0.5 Q12,2 10.5,2 H3 Z"/>
<circle cx="-2" cy="-3" r="3" fill="none" stroke-width="1.4"/>"""),
    "nail": ("manicure", """
<rect x="-3" y="-12.5" width="6" height="8" rx="1.8"/>
<rect x="-4.5" y="-5.5" width="9" height="3" rx="1"/>
<path d="M-6.5,-2.5 H6.5 Q9,-2.5 9,0 V8 Q9,11.5 5.5,11.5 H-5.5 Q-9,11.5 -9,8 V0 Q-9,-2.5 -6.5,-2.5 Z"/>
<path d="M-5,1 Q-5,7 -1,8" fill="none" stroke-width="1.3" stroke-linecap="round"/>"""),
    "jar": ("spa", """
<path d="M-8.5,-2 Q-9,-8 -4,-8.5 Q-3,-13 1.5,-12.5 Q6,-12.5 5.5,-8.5 Q9.5,-8 8.5,-2 Z"/>
<path d="M-3.5,-8.3 Q0,-7 3,-9.5" fill="none" stroke-width="1.2" stroke-linecap="round"/>
<path d="M-11,-3 H11 Q11.5,-3 11,0 L10,9 Q9.5,11.5 7,11.5 H-7 Q-9.5,11.5 -10,9 L-11,0 Q-11.5,-3 -11,-3 Z"/>
<path d="M-10.5,1.5 H10.5" fill="none" stroke-width="1.2"/>
<path d="M-2.5,6.5 Q-2.5,4 0,4 Q2.5,4 2.5,6.5 Q2.5,8 0,9 Q-2.5,8 -2.5,6.5 Z" stroke-width="1.1"/>"""),
    "coin": ("pay", """
<circle cx="0" cy="0" r="10.5"/>
<circle cx="0" cy="0" r="7.5" fill="none" stroke-width="1.2"/>
<path d="M3,-3.5 Q3,-5.5 0,-5.5 Q-3,-5.5 -3,-3 Q-3,-0.8 0,-0.4 Q3,0 3,2.6 Q3,5.2 0,5.2 Q-3,5.2 -3.2,3 M0,-7.5 V7.5" fill="none" stroke-width="1.6" stroke-linecap="round"/>"""),
}


def icon_svg(name):
    request, shapes = ICONS[name]
    line = P.darken(P.BALLOONS[request], 0.3)
    return svg(ICON_BOX, '<g fill="#FFFFFF" stroke="%s" stroke-width="1.6" stroke-linejoin="round">%s\n</g>' % (line, shapes))


# Effect pieces of the service animations, centre origin unless noted.
def fx_svgs():
    steel, steel_line = "#DDE3EA", P.outline("#DDE3EA")
    pink = P.SALONS[1]["accent"]
    out = {}
    out["foam"] = svg((-30, -22, 60, 40), '<g transform="translate(0,100)">' + "".join(
        '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" stroke="#BFD9EA" stroke-width="1.6"/>' % c
        for c in [(-20, -96, 6.5), (-12, -104, 8), (-2, -108, 8.5), (9, -106, 8), (18, -98, 7),
                  (22, -90, 5), (-23, -88, 5)]) +
        '<path d="M-20,-95 Q0,-114 20,-95" stroke="#FFFFFF" stroke-width="9" fill="none" stroke-linecap="round"/>'
        '<circle cx="-5" cy="-111" r="2" fill="#D6EEFB"/><circle cx="8" cy="-109" r="1.5" fill="#D6EEFB"/></g>')
    out["bubble"] = svg((-5, -5, 10, 10),
                        '<circle r="4.2" fill="#E3F4FD" fill-opacity="0.8" stroke="#5DADE2" stroke-width="1.3"/>'
                        '<circle cx="-1.4" cy="-1.5" r="1.2" fill="#FFFFFF"/>')
    blade = ('<path d="M-1.5,2 L10,-3.5 L10.8,-2 L0.5,3.5 Z" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
             % (steel, steel_line))
    ring = '<circle cx="-4.5" cy="4.5" r="3" fill="none" stroke="%s" stroke-width="2.4"/>' % pink
    for name, angle in (("scissors_open", 18), ("scissors_shut", 4)):
        half = blade + ring
        out[name] = svg((-12, -12, 24, 24),
                        '<g transform="rotate(%g)">%s</g><g transform="scale(1,-1) rotate(%g)">%s</g>'
                        '<circle r="1.3" fill="%s"/>' % (-angle, half, -angle, half, steel_line))
    out["brush"] = svg((-14, -14, 28, 28),
                       '<g stroke-linejoin="round" stroke-width="1.5">'
                       '<path d="M-11,11 L1,-1 L4,2 L-8,14 Q-11,14.5 -11,11 Z" fill="%s" stroke="%s"/>'
                       '<path d="M1,-1 L4,-4 L7,-1 L4,2 Z" fill="%s" stroke="%s"/>'
                       '<path d="M4,-4 Q7,-12 12,-12.5 Q11.5,-7.5 7,-1 Z" fill="%s" stroke="%s"/></g>' % (
                           P.SALONS[1]["furniture"], P.outline(P.SALONS[1]["furniture"]), steel, steel_line,
                           pink, P.outline(pink)))
    out["dryer"] = svg((-14, -14, 28, 28),
                       '<g stroke-linejoin="round" stroke-width="1.8" fill="%s" stroke="%s">'
                       '<path d="M1,2 L-1.5,12 Q-3.5,13.5 -6,12 L-5,2 Z"/>'
                       '<circle cx="2" cy="-3" r="7.5"/>'
                       '<path d="M-3,-8.5 H-10.5 Q-12,-8.5 -12,-7 V0.5 Q-12,2 -10.5,2 H-3 Z"/></g>'
                       '<circle cx="2" cy="-3" r="3" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
                           pink, P.outline(pink), P.SALONS[1]["accent_light"], P.outline(pink)))
    out["wind"] = svg((-10, -6, 20, 12),
                      '<path d="M8,-3 Q0,-5 -8,-2 M8,3 Q0,1 -6,4" stroke="#9FD3F0" stroke-width="1.8" fill="none" stroke-linecap="round"/>')
    out["drop"] = svg((-4, -5, 8, 10),
                      '<path d="M0,-4 Q3,0 3,1.5 A3,3 0 0 1 -3,1.5 Q-3,0 0,-4 Z" fill="%s" stroke="%s" stroke-width="1"/>' % (
                          pink, P.outline(pink)))
    out["snip"] = svg((-4, -4, 8, 8),
                      '<path d="M-2.5,-2 Q0,0 2.5,2" stroke="#8A6A55" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
    gold = P.SHARED["gold"]
    out["sparkle"] = svg((-8, -8, 16, 16),
                         '<path d="M0,-7 Q1,-1 7,0 Q1,1 0,7 Q-1,1 -7,0 Q-1,-1 0,-7 Z" fill="#FFF6D6" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % gold)
    # Hair spa: a cream mask over the hair, the brush that spreads it, steam.
    cream, cream_line = "#D9F5E3", "#4FAE7E"
    out["cream"] = svg((-28, -20, 56, 30),
                       '<path d="M-25,5 Q-27,-13 -12,-16.5 Q0,-20.5 12,-16.5 Q27,-13 25,5 Q18.5,1 12.5,5 Q6,0.5 0,5 '
                       'Q-6,0.5 -12.5,5 Q-18.5,1 -25,5 Z" fill="%s" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
                       '<path d="M-9,-9 Q-3,-15 4,-11 Q8,-8 4,-5 Q0,-3 -2,-7" stroke="%s" stroke-width="1.5" fill="none" '
                       'stroke-linecap="round"/><circle cx="-16" cy="-6" r="2.2" fill="#FFFFFF"/>'
                       '<circle cx="14" cy="-9" r="1.6" fill="#FFFFFF"/><circle cx="10" cy="-3" r="1.2" fill="#B8E8CD"/>' % (
                           cream, cream_line, cream_line))
    out["spatula"] = svg((-14, -14, 28, 28),
                         '<g stroke-linejoin="round" stroke-width="1.5">'
                         '<path d="M-11,11 L1,-1 L4,2 L-8,14 Q-11,14.5 -11,11 Z" fill="%s" stroke="%s"/>'
                         '<path d="M0,-2 L5,-7 Q11,-13 13,-11 Q15,-9 9,-3 L4,2 Z" fill="%s" stroke="%s"/></g>'
                         '<path d="M6,-8 Q10,-12 12,-10" stroke="#FFFFFF" stroke-width="1.4" fill="none" stroke-linecap="round"/>' % (
                             P.SALONS[2]["furniture"], P.outline(P.SALONS[2]["furniture"]), cream, cream_line))
    out["steam"] = svg((-6, -12, 12, 24),
                       '<path d="M0,10 Q-4,5 0,0 Q4,-5 0,-10" stroke="#8DB8CC" stroke-width="4.4" fill="none" stroke-linecap="round" opacity="0.7"/>'
                       '<path d="M0,10 Q-4,5 0,0 Q4,-5 0,-10" stroke="#FFFFFF" stroke-width="2.2" fill="none" stroke-linecap="round"/>')
    # Manicure: the polish bottle, its brush and the painted strokes.
    polish = P.BALLOONS["manicure"]
    out["polish"] = svg((-7, -11, 14, 22),
                        '<rect x="-2.5" y="-10" width="5" height="7" rx="1.5" fill="%s" stroke="%s" stroke-width="1.2"/>'
                        '<path d="M-5.5,-3.5 H5.5 Q6.5,-3.5 6.5,-2 V7 Q6.5,10 3.5,10 H-3.5 Q-6.5,10 -6.5,7 V-2 Q-6.5,-3.5 -5.5,-3.5 Z" '
                        'fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>'
                        '<path d="M-3.8,-1 V6" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.6"/>' % (
                            gold, P.SHARED["gold_shade"], polish, P.outline(polish)))
    out["nailbrush"] = svg((-10, -10, 20, 20),
                           '<path d="M8,-8 L-3,3" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                           '<path d="M-3,3 L-7,7" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % (gold, polish))
    out["stroke"] = svg((-4, -3, 8, 6),
                        '<ellipse rx="3" ry="2" fill="%s" stroke="%s" stroke-width="0.9"/>'
                        '<path d="M-1.5,-0.8 L0.5,-1.2" stroke="#FFFFFF" stroke-width="0.8" stroke-linecap="round"/>' % (
                            polish, P.outline(polish)))
    return out


# What a customer wears at a station, drawn over her clothes (figure space,
# feet at the origin): the salon's cape at the mirror, the dryer and the spa,
# a towel round the shoulders at the wash.
CAPE_BOX = (-34, -70, 68, 56)


def body_transform(pose):
    """The SVG transform that takes the upright upper body to its place in a pose."""
    lean = LEAN[pose]
    return "translate(%g,%g) rotate(%g) translate(%g,%g)" % (
        lean["hip"][0], lean["hip"][1], lean["angle"], -HIP_PIVOT[0], -HIP_PIVOT[1])


def wear_box(pose):
    """The image box of the station wear drawn for a pose."""
    import math
    x, y, w, h = CAPE_BOX
    pts = [lean_point(pose, px, py) for px in (x, x + w) for py in (y, y + h)]
    x0, y0 = math.floor(min(p[0] for p in pts)), math.floor(min(p[1] for p in pts))
    return (x0, y0, math.ceil(max(p[0] for p in pts)) - x0, math.ceil(max(p[1] for p in pts)) - y0)


def cape_svg(salon, short=False, pose=None):
    """The salon's cape; short, it ends at the hips (the spa's, worn lying
    back on the lounge, where a long one would hang off the cushion). With a
    pose, drawn on her lying there: it turns with her upper body and its hem
    stops on the cushion under her instead of hanging in the air."""
    s = P.SALONS[salon]
    fill, line = s["accent_light"], P.outline(s["accent_light"])
    hem, folds = ("L31,-32 Q0,-26 -31,-32", "M-19,-34 Q-21,-44 -16,-52 M19,-34 Q21,-44 16,-52 M0,-29 V-46") if short \
        else ("L32,-18 Q0,-12 -32,-18", "M-20,-24 Q-22,-40 -16,-52 M20,-24 Q22,-40 16,-52 M0,-18 V-46")
    body = cape_body(s, fill, line, hem, folds)
    if not pose:
        return svg(CAPE_BOX, body)
    # the lounge's cushion under her: nothing of the cape below its top
    seat = LEAN[pose]["hip"][1] + 3
    box = wear_box(pose)
    return svg(box, ('<defs><clipPath id="capeSeat"><rect x="%g" y="%g" width="%g" height="%g"/></clipPath></defs>'
                     '<g clip-path="url(#capeSeat)"><g transform="%s">%s</g></g>'
                     '<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>')
               % (box[0], box[1], box[2], seat - box[1], body_transform(pose), body,
                  LEAN[pose]["hip"][0] - 14, seat - 1, LEAN[pose]["hip"][0], seat + 1, LEAN[pose]["hip"][0] + 16,
                  seat - 1, line))


def cape_body(s, fill, line, hem, folds):
    return (
        '<path d="M-12,-64 Q0,-60 12,-64 Q26,-58 30,-40 %s L-30,-40 Q-26,-58 -12,-64 Z" '
        'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M-10,-63 Q0,-57 10,-63" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        '<path d="%s" stroke="%s" stroke-width="1.4" '
        'fill="none" opacity="0.45" stroke-linecap="round"/>'
        '<path d="M-24,-48 Q-20,-56 -12,-58" stroke="#FFFFFF" stroke-width="2.2" fill="none" opacity="0.55" '
        'stroke-linecap="round"/>') % (hem, fill, line, s["accent"], folds, line)


def towel_svg(salon, pose=None):
    """The white towel round her shoulders at the wash. With a pose, drawn on
    her leaning back: spread over the shoulders and chest as it falls on
    someone lying back, and rolled under the neck on the basin's rim."""
    s = P.SALONS[salon]
    if pose:
        nx, ny = lean_point(pose, *NECK)
        a = LEAN[pose]["angle"]
        return svg(wear_box(pose), (
            '<g transform="translate(%g,%g) rotate(%g)">'
            '<rect x="-15" y="-5" width="30" height="10" rx="5" fill="#FFFFFF" stroke="#A9B8C4" stroke-width="1.8"/>'
            '<path d="M-9,-4.5 V4.5 M9,-4.5 V4.5" stroke="%s" stroke-width="1.6" stroke-linecap="round"/></g>'
            '<g transform="%s">'
            '<path d="M-26,-61 Q0,-52 26,-61 Q31,-55 29,-47 Q24,-42 17,-41 Q8,-45 0,-44 Q-8,-45 -17,-41 '
            'Q-24,-42 -29,-47 Q-31,-55 -26,-61 Z" '
            'fill="#FFFFFF" stroke="#A9B8C4" stroke-width="1.8" stroke-linejoin="round"/>'
            '<path d="M-26,-48 Q-22,-44.5 -17,-44 M26,-48 Q22,-44.5 17,-44" stroke="%s" stroke-width="2" fill="none" '
            'stroke-linecap="round"/>'
            '<path d="M-13,-54 Q-11,-49 -13,-45 M13,-54 Q11,-49 13,-45" stroke="#C9D4DC" stroke-width="1.3" '
            'fill="none" stroke-linecap="round"/></g>') % (nx, ny, a, s["accent"], body_transform(pose), s["accent"]))
    return svg(CAPE_BOX, (
        '<path d="M-24,-60 Q0,-52 24,-60 Q30,-56 28,-48 Q0,-38 -28,-48 Q-30,-56 -24,-60 Z" fill="#FFFFFF" '
        'stroke="#A9B8C4" stroke-width="1.8" stroke-linejoin="round"/>'
        '<path d="M-22,-52 Q0,-45 22,-52" stroke="%s" stroke-width="2" fill="none" stroke-linecap="round"/>')
        % s["accent"])


# The wash basin's front lip, drawn over the back hair of a customer leaning
# back and under her body and head, so that her hair falls into the bowl
# behind the rim while her neck rests on it: the counter's front edge and the
# bowl's near rim of the salon's wash station (tools/art/salon/furniture.py),
# in figure space, where the station puts her feet 30 right of and 80 below
# its corner.
LIP_BOX = (-30, -62, 66, 14)


def basin_lip_svg(salon):
    sx, sy = -30, -80
    return svg(LIP_BOX, (
        '<g transform="translate(%g,%g)">'
        '<path d="M1,25 H65 V25.5 Q65,30 60.5,30 H5.5 Q1,30 1,25.5 Z" fill="#FFFFFF" stroke="#B3A9AE" '
        'stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M10.2,23 Q14,29.5 33,29.5 Q52,29.5 55.8,23" fill="none" stroke="#A9A2A6" stroke-width="1.5"/>'
        '<path d="M12,27.8 H54" stroke="#E6EEF2" stroke-width="1.2" stroke-linecap="round"/>'
        '</g>') % (sx, sy))


# The dryer's hood lowered over a seated customer's hair (her forehead and
# face stay clear), the stub of its arm going back behind her (a long arm to
# the pole would run over the employee who stands there); in the salon's
# accent like the station's hood, which her head hides.
HOOD_BOX = (-40, -130, 84, 40)


def dryer_hood_svg(salon, level):
    """The hood of the salon's dryer at one level: level 1 in the light
    accent with no trim, 2 in the accent with a chrome trim, 3 with gold."""
    s = P.SALONS[salon]
    c = s["accent"] if level > 1 else s["accent_light"]
    line = P.outline(c)
    trim = {1: P.darken(c, 0.15), 2: "#DDE5E9", 3: P.SHARED["gold"]}[level]
    return svg(HOOD_BOX, (
        '<defs><linearGradient id="hoodG" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
        '<path d="M33,-110 H41" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M33,-110 H41" fill="none" stroke="#DDE3EA" stroke-width="3.5" stroke-linecap="round"/>'
        '<path d="M-36,-99 C-38,-133 38,-133 36,-99 Z" fill="url(#hoodG)" stroke="%s" stroke-width="2" '
        'stroke-linejoin="round"/>'
        '<ellipse cx="0" cy="-99" rx="36" ry="6" fill="%s" stroke="%s" stroke-width="2"/>'
        '<path d="M-33,-100.5 Q0,-92 33,-100.5" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
        '<path d="M-12,-112 V-104 M0,-114 V-105 M12,-112 V-104" stroke="%s" stroke-width="1.8" opacity="0.6" '
        'stroke-linecap="round"/>'
        '<path d="M-24,-113 Q-20,-122 -8,-125" fill="none" stroke="#FFFFFF" stroke-width="2.6" opacity="0.7" '
        'stroke-linecap="round"/>') % (
            P.lighten(c, 0.45), c, P.outline("#DDE3EA"), line, P.darken(c, 0.15), line, trim,
            P.darken(c, 0.25)))


# The card a customer in the pay line holds her hearts on: centred on the
# heart row, a little larger than the five hearts.
TICKET_BOX = (-35, -9, 70, 18)


def ticket_svg():
    line = P.SHARED["gold_shade"]
    return svg(TICKET_BOX, (
        '<rect x="-33.5" y="-7.5" width="67" height="15" rx="6" fill="#FFFFFF" stroke="%s" stroke-width="1.8"/>'
        '<rect x="-30.5" y="-4.8" width="61" height="9.6" rx="4" fill="none" stroke="%s" stroke-width="0.9" '
        'stroke-dasharray="2.2 1.6" opacity="0.7"/>') % (line, P.SHARED["gold"]))


def generate(out):
    files = {}
    for look in LOOKS:
        files["customer1/head%d.svg" % look] = head_svg(look)
        files["customer1/head%d_lean.svg" % look] = head_svg(look, lean=True)
        files["customer1/body%d.svg" % look] = body_svg(look)
        files["customer1/body%d_seated.svg" % look] = seated_body_svg(look)
        files["customer1/body%d_table.svg" % look] = seated_body_svg(look, hands_forward=True)
        for pose in LEAN:
            files["customer1/body%d_%s.svg" % (look, pose)] = leaning_body_svg(look, pose)
        for m, mood in enumerate(MOODS, 1):
            files["customer1/face%d_%d.svg" % (look, m)] = face_svg(look, mood)
            files["customer1/face%d_%d_lean.svg" % (look, m)] = face_svg(look, mood, lean=True)
    files["customer1/ears.svg"] = ears_svg()
    files["customer1/ears_lean.svg"] = ears_svg(lean=True)
    for fig in L.FIGURES.values():
        files.update(figure_files(fig))
    for cut in range(1, HAIRCUTS + 1):
        for colour in range(1, HAIR_COLOURS + 1):
            for layer in ("back", "front"):
                files["customer1/hair_%s_%d%d.svg" % (layer, cut, colour)] = hair_svg(cut, colour, layer)
                files["customer1/hair_%s_%d%d_lean.svg" % (layer, cut, colour)] = hair_svg(cut, colour, layer, True)
    for request, colour in P.BALLOONS.items():
        files["common/balloon_%s.svg" % request] = balloon_svg(colour, False)
        files["common/balloon_%s_station.svg" % request] = balloon_svg(colour, True)
    for name in ICONS:
        files["common/icon_%s.svg" % name] = icon_svg(name)
    for name, text in fx_svgs().items():
        files["fx/%s.svg" % name] = text
    files["common/heart_ticket.svg"] = ticket_svg()
    for salon in (1, 2, 3):
        files["common/cape%d.svg" % salon] = cape_svg(salon)
        files["common/cape%d_spa.svg" % salon] = cape_svg(salon, short=True)
        files["common/towel%d.svg" % salon] = towel_svg(salon)
        # drawn for the poses they are worn in at the wash and the spa
        files["common/towel%d_reclined.svg" % salon] = towel_svg(salon, "reclined")
        files["common/cape%d_spa_lying.svg" % salon] = cape_svg(salon, short=True, pose="lying")
        files["common/basin_lip%d.svg" % salon] = basin_lip_svg(salon)
        for level in (1, 2, 3):
            files["common/dryer_hood%d_l%d.svg" % (salon, level)] = dryer_hood_svg(salon, level)
    changed = sum(write_if_changed(os.path.join(out, rel), text) for rel, text in files.items())
    print("gen_figures: %d files, %d changed" % (len(files), changed))


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True)
    generate(ap.parse_args().out)
