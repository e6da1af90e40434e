"""The salon furniture's and decor's colours by short name, and its surfaces.

The drawings are built with tools.art.svgkit's Svg: every shape takes its outline
from its fill (darkened by 35 %), as the art direction asks, unless a drawing
passes its own, and ids carry a per-file prefix so drawings can be inlined
side by side (the contact sheet).
"""
from tools.art.palette import SALONS, SHARED, darken as dark, lighten as light  # the one palette table

# Short names for the salon palette's entries, as the drawings use them.
_SHORT = {"wall": "wall", "wallp": "wall_pattern", "floor": "floor", "floorl": "floor_line",
          "furn": "furniture", "shade": "furniture_shade", "acc": "accent", "accl": "accent_light"}
PAL = {salon: {short: colours[name] for short, name in _SHORT.items()} for salon, colours in SALONS.items()}
GOLD, GOLD_SHADE = SHARED["gold"], SHARED["gold_shade"]
CHROME = "#DDE5E9"
TEXT_DARK = SHARED["text_dark"]
GLASS = "#CFEFFA"


def surface(s, name, base, vertical=True, brushed=False):
    """Gentle gradient for a large furniture surface; brushed steel in salon 2."""
    if brushed:
        return s.lin(name, [(0, light(base, .35)), (.3, base), (.55, light(base, .25)), (.8, base),
                            (1, dark(base, .08))], 0, 0, 1, 0)
    if vertical:
        return s.lin(name, [(0, light(base, .18)), (1, dark(base, .06))])
    return s.lin(name, [(0, light(base, .18)), (1, dark(base, .06))], 0, 0, 1, 0)
