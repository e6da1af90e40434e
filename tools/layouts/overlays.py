#!/usr/bin/env python3
"""Draws the day overlays' art and writes their symbol library.

The overlays (the new-customer box, the opening and closing of the salon, the
cash animation and the rest sign) are mostly motion: a few drawings moved by
tweened keys. This script writes the drawings to assets/art/overlays/ and the
layouts to assets/layouts/overlays.json; both are committed, so run it by hand
after changing it:  python3 -m tools.layouts.overlays
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tools.art import figures as G
from tools.art import palette as P
from tools.art import staff as staff_art
from tools.art.svgkit import QUICKSAND_BOLD, ROOT, document, text_label, write_if_changed
from tools.layouts.timeline import key, span

ART = os.path.join(ROOT, "assets", "art", "overlays")
LAYOUT = os.path.join(ROOT, "assets", "layouts", "overlays.json")
DARK = P.SHARED["text_dark"]
GOLD, GOLD_SHADE = P.SHARED["gold"], P.SHARED["gold_shade"]
FONT = QUICKSAND_BOLD


doc = document
label = text_label


SYMBOLS = {}


def image(name, rel, w, h, ox, oy, body, defs=""):
    """An SVG drawing of w x h whose origin lies at (ox, oy) inside it."""
    write_if_changed(os.path.join(ART, rel + ".svg"), doc(w, h, body, defs))
    SYMBOLS[name] = {"image": "art/overlays/%s.png" % rel, "x": -ox, "y": -oy}


# ---------------------------------------------------------------- drawings

def sparkle():
    body = ('<path d="M14 1 Q16 12 27 14 Q16 16 14 27 Q12 16 1 14 Q12 12 14 1 Z" fill="#FFF3C4" '
            'stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            '<circle cx="14" cy="14" r="3" fill="#FFFFFF"/>' % GOLD_SHADE)
    image("OV_SPARKLE_IMG", "sparkle", 28, 28, 14, 14, body)


def coin():
    body = ('<circle cx="14" cy="15" r="12" fill="%s"/>'
            '<circle cx="14" cy="14" r="12" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="14" cy="14" r="8" fill="none" stroke="#FFE08A" stroke-width="1.8"/>'
            '<path d="M11 9.5 h5 M11 14 h4 M11 18.5 h5 M12 9 v10" stroke="%s" stroke-width="2" '
            'stroke-linecap="round"/>'
            '<path d="M7 9 Q9 5.5 13 5" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" fill="none" '
            'opacity="0.8"/>' % (GOLD_SHADE, GOLD, P.darken(GOLD), GOLD_SHADE))
    image("OV_COIN_IMG", "coin", 28, 30, 14, 14, body)


def bell():
    gold_line = P.darken(GOLD)
    defs = ('<linearGradient id="bell" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFE08A"/>'
            '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (GOLD, GOLD_SHADE))
    body = ('<circle cx="30" cy="6" r="4.5" fill="none" stroke="%s" stroke-width="3"/>'
            '<path d="M30 11 C16 11 12 22 12 34 C12 42 9 46 5 49 H55 C51 46 48 42 48 34 C48 22 44 11 30 11 Z" '
            'fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<rect x="3" y="47" width="54" height="7" rx="3.5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="30" cy="58" r="5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M20 20 Q17 27 17 36" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" fill="none" '
            'opacity="0.7"/>' % (gold_line, GOLD, gold_line, GOLD_SHADE, gold_line, GOLD_SHADE, gold_line))
    image("OV_BELL_IMG", "bell", 84, 90, 42, 3, '<g transform="scale(1.4)">%s</g>' % body)
    # Ring lines beside the bell while it rings.
    rings = ('<path d="M8 10 Q2 22 8 34 M16 14 Q12 22 16 30" stroke="%s" stroke-width="3" fill="none" '
             'stroke-linecap="round"/>' % GOLD_SHADE)
    image("OV_RING_L_IMG", "ring_left", 20, 44, 20, 22, rings)
    image("OV_RING_R_IMG", "ring_right", 20, 44, 0, 22,
          '<g transform="translate(20 0) scale(-1 1)">%s</g>' % rings)


def hanging_sign(name, rel, text, fill, light, size):
    """A wooden door sign on two strings from a nail; origin at the nail.

    The strings are long enough for the shop bell to hang between them."""
    wood, wood_shade = "#C98B5E", "#A86E45"
    line = P.darken(fill)
    b = 100  # top of the board
    body = ('<path d="M150 6 L34 %d M150 6 L266 %d" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            '<circle cx="150" cy="6" r="5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="14" y="%d" width="272" height="128" rx="26" fill="%s" opacity="0.25"/>'
            '<rect x="10" y="%d" width="280" height="128" rx="26" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="22" y="%d" width="256" height="104" rx="18" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M38 %d H262" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            '<circle cx="34" cy="%d" r="4" fill="%s"/><circle cx="266" cy="%d" r="4" fill="%s"/>'
            '%s' % (b + 10, b + 10, wood_shade, GOLD, GOLD_SHADE, b + 8, DARK, b, wood, P.darken(wood),
                    b + 12, fill, line, b + 24, light, b + 10, wood_shade, b + 10, wood_shade,
                    label(150, b + 64 + size * 0.35, size, text, "#FFFFFF", line, 6, spacing=4)))
    image(name, rel, 300, b + 140, 150, 6, body)


def door_plate(name, rel, salon, busy):
    """The rest room's door plate, 120 x 90, origin at its centre."""
    pal = P.SALONS[salon]
    acc, light = pal["accent"], pal["accent_light"]
    metal = pal["furniture"]
    plate = light if not busy else "#FFFFFF"
    out = []
    out.append('<rect x="5" y="8" width="112" height="80" rx="16" fill="%s" opacity="0.22"/>' % DARK)
    out.append('<rect x="2" y="3" width="116" height="80" rx="16" fill="%s" stroke="%s" stroke-width="2"/>'
               % (metal, P.darken(metal)))
    out.append('<rect x="8" y="9" width="104" height="68" rx="12" fill="%s" stroke="%s" stroke-width="2"/>'
               % (plate, P.darken(acc)))
    out.append('<circle cx="14" cy="15" r="2.5" fill="%s"/><circle cx="106" cy="15" r="2.5" fill="%s"/>'
               % (P.darken(metal), P.darken(metal)))
    if not busy:
        # A steaming cup: the staff room is free.
        out.append('<path d="M44 34 h26 v12 q0 10 -13 10 q-13 0 -13 -10 z" fill="#FFFFFF" stroke="%s" '
                   'stroke-width="2" stroke-linejoin="round"/>' % P.darken(acc))
        out.append('<path d="M70 37 q8 0 8 6 q0 6 -8 6" fill="none" stroke="%s" stroke-width="2.4"/>'
                   % P.darken(acc))
        out.append('<path d="M50 30 q-3 -4 0 -8 q3 -4 0 -8 M58 30 q-3 -4 0 -8 q3 -4 0 -8 M66 30 q-3 -4 0 -8" '
                   'stroke="%s" stroke-width="2" fill="none" stroke-linecap="round"/>' % acc)
        out.append(label(60, 72, 13, "STAFF ROOM", acc, "#FFFFFF", 3))
    else:
        # a small moon behind the sleeper's head (the sign shows who rests)
        out.append('<path d="M40 14 a6 6 0 1 0 7 7.5 a4.5 4.5 0 1 1 -7 -7.5 z" fill="%s" stroke="%s" '
                   'stroke-width="1.4" stroke-linejoin="round"/>' % (GOLD, GOLD_SHADE))
        out.append(label(78, 41, 12.5, "RESTING", acc, None))
        # The slot the rest's progress fills.
        out.append('<rect x="15" y="56" width="90" height="14" rx="7" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (pal["wall"], P.darken(acc)))
    image(name, rel, 120, 90, 60, 45, "".join(out))


def rest_art():
    for s in (1, 2, 3):
        door_plate("OV_REST_IDLE%d_IMG" % s, "rest_idle%d" % s, s, False)
        door_plate("OV_REST_BUSY%d_IMG" % s, "rest_busy%d" % s, s, True)
        acc = P.SALONS[s]["accent"]
        image("OV_REST_FILL%d_IMG" % s, "rest_fill%d" % s, 86, 10, 0, 0,
              '<rect x="0" y="0" width="86" height="10" rx="5" fill="%s"/>'
              '<rect x="4" y="2" width="78" height="3" rx="1.5" fill="#FFFFFF" opacity="0.5"/>' % acc)
    # Who rests: the employee's head asleep, one frame each, on the busy plate
    # where the moon would stand.
    for k in range(1, 5):
        image("OV_REST_WHO%d_IMG" % k, "rest_who%d" % k, 32, 32, 16, 16,
              '<g transform="scale(0.8) translate(-10 -10)">%s</g>' % staff_art.asleep_head(k))
    SYMBOLS["OV_REST_WHO"] = {"layers": [{"name": "who", "spans": [
        span("w%d" % k, k, k, symbol="OV_REST_WHO%d_IMG" % k) for k in range(1, 5)]}]}
    image("OV_ZZZ_IMG", "zzz", 30, 30, 15, 15,
          label(15, 23, 22, "z", "#6F86B8", "#FFFFFF", 4))


def gold_glyph(x, y, size, text):
    """A gold glyph with a white rim inside a dark one, readable on any floor."""
    return (label(x, y, size, text, GOLD_SHADE, P.darken(GOLD), 9, spacing=0)
            + label(x, y, size, text, GOLD, "#FFFFFF", 4, spacing=0))


def digits():
    for d in range(10):
        image("OV_DIGIT%d_IMG" % d, "digit%d" % d, 24, 34, 0, 0, gold_glyph(12, 28, 30, str(d)))
    image("OV_PLUS_IMG", "plus", 22, 34, 0, 0, gold_glyph(11, 27, 28, "+"))


def panel():
    cream, rim = "#FFF8EE", "#EAD9BE"
    acc = "#F27A93"
    body = ('<rect x="8" y="16" width="448" height="300" rx="34" fill="%s" opacity="0.2"/>'
            '<rect x="4" y="8" width="452" height="300" rx="34" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="18" y="60" width="424" height="234" rx="24" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
            '<path d="M110 20 h240 l-16 24 l16 24 h-240 l16 -24 z" fill="%s" stroke="%s" stroke-width="2" '
            'stroke-linejoin="round"/>'
            '<path d="M126 27 h208" stroke="#FFB3C2" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            '%s' % (DARK, cream, P.darken(rim), rim, acc, P.darken(acc),
                    label(230, 54, 24, "NEW CUSTOMER!", "#FFFFFF", P.darken(acc), 5, spacing=2)))
    image("OV_PANEL_IMG", "panel", 460, 316, 230, 158, body)
    for state, fill in (("up", "#2FB39A"), ("over", "#4CC7AE")):
        line = P.darken("#2FB39A")
        body = ('<rect x="3" y="7" width="150" height="48" rx="24" fill="%s"/>'
                '<rect x="2" y="2" width="150" height="48" rx="24" fill="%s" stroke="%s" stroke-width="2"/>'
                '<path d="M22 12 H132" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.45"/>'
                '%s' % (line, fill, line, label(77, 34, 22, "Continue", "#FFFFFF", line, 4)))
        image("OV_BTN_CONT_%s_IMG" % state.upper(), "btn_continue_%s" % state, 156, 58, 0, 0, body)


