#!/usr/bin/env python3
"""Generates the salon-1 customer figure's symbol library and its contract.

The figure's long timeline comes from the segment table below (label, first
frame, length, kind, what moves); each kind decides the frame action that
lets the figure play sensibly on its own, and each motion adds the tweened
effect spans of its service. Writes <out>/customer1.json, and with
--contract the contract file, only when their content changed.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_figures as G  # noqa: E402
from svgkit import ROOT, write_if_changed  # noqa: E402

FIGURE = "LEVEL1CUSTOMER"
TOTAL_FRAMES = 348

# kind: loop (last frame jumps back, scripted), service (first frame stops the
# clock, last jumps back), finish (last frame is the end frame), back (the
# return frame), spare (a loop no path enters: jumps back, no scripts).
SEGMENTS = [
    ("idle", 1, 12, "loop", "bob"),
    ("idle bath", 13, 11, "loop", "bob"),
    ("keramas on", 24, 44, "service", "wash"),
    ("keramas done", 68, 10, "finish", "rinse"),
    (None, 78, 1, "back", None),
    (None, 79, 36, "spare", "bob"),
    ("idle cut", 115, 11, "loop", "bob"),
    ("potong on", 126, 44, "service", "snip"),
    ("potong done", 170, 10, "finish", "sparkle"),
    (None, 180, 1, "back", None),
    ("idle cat", 181, 11, "spare", "bob"),
    ("cat on", 192, 44, "service", "brush"),
    ("cat done", 236, 10, "finish", "sparkle"),
    (None, 246, 1, "back", None),
    ("idle blow", 247, 11, "loop", "bob"),
    ("dryer on", 258, 44, "service", "wind"),
    ("dryer done", 302, 10, "finish", "sparkle"),
    (None, 312, 1, "back", None),
    (None, 313, 36, "spare", "bob"),
]

HEART_Y = -124
HEART_STEP = 15
BALLOON_AT = (0, -134)   # above the hearts, centred: the figure keeps its bottom-centre origin
ICON_AT = -24          # icon centre above the balloon's tail tip
HIT = (-20, -104, 40, 104)

# Balloon frames: (label, balloon colour, icon, at a station).
BALLOON_FRAMES = [
    ("Bath", "wash", "tub", False), ("Cut", "cut", "scissors", False), ("Blow", "blow", "dryer", False),
    ("Mani", "manicure", "nail", False), ("Cream", "spa", "jar", False), (None, "pay", "coin", False),
    ("Bath1", "wash", "tub", True), ("Cut1", "cut", "scissors", True), ("Cut2", "cut", "brush", True),
    ("Blow1", "blow", "dryer", True), ("Cream1", "spa", "jar", True), ("Mani1", "manicure", "nail", True),
]


def hair_label(frame):
    """Hair frame n holds cut (n-1)//4+1 in colour (n-1)%4+1: frames run cut by cut."""
    cut, colour = divmod(frame - 1, G.HAIR_COLOURS)
    return "style%d%d" % (cut + 1, colour + 1)


def image(path, box):
    return {"image": path, "x": box[0], "y": box[1]}


def still(sym, frame, ident=None, **extra):
    span = {"id": ident or sym, "symbol": sym, "from": frame, "to": frame}
    span.update(extra)
    return span


def frames_clip(names, labels=None, layer="art"):
    """A clip that shows one symbol per frame."""
    clip = {"layers": [{"name": layer, "spans": [still(n, i, "f%d" % i) for i, n in enumerate(names, 1)]}]}
    if labels:
        clip["labels"] = labels
    return clip


