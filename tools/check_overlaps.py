#!/usr/bin/env python3
"""Plays busy days of each salon through the automation protocol (as
tools/autoplay.py does) and, every few hundred frames, measures whether a
customer's request balloon, heart row or face is covered by a figure drawn in
front of it (another customer's body, a station, an employee, the owner),
whether two shown balloons overlap, and whether the balloon and heart row of
a customer at a station are drawn over her own station's area and never over
a neighbour's, so that a player tells at a glance who wants what. Rectangles come from the figures'
positions and registration points (docs/coordinates.md); the drawing order
is the order of the day screen's children.

  python3 -m tools.check_overlaps --salon build/salon [--only 3] [--seed 2] [--strict]

Prints one JSON line per salon with the counts, the balloons, heart rows and
faces measured and the frames looked at; it fails when no frame was looked at
or no balloon, heart row or face measured. With --strict it fails when a balloon or a heart row is covered, two
balloons overlap, or a balloon or heart row at a station leaves its own station's area or lies over another's; with --faces as well when a face is covered by another
customer, an employee, the owner or the desk drawn in front of it.
"""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile

from tools import autoplay as A

BALLOON = (-22, -40, 44, 40)    # the balloon's box from its tail's tip (oBalon)
HEARTS = (-33, -7, 66, 14)      # the heart row's box from its centre (oHati)
TICKET = (-29, -8, 58, 16)      # the smaller card a row sits on in the pay line
COLUMN = (-33, -131, 66, 131)   # a customer's head and body, as wide as her row
DESK = (0, 0, 130, 90)
FACE = (-22, -100, 44, 38)      # the face on the head, from the feet, standing or seated
# What a player reads a face by: brows, eyes, cheeks and mouth, inside the
# face's box. A neighbour's hair over the face's rim (a queue of big hair
# 50 px apart) leaves the face readable; over these it does not.
FEATURES = (-17, -94, 34, 27)
# Leaning back at the wash (pose 4) and lying at the spa (pose 5) the head
# is drawn leaning back (gen_figures.head_point): the face's centre moves to
# these points from the feet.
LEANING_FACE = {4: (3, -75), 5: (-7, -73)}
BODY = (-20, -104, 40, 104)     # the customer's hit area
CLERK = (-24, -112, 48, 112)    # an employee or the owner, her hair to her feet
STATION = (0, 0, 110, 90)
# A balloon or heart row at a station lies over that station's drawing; it
# may reach this far past its rim (a balloon beside the face rises a little
# above the chair's back), never as far as a neighbour's drawing.
OWN_RIM = 6
BOUGHT = {1: {}, 2: {"stageBuka": 2}, 3: {"stageBuka": 3}}
ALL = {"equip": [True] * 11, "equipKursi": [True] * 4, "clerk": [True] * 5,
       "upgrade1": [3] * 11, "upgrade2": [3] * 11, "upgrade3": [3] * 11}


def rect(x, y, box):
    return (x + box[0], y + box[1], box[2], box[3])


def box(r):
    return "[%g,%g %gx%g]" % tuple(round(v) for v in r)


def overlap(a, b, slack=2):
    return (a[0] + slack < b[0] + b[2] and b[0] + slack < a[0] + a[2] and
            a[1] + slack < b[1] + b[3] and b[1] + slack < a[1] + a[3])


COUNTS = {"covered_balloons": 0, "covered_hearts": 0, "balloon_pairs": 0, "covered_faces": 0, "off_station": 0,
          "balloons_measured": 0, "hearts_measured": 0, "faces_measured": 0, "station_parts_measured": 0}


def station_of(place):
    """The station a recorded place names ("Cut3" -> "oStation3"), or None on a chair, at the door or in line."""
    m = re.fullmatch(r"(?:Bath|Cut|Blow|Cream|Mani)(\d+)", place)
    return "oStation" + m.group(1) if m else None


def inside(part, area, slack=2):
    return (part[0] >= area[0] - slack and part[1] >= area[1] - slack and
            part[0] + part[2] <= area[0] + area[2] + slack and part[1] + part[3] <= area[1] + area[3] + slack)


