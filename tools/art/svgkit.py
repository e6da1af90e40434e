"""The SVG kit of every art generator: part templates, whole documents,
text, the window pieces (panels, ribbons, buttons, coins, gems, sparkles,
stars), a drawing builder with gradients and prefixed ids, and careful writes.
Colours and their maths are tools.art.palette's."""
import math
import os
import string

from tools.art.palette import DARK, GEM, GEM_LIGHT, GEM_SHADE, GOLD, GOLD_SHADE, PINK, PINK_LINE, darken, darker, lighter

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PARTS = os.path.join(ROOT, "assets", "art", "parts")


def part(rel, colours=None):
    """A part template with its colour slots ($skin, $hair_line, ...) filled.

    An unknown slot is an error, so a typo in a template never ships as black.
    """
    with open(os.path.join(PARTS, rel), encoding="utf-8") as f:
        text = f.read()
    return string.Template(text).substitute(colours or {})


def svg(box, body):
    """A whole SVG document whose user space is stage units.

    box is (x, y, w, h) in the symbol's own space, so the image placed at
    (x, y) puts the symbol's origin where its drawing expects it.
    """
    x, y, w, h = box
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%g %g %g %g">\n'
            '%s\n</svg>\n' % (w, h, x, y, w, h, body))


QUICKSAND_BOLD = 'font-family="Quicksand" font-weight="700"'


def document(w, h, body, defs=""):
    """A whole hand-drawn SVG file of w x h stage units, with its defs."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def text_label(x, y, size, text, fill="#FFFFFF", stroke=None, stroke_width=4, anchor="middle", spacing=1):
    """A line of Quicksand Bold, optionally with an outline drawn beneath it."""
    st = (' stroke="%s" stroke-width="%g" paint-order="stroke" stroke-linejoin="round"' % (stroke, stroke_width)
          if stroke else "")
    return ('<text x="%g" y="%g" text-anchor="%s" %s font-size="%g" fill="%s"%s letter-spacing="%g">%s</text>'
            % (x, y, anchor, QUICKSAND_BOLD, size, fill, st, spacing, text))


def label(x, y, text, size, fill="#FFFFFF", line=None, width=4, anchor="middle", spacing=1):
    return text_label(x, y, size, text, fill, line, width, anchor, spacing)


def star_path(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / points
        pts.append("%.2f,%.2f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def coin(cx, cy, r):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="1.6" opacity="0.8"/>'
            '<path d="M%g %g v%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.45"/>'
            % (cx, cy + r * 0.12, r, GOLD_SHADE, cx, cy, r, GOLD, GOLD_SHADE, cx, cy, r * 0.7, GOLD_SHADE,
               cx, cy - r * 0.35, r * 0.7, GOLD_SHADE, max(2, r * 0.16), cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.14))


def gem(cx, cy, w, h=None):
    h = h or w * 0.86
    x0, x1, y0 = cx - w / 2, cx + w / 2, cy - h / 2
    top = y0 + h * 0.32
    return ('<path d="M%g %g L%g %g L%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M%g %g L%g %g L%g %g Z" fill="%s" opacity="0.7"/>'
            '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
            '<path d="M%g %g L%g %g L%g %g Z" fill="#FFFFFF" opacity="0.55"/>'
            % (x0 + w * 0.22, y0, x1 - w * 0.22, y0, x1, top, cx, cy + h / 2, x0, top, GEM, GEM_SHADE,
               x0, top, x1, top, cx, cy + h / 2, GEM_LIGHT,
               x0 + w * 0.22, y0, cx, top, x1 - w * 0.22, y0, GEM_SHADE,
               x0 + w * 0.28, y0 + h * 0.06, x0 + w * 0.4, y0 + h * 0.06, x0 + w * 0.2, top - h * 0.04))


def sparkle(cx, cy, r, fill="#FFFFFF", opacity=0.9):
    return ('<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s" opacity="%g"/>'
            % (cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r,
               fill, opacity))


def panel(w, h, fill_top, fill_bottom, line, pattern, name="p"):
    defs = ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            '<pattern id="%sdots" width="22" height="22" patternUnits="userSpaceOnUse">'
            '<circle cx="11" cy="11" r="2.2" fill="%s"/></pattern>' % (name, fill_top, fill_bottom, name, pattern))
    body = ('<rect x="6" y="12" width="%g" height="%g" rx="32" fill="%s" opacity="0.2"/>'
            '<rect x="4" y="4" width="%g" height="%g" rx="32" fill="url(#%s)" stroke="%s" stroke-width="2.5"/>'
            '<rect x="12" y="12" width="%g" height="%g" rx="26" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>'
            % (w - 10, h - 14, DARK, w - 10, h - 14, name, line, w - 26, h - 30))
    return defs, body


def ribbon(w, h, fill, light, line, text, size):
    """A title band whose swallow-tailed ends fold behind it."""
    t = 30  # how far the band stops short of the tails' ends
    tail = darker(fill, 0.14)
    fold = darker(fill, 0.32)
    top, bottom = 18, h - 2
    mid = (top + bottom) / 2
    body = ('<path d="M2 %g H%g V%g H2 L14 %g Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M%g %g H%g V%g H%g L%g %g Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            % (top, t + 16, bottom, mid, tail, line, w - 2, top, w - t - 16, bottom, w - 2, w - 14, mid, tail, line))
    body += ('<path d="M%g %g L%g %g V%g Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
             '<path d="M%g %g L%g %g V%g Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
             % (t, h - 12, t + 16, h - 12, bottom, fold, line, w - t, h - 12, w - t - 16, h - 12, bottom, fold, line))
    body += ('<rect x="%g" y="4" width="%g" height="%g" rx="10" fill="%s" stroke="%s" stroke-width="2.5"/>'
             % (t, w - 2 * t, h - 16, fill, line))
    body += '<path d="M%g 11 H%g" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.85"/>' % (t + 12, w - t - 12, light)
    body += label(w / 2, (h - 12) / 2 + 4 + size * 0.36, text, size, "#FFFFFF", line, 5, spacing=1.5)
    return document(w, h, body)


def button(w, h, fill, line, text, size, icon="", over=False, text_x=None):
    top = lighter(fill, 0.22 if over else 0.0)
    shine = lighter(fill, 0.55)
    r = h / 2 - 2
    body = ('<rect x="3" y="9" width="%g" height="%g" rx="%g" fill="%s" opacity="0.22"/>'
            '<rect x="2" y="6" width="%g" height="%g" rx="%g" fill="%s"/>'
            '<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%g" y="7" width="%g" height="%g" rx="%g" fill="%s" opacity="0.6"/>'
            % (w - 6, h - 12, r, DARK, w - 4, h - 8, r, line, w - 4, h - 10, r, top, line,
               r * 0.6, w - r * 1.2 - 4, (h - 10) * 0.36, (h - 10) * 0.18, shine))
    if over:
        body += '<rect x="5" y="5" width="%g" height="%g" rx="%g" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.9"/>' % (
            w - 10, h - 16, r - 3)
    body += icon
    tx = text_x if text_x is not None else w / 2
    body += label(tx, (h - 8) / 2 + size * 0.36, text, size, "#FFFFFF", line, 5, spacing=1)
    return document(w, h, body)


def corner_button(w, r, fill, line, icon, over, ring):
    """A round w x w button for a window's corner (a close cross, a gear)
    with its drop shadow; the highlighted one has a white ring of radius ring."""
    c = w / 2
    body = ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.22"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2.5"/>%s'
            % (c, c + 3, r, DARK, c, c, r, fill, line, icon))
    if over:
        body += ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.9"/>'
                 % (c, c, ring))
    return document(w, w, body)


def close_button(over):
    """The pink close button of a window's corner, 52 x 52."""
    cross = '<path d="M18 18 L34 34 M34 18 L18 34" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    return corner_button(52, 22, lighter(PINK, 0.22 if over else 0.0), PINK_LINE, cross, over, 17)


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
            stroke = darken(fill) if fill.startswith("#") else None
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
        self.ell(cx, cy, rx, ry, fill=DARK, stroke=None, extra='opacity="%s"' % _f(op))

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



