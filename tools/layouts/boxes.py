#!/usr/bin/env python3
"""Draws the style choice boxes and writes their symbols and contracts.

A box is a full-screen clip: a dimmed backdrop and the window-like panel
`oBox` in the salon's palette, which holds the customer's head and hair (the
figure's own clips, scaled up), the arrows, the pick button holder, the style
marker and, for the manicure, the hands and the polish bottle. Its timeline
opens the panel (frames 1-5), then plays one of three reactions, each ending
on a close frame: "sukses" (sparkles, a rising heart and a happy hop),
"biasa" (a shrug and a tilt) and "gagal" (a storm cloud with rain and a flash,
a shake and a broken heart).

  gen_boxes.py --art build/gen/art --out build/assets/layouts
"""
import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tools.layouts import customers as C
from tools.art import looks as L
from tools.art import palette as P
from tools.art.svgkit import ROOT, svg, write_if_changed
from tools.layouts.timeline import EffectLayers as Effects, boxed_image as img

STAGE = (800, 480)
PANEL = (380, 360)
PANEL_AT = (210, 60)              # top-left of the panel on the stage
HEAD_AT, HEAD_SCALE = (190, 178), 2.1   # where the figure's head centre lands in a hair box
MANI_HEAD_AT, MANI_HEAD_SCALE = (100, 172), 1.6
HEAD_CENTRE_Y = -84               # the head's centre in figure space
PICK_AT = (190, 72)
PILIH_AT = (115, 298)
BUTTON = (150, 50)
ARROW = (52, 64)
HAND = (96, 96)
NAIL = (40, 56)

FRAMES = 58
SUKSES, BIASA, GAGAL = (6, 22), (23, 35), (36, 52)

# Box name -> the figure whose clips it shows and the salon whose palette it wears.
BOXES = {
    "BOXRAMBUT": ("LEVEL1CUSTOMER", False),
    "BOXRAMBUT2CEW": ("LEVEL2CUSTOMER", False),
    "BOXRAMBUT2COW": ("LEVEL2CUSTOMERCOWOK", False),
    "BOXRAMBUT3CEW": ("LEVEL3CUSTOMER", False),
    "BOXRAMBUT3COW": ("LEVEL3CUSTOMERCOWOK", False),
    "BOXMANICURE": ("LEVEL3CUSTOMER", True),
}

# Nail designs 1..6: base polish, second colour and pattern.
NAILS = [
    ("#F27A93", None, "solid"),
    ("#F7A1B5", "#FFFFFF", "tips"),
    ("#B9A3E0", "#F5B731", "dot"),
    ("#2FB39A", "#8FE0CF", "stripe"),
    ("#F5B731", "#FFFFFF", "glitter"),
    ("#D63A55", "#FFFFFF", "dots"),
]
BARE_NAIL = "#F6D9D2"


def label_button(salon, text, over):
    s = P.SALONS[salon]
    base = P.lighten(s["accent"], 0.15) if over else s["accent"]
    line = P.outline(s["accent"])
    w, h = BUTTON
    grow = 1.5 if over else 0
    return svg((0, 0, w, h), (
        '<rect x="%g" y="%g" width="%g" height="%g" rx="20" fill="%s" stroke="%s" stroke-width="2"/>'
        '<rect x="%g" y="%g" width="%g" height="%g" rx="20" fill="%s" opacity="0.35"/>'
        '<text x="%g" y="33" text-anchor="middle" font-family="Quicksand" font-weight="700" font-size="22" '
        'fill="#FFFFFF" stroke="%s" stroke-width="4" paint-order="stroke">%s</text>') % (
        3 - grow, 3 - grow, w - 6 + 2 * grow, h - 8 + 2 * grow, base, line,
        12, 6 - grow, w - 24, 12, "#FFFFFF" if over else s["accent_light"], w / 2, line, text))


def arrow(salon, direction, over):
    s = P.SALONS[salon]
    base = P.lighten(s["accent"], 0.15) if over else s["accent"]
    line = P.outline(s["accent"])
    w, h = ARROW
    pts = "34,16 16,32 34,48" if direction == "left" else "18,16 36,32 18,48"
    r = 25 if over else 23
    return svg((0, 0, w, h), (
        '<ellipse cx="26" cy="35" rx="%g" ry="%g" fill="#4A3B47" opacity="0.15"/>'
        '<circle cx="26" cy="32" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
        '<ellipse cx="26" cy="21" rx="14" ry="6" fill="#FFFFFF" opacity="%g"/>'
        '<polyline points="%s" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>') % (
        r, r - 2, r, base, line, 0.55 if over else 0.35, pts))


