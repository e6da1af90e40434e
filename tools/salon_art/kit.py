"""Small drawing kit for the salon furniture and decor SVGs.

Every shape takes its outline from its fill (darkened by 35 %), as the art
direction asks, unless a drawing passes its own. Ids inside a drawing carry a
per-file prefix so drawings can be inlined side by side (the contact sheet).
"""


from tools.palette import SALONS, SHARED  # the one palette table

# Short names for the salon palette's entries, as the drawings use them.
_SHORT = {"wall": "wall", "wallp": "wall_pattern", "floor": "floor", "floorl": "floor_line",
          "furn": "furniture", "shade": "furniture_shade", "acc": "accent", "accl": "accent_light"}
PAL = {salon: {short: colours[name] for short, name in _SHORT.items()} for salon, colours in SALONS.items()}
GOLD, GOLD_SHADE = SHARED["gold"], SHARED["gold_shade"]
CHROME = "#DDE5E9"
TEXT_DARK = SHARED["text_dark"]
GLASS = "#CFEFFA"


def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in rgb)


def dark(c, f=0.35):
    return _hex(v * (1 - f) for v in _rgb(c))


def mix(a, b, t):
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


def light(c, t):
    return mix(c, "#FFFFFF", t)


def _f(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


class Svg:
    def __init__(self, w, h, uid):
        self.w, self.h, self.u = w, h, uid
        self.defs, self.body = [], []

    # -- paint servers -------------------------------------------------
    def lin(self, name, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.u + name
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            _f(o), c, "" if len(s) < 3 else ' stop-opacity="%s"' % _f(s[2]))
            for s in stops for o, c in [s[:2]])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, _f(x1), _f(y1), _f(x2), _f(y2), st))
        return "url(#%s)" % gid

    def rad(self, name, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.u + name
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            _f(s[0]), s[1], "" if len(s) < 3 else ' stop-opacity="%s"' % _f(s[2])) for s in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, _f(cx), _f(cy), _f(r), st))
        return "url(#%s)" % gid

    def pattern(self, name, w, h, content, transform=None):
        gid = self.u + name
        tr = ' patternTransform="%s"' % transform if transform else ""
        self.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse"%s>%s</pattern>'
                         % (gid, _f(w), _f(h), tr, content))
        return "url(#%s)" % gid

    def clip(self, name, content):
        gid = self.u + name
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (gid, content))
        return "url(#%s)" % gid

    # -- shapes --------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    @staticmethod
    def _paint(fill, stroke, sw, extra):
        if stroke == "auto":
            stroke = dark(fill) if fill.startswith("#") else None
        s = ' fill="%s"' % fill
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, _f(sw))
        return s + ((" " + extra) if extra else "")

    def rect(self, x, y, w, h, rx=0, fill="#FFFFFF", stroke="auto", sw=2, extra=""):
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            _f(x), _f(y), _f(w), _f(h), ' rx="%s"' % _f(rx) if rx else "", self._paint(fill, stroke, sw, extra)))

    def ell(self, cx, cy, rx, ry, fill="#FFFFFF", stroke="auto", sw=2, extra=""):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            _f(cx), _f(cy), _f(rx), _f(ry), self._paint(fill, stroke, sw, extra)))

    def path(self, d, fill="#FFFFFF", stroke="auto", sw=2, extra=""):
        self.add('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, extra)))

    def line(self, d, stroke, sw=2, extra=""):
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
                 % (d, stroke, _f(sw), (" " + extra) if extra else ""))

    def group(self, transform, inner_fn):
        self.add('<g transform="%s">' % transform)
        inner_fn()
        self.add('</g>')

    def shadow(self, cx, cy, rx, ry, op=0.16):
        self.ell(cx, cy, rx, ry, fill=TEXT_DARK, stroke=None, extra='opacity="%s"' % _f(op))

    def sparkle(self, x, y, r, colour="#FFFFFF"):
        self.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            _f(x), _f(y - r), _f(x + r * .18), _f(y - r * .18), _f(x + r), _f(y),
            _f(x + r * .18), _f(y + r * .18), _f(x), _f(y + r),
            _f(x - r * .18), _f(y + r * .18), _f(x - r), _f(y),
            _f(x - r * .18), _f(y - r * .18), _f(x), _f(y - r)), fill=colour, stroke=None)

    def text(self, x, y, s, size, fill, stroke=None, sw=3, weight=700, anchor="middle", spacing=0):
        st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke, _f(sw)) if stroke else ""
        self.add('<text x="%s" y="%s" text-anchor="%s" font-family="Quicksand" font-weight="%d" font-size="%s" '
                 'letter-spacing="%s" fill="%s"%s>%s</text>' % (_f(x), _f(y), anchor, weight, _f(size), _f(spacing), fill, st, s))

    def xml(self):
        defs = "<defs>%s</defs>\n" % "\n".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, "\n".join(self.body)))


def surface(s, name, base, vertical=True, brushed=False):
    """Gentle gradient for a large furniture surface; brushed steel in salon 2."""
    if brushed:
        return s.lin(name, [(0, light(base, .35)), (.3, base), (.55, light(base, .25)), (.8, base),
                            (1, dark(base, .08))], 0, 0, 1, 0)
    if vertical:
        return s.lin(name, [(0, light(base, .18)), (1, dark(base, .06))])
    return s.lin(name, [(0, light(base, .18)), (1, dark(base, .06))], 0, 0, 1, 0)
