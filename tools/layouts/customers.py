#!/usr/bin/env python3
"""Generates the customer figures' symbol libraries and their contracts.

The figure's long timeline comes from the segment table below (label, first
frame, length, kind, what moves); each kind decides the frame action that
lets the figure play sensibly on its own, and each motion adds the tweened
effect spans of its service. Writes one layout and one contract per figure
(customer1.json, customer2.json, customer2cowok.json, ...; the first also
holds the hearts, balloons and effect pieces they share, the others the
end-of-day portrait too), only when their content changed.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tools.art import figures as G
from tools.art import looks as L
from tools.art.svgkit import ROOT, write_if_changed
from tools.layouts.timeline import EffectLayers as Timeline, boxed_image as image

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

# Salons 2 and 3 keep the salon-1 frames 1-348 and add the hair spa in two
# forms (and, for the salon-3 girls, the manicure) after them.
SPA_IDLE = [("idle creambath", 349, 11, "loop", "bob")]


def spa(label, first):
    """A spa form: the 59-frame service, its 10-frame finish and the return frame."""
    done = label.replace("on", "done")
    return [(label, first, 59, "service", "cream"), (done, first + 59, 10, "finish", "unmask"),
            (None, first + 69, 1, "back", None)]


SEGMENTS_2 = SEGMENTS + SPA_IDLE + spa("creambath on2", 360) + [(None, 430, 56, "spare", "bob")] + spa("creambath on", 486)
SEGMENTS_3_BOY = SEGMENTS + SPA_IDLE + spa("creambath on", 360) + [(None, 430, 56, "spare", "bob")] + spa("creambath on2", 486)
SEGMENTS_3_GIRL = SEGMENTS + SPA_IDLE + spa("creambath on", 360) + [(None, 430, 56, "spare", "bob")] + [
    ("manicure on", 486, 36, "service", "polish"),
    ("manicure done", 522, 10, "finish", "sparkle"),
    (None, 532, 1, "back", None),
    ("idle manicure", 533, 11, "loop", "bob"),
] + spa("creambath on2", 544)

# The clothes' poses, frames of each look's clothes clip (named POSE_CLIP
# inside the figure's oBaju): standing, sitting with the hands on the lap,
# sitting with the hands forward on a table, leaning back at the wash basin,
# lying on the spa bed. The game picks one by the place.
POSES = ["standing", "seated", "table", "reclined", "lying"]
POSE_CLIP = "oPose"

HEART_Y = -124
HEART_STEP = 13
# Hearts a little under their drawn size, so that the rows of customers on
# neighbouring chairs (65-70 apart) never run into each other.
HEART_SCALE = 0.9
BALLOON_AT = (0, -134)   # above the hearts, centred: the figure keeps its bottom-centre origin
ICON_AT = -24          # icon centre above the balloon's tail tip
HIT = (-20, -104, 40, 104)
NAIL_FRONT_BOX = (-32, -80, 110, 90)  # the nail table's drawing from the feet at it
BLOW_FRONT_BOX = (-32, -80, 110, 90)  # the dryer chair's arms, likewise
CUT_FRONT_BOX = (-32, -78, 110, 90)   # the cut chair's arms (her feet 78 below its corner)

# Balloon frames: (label, balloon colour, icon, at a station).
BALLOON_FRAMES = [
    ("Bath", "wash", "tub", False), ("Cut", "cut", "scissors", False), ("Blow", "blow", "dryer", False),
    ("Mani", "manicure", "nail", False), ("Cream", "spa", "jar", False), (None, "pay", "coin", False),
    ("Bath1", "wash", "tub", True), ("Cut1", "cut", "scissors", True), ("Cut2", "cut", "brush", True),
    ("Blow1", "blow", "dryer", True), ("Cream1", "spa", "jar", True), ("Mani1", "manicure", "nail", True),
]


def hair_label(frame, colours=G.HAIR_COLOURS):
    """Hair frame n holds cut (n-1)//C+1 in colour (n-1)%C+1 (C colours): frames run cut by cut."""
    cut, colour = divmod(frame - 1, colours)
    return "style%d%d" % (cut + 1, colour + 1)