def panel(salon, manicure):
    s = P.SALONS[salon]
    w, h = PANEL
    frame = {1: s["furniture"], 2: "#C9D6DA", 3: P.SHARED["gold"]}[salon]
    frame_line = P.outline(frame)
    # A hair box's header icon is its own clip (oIcon: a cut or a colour);
    # the manicure box always shows its polish bottle.
    icon = "" if not manicure else \
        "M-3,-11 H3 V-4 H-3 Z M-6,-4 H6 Q8,-4 8,-2 V8 Q8,10 6,10 H-6 Q-8,10 -8,8 V-2 Q-8,-4 -6,-4 Z"
    mirror = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#mirror)" stroke="%s" stroke-width="7"/>'
              '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="2"/>')
    if manicure:
        m = mirror % (100, 168, 82, 100, frame, 100, 168, 86, 104, frame_line)
        m += ('<rect x="166" y="178" width="200" height="110" rx="18" fill="%s" stroke="%s" stroke-width="2"/>'
              '<path d="M180,192 H352" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>') % (
            s["accent_light"], P.outline(s["accent_light"]))
    else:
        m = mirror % (190, 182, 118, 108, frame, 190, 182, 122, 112, frame_line)
    return svg((0, 0, w, h), (
        '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient>'
        '<radialGradient id="mirror" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFFFFF"/>'
        '<stop offset="1" stop-color="%s"/></radialGradient>'
        '<pattern id="dots" width="20" height="20" patternUnits="userSpaceOnUse"><circle cx="10" cy="10" r="2" fill="%s"/></pattern></defs>'
        '<rect x="4" y="10" width="372" height="346" rx="30" fill="#4A3B47" opacity="0.18"/>'
        '<rect x="2" y="2" width="372" height="346" rx="30" fill="url(#bg)" stroke="%s" stroke-width="2"/>'
        '<rect x="14" y="84" width="348" height="252" rx="22" fill="url(#dots)" opacity="0.6"/>'
        '%s'
        '<path d="M100,14 H280 L266,36 L280,58 H100 L114,36 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M114,21 H266" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
        '%s'
        '<g transform="translate(124,37) scale(0.8)" fill="#FFFFFF"><path d="M0,-6 Q1,-1 6,0 Q1,1 0,6 Q-1,1 -6,0 Q-1,-1 0,-6 Z"/></g>'
        '<g transform="translate(256,37) scale(0.8)" fill="#FFFFFF"><path d="M0,-6 Q1,-1 6,0 Q1,1 0,6 Q-1,1 -6,0 Q-1,-1 0,-6 Z"/></g>') % (
        P.lighten(s["wall"], 0.6), s["wall"], s["wall"], s["wall_pattern"], P.outline(s["wall_pattern"]), m,
        s["accent"], P.outline(s["accent"]), s["accent_light"],
        header_icon(salon, icon, HEADER_TITLES["nails"]) if icon else ""))


# The header icons of a hair box: scissors for a cut, a brush for a colour.
HEADER_ICONS = {
    "cut": "M-9,4 L5,-10 L7,-8 L-7,6 Z M9,4 L-5,-10 L-7,-8 L7,6 Z",
    "colour": "M4,-11 Q8,-12 9,-8 L1,2 L-3,-2 Z M-4,-1 L0,3 Q-1,8 -6,10 Q-10,11 -11,9 Q-7,7 -8,3 Q-7,-1 -4,-1 Z",
}


# The ribbon's title beside its icon, so the box says what it is for.
# In capitals, as every title of the game.
HEADER_TITLES = {"cut": "CUT", "colour": "COLOUR", "nails": "NAILS"}


def header_icon(salon, path, title=None):
    """The header's icon, and with a title the icon and the word, centred on
    the ribbon at (190, 37)."""
    line = P.outline(P.SALONS[salon]["accent"])
    if not title:
        return ('<g transform="translate(190,37)" fill="#FFFFFF" stroke="%s" stroke-width="1.4" '
                'stroke-linejoin="round"><path d="%s"/></g>' % (line, path))
    half = (16 + 14 * len(title)) / 2  # capitals run about 14 px each at this size
    return ('<g transform="translate(%g,37)" fill="#FFFFFF" stroke="%s" stroke-width="1.4" stroke-linejoin="round">'
            '<path d="%s"/></g>'
            '<text x="%g" y="44.5" text-anchor="start" font-family="Quicksand" font-weight="700" font-size="21" '
            'fill="#FFFFFF" stroke="%s" stroke-width="3.5" paint-order="stroke">%s</text>') % (
        190 - half + 6, line, path, 190 - half + 20, line, title)


def header_icon_svg(salon, kind):
    """The icon and title alone, centred on the clip's origin, for the oIcon clip."""
    return svg((-70, -16, 140, 32), '<g transform="translate(-190,-37)">%s</g>' % header_icon(
        salon, HEADER_ICONS[kind], HEADER_TITLES[kind]))


def cape(salon):
    """The salon cape under the chin, so the head in the mirror has shoulders."""
    s = P.SALONS[salon]
    return svg((-70, -66, 140, 66), (
        '<path d="M-64,0 Q-62,-40 -22,-52 Q0,-58 22,-52 Q62,-40 64,0 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M-22,-52 Q0,-42 22,-52" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M-40,-20 Q-36,-34 -26,-40 M40,-20 Q36,-34 26,-40" stroke="#FFFFFF" stroke-width="2" opacity="0.5" fill="none" stroke-linecap="round"/>') % (
        s["accent_light"], P.outline(s["accent_light"]), s["accent"]))


