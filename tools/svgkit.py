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
