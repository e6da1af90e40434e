"""Small helpers shared by the art generators: templates and careful writes."""
import os
import string

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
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