# Newcomers, page by page: (label, salon, look, hair, boy, name, lines).
PAGES = [
    ("1level3", 1, 4, 16, False, "Lila", ["Lila has a dinner date", "tonight. A wash and", "a pretty cut, please!"]),
    ("1level6", 1, 5, 18, False, "Mona", ["Mona runs a bakery.", "She has little time,", "so be quick with her!"]),
    ("1level6b", 1, 6, 23, False, "Tia", ["Tia wears gold earrings", "and loves bright hair.", "Keep her smiling!"]),
    ("1level9", 1, 7, 25, False, "Zara", ["Zara is a dancer.", "She wants a style", "that stays in place."]),
    ("1level12", 1, 8, 31, False, "Nina", ["Nina is the mayor's", "daughter. Only the", "best will do!"]),
    ("2level3", 2, 4, 2, False, "Eva", ["Eva swims every", "morning. Her hair", "needs a good spa."]),
    ("2level6", 2, 5, 6, False, "Sofi", ["Sofi is a painter who", "likes bold colours."]),
    ("2level6b", 2, 8, 3, True, "Leo", ["Boys come in now!", "Leo wants a clean,", "short cut."]),
    ("2level9", 2, 6, 26, False, "Hana", ["Hana sings in a band.", "Her hair has to shine", "under the lights."]),
    ("2level9b", 2, 9, 16, True, "Kai", ["Kai skates all day.", "A quick wash and a", "sporty cut for him."]),
    ("2level12", 2, 7, 35, False, "Ruby", ["Ruby is getting", "married soon. Make", "her hair perfect!"]),
    ("2level12b", 2, 10, 6, True, "Max", ["Max is the groom.", "He wants to look", "sharp for Ruby."]),
    ("3level3", 3, 5, 26, False, "Iris", ["Iris is a film star.", "She expects a", "luxury treatment."]),
    ("3level3b", 3, 9, 19, True, "Theo", ["Theo is her manager.", "He is always in", "a hurry."]),
    ("3level6", 3, 3, 17, False, "Ada", ["Ada writes books.", "She loves a calm spa", "and a soft colour."]),
    ("3level6b", 3, 10, 26, True, "Omar", ["Omar is a chef.", "He needs his hair", "neat for the kitchen."]),
    ("3level9", 3, 4, 22, False, "Mia", ["Mia models for", "magazines. Every hair", "must be in place."]),
    ("3level9b", 3, 11, 13, True, "Finn", ["Finn plays football.", "A fresh cut before", "the big match!"]),
    ("3level12", 3, 6, 36, False, "Luna", ["Luna is a princess", "from far away. Treat", "her like royalty!"]),
    ("3level12b", 3, 12, 31, True, "Rio", ["Rio is her guard.", "He wants a bold", "new look."]),
]

