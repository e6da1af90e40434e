#!/usr/bin/env python3
"""Draws the salon day's result and pop-up windows into assets/art/results/.

Win and lose windows, the leave-day warning, the gem reward and the
share-failed pop-up. Run it again after changing a drawing; the SVGs it writes
are committed and baked by the build like all hand-drawn art. Sizes are stage
units; every file's viewBox starts at (0, 0), the layout decides the
registration point.
"""
import os
import sys

from tools.art.palette import (DARK, GEM, GEM_LIGHT, GEM_SHADE, GOLD, GOLD_LIGHT, GOLD_SHADE, MINT, MINT_LIGHT, MINT_SHADE,
                           PINK, PINK_LIGHT, PINK_LINE, RAIN, RAIN_LIGHT, RAIN_SHADE, SHARED as S, darker, lighter)
from tools.art.svgkit import (QUICKSAND_BOLD, button, coin, document as svg, gem, label, panel, ribbon, sparkle,
                          star_path)

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

OUT = os.path.join(os.path.dirname(TOOLS), "assets", "art", "results")
CREAM = "#FFF7F9"
FONT = QUICKSAND_BOLD


def star(full):
    w = 80
    if full:
        body = ('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                '<path d="%s" fill="%s" opacity="0.8"/>'
                % (star_path(40, 43, 37, 17), GOLD_SHADE, GOLD_SHADE, star_path(40, 40, 37, 17), GOLD, darker(GOLD),
                   star_path(40, 40, 22, 10), GOLD_LIGHT))
        body += sparkle(28, 28, 7)
    else:
        body = ('<path d="%s" fill="#C9B8C2" opacity="0.6"/>'
                '<path d="%s" fill="#EFE4EA" stroke="#B9A3B1" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="%s" fill="#FFFFFF" opacity="0.5"/>'
                % (star_path(40, 43, 37, 17), star_path(40, 40, 37, 17), star_path(40, 36, 16, 7)))
    return svg(w, w, body)


def rays():
    import math
    n, r = 16, 250
    body = '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B8" stop-opacity="0.95"/>' \
           '<stop offset="0.7" stop-color="#FFE08A" stop-opacity="0.35"/><stop offset="1" stop-color="#FFE08A" stop-opacity="0"/>' \
           '</radialGradient></defs><g fill="url(#g)">'
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.9
        body += '<path d="M250 250 L%.1f %.1f A%g %g 0 0 1 %.1f %.1f Z"/>' % (
            250 + r * math.cos(a0), 250 + r * math.sin(a0), r, r, 250 + r * math.cos(a1), 250 + r * math.sin(a1))
    body += '</g><circle cx="250" cy="250" r="90" fill="url(#g)"/>'
    return svg(500, 500, body)


def coin_pile():
    body = '<ellipse cx="65" cy="112" rx="56" ry="9" fill="%s" opacity="0.2"/>' % DARK
    for i, (x, y) in enumerate(((24, 96), (40, 96), (56, 96), (72, 96), (88, 96), (104, 96))):
        pass
    # three stacks of flat coins, then a few standing coins in front
    for sx, n in ((30, 4), (64, 6), (98, 3)):
        for k in range(n):
            y = 100 - k * 9
            body += ('<ellipse cx="%g" cy="%g" rx="20" ry="7" fill="%s"/>'
                     '<ellipse cx="%g" cy="%g" rx="20" ry="7" fill="%s" stroke="%s" stroke-width="1.6"/>'
                     % (sx, y + 4, GOLD_SHADE, sx, y, GOLD, GOLD_SHADE))
        top = 100 - (n - 1) * 9
        body += '<ellipse cx="%g" cy="%g" rx="11" ry="3.4" fill="none" stroke="%s" stroke-width="1.4"/>' % (sx, top, GOLD_SHADE)
    body += coin(44, 92, 17) + coin(88, 96, 15)
    body += sparkle(60, 28, 9) + sparkle(112, 58, 6) + sparkle(16, 60, 6)
    return svg(130, 124, body)