def off_station(place, parts, stations):
    """How a customer's balloon and heart row at a station stray: out of her own
    station's area, or over another shown station's. Nothing for a customer
    off the stations."""
    own = station_of(place)
    if not own or own not in stations:
        return []
    off = []
    for what, part in parts.items():
        if not part:
            continue
        if not inside(part, stations[own], slack=OWN_RIM):
            off.append((what, "%s outside %s %s" % (box(part), own, box(stations[own]))))
        off += [(what, "%s over %s %s" % (box(part), other, box(r))) for other, r in stations.items()
                if other != own and overlap(part, r)]
    return off


def measure(game):
    tree = game.ok(cmd="tree", path="GameStep3", depth=1)["tree"]
    order = {c["name"]: i for i, c in enumerate(tree.get("children", [])) if c.get("name")}
    figures = []  # (name, index, rect, kind)
    for c in tree.get("children", []):
        name = c.get("name", "")
        if not c.get("visible"):
            continue
        v = game.get("GameStep3/" + name, "x", "y") or {}
        if name.startswith("oStation"):
            figures.append((name, order[name], rect(v["x"], v["y"], STATION), "station"))
        elif name == "oKasir":
            figures.append((name, order[name], rect(v["x"], v["y"], DESK), "desk"))
        elif name.startswith("oClerk") or name == "oChar":
            # The owner fading out of one place and into the next is
            # see-through and gone in a few frames: she covers once she stands.
            if (game.get("GameStep3/" + name, "alpha") or {}).get("alpha", 1) >= 1:
                figures.append((name, order[name], rect(v["x"], v["y"], CLERK), "staff"))
    stations = {f[0]: f[2] for f in figures if f[3] == "station"}
    found = dict(COUNTS)
    balloons = []
    for cust in game.ok(cmd="customers")["customers"]:
        path = cust["path"]
        name = path.split("/")[-1]
        v = game.get(path, "x", "y") or {}
        if name not in order:
            continue
        b = game.get(path + "/oBalon", "visible", "x", "y") or {}
        h = game.get(path + "/oHati", "x", "y") or {}
        ticket = (game.get(path + "/oHati/oTiket", "visible") or {}).get("visible")
        shown = b.get("visible")
        # The rows and balloons sit where the figure drew them this frame.
        hearts = rect(v["x"] + h["x"], v["y"] + h["y"], TICKET if ticket else HEARTS)
        balloon = rect(v["x"] + b["x"], v["y"] + b["y"], BALLOON) if shown else None
        # A customer covers with her head and body, her hearts and her shown
        # balloon.
        for part in (rect(v["x"], v["y"], COLUMN), hearts, balloon):
            if part:
                figures.append((name, order[name], part, "customer"))
        pose = (game.get(path + "/oBaju/oPose", "currentFrame") or {}).get("currentFrame", 1)
        head = game.get(path + "/oHead", "x", "y") or {}
        if pose in LEANING_FACE:
            cx, cy = LEANING_FACE[pose]
            mid = (FEATURES[1] + FEATURES[3] / 2) - (FACE[1] + FACE[3] / 2)
            face = (v["x"] + cx - FEATURES[2] / 2, v["y"] + cy + mid - FEATURES[3] / 2, FEATURES[2], FEATURES[3])
        else:
            face = rect(v["x"] + head.get("x", 0), v["y"] + head.get("y", 0), FEATURES)
        place = cust["fields"].get("tempatCust", "")
        balloons.append((name, order[name], balloon, hearts, place, face))
        off = off_station(place, {"balloon": balloon, "hearts": hearts}, stations)
        found["station_parts_measured"] += sum(1 for p in (balloon, hearts) if p) if station_of(place) else 0
        found["off_station"] += len(off)
        found.setdefault("by", []).extend("%s of %s (%s) %s" % (what, name, place, why) for what, why in off)
    places = {b[0]: b[4] for b in balloons}
    for name, index, balloon, hearts, place, face in balloons:
        found["balloons_measured"] += 1 if balloon else 0
        found["hearts_measured"] += 1
        found["faces_measured"] += 1
        for other, oindex, orect, kind in figures:
            if other == name or oindex < index:
                continue
            if balloon and overlap(balloon, orect):
                found["covered_balloons"] += 1
                found.setdefault("by", []).append("balloon of %s (%s) under %s" % (name, place, other))
            if overlap(hearts, orect):
                found["covered_hearts"] += 1
                found.setdefault("by", []).append("hearts of %s (%s) %s under %s (%s) %s" % (
                    name, place, box(hearts), other, places.get(other, kind), box(orect)))
            # A station in front of a face is the one she sits at (a basin's
            # lip, a dryer's hood), drawn as part of her pose: not a cover.
            if kind != "station" and overlap(face, orect):
                found["covered_faces"] += 1
                found.setdefault("by", []).append("face of %s (%s) %s under %s (%s) %s" % (
                    name, place, box(face), other, places.get(other, kind), box(orect)))
    shown = [b for b in balloons if b[2]]
    for i, a in enumerate(shown):
        for b in shown[i + 1:]:
            if overlap(a[2], b[2]):
                found["balloon_pairs"] += 1
    return found