# Portrait looks of salons 2 and 3 (salon 1 uses the figures' own looks).
EXTRA_LOOKS = {
    (2, 4): dict(skin=1, head="oval", outfit="top_skirt", main="#8FE0CF", second="#2FB39A", trim="#FFFFFF",
                 shoe="#2FB39A", face=2),
    (2, 5): dict(skin=0, head="round", outfit="dress", main="#F5B041", second="#E8435A", trim="#FFFFFF",
                 shoe="#E8435A", face=3),
    (2, 6): dict(skin=3, head="oval", outfit="dress", main="#AF7AC5", second="#8E6BC9", trim="#FFE08A",
                 shoe="#8E6BC9", face=6),
    (2, 7): dict(skin=0, head="round", outfit="dress", main="#FFFFFF", second="#F6C6D0", trim="#F5B731",
                 shoe="#F6F0E8", face=8),
    (2, 8): dict(skin=1, head="round", outfit="sweater_pants", main="#5DADE2", second="#4A5A7A", trim="#FFFFFF",
                 shoe="#4A3B47", face=1),
    (2, 9): dict(skin=2, head="oval", outfit="overalls", main="#F4D03F", second="#5D6D8A", trim="#FFFFFF",
                 shoe="#E8435A", face=7),
    (2, 10): dict(skin=0, head="round", outfit="sweater_pants", main="#4A5A7A", second="#3B3F55", trim="#FFFFFF",
                  shoe="#3B2F3A", face=1),
    (3, 3): dict(skin=1, head="oval", outfit="sweater_pants", main="#C8B3EE", second="#6A5A8C", trim="#FFFFFF",
                 shoe="#8E6BC9", face=4),
    (3, 4): dict(skin=0, head="oval", outfit="top_skirt", main="#FFFFFF", second="#8E6BC9", trim="#F5B731",
                 shoe="#8E6BC9", face=2),
    (3, 5): dict(skin=2, head="round", outfit="dress", main="#E8435A", second="#B5485E", trim="#F5B731",
                 shoe="#B5485E", face=5),
    (3, 6): dict(skin=1, head="oval", outfit="dress", main="#F5B731", second="#8E6BC9", trim="#FFFFFF",
                 shoe="#F5B731", face=6),
    (3, 9): dict(skin=0, head="round", outfit="sweater_pants", main="#5D6D8A", second="#3B3F55", trim="#F5B731",
                 shoe="#3B2F3A", face=1),
    (3, 10): dict(skin=3, head="oval", outfit="sweater_pants", main="#FFFFFF", second="#4A5A7A", trim="#E8435A",
                  shoe="#4A3B47", face=7),
    (3, 11): dict(skin=1, head="round", outfit="overalls", main="#58D68D", second="#2E8B57", trim="#FFFFFF",
                  shoe="#FFFFFF", face=3),
    (3, 12): dict(skin=2, head="round", outfit="sweater_pants", main="#8E6BC9", second="#3B2F3A", trim="#F5B731",
                  shoe="#3B2F3A", face=8),
}