# Every customer figure: its parts' symbol prefix and image folder, the looks
# of its head/clothes/ears frames, hair counts, segments and length.
FIGURES = {
    FIGURE: dict(prefix="C1", folder="customer1", file="customer1", salon=1, looks=list(G.LOOKS),
                 frames=list(G.LOOKS), cuts=G.HAIRCUTS, colours=G.HAIR_COLOURS, segments=SEGMENTS,
                 total=TOTAL_FRAMES, ears_per_look=False),
}
for _name, _fig in L.FIGURES.items():
    _first = min(_fig["looks"])
    FIGURES[_name] = dict(prefix=_fig["prefix"], folder=_fig["folder"], file=_fig["folder"], salon=_fig["salon"],
                          looks=list(_fig["looks"]),
                          frames=[n if n in _fig["looks"] else _first for n in range(1, max(_fig["looks"]) + 1)],
                          cuts=len(_fig["cuts"]), colours=_fig["colours"], ears_per_look=True,
                          segments={2: SEGMENTS_2}.get(_fig["salon"], SEGMENTS_3_BOY if _fig["boy"] else SEGMENTS_3_GIRL),
                          total=555 if _fig["salon"] == 2 or _fig["boy"] else 613)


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


def posed(s, name, path, key):
    """A head part drawn upright and leaning back: the image symbol name
    (upright, as before), its leaning twin and the clip of both, whose frame
    the game picks by her pose: 1 upright, 2 leaning back at the wash, 3
    lying at the spa (the same drawing, moved). Returns the clip's name."""
    s[name] = image(path, G.BOX[key])
    lean = name[:-4] + "_LEAN_IMG"
    s[lean] = image(path[:-4] + "_lean.png", G.lean_box(key))
    clip = name[:-4] + "_POSE"
    s[clip] = frames_clip([name, lean, lean], {"upright": 1, "reclined": 2, "lying": 3})
    dx, dy = G.head_offset("lying")
    s[clip]["layers"][0]["spans"][2]["keys"] = [{"frame": 3, "x": dx, "y": dy}]
    return clip


def pose_still(clip, frame, ident):
    """A head part's pose clip shown on one frame of its part, as oPose."""
    return still(clip, frame, ident, name=POSE_CLIP, playing=False)


def posed_frames(clips, labels=None):
    clip = {"layers": [{"name": "art", "spans": [pose_still(c, i, "f%d" % i) for i, c in enumerate(clips, 1)]}]}
    if labels:
        clip["labels"] = labels
    return clip


