"""Reading a committed layout for the art checks: its symbols, the spans of a
symbol, its named instances, the size of a symbol's art and box overlaps; and
the check that the committed art and layout are what their generators make."""
import json
import os

from tools.run import run
from tools.art.svgkit import svg_size

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load(layout):
    with open(os.path.join(ROOT, "assets", "layouts", layout), encoding="utf-8") as f:
        return json.load(f)["symbols"]


def spans(symbols, symbol):
    return [s for layer in symbols[symbol]["layers"] for s in layer["spans"]]


def named(symbols, symbol, name):
    found = [s for s in spans(symbols, symbol) if s.get("name") == name]
    if not found:
        raise AssertionError("%s has no %s" % (symbol, name))
    return found


def overlaps(a, b, slack=0):
    """Boxes (x0, y0, x1, y1) overlap by more than slack on both axes."""
    return a[0] + slack < b[2] and b[0] + slack < a[2] and a[1] + slack < b[3] and b[1] + slack < a[3]


def art_size(symbols, symbol):
    """The size of an image symbol's drawing, or of the first picture of a clip."""
    s = symbols[symbol]
    image = s["image"] if "image" in s else symbols[s["layers"][0]["spans"][0]["symbol"]]["image"]
    return svg_size(os.path.join(ROOT, "assets", image[:-4] + ".svg"))


class Layout:
    """One committed layout, read once, with the readers bound to it."""

    def __init__(self, layout):
        self.symbols = load(layout)

    def art_size(self, symbol):
        return art_size(self.symbols, symbol)

    def spans(self, symbol):
        return spans(self.symbols, symbol)

    def named(self, symbol, name):
        """The one instance of that name in the symbol."""
        return named(self.symbols, symbol, name)[0]


def generators_in_step(test, *modules):
    """Fails test unless each generator (tools.<module> --check) finds the
    committed files to be what it makes."""
    for module in modules:
        proc = run(module, "--check", capture_output=True, text=True)
        test.assertEqual(proc.returncode, 0, proc.stdout + proc.stderr)