BOY_HAIR = ('<path d="M-25,-79 C-28,-103 -13,-114 2,-113 C17,-112 28,-102 25,-79 Q23,-90 16,-95 Q9,-88 1,-94 '
            'Q-7,-88 -14,-95 Q-21,-90 -25,-79 Z" fill="$hair" stroke="$hair_line" stroke-width="2" '
            'stroke-linejoin="round"/>'
            '<path d="M-12,-105 Q-2,-110 9,-107" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" '
            'fill="none" opacity="0.4"/>')


def inner(svg_text):
    return re.sub(r"^<svg[^>]*>\n?", "", svg_text.strip())[: -len("</svg>")]


def portrait(page):
    lab, salon, look, hair, boy, name, _ = page
    key_look = look
    if salon != 1:
        key_look = 100 * salon + look
        spec = dict(EXTRA_LOOKS[(salon, look)])
        G.FACES[key_look] = G.FACES[spec.pop("face")]
        G.LOOKS[key_look] = spec
    # Hair frames run cut by cut through the salon's colours.
    cut, colour = divmod(hair - 1, G.HAIR_COLOURS if salon == 1 else len(P.HAIR_COLOURS))
    cut, colour = cut % G.HAIRCUTS + 1, colour + 1
    fig = []
    if boy:
        hc = P.slots("hair", P.HAIR_COLOURS[colour])
        fig.append(inner(G.body_svg(key_look)))
        fig.append(inner(G.head_svg(key_look)))
        fig.append(inner(G.face_svg(key_look, "happy")))
        fig.append(BOY_HAIR.replace("$hair_line", hc["hair_line"]).replace("$hair", hc["hair"]))
    else:
        fig.append(inner(G.hair_svg(cut, colour, "back")))
        fig.append(inner(G.body_svg(key_look)))
        fig.append(inner(G.head_svg(key_look)))
        if look == 6 and salon == 1:
            fig.append(inner(G.ears_svg()))
        fig.append(inner(G.face_svg(key_look, "happy")))
        fig.append(inner(G.hair_svg(cut, colour, "front")))
    pal = P.SALONS[salon]
    defs = ('<clipPath id="frame"><circle cx="80" cy="80" r="70"/></clipPath>'
            '<radialGradient id="glow" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % pal["accent_light"])
    body = ('<circle cx="82" cy="84" r="74" fill="%s" opacity="0.2"/>'
            '<circle cx="80" cy="80" r="74" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="80" cy="80" r="70" fill="url(#glow)"/>'
            '<g clip-path="url(#frame)"><g transform="translate(80 212) scale(1.6)">%s</g></g>'
            '<circle cx="80" cy="80" r="70" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
            '<rect x="30" y="140" width="100" height="28" rx="14" fill="%s" stroke="%s" stroke-width="2"/>'
            '%s' % (DARK, pal["accent"], P.darken(pal["accent"]), "\n".join(fig), pal["accent"],
                    P.darken(pal["accent"]), label(80, 160, 17, name, "#FFFFFF", None, spacing=1)))
    image("OV_CUST_%s_IMG" % lab.upper(), "newcust/%s" % lab, 160, 170, 80, 85, body, defs)


def page_text(page):
    lab, salon, _, _, _, _, lines = page
    acc = P.darken(P.SALONS[salon]["accent"], 0.2)
    out = [label(0, 22, 21, "Say hello!", acc, None, anchor="start", spacing=0.5)]
    for i, line in enumerate(lines):
        out.append('<text x="0" y="%d" %s font-size="17" fill="%s">%s</text>'
                   % (58 + 26 * i, FONT.replace("700", "500"), DARK, line))
    image("OV_TEXT_%s_IMG" % lab.upper(), "newcust/text_%s" % lab, 220, 140, 0, 0, "".join(out))


# ---------------------------------------------------------------- symbols

def pages_clip(name, prefix):
    spans = [span("p%d" % i, i + 1, i + 1, symbol="OV_%s_%s_IMG" % (prefix, p[0].upper()))
             for i, p in enumerate(PAGES)]
    SYMBOLS[name] = {"labels": {p[0]: i + 1 for i, p in enumerate(PAGES)},
                     "actions": {str(i + 1): "stop" for i in range(len(PAGES))},
                     "layers": [{"name": "pages", "spans": spans}]}


def new_customer_box():
    SYMBOLS["BTN_CONTCUST"] = {"class": "BitmapButton", "actions": {"1": "stop"}, "layers": [{"name": "look", "spans": [
        span("up", 1, 1, symbol="OV_BTN_CONT_UP_IMG"), span("over", 2, 2, symbol="OV_BTN_CONT_OVER_IMG")]}]}
    pages_clip("NEWCUST_PICTURES", "CUST")
    pages_clip("NEWCUST_TEXTS", "TEXT")
    SYMBOLS["NEWCUST_PANEL"] = {"layers": [
        {"name": "panel", "spans": [span("p", 1, 1, symbol="OV_PANEL_IMG")]},
        {"name": "picture", "spans": [span("c", 1, 1, symbol="NEWCUST_PICTURES", keys=[key(1, False, x=-120, y=10)],
                                           name="oCust", playing=False)]},
        {"name": "text", "spans": [span("t", 1, 1, symbol="NEWCUST_TEXTS", keys=[key(1, False, x=-20, y=-72)],
                                        name="oText", playing=False)]},
        {"name": "button", "spans": [span("b", 1, 1, symbol="BTN_CONTCUST", keys=[key(1, False, x=46, y=80)],
                                          name="oContCust")]},
    ]}
    box = [key(1, x=400, y=250, scaleX=0.3, scaleY=0.3, alpha=0), key(6, scaleX=1.07, scaleY=1.07, alpha=1),
           key(8, scaleX=0.98, scaleY=0.98), key(10, False, scaleX=1, scaleY=1),
           key(11, scaleX=1, scaleY=1), key(13, scaleX=1.05, scaleY=1.05), key(19, False, scaleX=0.3, scaleY=0.3,
                                                                              alpha=0, y=270)]
    dim = [key(1, alpha=0), key(6, False, alpha=1), key(13, alpha=1), key(19, False, alpha=0)]
    SYMBOLS["NEWCUSTOMERBOX"] = {"totalFrames": 20, "layers": [
        {"name": "dim", "spans": [span("d", 1, 20, keys=dim, shape={"kind": "rect", "w": 800, "h": 480,
                                                                    "color": DARK, "alpha": 0.4})]},
        {"name": "box", "spans": [span("b", 1, 20, symbol="NEWCUST_PANEL", keys=box, name="oBox")]},
    ]}


def start_end_day():
    X, REST, TOP = 400, 80, -260
    # Closing 1-30: the OPEN sign drops in and turns to CLOSED (the chime on 13).
    open_c = [key(1, x=X, y=TOP), key(6, y=REST + 22), key(8, y=REST - 6), key(10, y=REST), key(11, scaleX=1),
              key(12, False, scaleX=0.1)]
    closed_c = [key(13, x=X, y=REST, scaleX=0), key(15, scaleX=1.1), key(16, False, scaleX=1)]
    bell_c = [key(1, x=X, y=TOP + 4), key(6, y=REST + 26), key(8, y=REST - 2), key(10, False, y=REST + 4),
              key(16, rotation=0), key(18, rotation=-12), key(20, rotation=8), key(22, False, rotation=0)]
    # Opening 31-60: the CLOSED sign drops in, the bell rings (38), it turns to OPEN and rises away.
    closed_o = [key(31, x=X, y=TOP), key(35, y=REST + 22), key(37, y=REST - 6), key(39, y=REST, scaleX=1),
                key(41, False, scaleX=0.1)]
    open_o = [key(42, x=X, y=REST, scaleX=0), key(44, scaleX=1.1), key(45, scaleX=1), key(53, y=REST),
              key(55, y=REST + 14), key(59, False, y=TOP - 20)]
    bell_o = [key(31, x=X, y=TOP + 4), key(35, y=REST + 26), key(37, y=REST - 2), key(38, y=REST + 4, rotation=0),
              key(40, rotation=-22), key(42, rotation=18), key(44, rotation=-12), key(46, rotation=6),
              key(48, rotation=0), key(53, y=REST + 4), key(55, y=REST + 18), key(59, False, y=TOP - 16)]
    dim_c = [key(1, alpha=0), key(8, False, alpha=1)]
    dim_o = [key(31, alpha=1), key(52, alpha=1), key(59, False, alpha=0)]
    rings = [span("l", 38, 47, symbol="OV_RING_L_IMG", keys=[key(38, x=X - 46, y=REST + 40, alpha=0), key(40, alpha=1),
                                                              key(47, False, x=X - 58, alpha=0)]),
             span("r", 38, 47, symbol="OV_RING_R_IMG", keys=[key(38, x=X + 46, y=REST + 40, alpha=0), key(40, alpha=1),
                                                              key(47, False, x=X + 58, alpha=0)])]
    sparks = []
    for i, (dx, dy, f) in enumerate(((-170, 90, 0), (165, 70, 1), (-120, 230, 2), (140, 215, 1))):
        for seg, first in (("c", 14), ("o", 43)):
            s0 = first + f
            sparks.append(span("%s%d" % (seg, i), s0, s0 + 8, symbol="OV_SPARKLE_IMG", keys=[
                key(s0, x=X + dx, y=REST + dy, scaleX=0, scaleY=0, rotation=0),
                key(s0 + 3, scaleX=1.2, scaleY=1.2, rotation=45),
                key(s0 + 8, False, scaleX=0, scaleY=0, rotation=90)]))
    cover = {"kind": "rect", "w": 800, "h": 480, "color": DARK, "alpha": 0.35}
    SYMBOLS["animasistartendday"] = {"totalFrames": 60, "labels": {"start day": 31}, "layers": [
        {"name": "dim", "spans": [span("d", 1, 30, keys=dim_c, shape=cover),
                                  span("e", 31, 59, keys=dim_o, shape=cover)]},
        {"name": "sign", "spans": [span("oc", 1, 12, symbol="OV_SIGN_OPEN_IMG", keys=open_c),
                                   span("cc", 13, 30, symbol="OV_SIGN_CLOSED_IMG", keys=closed_c),
                                   span("co", 31, 41, symbol="OV_SIGN_CLOSED_IMG", keys=closed_o),
                                   span("oo", 42, 59, symbol="OV_SIGN_OPEN_IMG", keys=open_o)]},
        {"name": "bell", "spans": [span("b", 1, 30, symbol="OV_BELL_IMG", keys=bell_c),
                                   span("b2", 31, 59, symbol="OV_BELL_IMG", keys=bell_o)]},
        {"name": "rings", "spans": rings},
        {"name": "sparkles", "spans": sparks},
    ]}


def cash():
    SYMBOLS["CASH_DIGIT"] = {"totalFrames": 11, "actions": {str(f): "stop" for f in range(1, 12)}, "layers": [
        {"name": "digit", "spans": [span("d%d" % d, d + 1, d + 1, symbol="OV_DIGIT%d_IMG" % d) for d in range(10)]}]}
    SYMBOLS["CASH_AMOUNT"] = {"layers": [
        {"name": "plus", "spans": [span("p", 1, 1, symbol="OV_PLUS_IMG")]},
        {"name": "digits", "spans": [span("a%d" % i, 1, 1, symbol="CASH_DIGIT", keys=[key(1, False, x=20 + 22 * (i - 1))],
                                          name="oAngka%d" % i, playing=False, frame=11)
                                     for i in (1, 2, 3)]},
    ]}
    amount = [key(1, False, x=20, y=40, alpha=0)]
    coins = []
    segments = ((2, 11, 3), (13, 25, 5), (27, 41, 7))
    for n, (first, last, count) in enumerate(segments):
        amount += [key(first, x=20, y=40, scaleX=0.4, scaleY=0.4, alpha=0),
                   key(first + 3, y=8, scaleX=1.15, scaleY=1.15, alpha=1),
                   key(first + 5, y=12, scaleX=1, scaleY=1),
                   key(last - 2, y=2, alpha=1), key(last, False, y=-4, alpha=0),
                   key(last + 1, False, x=20, y=40, alpha=0)]
        for c in range(count):
            spread = (c - (count - 1) / 2) * 16
            f0 = first + c % 3
            coins.append(span("s%dc%d" % (n, c), f0, min(f0 + 8, last), symbol="OV_COIN_IMG", keys=[
                key(f0, x=56, y=74, scaleX=0.5, scaleY=0.5, alpha=1),
                key(f0 + 4, x=56 + spread * 1.8, y=50 - abs(spread) * 0.2, scaleX=0.9, scaleY=0.9, rotation=spread),
                key(min(f0 + 8, last), False, x=56 + spread * 2.4, y=84, alpha=0, rotation=spread * 2)]))
        if count == 7:
            for i, (dx, dy) in enumerate(((6, 10), (104, 6), (120, 44))):
                s0 = first + 4 + i
                coins.append(span("sp%d" % i, s0, s0 + 6, symbol="OV_SPARKLE_IMG", keys=[
                    key(s0, x=dx, y=dy, scaleX=0, scaleY=0), key(s0 + 3, scaleX=1, scaleY=1, rotation=45),
                    key(s0 + 6, False, scaleX=0, scaleY=0, rotation=90)]))
    SYMBOLS["kachinganim"] = {"totalFrames": 42, "layers": [
        {"name": "coins", "spans": coins},
        {"name": "amount", "spans": [span("u", 1, 42, symbol="CASH_AMOUNT", keys=amount, name="oUang")]},
        {"name": "tutor", "spans": [span("t", 1, 42, keys=[key(1, False, x=10, y=48)], name="tUang", text={
            "font": "fontCalibri", "size": 20, "color": GOLD_SHADE, "align": "center", "width": 120,
            "height": 26, "text": ""})]},
    ]}


def rest_sign():
    stretches = ((1, 1, 130), (2, 132, 263), (3, 265, 399))
    plate, fill, zzz, who = [], [], [], []
    labels = {}
    for salon, idle, last in stretches:
        labels["stg %d rest idle" % salon] = idle
        labels["stg %d rest dipake" % salon] = idle + 1
        if salon == 1:
            labels["stg 1 rest over"] = 18
        c = dict(x=60, y=45)
        begin = idle + 1
        idle_img, busy_img = "OV_REST_IDLE%d_IMG" % salon, "OV_REST_BUSY%d_IMG" % salon
        # Idle; on the rest it turns to RESTING, the bar fills, and it turns back.
        plate.append(span("i%d" % salon, idle, begin + 2, symbol=idle_img, keys=[
            key(idle, False, **c), key(begin, scaleX=1, **c), key(begin + 2, False, scaleX=0)]))
        plate.append(span("b%d" % salon, begin + 3, last - 4, symbol=busy_img, keys=[
            key(begin + 3, scaleX=0, **c), key(begin + 5, scaleX=1.12, scaleY=1.12), key(begin + 7, False, scaleX=1,
                                                                                          scaleY=1),
            key(last - 7, scaleX=1), key(last - 4, False, scaleX=0)]))
        plate.append(span("j%d" % salon, last - 3, last + 1, symbol=idle_img, keys=[
            key(last - 3, scaleX=0, **c), key(last - 1, scaleX=1.1, scaleY=1.1), key(last, False, scaleX=1,
                                                                                     scaleY=1)]))
        # the sleeper's head turns with the plate: its centre lies (-35, -10)
        # from the plate's
        dx, dy = -35, -10
        at = lambda k: dict(x=60 + dx * k, y=45 + dy * k)
        who.append(span("w%d" % salon, begin + 3, last - 4, symbol="OV_REST_WHO", keys=[
            key(begin + 3, scaleX=0, **dict(at(1), x=60)), key(begin + 5, scaleX=1.12, scaleY=1.12, **at(1.12)),
            key(begin + 7, False, scaleX=1, scaleY=1, **at(1)),
            key(last - 7, scaleX=1, **at(1)), key(last - 4, False, scaleX=0, **dict(at(1), x=60))],
            name="oWho", playing=False))
        fill.append(span("f%d" % salon, begin + 7, last - 8, symbol="OV_REST_FILL%d_IMG" % salon, keys=[
            key(begin + 7, x=17, y=58, scaleX=0.04), key(last - 8, False, scaleX=1)]))
        f = begin + 6
        n = 0
        while f + 18 <= last - 8:
            zzz.append(span("z%d_%d" % (salon, n), f, f + 17, symbol="OV_ZZZ_IMG", keys=[
                key(f, x=100, y=18, scaleX=0.5, scaleY=0.5, alpha=0), key(f + 4, alpha=1, scaleX=0.8, scaleY=0.8),
                key(f + 17, False, x=116, y=-14, scaleX=1.2, scaleY=1.2, alpha=0)]))
            f += 20
            n += 1
    SYMBOLS["tandaistirahat"] = {"totalFrames": 400, "labels": labels, "layers": [
        {"name": "plate", "spans": plate}, {"name": "who", "spans": who}, {"name": "fill", "spans": fill},
        {"name": "zzz", "spans": zzz}]}


def main():
    sparkle()
    coin()
    bell()
    hanging_sign("OV_SIGN_OPEN_IMG", "sign_open", "OPEN", "#2FB39A", "#8FE0CF", 58)
    hanging_sign("OV_SIGN_CLOSED_IMG", "sign_closed", "CLOSED", "#F27A93", "#FFB3C2", 50)
    rest_art()
    digits()
    panel()
    for page in PAGES:
        portrait(page)
        page_text(page)
    new_customer_box()
    start_end_day()
    cash()
    rest_sign()
    write_if_changed(LAYOUT, json.dumps({"symbols": SYMBOLS}, indent=1) + "\n")


if __name__ == "__main__":
    main()