def trophy():
    body = ('<ellipse cx="70" cy="158" rx="48" ry="7" fill="%s" opacity="0.2"/>' % DARK)
    # handles
    body += ('<path d="M34 40 C6 40 8 86 44 88" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
             '<path d="M106 40 C134 40 132 86 96 88" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
             '<path d="M34 40 C6 40 8 86 44 88" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
             '<path d="M106 40 C134 40 132 86 96 88" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
             % (GOLD_SHADE, GOLD_SHADE, GOLD, GOLD))
    # cup
    body += ('<path d="M28 26 H112 V52 C112 86 92 104 70 106 C48 104 28 86 28 52 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
             '<path d="M40 34 H56 V60 C56 80 64 92 70 96 C54 92 40 78 40 56 Z" fill="%s" opacity="0.75"/>'
             '<ellipse cx="70" cy="26" rx="42" ry="8" fill="%s" stroke="%s" stroke-width="2.5"/>'
             % (GOLD, GOLD_SHADE, GOLD_LIGHT, GOLD_SHADE, GOLD_SHADE))
    body += '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (star_path(70, 62, 18, 8), GOLD_SHADE)
    # stem and base
    body += ('<path d="M62 104 H78 L80 122 H60 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             '<rect x="42" y="120" width="56" height="14" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
             '<rect x="32" y="132" width="76" height="24" rx="7" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<rect x="50" y="138" width="40" height="11" rx="4" fill="%s"/>'
             % (GOLD, GOLD_SHADE, GOLD, GOLD_SHADE, PINK, PINK_LINE, PINK_LIGHT))
    body += sparkle(118, 16, 10) + sparkle(22, 20, 7) + sparkle(100, 96, 6)
    return svg(140, 166, body)


def confetti():
    import random
    rnd = random.Random(7)
    colours = [PINK, PINK_LIGHT, GOLD, GEM, MINT, "#AF7AC5"]
    body = ""
    for _ in range(70):
        x, y = rnd.uniform(10, 790), rnd.uniform(10, 230)
        c = rnd.choice(colours)
        if rnd.random() < 0.6:
            body += '<rect x="%.1f" y="%.1f" width="10" height="5" rx="1.5" fill="%s" transform="rotate(%d %.1f %.1f)"/>' % (
                x, y, c, rnd.randint(0, 180), x + 5, y + 2.5)
        else:
            body += '<circle cx="%.1f" cy="%.1f" r="3.6" fill="%s"/>' % (x, y, c)
    return svg(800, 240, body)


def win_panel():
    w, h = 440, 384  # four rows of eleven portraits
    defs, body = panel(w, h, CREAM, "#FBE3E8", "#C98C97", "#F6C6D0", "win")
    chip = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#FFFFFF" stroke="#EAC3CC" stroke-width="2"/>'
    # takings
    body += chip % (70, 42, 300, 50, 25)
    body += coin(98, 67, 16)
    body += label(124, 74, "Takings", 20, DARK, anchor="start", spacing=0.5)
    # served and lost
    body += chip % (40, 100, 172, 40, 20) + chip % (228, 100, 172, 40, 20)
    body += ('<circle cx="62" cy="120" r="13" fill="%s" stroke="%s" stroke-width="2"/>'
             '<circle cx="57.5" cy="117" r="1.9" fill="%s"/><circle cx="66.5" cy="117" r="1.9" fill="%s"/>'
             '<path d="M56 123 Q62 129 68 123" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
             % (MINT_LIGHT, MINT_SHADE, DARK, DARK, DARK))
    body += label(82, 127, "Served", 18, DARK, anchor="start", spacing=0.5)
    heart = ('<path d="M250 131 C236 122 236 110 244 109 C248 108.5 250 112 250 113 C250 112 252 108.5 256 109 '
             'C264 110 264 122 250 131 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
             '<path d="M250 113 L247 119 L252 122 L249 129" fill="none" stroke="#FFFFFF" stroke-width="2" '
             'stroke-linejoin="round" stroke-linecap="round"/>' % (S["heart_full"], darker(S["heart_full"])))
    body += heart
    body += label(270, 127, "Lost", 18, DARK, anchor="start", spacing=0.5)
    # the portraits' shelf
    body += ('<rect x="52" y="148" width="336" height="216" rx="20" fill="#FBE3E8" stroke="#EAC3CC" stroke-width="2"/>'
             '<rect x="52" y="148" width="336" height="216" rx="20" fill="url(#windots)" opacity="0.8"/>')
    for y in (213, 259, 305, 351):
        body += '<path d="M66 %g H374" stroke="#F2B8C5" stroke-width="3" stroke-linecap="round" opacity="0.7"/>' % y
    body += sparkle(30, 60, 7, PINK_LIGHT) + sparkle(412, 54, 6, PINK_LIGHT) + sparkle(412, 124, 5, GOLD_LIGHT)
    return svg(w, h, body, defs)


