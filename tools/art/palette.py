"""The game's colours and colour maths, shared by every generator and hand
drawing.

The salon table and the shared colours are the art direction's palette; the
hair colours are the one table every customer figure is recoloured from, so a
colour number means the same shade in every salon. The window colours are the
pop-up panels', buttons' and ribbons' of every screen.
"""

SALONS = {
    1: {"wall": "#FBE3E8", "wall_pattern": "#F6C6D0", "floor": "#FFF4E2", "floor_line": "#EAD9BE",
        "furniture": "#C98B5E", "furniture_shade": "#A86E45", "accent": "#F27A93", "accent_light": "#FFB3C2"},
    2: {"wall": "#DDF3EE", "wall_pattern": "#B9E6DC", "floor": "#F4F8F8", "floor_line": "#D5E1E3",
        "furniture": "#9FB8BF", "furniture_shade": "#7E9AA3", "accent": "#2FB39A", "accent_light": "#8FE0CF"},
    3: {"wall": "#E9E1F5", "wall_pattern": "#D3C4EC", "floor": "#EFEAF2", "floor_line": "#CFC4D8",
        "furniture": "#B49A5A", "furniture_shade": "#8F7740", "accent": "#8E6BC9", "accent_light": "#C8B3EE"},
}

SHARED = {
    "text_dark": "#4A3B47", "text_light": "#FFFFFF",
    "gold": "#F5B731", "gold_shade": "#D0921A",
    "gem": "#4FC3F7", "gem_shade": "#1E88C7",
    "heart_full": "#E8435A", "heart_empty": "#F3D5DA", "heart_empty_line": "#C98C97",
}

# Request balloon colours, by the balloon's request.
BALLOONS = {
    "wash": "#5DADE2", "cut": "#F5B041", "blow": "#AF7AC5",
    "spa": "#58D68D", "manicure": "#EC7063", "pay": "#F4D03F",
}

SKINS = ["#F9D7C0", "#EDB99A", "#C98E6B", "#8D5A3F"]

# Hair colour number -> base shade. Salon 1 offers 1-4, salon 2 1-5, salon 3 1-6.
HAIR_COLOURS = {
    1: "#8A5A3B",  # chestnut
    2: "#3E3340",  # soft black
    3: "#F0C05A",  # honey blonde
    4: "#F08DB0",  # candy pink
    5: "#C8553D",  # copper
    6: "#A98BDB",  # lavender
}

OUTLINE_DARKEN = 0.35

# Window colours: panels, buttons, ribbons and chips of the menu, map, shop,
# tutorial, results and options windows.
DARK = SHARED["text_dark"]
PINK, PINK_LIGHT = SALONS[1]["accent"], SALONS[1]["accent_light"]
PINK_LINE = "#9D4F5F"
GOLD, GOLD_SHADE, GOLD_LIGHT = SHARED["gold"], SHARED["gold_shade"], "#FFE08A"
GEM, GEM_SHADE, GEM_LIGHT = SHARED["gem"], SHARED["gem_shade"], "#B8E8FC"
MINT, MINT_SHADE, MINT_LIGHT = "#3CBF8E", "#23865F", "#A6EBCF"
RAIN, RAIN_SHADE, RAIN_LIGHT = "#8FA8C8", "#5F7896", "#DCE6F2"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c))) for c in rgb)


def darken(hex_colour, amount=OUTLINE_DARKEN):
    return _hex(c * (1 - amount) for c in _rgb(hex_colour))


def lighten(hex_colour, amount):
    return _hex(c + (255 - c) * amount for c in _rgb(hex_colour))


def mix(a, b, t):
    """a moved the fraction t of the way to b, channel by channel."""
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


# The window art rounds its shades down (each channel truncated) where the
# figures round to the nearest; both are kept so no drawing changes.
def darker(hex_colour, by=0.35):
    """darken, each channel rounded down."""
    return "#%02X%02X%02X" % tuple(int(c * (1 - by)) for c in _rgb(hex_colour))


def lighter(hex_colour, by=0.18):
    """lighten, each channel rounded down."""
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * by) for c in _rgb(hex_colour))


def outline(hex_colour):
    """The soft outline of a fill: the fill darkened by 35 %."""
    return darken(hex_colour)


def slots(name, base):
    """Colour slots of one fill: name, name_line, name_shade, name_light."""
    return {
        name: base,
        name + "_line": outline(base),
        name + "_shade": darken(base, 0.14),
        name + "_light": lighten(base, 0.3),
    }
