#!/usr/bin/env python3
"""Draws the day map into assets/art/map/.

The tall background (map_scenery), the day buttons and their looks, the
header and best-total chip, the map's buttons, the salon-completion notices
and the replay pop-up. Run it again after changing a drawing; the SVGs it
writes are committed and baked by the build like all hand-drawn art. Sizes
are stage units; every file's viewBox starts at (0, 0), the layout decides
the registration point. --check only reports files that differ.
"""
import os
import sys

from tools.art import palette
from tools.art.svgkit import (button, coin, document as svg, gem, label, panel, ribbon, sparkle, star_path,
                          sync_drawings)
from tools.art import map_scenery
from tools.art.palette import (DARK, GOLD, GOLD_LIGHT, GOLD_SHADE, MINT, MINT_SHADE, PINK, PINK_LIGHT, PINK_LINE,
                           darker, lighter)
from tools.art.results import confetti, rays, trophy

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "map")
SAL = palette.SALONS
S = palette.SHARED
GEM_SHADE = S["gem_shade"]
LILAC, LILAC_LINE = SAL[3]["accent"], darker(SAL[3]["accent"])
GREY, GREY_LINE = "#BDB5BB", "#8C8289"


# ----------------------------------------------------------------- day button
def disc(fill, light, line, plate, extra=""):
    """The day's round badge, 76 x 80, centred at (38, 38): white rim, a
    glossy face and a darker plate behind the number the game writes."""
    body = ('<ellipse cx="38" cy="71" rx="26" ry="6" fill="%s" opacity="0.22"/>'
            '<circle cx="38" cy="41" r="32" fill="%s"/>'
            '<circle cx="38" cy="38" r="32" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="38" cy="38" r="26" fill="url(#face)" stroke="%s" stroke-width="2"/>'
            '<circle cx="38" cy="39" r="17" fill="%s" opacity="0.6"/>'
            '<path d="M20 30 A20 20 0 0 1 44 16" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round" opacity="0.7"/>'
            % (DARK, line, line, line, plate))
    defs = ('<radialGradient id="face" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (light, fill))
    return svg(76, 80, body + extra, defs)


def tails(fill, line):
    """Two ribbon tails hanging from under the badge, like a medal's."""
    body = ('<path d="M10 2 L30 2 L26 40 L18 33 L8 40 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M32 2 L52 2 L54 40 L44 33 L36 40 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M14 6 L13 26 M48 6 L49 26" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>'
            % (fill, line, darker(fill, 0.12), line))
    return svg(62, 44, body)


def star_img(size, fill=GOLD, line=GOLD_SHADE):
    c, r = size / 2, size / 2 - 2
    body = ('<path d="%s" fill="%s"/><path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="%s" fill="%s" opacity="0.8"/>'
            % (star_path(c, c + 1.5, r, r * 0.47), line, star_path(c, c, r, r * 0.47), fill, darker(fill),
               star_path(c, c - r * 0.08, r * 0.55, r * 0.25), GOLD_LIGHT))
    return svg(size, size, body + sparkle(c - r * 0.3, c - r * 0.35, r * 0.2))


def crown():
    body = ('<path d="M6 36 L3 10 L16 22 L25 4 L34 22 L47 10 L44 36 Z" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
            '<rect x="5" y="33" width="40" height="9" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="25" cy="26" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<circle cx="3" cy="9" r="3" fill="%s"/><circle cx="25" cy="4" r="3.4" fill="%s"/><circle cx="47" cy="9" r="3" fill="%s"/>'
            '<path d="M10 30 L9 16" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>'
            % (GOLD, GOLD_SHADE, GOLD_SHADE, darker(GOLD_SHADE, 0.2), LILAC, LILAC_LINE, PINK, S["gem"], PINK))
    return svg(50, 46, body)


def padlock():
    body = ('<path d="M7 13 V9 A6 6 0 0 1 19 9 V13" fill="none" stroke="#7C7178" stroke-width="3.5"/>'
            '<rect x="2" y="12" width="22" height="17" rx="4" fill="#F2C94C" stroke="%s" stroke-width="2"/>'
            '<circle cx="13" cy="19" r="2.6" fill="%s"/><path d="M13 20 V25" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M5 15 H12" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.6"/>'
            % (GOLD_SHADE, darker(GOLD_SHADE, 0.3), darker(GOLD_SHADE, 0.3)))
    return svg(26, 31, body)


def glow(colour):
    body = ('<defs><radialGradient id="g"><stop offset="0.55" stop-color="%s" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="55" cy="55" r="54" fill="url(#g)"/>'
            '<circle cx="55" cy="55" r="40" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>' % (colour, colour))
    return svg(110, 110, body)


def burst(colour):
    import math
    body = ""
    for i in range(8):
        a = i * math.pi / 4
        body += sparkle(60 + 46 * math.cos(a), 60 + 46 * math.sin(a), 9 if i % 2 else 6, colour, 1)
        body += '<circle cx="%.1f" cy="%.1f" r="2.6" fill="%s"/>' % (60 + 32 * math.cos(a + 0.4), 60 + 32 * math.sin(a + 0.4), colour)
    return svg(120, 120, body)


def day_drawings():
    d = {
        "day_open": disc(PINK, PINK_LIGHT, PINK_LINE, darker(PINK, 0.18)),
        "day_gold": disc(GOLD, GOLD_LIGHT, darker(GOLD_SHADE, 0.15), darker(GOLD_SHADE, 0.12),
                         sparkle(62, 14, 6) + sparkle(12, 56, 4)),
        "day_locked": disc("#CFC8CC", "#E6E1E4", GREY_LINE, "#A79DA4"),
        "day_tails": tails(PINK, PINK_LINE),
        "day_tails_gold": tails(LILAC, LILAC_LINE),
        "day_star": star_img(34),
        "day_star_small": star_img(22),
        "day_crown": crown(),
        "day_lock": padlock(),
        "day_glow": glow("#FFF3B0"),
        "day_burst": burst("#FFFFFF"),
        "day_burst_gold": burst(GOLD_LIGHT),
    }
    return d


# ---------------------------------------------------------------- the header
SALON_NAMES = {1: "SALON 1", 2: "SALON 2", 3: "SALON 3"}


def header(k):
    """The plaque of the highest open salon, in its colours, with the
    "Day" chip whose number tDay holds."""
    fill, light = SAL[k]["accent"], SAL[k]["accent_light"]
    line = darker(fill)
    w, h = 300, 52
    body = ('<rect x="2" y="6" width="%g" height="%g" rx="22" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="22" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="16" y="7" width="140" height="11" rx="5.5" fill="%s" opacity="0.45"/>'
            '<circle cx="28" cy="26" r="17" fill="%s" stroke="#FFFFFF" stroke-width="2.5"/>'
            % (w - 4, h - 4, DARK, w - 4, h - 6, fill, line, light, darker(fill, 0.15)))
    body += ('<path d="M28 36 C15 28 15 17 22 16 C25 15.5 28 18 28 20 C28 18 31 15.5 34 16 C41 17 41 28 28 36 Z" '
             'fill="#FFFFFF" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % line)
    body += label(54, 35, SALON_NAMES[k], 22, "#FFFFFF", line, 5, "start", 1)
    body += ('<rect x="168" y="8" width="124" height="36" rx="18" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             % line)
    # In the face the game gives the day number beside it (Carlito), so "Day 12" reads as one.
    body += ('<text x="180" y="33" text-anchor="start" font-family="Carlito" font-weight="700" font-size="21" '
             'fill="%s" letter-spacing="0.5">Day</text>' % darker(fill, 0.25))
    return svg(w, h, body)


def best_chip():
    """Top right: a trophy, the best takings of all days (tMoney) and a coin."""
    w, h = 214, 52
    body = ('<rect x="2" y="6" width="%g" height="%g" rx="22" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="22" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="27" cy="26" r="20" fill="#FFF4D6" stroke="%s" stroke-width="2"/>'
            % (w - 4, h - 4, DARK, w - 4, h - 6, GOLD_SHADE, GOLD_SHADE))
    body += '<g transform="translate(10.5 7) scale(0.24)">%s</g>' % trophy().split("\n")[2]
    body += coin(190, 25, 14)
    return svg(w, h, body)


# ---------------------------------------------------------------- the buttons
def play_icon(x, y):
    return ('<path d="M%g %g l20 13 l-20 13 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>'
            % (x, y))


def question_icon(cx, cy, line):
    return ('<circle cx="%g" cy="%g" r="14" fill="#FFFFFF"/>'
            '<text x="%g" y="%g" text-anchor="middle" font-family="Quicksand" font-weight="700" font-size="21" fill="%s">?</text>'
            % (cx, cy, cx, cy + 7.5, line))


def arrow_button(up, over):
    w, h = 60, 64
    fill = SAL[3]["accent"] if False else "#F5A04A"
    line = darker(fill)
    icon = ('<path d="M%s" fill="#FFFFFF" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
            % ("18 34 L30 20 L42 34 L36 34 L36 44 L24 44 L24 34 Z" if up else "18 22 L24 22 L24 12 L36 12 L36 22 L42 22 L30 36 Z",
               line))
    return button(w, h, fill, line, "", 20, icon, over)


def share_ten(over):
    """SHARE with its reward: +10 and a gem."""
    w, h = 210, 62
    fill, line = lighter(GEM_SHADE, 0.08), darker(GEM_SHADE, 0.3)
    icon = ('<g stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"><path d="M22 27 L35 20 M22 27 L35 34"/></g>'
            '<circle cx="21" cy="27" r="5" fill="#FFFFFF"/><circle cx="36" cy="19" r="5" fill="#FFFFFF"/>'
            '<circle cx="36" cy="35" r="5" fill="#FFFFFF"/>'
            '<rect x="124" y="11" width="76" height="33" rx="16.5" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
            % line)
    out = button(w, h, fill, line, "SHARE", 22, icon, over, 83)
    extra = label(150, 36, "+10", 20, GEM_SHADE, None, spacing=0) + gem(183, 27, 22)
    return out.replace("\n</svg>", extra + "\n</svg>")


def button_drawings():
    d = {}
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_play" + s] = button(184, 68, MINT, MINT_SHADE, "PLAY", 30, play_icon(140, 18), over, 80)
        d["btn_howto" + s] = button(196, 54, LILAC, LILAC_LINE, "HOW TO PLAY", 18, question_icon(27, 23, LILAC_LINE), over, 114)
        d["btn_up" + s] = arrow_button(True, over)
        d["btn_down" + s] = arrow_button(False, over)
        d["btn_next_salon" + s] = button(210, 62, PINK, PINK_LINE, "NEXT SALON", 22,
                                         '<path d="M176 18 l16 12 l-16 12 z" fill="#FFFFFF" stroke="#FFFFFF" '
                                         'stroke-width="3" stroke-linejoin="round"/>', over, 92)
        d["btn_close" + s] = button(132, 50, "#A99CB0", darker("#A99CB0"), "CLOSE", 19,
                                    '<path d="M18 15 l12 12 M30 15 l-12 12" stroke="#FFFFFF" stroke-width="4.5" '
                                    'stroke-linecap="round"/>', over, 76)
        d["btn_share_ten" + s] = share_ten(over)
        d["btn_replay_x" + s] = button(50, 52, PINK, PINK_LINE, "", 20,
                                       '<path d="M17 14 l16 16 M33 14 l-16 16" stroke="#FFFFFF" stroke-width="5.5" '
                                       'stroke-linecap="round"/>', over)
        d["btn_replay_play" + s] = button(170, 62, MINT, MINT_SHADE, "PLAY", 26, play_icon(126, 16), over, 72)
    return d


# ------------------------------------------------------- notices and pop-up
def mini_shop(salon):
    return '<g transform="translate(%g %g) scale(0.62)">%s</g>' % (230, 178, map_scenery.shop(0, 0, salon))


def notice_panel(stage):
    w, h = 460, 280
    if stage < 3:
        nxt = stage + 1
        top, line, dots = lighter(SAL[nxt]["wall"], 0.5), darker(SAL[nxt]["accent"], 0.2), SAL[nxt]["wall_pattern"]
        defs, body = panel(w, h, top, SAL[nxt]["wall"], line, dots, "n%d" % stage)
        body += ('<ellipse cx="230" cy="118" rx="120" ry="70" fill="#FFFFFF" opacity="0.7"/>' + mini_shop(nxt))
        body += sparkle(120, 80, 9, "#FFFFFF") + sparkle(344, 96, 7, "#FFFFFF") + sparkle(330, 160, 5, GOLD_LIGHT)
        body += label(w / 2, 214, "Your %s salon is open!" % ("second" if stage == 1 else "third"), 24, DARK, spacing=0.3)
    else:
        defs, body = panel(w, h, "#FFFBEF", "#F7ECFF", darker(GOLD_SHADE, 0.1), "#F1E2B5", "n3")
        body += '<g transform="translate(174 58) scale(0.8)">%s</g>' % trophy().split("\n")[2]
        body += sparkle(110, 90, 10, GOLD_LIGHT) + sparkle(352, 84, 8, GOLD_LIGHT) + sparkle(356, 160, 6, PINK_LIGHT)
        body += label(w / 2, 214, "You are the best stylist in town!", 22, DARK, spacing=0.3)
    return svg(w, h, body, defs)


def replay_panel():
    w, h = 380, 250
    defs, body = panel(w, h, "#FFF7F9", "#FBE3E8", "#C98C97", "#F6C6D0", "rp")
    body += label(w / 2 + 14, 78, "Best takings", 20, "#8A6A78", spacing=0.4)
    body += coin(w / 2 - 62, 71, 12)
    body += ('<rect x="100" y="90" width="180" height="46" rx="23" fill="#FFFFFF" stroke="#EAC3CC" stroke-width="2"/>')
    body += label(w / 2, 170, "Play this day again?", 22, DARK, spacing=0.3)
    body += sparkle(40, 60, 7, PINK_LIGHT) + sparkle(344, 150, 6, PINK_LIGHT)
    return svg(w, h, body, defs)


def notice_drawings():
    return {
        "notice_panel1": notice_panel(1),
        "notice_panel2": notice_panel(2),
        "notice_panel3": notice_panel(3),
        "ribbon_salon1": ribbon(400, 72, PINK, PINK_LIGHT, PINK_LINE, "SALON 1 COMPLETE!", 28),
        "ribbon_salon2": ribbon(400, 72, SAL[2]["accent"], SAL[2]["accent_light"], darker(SAL[2]["accent"]),
                                "SALON 2 COMPLETE!", 28),
        "ribbon_all": ribbon(480, 76, GOLD, GOLD_LIGHT, darker(GOLD_SHADE, 0.2), "ALL THREE SALONS COMPLETE!", 24),
        "ribbon_replay": ribbon(320, 68, PINK, PINK_LIGHT, PINK_LINE, "PLAY AGAIN?", 28),
        "replay_panel": replay_panel(),
        "rays": rays(),
        "confetti": confetti(),
    }


def drawings():
    d = {"bg": map_scenery.background(), "header1": header(1), "header2": header(2), "header3": header(3),
         "best_chip": best_chip()}
    d.update(day_drawings())
    d.update(button_drawings())
    d.update(notice_drawings())
    return d


def main():
    return sync_drawings("art.map", OUT, drawings(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
