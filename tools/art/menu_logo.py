"""The game's logo and the two small badges of the menu screens.

- the "Zelvora" logo (460 x 230): a heart with crossed scissors and a comb
  over the word, and a pink "HAIR SALON" plate under it;
- the studio's badge "Zelvora Games" (164 x 56), the Preloader's mURL and the
  main menu's oPublisher;
- a generic store badge "Get it on your phone" (172 x 56), our own drawing.
"""
from tools.art.palette import DARK, PINK, PINK_LIGHT, PINK_LINE, darker, lighter
from tools.art.svgkit import document as svg, label, sparkle
from tools.art import palette

SAL = palette.SALONS
S = palette.SHARED
RED = S["heart_full"]
GOLD, GOLD_SHADE = S["gold"], S["gold_shade"]
STEEL, STEEL_LINE = "#E4EAF0", "#7E8A96"


def heart_path(cx, top, w):
    """A plump heart w wide whose dip is at (cx, top)."""
    h = w * 0.9
    return ('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z'
            % (cx, top + w * 0.12,
               cx - w * 0.1, top - w * 0.12, cx - w * 0.5, top - w * 0.14, cx - w * 0.5, top + w * 0.2,
               cx - w * 0.5, top + w * 0.5, cx - w * 0.14, top + h * 0.75, cx, top + h,
               cx + w * 0.14, top + h * 0.75, cx + w * 0.5, top + w * 0.5, cx + w * 0.5, top + w * 0.2,
               cx + w * 0.5, top - w * 0.14, cx + w * 0.1, top - w * 0.12, cx, top + w * 0.12))


def scissors(x, y, s, rot, handle=PINK):
    """Open scissors, pivot at (x, y), blades pointing along rot."""
    line = darker(handle, 0.3)
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">'
            '<path d="M-4 -3 L40 -15 Q44 -15 42 -11 Z M-4 3 L40 15 Q44 15 42 11 Z" fill="%s" stroke="%s" '
            'stroke-width="1.8" stroke-linejoin="round"/>'
            '<path d="M6 -4 L34 -12" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" opacity="0.8"/>'
            '<circle cx="-14" cy="-10" r="9" fill="none" stroke="%s" stroke-width="8"/>'
            '<circle cx="-14" cy="10" r="9" fill="none" stroke="%s" stroke-width="8"/>'
            '<circle cx="-14" cy="-10" r="9" fill="none" stroke="%s" stroke-width="5"/>'
            '<circle cx="-14" cy="10" r="9" fill="none" stroke="%s" stroke-width="5"/>'
            '<path d="M-20 -15 Q-16 -18 -11 -17" fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round"/>'
            '<circle cx="0" cy="0" r="3.4" fill="%s" stroke="%s" stroke-width="1.2"/></g>'
            % (x, y, rot, s, STEEL, STEEL_LINE, line, line, handle, handle, GOLD, GOLD_SHADE))


def comb(x, y, w, rot, fill=GOLD):
    line = darker(fill, 0.3)
    n = int((w - 10) / 7) + 1
    teeth = "".join('<rect x="%g" y="4" width="3.4" height="%g" rx="1.7"/>' % (-w / 2 + 5 + i * 7, w * 0.2) for i in range(n))
    return ('<g transform="translate(%g %g) rotate(%g)"><g fill="%s" stroke="%s" stroke-width="1.3">%s</g>'
            '<rect x="%g" y="-6" width="%g" height="13" rx="6.5" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M%g -2 h%g" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" opacity="0.7"/></g>'
            % (x, y, rot, fill, line, teeth, -w / 2, w, fill, line, -w / 2 + 7, w - 14))


def heart(x, y, w, fill, opacity=1):
    """A small outlined heart centred on (x, y)."""
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round" opacity="%g"/>' % (
        heart_path(x, y - w * 0.4, w), fill, darker(fill, 0.3), opacity)


def emblem(cx, top, w):
    """The heart with a comb behind it and scissors across it."""
    out = comb(cx, top + w * 0.42, w * 1.3, -24)
    out += '<path d="%s" fill="%s" opacity="0.22" transform="translate(0 5)"/>' % (heart_path(cx, top, w), DARK)
    out += '<path d="%s" fill="url(#heart)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
        heart_path(cx, top, w), darker(RED, 0.3))
    out += '<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" opacity="0.75"/>' % (
        cx - w * 0.36, top + w * 0.22, cx - w * 0.34, top - w * 0.02, cx - w * 0.16, top - w * 0.02, w * 0.07)
    out += '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.55"/>' % heart_path(cx, top + w * 0.1, w * 0.8)
    out += scissors(cx - w * 0.04, top + w * 0.5, w / 84, -50, "#8E6BC9")
    return out