def part_symbols():
    s = {}
    for look in G.LOOKS:
        s["C1_HEAD%d_IMG" % look] = image("art/customer1/head%d.png" % look, G.BOX["head"])
        s["C1_BAJU%d_IMG" % look] = image("art/customer1/body%d.png" % look, G.BOX["body"])
        for m in range(1, 5):
            s["C1_FACE%d_%d_IMG" % (look, m)] = image("art/customer1/face%d_%d.png" % (look, m), G.BOX["face"])
        s["C1_FACE%d" % look] = frames_clip(["C1_FACE%d_%d_IMG" % (look, m) for m in range(1, 5)])
    n = len(G.LOOKS)
    s["C1_HEAD"] = {"layers": [
        {"name": "skin", "spans": [still("C1_HEAD%d_IMG" % k, k, "h%d" % k) for k in range(1, n + 1)]},
        {"name": "face", "spans": [still("C1_FACE%d" % k, k, "f%d" % k, name="oHead%d" % k, playing=False)
                                   for k in range(1, n + 1)]},
    ]}
    s["C1_BAJU"] = frames_clip(["C1_BAJU%d_IMG" % k for k in range(1, n + 1)])
    s["C1_KUPING_IMG"] = image("art/customer1/ears.png", G.BOX["ears"])
    s["C1_KUPING"] = frames_clip(["C1_KUPING_IMG"])
    frames = G.HAIRCUTS * G.HAIR_COLOURS
    for layer, key, sym in (("back", "hair_back", "C1_HAIRB"), ("front", "hair_front", "C1_HAIRA")):
        names = []
        for f in range(1, frames + 1):
            digits = hair_label(f)[5:]
            img = "%s_%s_IMG" % (sym, digits)
            s[img] = image("art/customer1/hair_%s_%s.png" % (layer, digits), G.BOX[key])
            names.append(img)
        s[sym] = frames_clip(names, {hair_label(f): f for f in range(1, frames + 1)})
    return s


def common_symbols():
    s = {
        "CUSTOMER_HEART_FULL_IMG": {"image": "art/common/heart_full.png", "x": -8, "y": -7.5},
        "CUSTOMER_HEART_EMPTY_IMG": {"image": "art/common/heart_empty.png", "x": -8, "y": -7.5},
        "CUSTOMER_HEART_TOP_IMG": {"image": "art/common/heart_top.png", "x": -9, "y": -8.5},
        "HEART_HALF_LEFT_IMG": {"image": "art/common/heart_half_left.png", "x": -8.5, "y": -7.5},
        "HEART_HALF_RIGHT_IMG": {"image": "art/common/heart_half_right.png", "x": -1.5, "y": -7.5},
    }
    s["CUSTOMER_HEART"] = frames_clip(["CUSTOMER_HEART_FULL_IMG", "CUSTOMER_HEART_EMPTY_IMG", "CUSTOMER_HEART_TOP_IMG"])
    s["CUSTOMER_HEARTS"] = {"layers": [{"name": "heart %d" % i, "spans": [
        {"id": "h%d" % i, "symbol": "CUSTOMER_HEART", "from": 1, "to": 1, "name": "oHati%d" % i,
         "playing": False, "keys": [{"frame": 1, "x": (i - 3) * HEART_STEP}]}]} for i in range(1, 6)]}
    # A heart that cracks in two; the halves tumble apart and fade.
    halves = []
    for side, dx, rot in (("LEFT", -6, -35), ("RIGHT", 6, 35)):
        halves.append({"name": side.lower(), "spans": [{
            "id": side.lower(), "symbol": "HEART_HALF_%s_IMG" % side, "from": 1, "to": 12, "keys": [
                {"frame": 1, "scaleX": 1.4, "scaleY": 1.4, "tween": True},
                {"frame": 3, "x": dx * 0.3, "scaleX": 1.3, "scaleY": 1.3, "tween": True},
                {"frame": 12, "x": dx, "y": 9, "rotation": rot, "alpha": 0}]}]})
    s["HEART_BREAK"] = {"actions": {"12": "stop"}, "layers": halves}
    for request in G.P.BALLOONS:
        for station in (False, True):
            suffix = "_STATION" if station else ""
            s["BALLOON_%s%s_IMG" % (request.upper(), suffix)] = image(
                "art/common/balloon_%s%s.png" % (request, suffix.lower()), G.BALLOON_BOX)
    for icon in G.ICONS:
        s["ICON_%s_IMG" % icon.upper()] = image("art/common/icon_%s.png" % icon, G.ICON_BOX)
    body, icons, labels = [], [], {}
    for f, (label, request, icon, station) in enumerate(BALLOON_FRAMES, 1):
        body.append(still("BALLOON_%s%s_IMG" % (request.upper(), "_STATION" if station else ""), f, "b%d" % f))
        icons.append(still("ICON_%s_IMG" % icon.upper(), f, "i%d" % f, keys=[{"frame": f, "y": ICON_AT}]))
        if label:
            labels[label] = f
    s["CUSTOMER_BALLOON"] = {"labels": labels, "layers": [{"name": "balloon", "spans": body},
                                                          {"name": "icon", "spans": icons}]}
    for name in ("foam", "bubble", "scissors_open", "scissors_shut", "brush", "dryer", "wind", "drop", "snip", "sparkle"):
        x, y, w, h = {"foam": (-30, -22, 60, 40), "bubble": (-5, -5, 10, 10), "wind": (-10, -6, 20, 12),
                      "drop": (-4, -5, 8, 10), "snip": (-4, -4, 8, 8), "sparkle": (-8, -8, 16, 16)}.get(
                          name, (-14, -14, 28, 28) if name in ("brush", "dryer") else (-12, -12, 24, 24))
        s["FX_%s_IMG" % name.upper()] = image("art/fx/%s.png" % name, (x, y, w, h))
    s["FX_SCISSORS"] = {"actions": {"4": "gotoAndPlay:1"}, "layers": [{"name": "blades", "spans": [
        {"id": "open", "symbol": "FX_SCISSORS_OPEN_IMG", "from": 1, "to": 2},
        {"id": "shut", "symbol": "FX_SCISSORS_SHUT_IMG", "from": 3, "to": 4}]}]}
    return s