def part_symbols(fig):
    """Head (with its faces), clothes, ears and hair clips of one figure.

    Frame k of the head, clothes and ears shows look fig["frames"][k-1]; the
    face inside frame k is named oHead + k, as the game finds it.
    """
    s, p, d = {}, fig["prefix"], fig["folder"]
    for look in fig["looks"]:
        posed(s, "%s_HEAD%d_IMG" % (p, look), "art/%s/head%d.png" % (d, look), "head")
        s["%s_BAJU%d_IMG" % (p, look)] = image("art/%s/body%d.png" % (d, look), G.BOX["body"])
        for pose in POSES[1:]:
            s["%s_BAJU%d_%s_IMG" % (p, look, pose.upper())] = image(
                "art/%s/body%d_%s.png" % (d, look, pose), G.LEAN_BOX if pose in G.LEAN else G.BOX["body"])
        # the look's clothes in each pose, one frame each (standing first)
        s["%s_BAJU%d" % (p, look)] = frames_clip(
            ["%s_BAJU%d_IMG" % (p, look)] + ["%s_BAJU%d_%s_IMG" % (p, look, pose.upper()) for pose in POSES[1:]],
            {pose: f for f, pose in enumerate(POSES, 1)})
        s["%s_FACE%d" % (p, look)] = posed_frames([
            posed(s, "%s_FACE%d_%d_IMG" % (p, look, m), "art/%s/face%d_%d.png" % (d, look, m), "face")
            for m in range(1, 5)])
        if fig["ears_per_look"]:
            posed(s, "%s_KUPING%d_IMG" % (p, look), "art/%s/ears%d.png" % (d, look), "ears")
    frames = fig["frames"]
    s[p + "_HEAD"] = {"layers": [
        {"name": "skin", "spans": [pose_still("%s_HEAD%d_POSE" % (p, n), k, "h%d" % k) for k, n in enumerate(frames, 1)]},
        {"name": "face", "spans": [still("%s_FACE%d" % (p, n), k, "f%d" % k, name="oHead%d" % k, playing=False)
                                   for k, n in enumerate(frames, 1)]},
    ]}
    s[p + "_BAJU"] = {"layers": [{"name": "art", "spans": [
        still("%s_BAJU%d" % (p, n), k, "f%d" % k, name=POSE_CLIP, playing=False) for k, n in enumerate(frames, 1)]}]}
    if fig["ears_per_look"]:
        s[p + "_KUPING"] = posed_frames(["%s_KUPING%d_POSE" % (p, n) for n in frames])
    else:
        s[p + "_KUPING"] = posed_frames([posed(s, p + "_KUPING_IMG", "art/%s/ears.png" % d, "ears")])
    count = fig["cuts"] * fig["colours"]
    for layer, key, sym in (("back", "hair_back", p + "_HAIRB"), ("front", "hair_front", p + "_HAIRA")):
        names = []
        for f in range(1, count + 1):
            digits = hair_label(f, fig["colours"])[5:]
            names.append(posed(s, "%s_%s_IMG" % (sym, digits), "art/%s/hair_%s_%s.png" % (d, layer, digits), key))
        s[sym] = posed_frames(names, {hair_label(f, fig["colours"]): f for f in range(1, count + 1)})
    return s