def logo():
    w, h = 460, 230
    defs = ('<linearGradient id="heart" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF8FA6"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            '<linearGradient id="word" x1="0" y1="0" x2="0" y2="1"><stop offset="0.1" stop-color="#FFD0DA"/>'
            '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="#E0566F"/></linearGradient>'
            % (RED, PINK))
    body = emblem(230, 16, 84)
    word = ('<text x="230" y="%g" text-anchor="middle" font-family="Quicksand" font-weight="700" font-size="92" '
            'letter-spacing="2" %s>Zelvora</text>')
    body += word % (167, 'fill="%s" opacity="0.25" stroke="%s" stroke-width="18" stroke-linejoin="round"' % (DARK, DARK))
    body += word % (162, 'fill="%s" stroke="%s" stroke-width="18" stroke-linejoin="round"' % (PINK_LINE, PINK_LINE))
    body += word % (162, 'fill="#FFFFFF" stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"')
    body += word % (162, 'fill="url(#word)" stroke="%s" stroke-width="1.5"' % darker(PINK, 0.2))
    # shine over the tops of the letters
    body += ('<path d="M94 112 q10 -8 22 -6 M292 114 q8 -7 18 -5" fill="none" stroke="#FFFFFF" stroke-width="4" '
             'stroke-linecap="round" opacity="0.85"/>')
    # the subtitle plate
    body += ('<rect x="142" y="184" width="176" height="36" rx="18" fill="%s" opacity="0.25" transform="translate(0 4)"/>'
             '<rect x="142" y="182" width="176" height="36" rx="18" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<rect x="158" y="186" width="144" height="9" rx="4.5" fill="%s" opacity="0.55"/>'
             % (DARK, PINK, PINK_LINE, PINK_LIGHT))
    body += label(230, 207.5, "HAIR SALON", 19, "#FFFFFF", PINK_LINE, 4, spacing=3)
    body += '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="1.2"/>' % (heart_path(128, 196, 14), PINK_LINE)
    body += '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="1.2"/>' % (heart_path(332, 196, 14), PINK_LINE)
    body += sparkle(372, 72, 12) + sparkle(396, 98, 6) + sparkle(70, 96, 9) + sparkle(286, 24, 7, "#FFF3B0")
    return svg(w, h, body, defs)


def publisher():
    """The studio's badge: a round Z mark with a heart, then its name."""
    w, h = 164, 56
    body = ('<rect x="2" y="6" width="%g" height="%g" rx="24" fill="%s" opacity="0.2"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="24" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="27" cy="26" r="19" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="27" cy="26" r="14" fill="none" stroke="#FFFFFF" stroke-width="1.5" opacity="0.6"/>'
            % (w - 4, h - 4, DARK, w - 4, h - 6, PINK_LINE, PINK, PINK_LINE))
    body += label(27, 35, "Z", 26, "#FFFFFF", PINK_LINE, 3, spacing=0)
    body += '<path d="%s" fill="%s" stroke="#FFFFFF" stroke-width="1.5"/>' % (heart_path(40, 10, 12), RED)
    body += label(53, 29, "Zelvora", 21, DARK, anchor="start", spacing=0.5)
    body += label(54, 45, "GAMES", 13, PINK, anchor="start", spacing=4.2)
    return svg(w, h, body)


def store_badge():
    """A store badge of our own: a phone with a heart on its screen."""
    w, h = 172, 56
    body = ('<rect x="2" y="6" width="%g" height="%g" rx="14" fill="%s" opacity="0.25"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="14" fill="%s" stroke="#FFFFFF" stroke-width="2.5"/>'
            '<rect x="6" y="6" width="%g" height="14" rx="7" fill="#FFFFFF" opacity="0.1"/>'
            % (w - 4, h - 4, DARK, w - 4, h - 6, DARK, w - 12))
    body += ('<rect x="14" y="9" width="24" height="38" rx="5" fill="#FFFFFF"/>'
             '<rect x="17" y="14" width="18" height="26" rx="2" fill="%s"/>'
             '<circle cx="26" cy="43.5" r="1.8" fill="%s"/>'
             '<path d="%s" fill="#FFFFFF"/>' % (PINK, DARK, heart_path(26, 22, 11)))
    body += label(48, 24, "GET IT ON", 12, lighter(PINK_LIGHT, 0.3), anchor="start", spacing=2.2)
    body += label(47, 43, "YOUR PHONE", 18, "#FFFFFF", anchor="start", spacing=0.6)
    return svg(w, h, body)