def pick_marker(kind, active, count, colours=None, salon=1):
    """A row of dots, one per style; colour rows show the shades themselves."""
    s = P.SALONS[salon]
    step = 24
    w = step * count + 12
    body = '<rect x="%g" y="-13" width="%g" height="26" rx="13" fill="#FFFFFF" stroke="%s" stroke-width="1.5" opacity="0.9"/>' % (
        -w / 2, w, P.outline(s["wall_pattern"]))
    for i in range(1, count + 1):
        x = -step * (count - 1) / 2 + (i - 1) * step
        fill = colours[i] if colours else (s["accent"] if i == active else s["wall_pattern"])
        r = 8.5 if i == active else 6
        ring = ('<circle cx="%g" cy="0" r="%g" fill="none" stroke="%s" stroke-width="2.2"/>' % (x, r + 3, s["accent"])
                if i == active else "")
        body += '<circle cx="%g" cy="0" r="%g" fill="%s" stroke="%s" stroke-width="1.4"/>%s' % (
            x, r, fill, P.outline(fill), ring)
    return svg((-w / 2 - 6, -16, w + 12, 32), body)


def nail_shape(x, y, w, h, design):
    if design == 0:
        fill, second, pattern = BARE_NAIL, None, "bare"
    else:
        fill, second, pattern = NAILS[design - 1]
    out = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
        x - w / 2, y - h / 2, w, h, w / 2, fill, P.outline(fill))
    if pattern == "tips":
        out += '<path d="M%g,%g Q%g,%g %g,%g A%g,%g 0 0 0 %g,%g Z" fill="%s"/>' % (
            x - w / 2 + 0.6, y - h / 2 + h * 0.35, x, y - h / 2 + h * 0.5, x + w / 2 - 0.6, y - h / 2 + h * 0.35,
            w / 2, w / 2, x - w / 2 + 0.6, y - h / 2 + h * 0.35, second)
    elif pattern == "dot":
        out += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="0.6"/>' % (x, y, w * 0.22, second, P.SHARED["gold_shade"])
    elif pattern == "stripe":
        out += '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x - w / 2 + 0.8, y - 1, w - 1.6, 2.4, second)
    elif pattern in ("glitter", "dots"):
        for dx, dy in ((-0.2, -0.25), (0.2, 0.05), (-0.1, 0.3)):
            out += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + dx * w, y + dy * h, w * 0.12, second)
    out += '<path d="M%g,%g V%g" stroke="#FFFFFF" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>' % (
        x - w * 0.2, y - h * 0.3, y)
    return out


# The hand seen from the back, fingers up: (centre x, top, width, length to
# the palm) of each finger, and the thumb, a finger of its own turned out
# from the palm's side (its base, turn in degrees, width, length).
FINGERS = [(-21, -30, 11, 42), (-7, -38, 12, 50), (7, -36, 12, 48), (20, -26, 11, 38)]
THUMB = (19, 22, 40, 12, 24)
PALM = "M-20,-2 Q-25,28 -14,44 H16 Q26,28 22,-2 Z"


def hand_shapes():
    """The hand's parts as one drawing each: palm, fingers and thumb."""
    out = [('<path d="%s"/>' % PALM)]
    for x, top, w, h in FINGERS:
        out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>' % (x - w / 2, top, w, h, w / 2))
    bx, by, turn, w, h = THUMB
    out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" transform="translate(%g %g) rotate(%g)"/>' % (
        -w / 2, -h, w, h + 4, w / 2, bx, by, turn))
    return "".join(out)


def hand_skin(skin, mirror):
    """The hand in one skin tone, drawn as one silhouette: the parts are
    outlined together first and filled over, so no outline runs across the
    hand, and the thumb grows out of the palm instead of sitting on it."""
    colour = P.SKINS[skin]
    line = P.outline(colour)
    parts = hand_shapes()
    body = '<g fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round">%s</g>' % (line, line, parts)
    body += '<g fill="%s">%s</g>' % (colour, parts)
    # The clefts between the fingers and a soft knuckle line, lighter than the outline.
    soft = P.darken(colour, 0.18)
    for (x0, t0, w0, _), (x1, t1, w1, _) in zip(FINGERS, FINGERS[1:]):
        mid = (x0 + w0 / 2 + x1 - w1 / 2) / 2
        body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % (
            mid, max(t0, t1) + 14, 6, soft)
    body += '<path d="M-17,12 Q1,17 19,12" stroke="%s" stroke-width="1.2" fill="none" opacity="0.7"/>' % soft
    flip = ' transform="scale(-1,1)"' if mirror else ""
    return svg((-48, -48, 96, 96), '<g%s>%s</g>' % (flip, body))


def hand(design, mirror):
    """The nails of a design on the hand's fingertips (the hand itself is drawn in
    the customer's skin beneath them)."""
    body = ""
    for x, top, w, _ in FINGERS:
        body += nail_shape(x, top + 8, w - 4, 11, design)
    bx, by, turn, w, h = THUMB
    body += '<g transform="translate(%g %g) rotate(%g)">%s</g>' % (bx, by, turn, nail_shape(0, -h + 7, w - 4, 9, design))
    flip = ' transform="scale(-1,1)"' if mirror else ""
    return svg((-48, -48, 96, 96), '<g%s>%s</g>' % (flip, body))


