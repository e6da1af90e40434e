"""Reading a committed layout for the art checks: its symbols, the spans of a
symbol, its named instances and box overlaps."""
import json
import os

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