class Timeline:
    """Collects effect spans and puts each on the first effect layer free at its frames."""

    def __init__(self):
        self.layers = []

    def add(self, symbol, first, last, keys):
        for spans in self.layers:
            if spans[-1]["to"] < first:
                break
        else:
            spans = []
            self.layers.append(spans)
        spans.append({"id": "%s@%d" % (symbol, first), "symbol": symbol, "from": first, "to": last, "keys": keys})


def motion_keys(segments):
    """Keys of the head group (hair, head, ears) and of the front hair alone."""
    head, hair = [], []
    for label, first, length, kind, motion in segments:
        last = first + length - 1
        if motion == "bob" and length >= 6:
            mid = first + length // 2
            head += [{"frame": first, "x": 0, "y": 0, "tween": True}, {"frame": mid, "y": -1, "tween": True},
                     {"frame": last, "y": 0}]
        elif motion == "wash":
            # scrubbing: the head rocks gently from side to side
            head.append({"frame": first, "x": 0, "y": 0, "tween": True})
            for i, f in enumerate(range(first + 5, last, 5)):
                head.append({"frame": f, "x": 0.8 if i % 2 == 0 else -0.8, "tween": True})
            head.append({"frame": last, "x": 0, "y": 0})
        else:
            head.append({"frame": first, "x": 0, "y": 0})
        if motion == "wind":
            hair.append({"frame": first, "x": 0, "tween": True})
            for i, f in enumerate(range(first + 3, last, 3)):
                hair.append({"frame": f, "x": -0.7 if i % 2 == 0 else 0.2, "tween": True})
            hair.append({"frame": last, "x": 0})
        else:
            hair.append({"frame": first, "x": 0})
    return head, hair