def write_if_changed(path, text):
    """Write only when the content differs, so the baker sees no change."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)
    return True


def svg_size(path):
    """Width and height of an SVG file written by our generators."""
    with open(path, encoding="utf-8") as f:
        head = f.read(200)
    return float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])


def sync_drawings(tool, out_dir, drawings, check):
    """Writes each drawing as out_dir/<name>.svg where it changed and removes
    SVGs no drawing makes; with check, only reports what differs. The exit
    status of a generator."""
    os.makedirs(out_dir, exist_ok=True)
    stale = [n for n in sorted(drawings) if not os.path.exists(os.path.join(out_dir, n + ".svg"))
             or open(os.path.join(out_dir, n + ".svg"), encoding="utf-8").read() != drawings[n]]
    extra = sorted(f for f in os.listdir(out_dir) if f.endswith(".svg") and f[:-4] not in drawings)
    if check:
        for n in stale:
            print("%s: %s.svg differs from its drawing code" % (tool, os.path.join(out_dir, n)))
        for name in extra:
            print("%s: %s is drawn by nothing" % (tool, name))
        return 1 if stale or extra else 0
    for n in stale:
        with open(os.path.join(out_dir, n + ".svg"), "w", encoding="utf-8") as f:
            f.write(drawings[n])
    for name in extra:
        os.remove(os.path.join(out_dir, name))
    print("%s: %d written" % (tool, len(stale)))
    return 0