def share_badge(gems, over):
    w, h = 150, 128
    fill = lighter(GEM_SHADE, 0.22 if over else 0.08)
    body = ('<rect x="5" y="12" width="140" height="112" rx="26" fill="%s" opacity="0.22"/>'
            '<rect x="4" y="8" width="142" height="112" rx="26" fill="%s"/>'
            '<rect x="4" y="4" width="142" height="112" rx="26" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="18" y="9" width="114" height="20" rx="10" fill="#FFFFFF" opacity="0.25"/>'
            % (DARK, darker(GEM_SHADE, 0.3), fill, darker(GEM_SHADE, 0.3)))
    if over:
        body += '<rect x="8" y="8" width="134" height="104" rx="22" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
    # share symbol: three joined dots
    body += ('<g stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"><path d="M26 41 L42 33 M26 41 L42 50"/></g>'
             '<circle cx="25" cy="41" r="6" fill="#FFFFFF"/><circle cx="43" cy="32" r="6" fill="#FFFFFF"/>'
             '<circle cx="43" cy="51" r="6" fill="#FFFFFF"/>')
    body += label(96, 49, "SHARE", 22, "#FFFFFF", darker(GEM_SHADE, 0.3), 4, spacing=0.5)
    # the reward plate
    body += ('<rect x="20" y="66" width="110" height="40" rx="20" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             % darker(GEM_SHADE, 0.1))
    body += label(62, 95, "+%d" % gems, 26, GEM_SHADE, None, spacing=0)
    body += gem(103, 86, 28)
    body += sparkle(138, 14, 7, "#FFFFFF") + sparkle(12, 104, 5, GEM_LIGHT)
    return svg(w, h, body)


def continue_badge(over):
    """The way back to the map: a badge like the share badge, an arrow over its word."""
    w, h = 150, 128
    fill = lighter(MINT, 0.2 if over else 0.0)
    line = MINT_SHADE
    body = ('<rect x="5" y="12" width="140" height="112" rx="26" fill="%s" opacity="0.22"/>'
            '<rect x="4" y="8" width="142" height="112" rx="26" fill="%s"/>'
            '<rect x="4" y="4" width="142" height="112" rx="26" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="18" y="9" width="114" height="20" rx="10" fill="#FFFFFF" opacity="0.3"/>'
            % (DARK, line, fill, line))
    if over:
        body += '<rect x="8" y="8" width="134" height="104" rx="22" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
    body += ('<path d="M52 30 h26 v-12 l26 23 l-26 23 v-12 h-26 z" fill="#FFFFFF" stroke="%s" stroke-width="2.5" '
             'stroke-linejoin="round"/>' % line)
    body += '<rect x="12" y="70" width="126" height="36" rx="18" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % line
    body += label(75, 95, "CONTINUE", 20, MINT_SHADE, None, spacing=0.5)
    body += sparkle(138, 14, 7, "#FFFFFF") + sparkle(14, 104, 5, MINT_LIGHT)
    return svg(w, h, body)


def lose_panel():
    w, h = 420, 250
    defs, body = panel(w, h, "#F6F8FC", "#DCE6F2", RAIN_SHADE, "#C9D6E8", "lose")
    body += label(w / 2, 112, "The salon missed", 24, DARK, spacing=0.3)
    body += label(w / 2, 142, "today&#8217;s goal.", 24, DARK, spacing=0.3)
    body += label(w / 2, 184, "Serve more customers to reach it!", 18, "#6A5A66", spacing=0.2)
    # little puddles and a drooping flower
    body += '<ellipse cx="60" cy="214" rx="30" ry="6" fill="%s" opacity="0.5"/>' % RAIN
    body += '<ellipse cx="360" cy="216" rx="26" ry="5" fill="%s" opacity="0.5"/>' % RAIN
    return svg(w, h, body, defs)


def cloud(w, h, fill, line, face=True):
    body = ('<g stroke="%s" stroke-width="2.5" fill="%s">'
            '<path d="M40 %g C14 %g 14 %g 44 %g C44 %g 84 %g 100 %g C112 %g 160 %g 164 %g C196 %g 200 %g 170 %g Z"/>'
            '</g>' % (line, fill, h - 14, h - 14, h - 60, h - 62, h - 96, h - 112, h - 84, h - 118, h - 106, h - 70,
                      h - 70, h - 16, h - 14))
    body += '<path d="M52 %g C60 %g 84 %g 96 %g" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>' % (
        h - 72, h - 90, h - 96, h - 92)
    if face:
        cy = h - 46
        body += ('<path d="M84 %g q6 5 12 0 M120 %g q6 5 12 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                 '<path d="M100 %g q8 -6 16 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                 '<ellipse cx="78" cy="%g" rx="6" ry="3.5" fill="#F6A5B4" opacity="0.6"/>'
                 '<ellipse cx="138" cy="%g" rx="6" ry="3.5" fill="#F6A5B4" opacity="0.6"/>'
                 % (cy - 6, cy - 6, DARK, cy + 10, DARK, cy + 4, cy + 4))
    return svg(w, h, body)


def drops(phase):
    """A row of rain drops; the two phases interleave as they fall."""
    body = ""
    for i, x in enumerate((22, 48, 74, 100, 126, 152, 178)):
        y = 4 + ((i * 23 + phase * 26) % 46)
        body += ('<path d="M%g %g q-7.5 12 0 17 q7.5 -5 0 -17 z" fill="%s" stroke="%s" stroke-width="1.5" '
                 'stroke-linejoin="round"/><path d="M%g %g q-2.5 4 -1 7" fill="none" stroke="#FFFFFF" '
                 'stroke-width="1.5" stroke-linecap="round" opacity="0.8"/>'
                 % (x, y, RAIN, RAIN_SHADE, x - 1.5, y + 6))
    return svg(200, 70, body)


def umbrella():
    body = ('<path d="M60 40 V92 q0 10 -10 10 q-8 0 -9 -8" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M8 44 Q14 6 60 4 Q106 6 112 44 Q100 36 86 44 Q74 34 60 44 Q46 34 34 44 Q20 36 8 44 Z" '
            'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M60 4 Q46 20 34 44 M60 4 Q74 20 86 44" fill="none" stroke="%s" stroke-width="2"/>'
            '<path d="M26 24 Q40 12 56 10" fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" opacity="0.6"/>'
            % (darker(PINK), PINK, PINK_LINE, PINK_LINE))
    return svg(120, 108, body)


def warn_panel():
    w, h = 400, 240
    defs, body = panel(w, h, CREAM, "#FBE3E8", "#C98C97", "#F6C6D0", "warn")
    body += label(w / 2, 106, "Leave this day and", 22, DARK, spacing=0.3)
    body += label(w / 2, 134, "go back to the map?", 22, DARK, spacing=0.3)
    body += label(w / 2, 168, "Today&#8217;s takings will be lost.", 18, "#B0586B", spacing=0.2)
    return svg(w, h, body, defs)


def gem_panel():
    w, h = 380, 290
    defs, body = panel(w, h, "#F7FCFF", "#DDF2FC", GEM_SHADE, "#C5E9F8", "gem")
    body += ('<circle cx="190" cy="124" r="58" fill="#FFFFFF" opacity="0.75"/>'
             '<circle cx="190" cy="124" r="58" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="4 7" opacity="0.8"/>'
             % GEM)
    body += gem(190, 122, 84)
    body += sparkle(140, 82, 10, "#FFFFFF") + sparkle(246, 100, 8, "#FFFFFF") + sparkle(236, 164, 6, GEM)
    body += sparkle(60, 80, 7, GEM_LIGHT) + sparkle(320, 70, 8, GEM_LIGHT) + sparkle(326, 190, 5, GEM_LIGHT)
    # the plate that holds the amount (oText sits on it)
    body += ('<rect x="120" y="192" width="140" height="48" rx="24" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
             % GEM)
    body += label(146, 227, "+", 30, GEM_SHADE, None, spacing=0)
    body += gem(234, 216, 30)
    return svg(w, h, body, defs)


def connect_panel():
    w, h = 390, 260
    defs, body = panel(w, h, "#F6F8FC", "#DCE6F2", RAIN_SHADE, "#C9D6E8", "net")
    # a signal with a cross
    body += ('<g fill="none" stroke="%s" stroke-width="7" stroke-linecap="round">'
             '<path d="M160 112 Q195 84 230 112"/><path d="M146 96 Q195 58 244 96" opacity="0.55"/>'
             '<path d="M174 128 Q195 112 216 128"/></g><circle cx="195" cy="142" r="7" fill="%s"/>'
             % (RAIN_SHADE, RAIN_SHADE))
    body += ('<circle cx="236" cy="134" r="15" fill="%s" stroke="%s" stroke-width="2"/>'
             '<path d="M230 128 L242 140 M242 128 L230 140" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>'
             % (S["heart_full"], darker(S["heart_full"])))
    body += label(w / 2, 186, "We could not share your result.", 18, DARK, spacing=0.2)
    body += label(w / 2, 210, "Check your connection and try again.", 18, "#6A5A66", spacing=0.2)
    return svg(w, h, body, defs)


def tip_panel():
    """The employee tip: who is tired and what a tap does."""
    w, h = 330, 176
    defs, body = panel(w, h, CREAM, "#E3F6EF", MINT_SHADE, "#CBEBDF", "tip")
    body += label(w / 2, 88, "A tired employee stops work.", 19, DARK, spacing=0.2)
    body += label(w / 2, 116, "Tap them to send them to", 19, DARK, spacing=0.2)
    body += label(w / 2, 142, "the staff room for a rest.", 19, DARK, spacing=0.2)
    return svg(w, h, body, defs)


def tip_arrow():
    """A plump arrow pointing down at the employee."""
    w, h = 56, 70
    body = ('<path d="M18 4 H38 Q42 4 42 8 V34 H52 Q56 34 53 38 L31 64 Q28 67 25 64 L3 38 Q0 34 4 34 H14 V8 Q14 4 18 4 Z" '
            'fill="%s" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M21 10 V36" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" opacity="0.55"/>'
            % PINK)
    return svg(w, h, body)


def arrow_icon(x, y):
    return ('<path d="M%g %g h16 v-8 l14 13 l-14 13 v-8 h-16 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" '
            'stroke-linejoin="round"/>' % (x, y - 5))


def retry_icon(x, y):
    return ('<path d="M%g %g a11 11 0 1 1 -4 -9" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M%g %g l2 -13 l10 9 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>'
            % (x + 11, y, x + 3, y - 7))


def check_icon(x, y):
    return ('<path d="M%g %g l8 8 l15 -17" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (x, y))


def cross_icon(x, y):
    return ('<path d="M%g %g l16 16 M%g %g l-16 16" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
            % (x, y, x + 16, y))


def drawings():
    d = {
        "win_panel": win_panel(),
        "ribbon_results": ribbon(380, 72, PINK, PINK_LIGHT, PINK_LINE, "TODAY&#8217;S RESULTS", 26),
        "ribbon_clear": ribbon(380, 72, PINK, PINK_LIGHT, PINK_LINE, "DAY CLEARED!", 32),
        "ribbon_perfect": ribbon(400, 76, GOLD, GOLD_LIGHT, darker(GOLD_SHADE, 0.2), "PERFECT DAY!", 34),
        "ribbon_lose": ribbon(340, 72, RAIN, RAIN_LIGHT, darker(RAIN_SHADE, 0.15), "TIME&#8217;S UP!", 32),
        "ribbon_warn": ribbon(340, 72, PINK, PINK_LIGHT, PINK_LINE, "LEAVE DAY?", 32),
        "ribbon_gem": ribbon(340, 72, GEM_SHADE, GEM_LIGHT, darker(GEM_SHADE, 0.3), "THANK YOU!", 32),
        "ribbon_net": ribbon(340, 72, RAIN, RAIN_LIGHT, darker(RAIN_SHADE, 0.15), "SHARE FAILED", 30),
        "star_empty": star(False),
        "star_full": star(True),
        "rays": rays(),
        "coins": coin_pile(),
        "trophy": trophy(),
        "confetti": confetti(),
        "lose_panel": lose_panel(),
        "cloud": cloud(210, 120, "#C3D0E2", RAIN_SHADE),
        "drops1": drops(0),
        "drops2": drops(1),
        "umbrella": umbrella(),
        "warn_panel": warn_panel(),
        "gem_panel": gem_panel(),
        "connect_panel": connect_panel(),
        "tip_panel": tip_panel(),
        "ribbon_tip": ribbon(300, 66, MINT, MINT_LIGHT, MINT_SHADE, "TIME FOR A BREAK!", 24),
        "tip_arrow": tip_arrow(),
    }
    for over in (False, True):
        s = "_over" if over else ""
        d["btn_continue" + s] = continue_badge(over)
        d["btn_tryagain" + s] = button(230, 66, PINK, PINK_LINE, "TRY AGAIN", 24, retry_icon(184, 29), over, 94)
        # Green confirms (leaving the day); the way back is the plain pink.
        d["btn_yes" + s] = button(150, 62, MINT, MINT_SHADE, "YES", 26, check_icon(108, 27), over, 62)
        d["btn_no" + s] = button(150, 62, PINK, PINK_LINE, "NO", 26, cross_icon(108, 19), over, 62)
        d["btn_ok_gem" + s] = button(170, 62, GEM_SHADE, darker(GEM_SHADE, 0.3), "COLLECT", 24, "", over)
        d["btn_ok_net" + s] = button(150, 62, PINK, PINK_LINE, "OK", 28, "", over)
        d["btn_share_one" + s] = share_badge(1, over)
        d["btn_share_two" + s] = share_badge(2, over)
    return d


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, text in sorted(drawings().items()):
        path = os.path.join(OUT, name + ".svg")
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        stale.append(path)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check:
        for path in stale:
            print("results_art: %s differs from its drawing code" % path)
        return 1 if stale else 0
    print("results_art: %d written" % len(stale))
    return 0


if __name__ == "__main__":
    sys.exit(main())