def common_symbols():
    s = {
        "CUSTOMER_HEART_FULL_IMG": {"image": "art/common/heart_full.png", "x": -8, "y": -7.5},
        "CUSTOMER_HEART_EMPTY_IMG": {"image": "art/common/heart_empty.png", "x": -8, "y": -7.5},
        "CUSTOMER_HEART_TOP_IMG": {"image": "art/common/heart_top.png", "x": -9, "y": -8.5},
        "HEART_HALF_LEFT_IMG": {"image": "art/common/heart_half_left.png", "x": -8.5, "y": -7.5},
        "HEART_HALF_RIGHT_IMG": {"image": "art/common/heart_half_right.png", "x": -1.5, "y": -7.5},
    }
    for salon in (1, 2, 3):
        s["CUSTOMER_CAPE%d_IMG" % salon] = image("art/common/cape%d.png" % salon, G.CAPE_BOX)
        s["CUSTOMER_SPACAPE%d_IMG" % salon] = image("art/common/cape%d_spa.png" % salon, G.CAPE_BOX)
        s["CUSTOMER_TOWEL%d_IMG" % salon] = image("art/common/towel%d.png" % salon, G.CAPE_BOX)
        # The towel and the spa's cape drawn for the pose they are worn in
        # (frame 2), the game picks the frame by her pose.
        s["CUSTOMER_TOWEL%d_LEAN_IMG" % salon] = image("art/common/towel%d_reclined.png" % salon,
                                                       G.wear_box("reclined"))
        s["CUSTOMER_SPACAPE%d_LEAN_IMG" % salon] = image("art/common/cape%d_spa_lying.png" % salon,
                                                         G.wear_box("lying"))
        for wear in ("TOWEL", "SPACAPE"):
            s["CUSTOMER_%s%d" % (wear, salon)] = frames_clip(
                ["CUSTOMER_%s%d_IMG" % (wear, salon), "CUSTOMER_%s%d_LEAN_IMG" % (wear, salon)],
                {"upright": 1, "leaning": 2})
        s["CUSTOMER_BASIN_LIP%d_IMG" % salon] = image("art/common/basin_lip%d.png" % salon, G.LIP_BOX)
        # The basin's rim at the wash (frame 2), over the hair that falls
        # into the bowl behind it and under her body and head.
        s["CUSTOMER_BASIN%d" % salon] = {"layers": [{"name": "rim", "spans": [
            still("CUSTOMER_BASIN_LIP%d_IMG" % salon, 2, "lip")]}], "totalFrames": 2}
        # The station's piece in front of a customer: nothing (frames 1 and
        # 2), the dryer's hood and the dryer chair's arms of each level
        # (frames 3-5), the cut chair's arms (frames 9-11, after salon 3's
        # nail table).
        spans, arms = [], []
        for lvl in (1, 2, 3):
            s["CUSTOMER_DRYER_HOOD%d_L%d_IMG" % (salon, lvl)] = image(
                "art/common/dryer_hood%d_l%d.png" % (salon, lvl), G.HOOD_BOX)
            spans.append(still("CUSTOMER_DRYER_HOOD%d_L%d_IMG" % (salon, lvl), 2 + lvl, "hood%d" % lvl))
            for kind, frame, box in (("blow", 2 + lvl, BLOW_FRONT_BOX), ("cut", 8 + lvl, CUT_FRONT_BOX)):
                sym = "CUSTOMER_%s_FRONT%d_L%d_IMG" % (kind.upper(), salon, lvl)
                s[sym] = image("art/salon%d/station_%s_front_l%d.png" % (salon, kind, lvl), box)
                arms.append(still(sym, frame, "%s%d" % (kind, lvl)))
        s["CUSTOMER_FRONT%d" % salon] = {"layers": [{"name": "arms", "spans": arms},
                                                    {"name": "piece", "spans": spans}], "totalFrames": 11}
    # Salon 3's nail table in front of the hands, one frame per level (6-8),
    # placed where the table's corner is from the feet of her who sits at it.
    front = s["CUSTOMER_FRONT3"]
    for lvl in (1, 2, 3):
        s["CUSTOMER_NAIL_FRONT%d_IMG" % lvl] = image("art/salon3/station_nail_front_l%d.png" % lvl, NAIL_FRONT_BOX)
        front["layers"][0]["spans"].append(still("CUSTOMER_NAIL_FRONT%d_IMG" % lvl, 5 + lvl, "nail%d" % lvl))
    s["CUSTOMER_HEART"] = frames_clip(["CUSTOMER_HEART_FULL_IMG", "CUSTOMER_HEART_EMPTY_IMG", "CUSTOMER_HEART_TOP_IMG"])
    s["CUSTOMER_HEART_TICKET_IMG"] = image("art/common/heart_ticket.png", G.TICKET_BOX)
    # Under the hearts: the card they sit on in the pay line (the game shows it).
    ticket = {"name": "ticket", "spans": [still("CUSTOMER_HEART_TICKET_IMG", 1, "ticket", name="oTiket",
                                                visible=False)]}
    s["CUSTOMER_HEARTS"] = {"layers": [ticket] + [{"name": "heart %d" % i, "spans": [
        {"id": "h%d" % i, "symbol": "CUSTOMER_HEART", "from": 1, "to": 1, "name": "oHati%d" % i,
         "playing": False, "keys": [{"frame": 1, "x": (i - 3) * HEART_STEP, "scaleX": HEART_SCALE,
                                      "scaleY": HEART_SCALE}]}]} for i in range(1, 6)]}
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
    for name, box in (("cream", (-28, -20, 56, 30)), ("spatula", (-14, -14, 28, 28)), ("steam", (-6, -12, 12, 24)),
                      ("polish", (-7, -11, 14, 22)), ("nailbrush", (-10, -10, 20, 20)), ("stroke", (-4, -3, 8, 6))):
        s["FX_%s_IMG" % name.upper()] = image("art/fx/%s.png" % name, box)
    s["FX_SCISSORS"] = {"actions": {"4": "gotoAndPlay:1"}, "layers": [{"name": "blades", "spans": [
        {"id": "open", "symbol": "FX_SCISSORS_OPEN_IMG", "from": 1, "to": 2},
        {"id": "shut", "symbol": "FX_SCISSORS_SHUT_IMG", "from": 3, "to": 4}]}]}
    return s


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
        elif motion == "cream":
            # the mask spreads over the hair, a brush smooths it, steam rises
            t.add("FX_CREAM_IMG", first, last, [
                {"frame": first, "x": 0, "y": -98, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0, "tween": True},
                {"frame": first + 8, "scaleX": 0.95, "scaleY": 0.95, "alpha": 1, "tween": True},
                {"frame": first + 30, "scaleX": 0.98, "scaleY": 0.93, "tween": True},
                {"frame": last, "scaleX": 0.95, "scaleY": 0.95}])
            keys = []
            for i, f in enumerate(range(first, last - 4, 6)):
                x = [-14, 0, 14, 0][i % 4]
                keys.append({"frame": f, "x": x, "y": -112 + (3 if x == 0 else 0), "rotation": -x, "tween": True})
            keys.append({"frame": last, "x": 0, "y": -109, "rotation": 0})
            t.add("FX_SPATULA_IMG", first, last, keys)
            # steam curls up beside the head, clear of the hearts above it
            for i, start in enumerate(range(first + 8, last - 9, 5)):
                x = [-29, 29, -33, 33][i % 4]
                t.add("FX_STEAM_IMG", start, start + 10, [
                    {"frame": start, "x": x, "y": -92, "alpha": 0, "scaleX": 0.7, "scaleY": 0.7, "tween": True},
                    {"frame": start + 3, "alpha": 1, "tween": True},
                    {"frame": start + 10, "x": x + (3 if x > 0 else -3), "y": -112, "scaleX": 1.1, "scaleY": 1.1, "alpha": 0}])
        elif motion == "unmask":
            t.add("FX_CREAM_IMG", first, last, [
                {"frame": first, "x": 0, "y": -98, "scaleX": 0.95, "scaleY": 0.95, "tween": True},
                {"frame": first + 6, "y": -96, "scaleX": 0.85, "scaleY": 0.75, "alpha": 0}])
            sparkles(t, first, length)
        elif motion == "polish":
            # the bottle stands by; the brush paints the nails of one hand, then the other
            t.add("FX_POLISH_IMG", first, last, [{"frame": first, "x": 27, "y": -20}])
            hands = [(17.6, -38.5), (-17.6, -38.5)]
            keys = [{"frame": first, "x": 27, "y": -34, "tween": True}]
            for i, f in enumerate(range(first + 4, last - 3, 8)):
                hx, hy = hands[(i // 2) % 2]
                keys.append({"frame": f, "x": hx + (2 if i % 2 else -2) + 5, "y": hy - 6, "tween": True})
                dab = f + 1
                t.add("FX_STROKE_IMG", dab, last, [
                    {"frame": dab, "x": hx + (2 if i % 2 else -2), "y": hy - 1, "scaleX": 0.2, "scaleY": 0.2, "tween": True},
                    {"frame": dab + 2, "scaleX": 1, "scaleY": 1}])
            keys.append({"frame": last, "x": 27, "y": -34})
            t.add("FX_NAILBRUSH_IMG", first, last, keys)
        elif motion in ("sparkle", "rinse"):
            sparkles(t, first, length)
    lean_effects(t.layers, segments)
    return t.layers


# The services done leaning back or lying: their effects follow the head.
# Those segments play only at the wash basin and the spa bed, where the game
# shows the leaning pose.
LEANING = {"wash": "reclined", "rinse": "reclined", "cream": "lying", "unmask": "lying"}
ON_HAIR = ("FX_FOAM_IMG", "FX_CREAM_IMG")  # pieces that lie on the hair turn with it


def lean_effects(layers, segments):
    poses = {}
    for label, first, length, kind, motion in segments:
        if motion in LEANING:
            for f in range(first, first + length):
                poses[f] = LEANING[motion]
    for spans in layers:
        for span in spans:
            pose = poses.get(span["from"])
            if not pose:
                continue
            x, y = 0, 0
            for key in span["keys"]:
                if "x" not in key and "y" not in key:
                    continue
                x, y = key.get("x", x), key.get("y", y)
                key["x"], key["y"] = (round(v, 2) for v in G.head_point(pose, x, y))
                if span["symbol"] in ON_HAIR:
                    key["rotation"] = G.HEAD_ANGLE


# Which segments put on which station wear: the towel at the wash, the cape
# at the mirror and the dryer, a short one at the spa (and none at the nail
# table, where the hands show).
WEAR = {"idle bath": "TOWEL", "keramas on": "TOWEL", "keramas done": "TOWEL",
        "idle cut": "CAPE", "potong on": "CAPE", "potong done": "CAPE", "cat on": "CAPE", "cat done": "CAPE",
        "idle blow": "CAPE", "dryer on": "CAPE", "dryer done": "CAPE",
        "idle creambath": "SPACAPE", "creambath on": "SPACAPE", "creambath done": "SPACAPE",
        "creambath on2": "SPACAPE", "creambath done2": "SPACAPE"}


# The wear with a drawing for the leaning poses (a clip: 1 upright, 2 leaning).
POSED_WEAR = ("TOWEL", "SPACAPE")


def station_wear(segments, salon):
    """Spans of the towel or cape over the clothes while the customer sits at
    a station, breathing with the clothes; named oWear, which the game turns
    with her upper body while she leans back."""
    spans = []
    for label, first, length, kind, motion in segments:
        wear = WEAR.get(label)
        if not wear:
            continue
        last = first + length - 1
        keys = [{"frame": first, "scaleY": 1, "tween": True},
                {"frame": first + length // 2, "scaleY": 1.015, "tween": True},
                {"frame": last, "scaleY": 1}] if motion == "bob" and length >= 6 else [{"frame": first}]
        symbol = "CUSTOMER_%s%d" % (wear, salon) if wear in POSED_WEAR else "CUSTOMER_%s%d_IMG" % (wear, salon)
        spans.append({"id": "%s@%d" % (wear.lower(), first), "symbol": symbol,
                      "from": first, "to": last, "keys": keys, "name": "oWear",
                      **({"playing": False} if wear in POSED_WEAR else {})})
    return spans


def figure(fig):
    segments, total, p = fig["segments"], fig["total"], fig["prefix"]
    head_keys, hair_keys = motion_keys(segments)
    whole = {"from": 1, "to": total}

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
    ears = layer("ears", p + "_KUPING", "oKuping", head_keys)
    layers = [
        layer("hair back", p + "_HAIRB", "oHairB", head_keys),
        # the wash basin's rim over the hair lying in the bowl (the game
        # shows its frame by pose)
        layer("basin", "CUSTOMER_BASIN%d" % fig["salon"], "oBak"),
        layer("clothes", p + "_BAJU", "oBaju", breath_keys(segments)),
        # over the clothes, under the head and the hair that falls on it
        {"name": "station wear", "spans": station_wear(segments, fig["salon"])},
        layer("head", p + "_HEAD", "oHead", head_keys),
    ]
    # Salon-1 ears are a lone pair of earrings worn over the hair; the other
    # salons show every look's ears, which long hair should cover.
    layers += [ears, layer("hair front", p + "_HAIRA", "oHairA", front)] if fig["ears_per_look"] else [
        layer("hair front", p + "_HAIRA", "oHairA", front), ears]
    # the station's piece in front of her (the game shows its frame by pose)
    layers.append(layer("station front", "CUSTOMER_FRONT%d" % fig["salon"], "oDepan"))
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
    return {"labels": labels, "actions": actions, "totalFrames": total, "layers": layers}


def portrait_name(name):
    """The end-of-day portrait of a figure: LEVEL2CUSTOMERCOWOK -> LEVEL2CUSTOMERCOWOKWIN."""
    return name + "WIN"


def portrait(fig):
    """One still frame of the figure's look, clothes, hair and ears, for the win window's rows."""
    p = fig["prefix"]

    def layer(symbol, inst):
        return {"name": inst, "spans": [{"id": inst, "symbol": symbol, "from": 1, "to": 1, "name": inst,
                                         "playing": False}]}
    parts = [layer(p + "_HAIRB", "oHairB"), layer(p + "_BAJU", "oBaju"), layer(p + "_HEAD", "oHead")]
    ears, front = layer(p + "_KUPING", "oKuping"), layer(p + "_HAIRA", "oHairA")
    parts += [ears, front] if fig["ears_per_look"] else [front, ears]
    return {"actions": {"1": "stop"}, "layers": parts}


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


def contract(name, fig):
    p, count = fig["prefix"], fig["cuts"] * fig["colours"]
    hair = {hair_label(f, fig["colours"]): f for f in range(1, count + 1)}
    n = len(fig["frames"])
    out = {
        name: {
            "children": ["oHead@1", "oBaju@1", "oHairA@1", "oHairB@1", "oKuping@1", "oHati@1",
                         "oHatiPecah@1", "oBalon@1", "oHit@1"],
            "labels": {label: first for label, first, _, _, _ in fig["segments"] if label},
            "totalFrames": fig["total"],
            "scripts": scripted_frames(fig["segments"]),
            "origin": "bottom-center",
        },
        portrait_name(name): {"children": ["oHead@1", "oBaju@1", "oHairA@1", "oHairB@1", "oKuping@1"],
                              "totalFrames": 1, "origin": "bottom-center"},
        p + "_HEAD": {"children": ["oHead%d" % k for k in range(1, n + 1)], "totalFrames": n},
        "%s_FACE%d" % (p, fig["looks"][0]): {"children": ["oPose@1"], "totalFrames": 4},
        p + "_BAJU": {"totalFrames": n},
        p + "_KUPING": {"children": ["oPose@1"], "totalFrames": n if fig["ears_per_look"] else 1},
        p + "_HAIRA": {"children": ["oPose@1"], "labels": hair, "totalFrames": count},
        p + "_HAIRB": {"children": ["oPose@1"], "labels": hair, "totalFrames": count},
    }
    if name == FIGURE:
        out.update({
            "CUSTOMER_HEARTS": {"children": ["oHati%d@1" % i for i in range(1, 6)]},
            "CUSTOMER_HEART": {"totalFrames": 3, "origin": "center"},
            "CUSTOMER_BALLOON": {"labels": {l: f for f, (l, _, _, _) in enumerate(BALLOON_FRAMES, 1) if l},
                                 "totalFrames": len(BALLOON_FRAMES), "origin": "bottom-center"},
        })
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="layout folder")
    ap.add_argument("--contracts", default=os.path.join(ROOT, "assets", "contracts"))
    args = ap.parse_args()
    for name, fig in FIGURES.items():
        symbols = {name: figure(fig), portrait_name(name): portrait(fig)}
        symbols.update(part_symbols(fig))
        if name == FIGURE:
            symbols.update(common_symbols())
        write_if_changed(os.path.join(args.out, fig["file"] + ".json"), json.dumps({"symbols": symbols}, indent=1) + "\n")
        write_if_changed(os.path.join(args.contracts, fig["file"] + ".json"), json.dumps(contract(name, fig), indent=2) + "\n")


if __name__ == "__main__":
    main()