def nail_bottle(design):
    if design == 0:
        glass, polish, cap = "#F4F8F8", "#E8EEF0", "#B8C4C8"
    else:
        glass, polish, cap = NAILS[design - 1][0], NAILS[design - 1][0], P.SHARED["gold"]
    return svg((-20, -28, 40, 56), (
        '<rect x="-6" y="-26" width="12" height="18" rx="3" fill="%s" stroke="%s" stroke-width="1.6"/>'
        '<rect x="-9" y="-10" width="18" height="6" rx="2" fill="%s" stroke="%s" stroke-width="1.4"/>'
        '<path d="M-14,-4 H14 Q18,-4 18,0 V20 Q18,26 12,26 H-12 Q-18,26 -18,20 V0 Q-18,-4 -14,-4 Z" fill="%s" '
        'stroke="%s" stroke-width="2" stroke-linejoin="round" opacity="%g"/>'
        '<path d="M-11,1 V18" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.6"/>') % (
        cap, P.outline(cap), cap, P.outline(cap), polish, P.outline(glass), 0.95 if design else 0.7))


def fx_svgs():
    out = {}
    out["storm"] = svg((-50, -30, 100, 60), (
        '<g fill="#7D7A8C" stroke="#4F4C5E" stroke-width="2" stroke-linejoin="round">'
        '<path d="M-40,18 Q-50,16 -48,4 Q-46,-8 -32,-6 Q-30,-24 -12,-22 Q-2,-32 12,-24 Q30,-28 32,-10 Q48,-10 46,6 Q44,18 34,18 Z"/></g>'
        '<path d="M-30,-2 Q-24,-12 -12,-12 M8,-16 Q18,-18 24,-10" stroke="#A9A6B8" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
        '<g fill="#FFFFFF"><circle cx="-14" cy="4" r="3"/><circle cx="14" cy="4" r="3"/></g>'
        '<path d="M-20,13 Q0,6 20,13" stroke="#4F4C5E" stroke-width="2.4" fill="none" stroke-linecap="round"/>'))
    out["bolt"] = svg((-12, -20, 24, 40), '<path d="M4,-18 L-8,2 H0 L-5,18 L9,-4 H1 Z" fill="#FFE066" stroke="#D0921A" stroke-width="1.6" stroke-linejoin="round"/>')
    out["rain"] = svg((-4, -6, 8, 12), '<path d="M0,-5 Q3,0 3,2 A3,3 0 0 1 -3,2 Q-3,0 0,-5 Z" fill="#8EC9EE" stroke="#4D8FBF" stroke-width="1"/>')
    out["shrug"] = svg((-34, -26, 68, 52), (
        '<path d="M-24,-20 H24 Q32,-20 32,-12 V6 Q32,14 24,14 H4 L-4,24 L-6,14 H-24 Q-32,14 -32,6 V-12 Q-32,-20 -24,-20 Z" '
        'fill="#FFFFFF" stroke="#9A8FA0" stroke-width="2" stroke-linejoin="round"/>'
        '<g fill="#9A8FA0"><circle cx="-13" cy="-3" r="3.6"/><circle cx="0" cy="-3" r="3.6"/><circle cx="13" cy="-3" r="3.6"/></g>'))
    return out


def generate_art(out):
    files = {}
    for salon in (1, 2, 3):
        for manicure in (False, True):
            files["box/panel%d%s.svg" % (salon, "_mani" if manicure else "")] = panel(salon, manicure)
        files["box/cape%d.svg" % salon] = cape(salon)
        for kind in HEADER_ICONS:
            files["box/icon%d_%s.svg" % (salon, kind)] = header_icon_svg(salon, kind)
        for d in ("left", "right"):
            for over in (False, True):
                files["box/arrow%d_%s%s.svg" % (salon, d, "_over" if over else "")] = arrow(salon, d, over)
        for key, text in BUTTON_TEXTS.items():
            for over in (False, True):
                files["box/btn%d_%s%s.svg" % (salon, key, "_over" if over else "")] = label_button(salon, text, over)
    for name, (fig, manicure) in BOXES.items():
        for f, (kind, active, count, colours) in enumerate(pick_frames(name), 1):
            files["box/pick_%s_%d.svg" % (name.lower(), f)] = pick_marker(kind, active, count, colours, salon_of(name))
    for design in range(0, 7):
        files["box/hand_left_%d.svg" % design] = hand(design, False)
        files["box/hand_right_%d.svg" % design] = hand(design, True)
        files["box/nail_%d.svg" % design] = nail_bottle(design)
    for skin in range(len(P.SKINS)):
        files["box/hand_skin_left_%d.svg" % skin] = hand_skin(skin, False)
        files["box/hand_skin_right_%d.svg" % skin] = hand_skin(skin, True)
    for name, text in fx_svgs().items():
        files["box/%s.svg" % name] = text
    changed = sum(write_if_changed(os.path.join(out, rel), text) for rel, text in files.items())
    print("gen_boxes: %d files, %d changed" % (len(files), changed))