def busy_day(binary, data, salon, level, frames, seed=1):
    """Plays the salon's day with everything bought (the record is written
    into the data folder) as the check's player; yields the game, the frame
    and the day's fields after each turn, until the day ends or the frames
    run out."""
    with open(os.path.join(data, "WenaSalonSO.json"), "w") as f:
        json.dump(dict(ALL, **BOUGHT[salon], levelBuka=level), f)
    game = A.Game(binary, data, seed)
    try:
        player = A.Player(game, "")
        game.ok(cmd="show", window="GameStep3", stage=salon, level=level)
        shown = player.shown_stations()
        f = 0
        while f < frames:
            game.ok(cmd="step", frames=3)
            f += 3
            day = game.fields("GameStep3")
            if day is None or day.get("windowWin") or day.get("windowLose"):
                break
            player.turn(day, shown)
            yield game, f, day
    finally:
        game.close()


def run(binary, salon, level, every, frames, seed=1):
    data = tempfile.mkdtemp(prefix="overlaps-")
    try:
        total = dict(COUNTS)
        looked = 0
        for game, f, day in busy_day(binary, data, salon, level, frames, seed):
            if f % every == 0 and not day.get("oBox"):
                looked += 1
                for k, n in measure(game).items():
                    total[k] = total.get(k, [] if isinstance(n, list) else 0) + n
        return dict(total, salon=salon, level=level, frames_looked=looked)
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True, help="the game binary")
    ap.add_argument("--every", type=int, default=150)
    ap.add_argument("--frames", type=int, default=4500)
    ap.add_argument("--only", type=int, choices=(1, 2, 3), help="one salon")
    ap.add_argument("--level", type=int, default=15, help="the day of each salon (15: the busiest)")
    ap.add_argument("--seed", type=int, default=1, help="the game's random seed")
    ap.add_argument("--strict", action="store_true", help="fail on a covered balloon or heart row, or overlapping balloons")
    ap.add_argument("--faces", action="store_true", help="with --strict, fail on a covered face too")
    args = ap.parse_args()
    failed = False
    for salon, level in ((1, args.level), (2, args.level), (3, args.level)):
        if args.only and salon != args.only:
            continue
        out = run(args.salon, salon, level, args.every, args.frames, args.seed)
        print(json.dumps(out))
        if not out["frames_looked"]:
            print("check_overlaps: salon %d: no frame looked at" % salon, file=sys.stderr)
            failed = True
        # Counts of nothing covered prove something only of what was measured.
        unmeasured = [k for k in ("balloons_measured", "hearts_measured", "faces_measured", "station_parts_measured")
                      if not out[k]]
        if unmeasured:
            print("check_overlaps: salon %d: nothing measured: %s" % (salon, ", ".join(unmeasured)), file=sys.stderr)
            failed = True
        faces = args.faces and out["covered_faces"]
        if args.strict and (out["covered_balloons"] or out["covered_hearts"] or out["balloon_pairs"] or
                            out["off_station"] or faces):
            by = [b for b in out.get("by", []) if args.faces or not b.startswith("face")]
            print("check_overlaps: salon %d: balloons, heart rows or faces covered, balloons overlapping, or "
                  "balloons or heart rows off their own station: %s"
                  % (salon, "; ".join(by)), file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