def breath_keys(segments):
    """The clothes breathe with the head's bob: a slight stretch up from the feet."""
    keys = []
    for label, first, length, kind, motion in segments:
        if motion == "bob" and length >= 6:
            last = first + length - 1
            keys += [{"frame": first, "scaleY": 1, "tween": True},
                     {"frame": first + length // 2, "scaleY": 1.015, "tween": True}, {"frame": last, "scaleY": 1}]
        else:
            keys.append({"frame": first, "scaleY": 1})
    return keys


def sparkles(t, first, length):
    for i, (x, y, d) in enumerate([(-18, -106, 0), (20, -100, 2), (2, -120, 4)]):
        a, b = first + d, min(first + d + 5, first + length - 1)
        t.add("FX_SPARKLE_IMG", a, b, [
            {"frame": a, "x": x, "y": y, "scaleX": 0.2, "scaleY": 0.2, "tween": True},
            {"frame": (a + b) // 2, "scaleX": 1.1, "scaleY": 1.1, "rotation": 45, "tween": True},
            {"frame": b, "scaleX": 0.3, "scaleY": 0.3, "rotation": 90, "alpha": 0}])


def effects(segments):
    t = Timeline()
    for label, first, length, kind, motion in segments:
        last = first + length - 1
        if motion == "wash":
            t.add("FX_FOAM_IMG", first, last + 10, [
                {"frame": first, "x": 0, "y": -100, "tween": True},
                {"frame": first + 11, "scaleX": 1.04, "scaleY": 0.97, "tween": True},
                {"frame": first + 22, "scaleX": 1, "scaleY": 1, "tween": True},
                {"frame": first + 33, "scaleX": 1.04, "scaleY": 0.97, "tween": True},
                {"frame": last, "scaleX": 1, "scaleY": 1},
                {"frame": last + 1, "tween": True},
                {"frame": last + 10, "y": -96, "scaleX": 0.9, "scaleY": 0.8, "alpha": 0}])
            for i, start in enumerate(range(first, last - 9, 5)):
                x = [-14, 10, -4, 16, -18, 4, 12, -9][i % 8]
                t.add("FX_BUBBLE_IMG", start, start + 10, [
                    {"frame": start, "x": x, "y": -108, "scaleX": 0.5, "scaleY": 0.5, "tween": True},
                    {"frame": start + 10, "x": x + (3 if i % 2 else -3), "y": -132, "scaleX": 1.2, "scaleY": 1.2,
                     "alpha": 0}])
        elif motion == "snip":
            path = [(18, -94, -25), (9, -110, -5), (-7, -111, 10), (-18, -96, 25), (18, -94, -25)]
            keys = []
            for i, (x, y, r) in enumerate(path):
                f = first + round(i * (length - 1) / (len(path) - 1))
                keys.append({"frame": f, "x": x, "y": y, "rotation": r, "scaleX": 1.35, "scaleY": 1.35,
                             "tween": i < len(path) - 1})
            t.add("FX_SCISSORS", first, last, keys)
            for start in range(first + 4, last - 8, 8):
                x = [14, 4, -8, -15, 10][((start - first) // 8) % 5]
                t.add("FX_SNIP_IMG", start, start + 8, [
                    {"frame": start, "x": x, "y": -100, "tween": True},
                    {"frame": start + 8, "x": x + 2, "y": -80, "rotation": 120, "alpha": 0}])
        elif motion == "brush":
            path = [(-16, -104, -20), (0, -116, 0), (16, -104, 20), (0, -116, 0), (-16, -104, -20)]
            keys = []
            for i, (x, y, r) in enumerate(path):
                f = first + round(i * (length - 1) / (len(path) - 1))
                keys.append({"frame": f, "x": x, "y": y, "rotation": r, "scaleX": 1.2, "scaleY": 1.2,
                             "tween": i < len(path) - 1})
            t.add("FX_BRUSH_IMG", first, last, keys)
            for start in range(first + 6, last - 8, 11):
                x = [-8, 10, -2, 6][((start - first) // 11) % 4]
                t.add("FX_DROP_IMG", start, start + 8, [
                    {"frame": start, "x": x, "y": -108, "alpha": 0, "tween": True},
                    {"frame": start + 3, "alpha": 1, "tween": True},
                    {"frame": start + 8, "y": -100, "alpha": 0}])
        elif motion == "wind":
            keys = [{"frame": first, "x": 35, "y": -90, "rotation": 0, "tween": True}]
            for i, f in enumerate(range(first + 4, last, 4)):
                keys.append({"frame": f, "rotation": 4 if i % 2 == 0 else -3, "tween": True})
            keys.append({"frame": last, "rotation": 0})
            t.add("FX_DRYER_IMG", first, last, keys)
            for i, start in enumerate(range(first, last - 7, 4)):
                y = [-96, -86, -91][i % 3]
                t.add("FX_WIND_IMG", start, start + 7, [
                    {"frame": start, "x": 22, "y": y, "alpha": 0, "scaleX": 0.6, "tween": True},
                    {"frame": start + 3, "x": 17, "alpha": 1, "scaleX": 1, "tween": True},
                    {"frame": start + 7, "x": 10, "alpha": 0}])
        elif motion in ("sparkle", "rinse"):
            sparkles(t, first, length)
    return t.layers


def figure(segments):
    head_keys, hair_keys = motion_keys(segments)
    whole = {"from": 1, "to": TOTAL_FRAMES}

    def layer(name, symbol, inst, keys=None, **extra):
        span = {"id": inst, "symbol": symbol, **whole, "name": inst, "playing": False}
        if keys:
            span["keys"] = keys
        span.update(extra)
        return {"name": name, "spans": [span]}

    front = [dict(k) for k in head_keys]
    # the front hair follows the head and flutters in the dryer's wind
    for k in hair_keys:
        if "tween" in k or k["x"] != 0:
            front = [f for f in front if f["frame"] != k["frame"]] + [dict(k, y=0)]
    front.sort(key=lambda k: k["frame"])
    layers = [
        layer("hair back", "C1_HAIRB", "oHairB", head_keys),
        layer("clothes", "C1_BAJU", "oBaju", breath_keys(segments)),
        layer("head", "C1_HEAD", "oHead", head_keys),
        layer("hair front", "C1_HAIRA", "oHairA", front),
        layer("ears", "C1_KUPING", "oKuping", head_keys),
    ]
    for i, spans in enumerate(effects(segments), 1):
        layers.append({"name": "effect %d" % i, "spans": spans})
    layers += [
        layer("hearts", "CUSTOMER_HEARTS", "oHati", [{"frame": 1, "y": HEART_Y}]),
        layer("heart break", "HEART_BREAK", "oHatiPecah", [{"frame": 1, "y": HEART_Y}], visible=False),
        layer("balloon", "CUSTOMER_BALLOON", "oBalon", [{"frame": 1, "x": BALLOON_AT[0], "y": BALLOON_AT[1]}],
              visible=False),
        {"name": "hit", "spans": [{"id": "oHit", **whole, "name": "oHit",
                                   "shape": {"kind": "rect", "w": HIT[2], "h": HIT[3], "color": "#000000", "alpha": 0},
                                   "keys": [{"frame": 1, "x": HIT[0], "y": HIT[1]}]}]},
    ]
    labels, actions = {}, {}
    for label, first, length, kind, motion in segments:
        last = first + length - 1
        if label:
            labels[label] = first
        if kind in ("loop", "service", "spare"):
            actions[str(last)] = "gotoAndPlay:%s" % (label or first)
        elif kind == "finish":
            actions[str(last)] = "stop"
        elif kind == "back":
            actions[str(first)] = "gotoAndPlay:idle"
    return {"labels": labels, "actions": actions, "totalFrames": TOTAL_FRAMES, "layers": layers}


def scripted_frames(segments):
    frames = set()
    for label, first, length, kind, motion in segments:
        last = first + length - 1
        if kind == "loop":
            frames.add(last)
        elif kind == "service":
            frames |= {first, last}
        elif kind == "finish":
            frames.add(last)
        elif kind == "back":
            frames.add(first)
    return sorted(frames)


def contract():
    hair = {hair_label(f): f for f in range(1, G.HAIRCUTS * G.HAIR_COLOURS + 1)}
    return {
        FIGURE: {
            "children": ["oHead@1", "oBaju@1", "oHairA@1", "oHairB@1", "oKuping@1", "oHati@1",
                         "oHatiPecah@1", "oBalon@1", "oHit@1"],
            "labels": {label: first for label, first, _, _, _ in SEGMENTS if label},
            "totalFrames": TOTAL_FRAMES,
            "scripts": scripted_frames(SEGMENTS),
            "origin": "bottom-center",
        },
        "C1_HEAD": {"children": ["oHead%d" % k for k in G.LOOKS], "totalFrames": len(G.LOOKS)},
        "C1_FACE1": {"totalFrames": 4},
        "C1_BAJU": {"totalFrames": len(G.LOOKS)},
        "C1_HAIRA": {"labels": hair, "totalFrames": len(hair)},
        "C1_HAIRB": {"labels": hair, "totalFrames": len(hair)},
        "CUSTOMER_HEARTS": {"children": ["oHati%d@1" % i for i in range(1, 6)]},
        "CUSTOMER_HEART": {"totalFrames": 3, "origin": "center"},
        "CUSTOMER_BALLOON": {"labels": {l: f for f, (l, _, _, _) in enumerate(BALLOON_FRAMES, 1) if l},
                             "totalFrames": len(BALLOON_FRAMES), "origin": "bottom-center"},
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="layout folder")
    ap.add_argument("--contract", default=os.path.join(ROOT, "assets", "contracts", "customer1.json"))
    args = ap.parse_args()
    symbols = {FIGURE: figure(SEGMENTS)}
    symbols.update(part_symbols())
    symbols.update(common_symbols())
    write_if_changed(os.path.join(args.out, "customer1.json"), json.dumps({"symbols": symbols}, indent=1) + "\n")
    write_if_changed(args.contract, json.dumps(contract(), indent=2) + "\n")


if __name__ == "__main__":
    main()