BUTTON_TEXTS = {"choose": "Colour", "cut": "Cut", "paint": "Paint"}
PILIH = [("oChoose", "choose"), ("oChooseCut", "cut"), ("oPaint", "paint")]


def salon_of(name):
    return C.FIGURES[BOXES[name][0]]["salon"]


def pick_frames(name):
    """oPick frames: (kind, active style, dots, colour table).

    Hair boxes: frame 1 the colour row with none marked, then "style1".. one
    per colour; next the cut row with none marked, then "styles1".. one per
    cut (so the cut row starts on frame colours + 2: 6, 7 or 8). The manicure
    box: frame 1 none marked, then "style1".."style6".
    """
    fig, manicure = BOXES[name]
    if manicure:
        polish = {i: NAILS[i - 1][0] for i in range(1, 7)}
        return [("nail", a, 6, polish) for a in range(0, 7)]
    f = C.FIGURES[fig]
    shades = {i: P.HAIR_COLOURS[i] for i in range(1, f["colours"] + 1)}
    return ([("colour", a, f["colours"], shades) for a in range(0, f["colours"] + 1)] +
            [("cut", a, f["cuts"], None) for a in range(0, f["cuts"] + 1)])


def pick_labels(name):
    fig, manicure = BOXES[name]
    if manicure:
        return {"style%d" % a: a + 1 for a in range(1, 7)}
    f = C.FIGURES[fig]
    labels = {"style%d" % a: a + 1 for a in range(1, f["colours"] + 1)}
    labels.update({"styles%d" % a: f["colours"] + 2 + a for a in range(1, f["cuts"] + 1)})
    return labels


def button_symbol(up, over):
    return {"class": "BitmapButton", "actions": {"1": "stop"}, "layers": [{"name": "look", "spans": [
        {"id": "up", "symbol": up, "from": 1, "to": 1}, {"id": "over", "symbol": over, "from": 2, "to": 2}]}]}


def inst(sym, name, x, y, scale=1, **extra):
    span = {"id": name, "symbol": sym, "from": 1, "to": 1, "name": name, "playing": False,
            "keys": [{"frame": 1, "x": x, "y": y, "scaleX": scale, "scaleY": scale}]}
    span.update(extra)
    return {"name": name, "spans": [span]}


def shared_symbols():
    s = {}
    for salon in (1, 2, 3):
        for manicure in (False, True):
            tag = "%d%s" % (salon, "_mani" if manicure else "")
            s["BOX_PANEL%s_IMG" % tag.upper()] = img("art/box/panel%s.png" % tag, (0, 0) + PANEL)
        s["BOX_CAPE%d_IMG" % salon] = img("art/box/cape%d.png" % salon, (-70, -66, 140, 66))
        icons = []
        for kind in HEADER_ICONS:
            n = "BOX_ICON%d_%s_IMG" % (salon, kind.upper())
            s[n] = img("art/box/icon%d_%s.png" % (salon, kind), (-70, -16, 140, 32))
            icons.append(n)
        s["BOX_ICON%d" % salon] = dict(C.frames_clip(icons, {"cut": 1, "colour": 2}), actions={"1": "stop"})
        for d in ("left", "right"):
            names = []
            for over in ("", "_over"):
                n = "BOX_ARROW%d_%s%s_IMG" % (salon, d.upper(), over.upper())
                s[n] = img("art/box/arrow%d_%s%s.png" % (salon, d, over), (0, 0) + ARROW)
                names.append(n)
            s["BOX_ARROW%d_%s" % (salon, d.upper())] = button_symbol(*names)
        for key in BUTTON_TEXTS:
            names = []
            for over in ("", "_over"):
                n = "BOX_BTN%d_%s%s_IMG" % (salon, key.upper(), over.upper())
                s[n] = img("art/box/btn%d_%s%s.png" % (salon, key, over), (0, 0) + BUTTON)
                names.append(n)
            s["BOX_BTN%d_%s" % (salon, key.upper())] = button_symbol(*names)
        spans = [{"id": "b%d" % f, "symbol": "BOX_BTN%d_%s" % (salon, key.upper()), "from": f, "to": f,
                  "name": inst_name, "playing": False} for f, (inst_name, key) in enumerate(PILIH, 1)]
        s["BOX_PILIH%d" % salon] = {"actions": {"1": "stop"}, "layers": [{"name": "button", "spans": spans}]}
    for design in range(0, 7):
        for side in ("left", "right"):
            s["BOX_HAND_%s_%d_IMG" % (side.upper(), design)] = img("art/box/hand_%s_%d.png" % (side, design), (-48, -48) + HAND)
        s["BOX_NAIL_%d_IMG" % design] = img("art/box/nail_%d.png" % design, (-20, -28) + NAIL)
    labels = {"style%d" % d: d + 1 for d in range(1, 7)}
    skins = manicure_skins()
    for side in ("LEFT", "RIGHT"):
        for skin in range(len(P.SKINS)):
            s["BOX_HAND_SKIN_%s_%d_IMG" % (side, skin)] = img("art/box/hand_skin_%s_%d.png" % (side.lower(), skin),
                                                               (-48, -48) + HAND)
        # The hand in the customer's skin: frame n for look n, as her head.
        s["BOX_HAND_SKIN_" + side] = C.frames_clip(["BOX_HAND_SKIN_%s_%d_IMG" % (side, skins[n])
                                                    for n in range(1, len(skins))])
        hand = C.frames_clip(["BOX_HAND_%s_%d_IMG" % (side, d) for d in range(0, 7)], labels, layer="nails")
        hand["layers"].insert(0, {"name": "skin", "spans": [
            {"id": "skin", "symbol": "BOX_HAND_SKIN_" + side, "from": 1, "to": 7, "name": "oKulit", "playing": False}]})
        s["BOX_HAND_" + side] = hand
    s["BOX_NAIL"] = C.frames_clip(["BOX_NAIL_%d_IMG" % d for d in range(0, 7)], labels)
    # Salon-1 ears are one pair of earrings worn by look 6; the box copies the
    # look's frame to its ears, so it gets a clip with a frame for every look.
    s["BOX1_KUPING"] = {"totalFrames": len(C.FIGURES["LEVEL1CUSTOMER"]["frames"]), "layers": [
        {"name": "art", "spans": [C.still("C1_KUPING_IMG", 6, "f6")]}]}
    for name, box in (("storm", (-50, -30, 100, 60)), ("bolt", (-12, -20, 24, 40)), ("rain", (-4, -6, 8, 12)),
                      ("shrug", (-34, -26, 68, 52))):
        s["BOX_FX_%s_IMG" % name.upper()] = img("art/box/%s.png" % name, box)
    return s


