"""The timeline builder of every layout generator: image symbols, keyframes,
spans, buttons, pops and bounces, the stage dim, and the layout file itself.

A layout is JSON whose objects keep the order their fields were given in, so
every builder here writes its fields in the order the caller names them: the
generated files stay byte for byte what they were.
"""
import json
import os
import sys

from tools.art.palette import DARK
from tools.art.svgkit import svg_size

STAGE_W, STAGE_H = 800, 480


def r(v):
    """A coordinate rounded to what a layout needs."""
    return round(v, 3)


def image(path, x=0, y=0):
    """An image symbol: the baked PNG and where its top-left corner lies."""
    return {"image": path, "x": x, "y": y}


def boxed_image(path, box):
    """An image symbol whose top-left corner is the first point of box
    (x, y, ...), as the figure parts give their boxes."""
    return image(path, box[0], box[1])


def svg_names(art_dir):
    """The drawings of an art folder, by name, in order."""
    return sorted(f[:-4] for f in os.listdir(art_dir) if f.endswith(".svg"))


def art_images(art_dir, names, symbol, top_left=(), place=None):
    """Image symbols of the drawings names of art_dir (baked under art/ by the
    folder's name), each named symbol(name). A drawing is registered at its
    centre, at its top-left corner when its name starts with one of top_left,
    or where place(name, w, h) says when that gives a point."""
    rel = "art/%s/" % os.path.basename(os.path.normpath(art_dir))
    out = {}
    for n in names:
        w, h = svg_size(os.path.join(art_dir, n + ".svg"))
        xy = place(n, w, h) if place else None
        if xy is None:
            xy = (0, 0) if n.startswith(top_left) else (-w / 2, -h / 2)
        out[symbol(n)] = image(rel + n + ".png", *xy)
    return out


def key(frame, tween=True, **props):
    """One keyframe; tweened towards the next key unless tween is False."""
    k = {"frame": frame}
    k.update(props)
    if tween:
        k["tween"] = True
    return k


def at(x, y, frame=1, **props):
    """The keys of something standing still at (x, y)."""
    k = {"frame": frame, "x": x, "y": y}
    k.update(props)
    return [k]


def span(sid, first, last, *keys, **fields):
    """One span of a layer: its id, first and last frame, then the fields in
    the order given. Keys given by position come last (when there are any);
    keys=... given by name stands where it is named. A key placed before the
    span's first frame is moved onto it."""
    s = {"id": sid, "from": first, "to": last}
    s.update(fields)
    if keys and keys[0]:
        s["keys"] = keys[0]
    for k in s.get("keys") or []:
        k["frame"] = max(k["frame"], first)
    return s


class EffectLayers:
    """Collects effect spans and puts each on the first layer free at its
    frames, so overlapping effects get layers of their own; layers is a list
    of span lists, earliest layer first."""

    def __init__(self):
        self.layers = []

    def add(self, symbol, first, last, keys, **extra):
        for spans in self.layers:
            if spans[-1]["to"] < first:
                break
        else:
            spans = []
            self.layers.append(spans)
        s = {"id": "%s@%d" % (symbol, first), "symbol": symbol, "from": first, "to": last, "keys": keys}
        s.update(extra)
        spans.append(s)


def text(font, size, colour, align, w, h, value):
    """A bold text field's look: font, size and colour, its alignment in a box
    of w x h, and the text it starts with."""
    return {"font": font, "bold": True, "size": size, "color": colour, "align": align, "width": w, "height": h,
            "text": value}


def button(up, over):
    """A BitmapButton clip: frame 1 shows up, frame 2 (the hover) shows over."""
    return {"class": "BitmapButton", "actions": {"1": "stop"}, "layers": [{"name": "look", "spans": [
        span("up", 1, 1, symbol=up), span("over", 2, 2, symbol=over)]}]}


