#!/usr/bin/env python3
"""Renders frames of a layout symbol from the baked PNGs into one contact sheet.

A hand-check tool: it reads the layout JSON, evaluates the keyframes at each
requested frame (with chosen frames for named children, such as look, mood and
hair) and composes the baked images with rsvg-convert. Not part of the build.

  preview.py --build build --symbol LEVEL1CUSTOMER --out build/preview.png \
      --cell "frame=1 oHead=3 oHead3=3 oBaju=3 oHairA=12 oHairB=12 show=oBalon oBalon=2"
"""
import argparse
import glob
import json
import os
import subprocess

PROPS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def at(keys, frame):
    if not keys:
        return dict(PROPS)
    resolved, cur = [], dict(PROPS)
    for k in sorted(keys, key=lambda k: k["frame"]):
        cur = {p: k.get(p, cur[p]) for p in PROPS}
        resolved.append((k["frame"], k.get("tween", False), dict(cur)))
    state = resolved[0][2]
    for i, (f, tween, props) in enumerate(resolved):
        if f > frame:
            break
        state = props
        if tween and i + 1 < len(resolved) and resolved[i + 1][0] > frame:
            f2, _, nxt = resolved[i + 1]
            t = (frame - f) / (f2 - f)
            state = {p: props[p] + (nxt[p] - props[p]) * t for p in PROPS}
    return state


FONTS = {"myFont": "Quicksand", "fontCalibri": "Carlito"}


def text_svg(t, value, box):
    """A text span as the game sets it: glyph tops at the 2-unit gutter
    (Quicksand's ascent is its size), aligned in its box; a red frame shows the box."""
    size, w, h = t.get("size", 12), t.get("width", 100), t.get("height", 20)
    align = t.get("align", "left")
    x, anchor = {"left": (2, "start"), "center": (w / 2, "middle"), "right": (w - 2, "end")}[align]
    weight = "700" if t.get("bold") else "500"
    body = "" if value is None else str(value)
    body = body if body else t.get("text", "")
    out = '<text x="%g" y="%g" text-anchor="%s" font-family="%s" font-weight="%s" font-size="%g" fill="%s">%s</text>' % (
        x, 2 + size * (1.0 if t.get("font", "myFont") == "myFont" else 0.95), anchor,
        FONTS.get(t.get("font", "myFont"), "Quicksand"), weight, size, t.get("color", "#000000"), body)
    if box:
        out += '<rect width="%g" height="%g" fill="none" stroke="red" stroke-width="0.6"/>' % (w, h)
    return out


def shape_svg(s):
    colour, alpha = s.get("color", "#000000"), s.get("alpha", 1)
    if s.get("kind", "rect") == "circle":
        return '<circle r="%g" fill="%s" fill-opacity="%g"/>' % (s.get("r", 0), colour, alpha)
    return '<rect width="%g" height="%g" rx="%g" fill="%s" fill-opacity="%g"/>' % (
        s.get("w", 0), s.get("h", 0), s.get("r", 0) if s.get("kind") == "roundRect" else 0, colour, alpha)


class Sheet:
    def __init__(self, symbols, assets):
        self.symbols, self.assets = symbols, assets

    def draw(self, name, frame, over):
        sym = self.symbols[name]
        if "image" in sym:
            path = os.path.join(self.assets, sym["image"])
            import struct
            with open(path, "rb") as f:
                w, h = struct.unpack(">II", f.read(24)[16:24])
            d = sym.get("density", 2)
            return '<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (
                sym["x"], sym["y"], w / d, h / d, path)
        out = []
        for layer in sym.get("layers", []):
            for span in layer["spans"]:
                if not span["from"] <= frame <= span["to"]:
                    continue
                inst = span.get("name")
                if span.get("visible") is False and inst not in over.get("show", []):
                    continue
                p = at(span.get("keys"), frame)
                tr = 'transform="translate(%g,%g) rotate(%g) scale(%g,%g)" opacity="%g"' % (
                    p["x"], p["y"], p["rotation"], p["scaleX"], p["scaleY"], p["alpha"])
                if "text" in span:
                    out.append('<g %s>%s</g>' % (tr, text_svg(span["text"], over.get(inst), "boxes" in over.get("show", []))))
                    continue
                if "shape" in span:
                    s = span["shape"]
                    out.append('<g %s>%s</g>' % (tr, shape_svg(s)))  # covers, as the game draws them
                    if "hit" in over.get("show", []):
                        out.append('<g %s><rect width="%g" height="%g" fill="none" stroke="red"/></g>' % (tr, s["w"], s["h"]))
                    continue
                child = self.symbols[span["symbol"]]
                if inst in over:
                    f = over[inst]
                    if isinstance(f, str):
                        f = child["labels"][f]
                elif span.get("playing", True) and "layers" in child:
                    total = child.get("totalFrames") or max(s["to"] for l in child["layers"] for s in l["spans"])
                    f = (frame - span["from"]) % total + 1
                else:
                    f = span.get("frame", 1)
                out.append('<g %s>%s</g>' % (tr, self.draw(span["symbol"], f, over)))
        return "".join(out)


def parse_cell(text):
    over = {"show": []}
    for item in text.split():
        k, v = item.split("=", 1)
        if k == "show":
            over["show"] += v.split(",")
        else:
            over[k] = int(v) if v.isdigit() else v
    return over


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--symbol", required=True)
    ap.add_argument("--cell", action="append", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--size", default="90,150,-45,-140", help="cell w,h and the origin offset")
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--zoom", default="2")
    ap.add_argument("--bg", default="#FFF4E2")
    args = ap.parse_args()
    symbols = {}
    for path in glob.glob(os.path.join(args.build, "assets", "layouts", "*.json")):
        with open(path) as f:
            symbols.update(json.load(f)["symbols"])
    sheet = Sheet(symbols, os.path.abspath(os.path.join(args.build, "assets")))
    w, h, ox, oy = (float(v) for v in args.size.split(","))
    cells = []
    for i, c in enumerate(args.cell):
        over = parse_cell(c)
        col, row = i % args.cols, i // args.cols
        # each cell is clipped to itself, so art off a window's stage stays out of its neighbours
        cells.append('<clipPath id="cell%d"><rect x="%g" y="%g" width="%g" height="%g"/></clipPath>'
                     '<g clip-path="url(#cell%d)"><g transform="translate(%g,%g)">%s</g></g>' % (
                         i, col * w, row * h, w, h, i,
                         col * w - ox, row * h - oy, sheet.draw(args.symbol, over.pop("frame", 1), over)))
    cols = min(args.cols, len(cells))
    rows = (len(cells) + args.cols - 1) // args.cols
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g"><rect width="100%%" height="100%%" fill="%s"/>%s</svg>'
           % (cols * w, rows * h, args.bg, "".join(cells)))
    tmp = args.out + ".svg"
    with open(tmp, "w") as f:
        f.write(doc)
    subprocess.run(["rsvg-convert", "-z", args.zoom, "-o", args.out, tmp], check=True)


if __name__ == "__main__":
    main()