def manicure_skins():
    """Skin index by look number (index 0 unused) of the salon the manicure box serves."""
    salon = salon_of("BOXMANICURE")
    skins = {}
    for fig in L.FIGURES.values():
        if fig["salon"] == salon:
            skins.update({n: look["skin"] for n, look in fig["looks"].items()})
    return [0] + [skins[n] for n in range(1, max(skins) + 1)]


def panel_symbol(name):
    fig_name, manicure = BOXES[name]
    fig, salon = C.FIGURES[fig_name], salon_of(name)
    p = fig["prefix"]
    tag = "%d%s" % (salon, "_MANI" if manicure else "")
    hx, hy = MANI_HEAD_AT if manicure else HEAD_AT
    sc = MANI_HEAD_SCALE if manicure else HEAD_SCALE
    oy = hy - HEAD_CENTRE_Y * sc
    ears = "BOX1_KUPING" if salon == 1 else p + "_KUPING"
    layers = [{"name": "panel", "spans": [C.still("BOX_PANEL%s_IMG" % tag, 1, "bg")]}]
    if not manicure:
        layers.append(inst("BOX_ICON%d" % salon, "oIcon", 190, 37))
    layers += [
              inst(p + "_HAIRB", "oHairB", hx, oy, sc),
              {"name": "cape", "spans": [dict(C.still("BOX_CAPE%d_IMG" % salon, 1, "cape"),
                                              keys=[{"frame": 1, "x": hx, "y": oy - 60 * sc + 52 * sc / 1.6,
                                                     "scaleX": sc / 1.6, "scaleY": sc / 1.6}])]},
              inst(p + "_HEAD", "oHead", hx, oy, sc)]
    if fig["ears_per_look"]:
        layers += [inst(ears, "oKuping", hx, oy, sc), inst(p + "_HAIRA", "oHairA", hx, oy, sc)]
    else:
        layers += [inst(p + "_HAIRA", "oHairA", hx, oy, sc), inst(ears, "oKuping", hx, oy, sc)]
    if manicure:
        layers += [inst("BOX_NAIL", "oNail", 318, 128),
                   inst("BOX_HAND_LEFT", "oTangan1", 216, 236, 1.25),
                   inst("BOX_HAND_RIGHT", "oTangan2", 316, 236, 1.25)]
        ay, ax = 290, 50       # beside the pick button: the hands fill the sides
    else:
        ay, ax = 150, 8
    pick = "BOX_PICK_" + name
    layers += [inst(pick, "oPick", PICK_AT[0], PICK_AT[1]),
               inst("BOX_ARROW%d_LEFT" % salon, "oLeft", ax, ay),
               inst("BOX_ARROW%d_RIGHT" % salon, "oRight", PANEL[0] - ARROW[0] - ax, ay),
               inst("BOX_PILIH%d" % salon, "oPilihBox", PILIH_AT[0], PILIH_AT[1], visible=False)]
    return {"layers": layers}


def centred_keys(frames):
    """Keys for the panel, given per-frame (scale, rotation, dx, dy, alpha) about its centre."""
    keys = []
    cx, cy = PANEL_AT[0] + PANEL[0] / 2, PANEL_AT[1] + PANEL[1] / 2
    for f, (sc, rot, dx, dy, alpha) in sorted(frames.items()):
        r = math.radians(rot)
        hx, hy = PANEL[0] / 2 * sc, PANEL[1] / 2 * sc
        x = cx + dx - (hx * math.cos(r) - hy * math.sin(r))
        y = cy + dy - (hx * math.sin(r) + hy * math.cos(r))
        keys.append({"frame": f, "x": round(x, 2), "y": round(y, 2), "scaleX": sc, "scaleY": sc,
                     "rotation": rot, "alpha": alpha, "tween": True})
    keys[-1].pop("tween")
    return keys