def pop_keys(cx, cy, w, h, steps):
    """Keys for art of size w x h registered top-left, scaled about (cx, cy).

    steps: (frame, scale, alpha, tween) in frame order."""
    keys = []
    for f, s, a, tw in steps:
        k = {"frame": f, "x": r(cx - w * s / 2), "y": r(cy - h * s / 2), "scaleX": s, "scaleY": s, "alpha": a}
        if tw:
            k["tween"] = True
        keys.append(k)
    return keys


def centre_keys(cx, cy, steps, rotation=None):
    """Keys for art registered at its centre, standing at (cx, cy); steps as
    for pop_keys, rotation an optional {frame: degrees}."""
    keys = []
    for f, s, a, tw in steps:
        k = {"frame": f, "x": cx, "y": cy, "scaleX": s, "scaleY": s, "alpha": a}
        if rotation and f in rotation:
            k["rotation"] = rotation[f]
        if tw:
            k["tween"] = True
        keys.append(k)
    return keys


def bounce(f0, length=6, a0=0.0, s0=0.4, over=1.08):
    """A pop: small and clear, a little too big, then at rest."""
    return [(f0, s0, a0, True), (f0 + length - 2, over, 1, True), (f0 + length, 1, 1, False)]


def dim(last, alpha=0.55, fade=7, colour=DARK):
    """A layer darkening the whole stage, fading in over the first frames."""
    return {"name": "dim", "spans": [{
        "id": "dim", "from": 1, "to": last,
        "shape": {"kind": "rect", "w": STAGE_W, "h": STAGE_H, "color": colour, "alpha": alpha},
        "keys": [{"frame": 1, "alpha": 0, "tween": True}, {"frame": fade, "alpha": 1}]}]}


def popup(cls, panel, panel_size, ribbon, ribbon_y, buttons, extra_layers=(), texts=(), last=7, shade=0.55,
          shade_colour=DARK, *, image, sizes):
    """A pop-up window: the stage dims, the panel pops in on frames 1-7, the
    ribbon and the buttons after it. buttons are (id, symbol, name, art,
    centre); image names an art file's image symbol and sizes gives a button
    art's size, so that every screen's pop-ups use their own art."""
    pw, ph = panel_size
    pcx, pcy = 400, 250
    body = [
        {"id": "panel", "from": 1, "to": last, "symbol": image(panel),
         "keys": centre_keys(pcx, pcy, [(1, 0.5, 0, True), (5, 1.05, 1, True), (7, 1, 1, False)])},
    ]
    layers = [dim(last, shade, 7, shade_colour)] + list(extra_layers[:1]) + [{"name": "panel", "spans": body}] + list(extra_layers[1:])
    layers.append({"name": "ribbon", "spans": [
        {"id": "ribbon", "from": 1, "to": last, "symbol": image(ribbon),
         "keys": centre_keys(400, ribbon_y, [(1, 0.5, 0, False), (2, 0.5, 0, True), (6, 1.08, 1, True),
                                             (8 if last >= 8 else last, 1, 1, False)])}]})
    spans = []
    for sid, symbol, name, art, (cx, cy) in buttons:
        w, h = sizes[art]
        spans.append({"id": sid, "name": name, "from": 1, "to": last, "symbol": symbol,
                      "keys": pop_keys(cx, cy, w, h, [(1, 0.5, 0, True), (5, 1.06, 1, True), (7, 1, 1, False)])})
    for t in texts:
        spans.append(t)
    layers.append({"name": "buttons", "spans": spans})
    return {"class": cls, "totalFrames": last, "actions": {str(last): "stop"}, "layers": layers}


def write_or_check(tool, out, symbols):
    """Writes the layout, or with --check only says whether the committed one
    is what the generator makes; the exit status of a generator."""
    text_out = json.dumps({"symbols": symbols}, indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        with open(out, encoding="utf-8") as f:
            if f.read() != text_out:
                print("%s: %s differs from its generator" % (tool, out))
                return 1
        return 0
    with open(out, "w", encoding="utf-8") as f:
        f.write(text_out)
    print("%s: %d symbols" % (tool, len(symbols)))
    return 0