def panel_motion():
    m = {1: (0.6, 0, 0, 0, 0), 3: (1.06, 0, 0, 0, 1), 5: (1, 0, 0, 0, 1)}
    # sukses: a happy hop, then the panel shrinks away
    for f, dy in zip(range(6, 17), [0, -16, -22, -16, 0, -10, -13, -10, 0, -4, 0]):
        m[f] = (1, 0, 0, dy, 1)
    m[18], m[22] = (1, 0, 0, 0, 1), (0.6, 0, 0, 0, 0)
    # biasa: a shrug, tilting one way and the other
    for f, rot in zip(range(23, 31), [0, -4, -5, -2, 3, 5, 2, 0]):
        m[f] = (1, rot, 0, 0, 1)
    m[31], m[35] = (1, 0, 0, 0, 1), (0.6, 0, 0, 0, 0)
    # gagal: a shake
    for f, dx in zip(range(36, 46), [0, -7, 7, -6, 6, -4, 4, -2, 2, 0]):
        m[f] = (1, 0, dx, 0, 1)
    m[48], m[52] = (1, 0, 0, 0, 1), (0.6, 0, 0, 0, 0)
    m[53], m[FRAMES] = (0.6, 0, 0, 0, 0), (0.6, 0, 0, 0, 0)
    return m


def reaction_effects(head):
    hx, hy = head
    t = Effects()
    # sukses: sparkles burst around the head and a full heart floats up
    for i, (dx, dy, d) in enumerate([(-95, -60, 0), (90, -70, 1), (-80, 40, 2), (95, 30, 3), (0, -110, 2), (-30, -95, 4)]):
        a, b = SUKSES[0] + d, SUKSES[0] + d + 7
        t.add("FX_SPARKLE_IMG", a, b, [
            {"frame": a, "x": hx + dx, "y": hy + dy, "scaleX": 0.4, "scaleY": 0.4, "tween": True},
            {"frame": a + 3, "scaleX": 3, "scaleY": 3, "rotation": 45, "tween": True},
            {"frame": b, "scaleX": 0.5, "scaleY": 0.5, "rotation": 90, "alpha": 0}])
    a = SUKSES[0] + 1
    t.add("CUSTOMER_HEART_FULL_IMG", a, a + 12, [
        {"frame": a, "x": hx + 60, "y": hy - 20, "scaleX": 1, "scaleY": 1, "alpha": 0, "tween": True},
        {"frame": a + 3, "scaleX": 2.6, "scaleY": 2.6, "alpha": 1, "tween": True},
        {"frame": a + 9, "y": hy - 80, "tween": True},
        {"frame": a + 12, "y": hy - 95, "alpha": 0}])
    # biasa: a thought bubble of dots beside the head
    a = BIASA[0]
    t.add("BOX_FX_SHRUG_IMG", a, a + 10, [
        {"frame": a, "x": hx + 92, "y": hy - 78, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "tween": True},
        {"frame": a + 3, "scaleX": 1.1, "scaleY": 1.1, "alpha": 1, "tween": True},
        {"frame": a + 5, "scaleX": 1, "scaleY": 1, "tween": True},
        {"frame": a + 8, "alpha": 1, "tween": True},
        {"frame": a + 10, "alpha": 0}])
    # gagal: a storm cloud over the head, rain, two flashes and a heart breaking
    a = GAGAL[0]
    t.add("BOX_FX_STORM_IMG", a, a + 12, [
        {"frame": a, "x": hx + 55, "y": hy - 120, "scaleX": 0.5, "scaleY": 0.5, "alpha": 0, "tween": True},
        {"frame": a + 3, "y": hy - 100, "scaleX": 1.2, "scaleY": 1.2, "alpha": 1, "tween": True},
        {"frame": a + 6, "x": hx + 59, "tween": True}, {"frame": a + 9, "x": hx + 51, "alpha": 1, "tween": True},
        {"frame": a + 12, "x": hx + 55, "alpha": 0}])
    for f in (a + 5, a + 9):
        t.add("BOX_FX_BOLT_IMG", f, f + 1, [{"frame": f, "x": hx + 75, "y": hy - 68, "scaleX": 1.3, "scaleY": 1.3}])
    for i, start in enumerate(range(a + 3, a + 11, 1)):
        x = hx + 55 + [-34, 10, -12, 30, -24, 20, 0, -40][i]
        t.add("BOX_FX_RAIN_IMG", start, start + 4, [
            {"frame": start, "x": x, "y": hy - 84, "tween": True},
            {"frame": start + 4, "x": x - 4, "y": hy - 44, "alpha": 0.2}])
    t.add("HEART_BREAK", a + 2, a + 13, [{"frame": a + 2, "x": hx - 78, "y": hy - 40, "scaleX": 2.4, "scaleY": 2.4}])
    return t.layers


def box_symbol(name):
    _, manicure = BOXES[name]
    hx, hy = MANI_HEAD_AT if manicure else HEAD_AT
    head = (PANEL_AT[0] + hx, PANEL_AT[1] + hy)
    layers = [
        {"name": "dim", "spans": [{"id": "dim", "from": 1, "to": FRAMES,
                                   "shape": {"kind": "rect", "w": STAGE[0], "h": STAGE[1], "color": "#3B2F3A", "alpha": 0.45},
                                   "keys": [{"frame": 1, "alpha": 0, "tween": True}, {"frame": 4, "alpha": 1},
                                            {"frame": SUKSES[1] - 3, "alpha": 1, "tween": True}, {"frame": SUKSES[1], "alpha": 0},
                                            {"frame": BIASA[0], "alpha": 1},
                                            {"frame": BIASA[1] - 3, "alpha": 1, "tween": True}, {"frame": BIASA[1], "alpha": 0},
                                            {"frame": GAGAL[0], "alpha": 1},
                                            {"frame": GAGAL[1] - 3, "alpha": 1, "tween": True}, {"frame": GAGAL[1], "alpha": 0}]}]},
        {"name": "panel", "spans": [{"id": "oBox", "symbol": name + "_PANEL", "from": 1, "to": FRAMES, "name": "oBox",
                                     "playing": False, "keys": centred_keys(panel_motion())}]},
    ]
    for i, spans in enumerate(reaction_effects(head), 1):
        layers.append({"name": "effect %d" % i, "spans": spans})
    return {"labels": {"sukses": SUKSES[0], "tutup": SUKSES[1], "biasa": BIASA[0], "gagal": GAGAL[0]},
            "actions": {"5": "stop", str(SUKSES[1]): "stop", str(BIASA[1]): "stop", str(GAGAL[1]): "stop",
                        str(FRAMES): "stop"},
            "totalFrames": FRAMES, "layers": layers}


def symbols():
    s = shared_symbols()
    for name in BOXES:
        frames = pick_frames(name)
        names = []
        for f in range(1, len(frames) + 1):
            n = "BOX_PICK_%s_%d_IMG" % (name, f)
            kind, active, count, _ = frames[f - 1]
            w = 24 * count + 24
            s[n] = img("art/box/pick_%s_%d.png" % (name.lower(), f), (-w / 2, -16))
            names.append(n)
        s["BOX_PICK_" + name] = dict(C.frames_clip(names, pick_labels(name)), actions={"1": "stop"})
        s[name + "_PANEL"] = panel_symbol(name)
        s[name] = box_symbol(name)
    return s


def contracts():
    out = {}
    for name, (fig, manicure) in BOXES.items():
        out[name] = {"children": ["oBox@1"],
                     "labels": {"sukses": SUKSES[0], "tutup": SUKSES[1], "biasa": BIASA[0], "gagal": GAGAL[0]},
                     "totalFrames": FRAMES, "scripts": [5, SUKSES[1], BIASA[1], GAGAL[1], FRAMES],
                     "origin": "top-left"}
        parts = ["oHead@1", "oKuping@1", "oHairA@1", "oHairB@1", "oLeft@1", "oRight@1", "oPilihBox@1", "oPick@1"]
        if manicure:
            parts += ["oTangan1@1", "oTangan2@1", "oNail@1"]
        else:
            parts += ["oIcon@1"]
        out[name + "_PANEL"] = {"children": parts, "origin": "top-left"}
        out["BOX_PICK_" + name] = {"labels": pick_labels(name), "totalFrames": len(pick_frames(name))}
    for salon in (1, 2, 3):
        out["BOX_PILIH%d" % salon] = {"children": ["oChoose@1", "oChooseCut@2", "oPaint@3"], "totalFrames": 3}
        out["BOX_ICON%d" % salon] = {"labels": {"cut": 1, "colour": 2}, "totalFrames": 2}
        for d in ("LEFT", "RIGHT"):
            out["BOX_ARROW%d_%s" % (salon, d)] = {"totalFrames": 2, "origin": "top-left"}
    labels = {"style%d" % d: d + 1 for d in range(1, 7)}
    for clip in ("BOX_HAND_LEFT", "BOX_HAND_RIGHT", "BOX_NAIL"):
        out[clip] = {"labels": labels, "totalFrames": 7}
    for side in ("LEFT", "RIGHT"):
        out["BOX_HAND_" + side]["children"] = ["oKulit@1"]
        out["BOX_HAND_SKIN_" + side] = {"totalFrames": len(manicure_skins()) - 1}
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--art", required=True, help="generated SVG folder")
    ap.add_argument("--out", required=True, help="layout folder")
    ap.add_argument("--contracts", default=os.path.join(ROOT, "assets", "contracts"))
    args = ap.parse_args()
    generate_art(args.art)
    write_if_changed(os.path.join(args.out, "boxes.json"), json.dumps({"symbols": symbols()}, indent=1) + "\n")
    write_if_changed(os.path.join(args.contracts, "boxes.json"), json.dumps(contracts(), indent=2) + "\n")


if __name__ == "__main__":
    main()
