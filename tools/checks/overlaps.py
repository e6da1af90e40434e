#!/usr/bin/env python3
"""Plays busy days of each salon through the automation protocol (as
tools/checks/autoplay.py does) and, every few hundred frames, measures whether a
customer's request balloon, heart row or face is covered by a figure drawn in
front of it (another customer's body, a station, an employee, the owner),
whether two shown balloons overlap, and whether the balloon and heart row of
a customer at a station are drawn over her own station's area and never over
a neighbour's, so that a player tells at a glance who wants what. It also
measures where the staff stand: the owner resting never on a chair, over a
seated customer or in the pay line, each employee waiting at home beside
the stations it serves, and, as the day opens, that every place people go
to (seats, stations, the till, the pay line, the staff's homes) can be
walked to from the door between the furniture. Rectangles come from the
figures' positions and registration points (docs/coordinates.md); the
drawing order is the order of the day screen's children.

  python3 -m tools.checks.overlaps --salon build/salon [--only 3] [--seed 2] [--strict]

Prints one JSON line per salon with the counts, the balloons, heart rows and
faces measured and the frames looked at; it fails when no frame was looked at
or no balloon, heart row or face measured. With --strict it fails when a balloon or a heart row is covered, two
balloons overlap, a balloon or heart row at a station leaves its own station's area or lies over
another's, the owner rests in the way, an employee waits away from its
stations or a walkway is blocked; with --faces as well when a face is
covered by another customer, an employee, the owner or the desk drawn in
front of it.
"""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile

from tools.checks import autoplay as A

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
          "owner_in_the_way": 0, "staff_astray": 0, "walkways_blocked": 0,
          "balloons_measured": 0, "hearts_measured": 0, "faces_measured": 0, "station_parts_measured": 0,
          "staff_measured": 0, "walkways_measured": 0}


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


def measure(game, fields=None, walk=False):
    tree = game.ok(cmd="tree", path="GameStep3", depth=1)["tree"]
    order = {c["name"]: i for i, c in enumerate(tree.get("children", [])) if c.get("name")}
    figures = []  # (name, index, rect, kind)
    shown = {}    # the furniture and staff shown, by name
    for c in tree.get("children", []):
        name = c.get("name", "")
        if not c.get("visible"):
            continue
        v = game.get("GameStep3/" + name, "x", "y") or {}
        if name.startswith("oKursi"):
            shown[name] = rect(v["x"], v["y"], CHAIR)
        elif name == "oRest":
            shown[name] = rect(v["x"], v["y"], SIGN)
        elif name.startswith("oStation"):
            figures.append((name, order[name], rect(v["x"], v["y"], STATION), "station"))
        elif name == "oKasir":
            figures.append((name, order[name], rect(v["x"], v["y"], DESK), "desk"))
        elif name.startswith("oClerk") or name == "oChar":
            # The owner fading out of one place and into the next is
            # see-through and gone in a few frames: she covers once she stands.
            if (game.get("GameStep3/" + name, "alpha") or {}).get("alpha", 1) >= 1:
                figures.append((name, order[name], rect(v["x"], v["y"], CLERK), "staff"))
    stations = {f[0]: f[2] for f in figures if f[3] == "station"}
    shown.update({f[0]: f[2] for f in figures if f[3] != "customer"})
    for name in ("oClerk1", "oClerk2", "oClerk3", "oClerk4", "oChar"):
        if name not in shown and name in order:
            v = game.get("GameStep3/" + name, "x", "y", "visible") or {}
            if v.get("visible"):
                shown[name] = rect(v["x"], v["y"], CLERK)
    fields = fields or {}
    found = dict(COUNTS)
    staff, why = staff_places(game, fields, shown)
    for k, n in staff.items():
        found[k] += n
    if why:
        found.setdefault("by", []).extend(why)
    if walk:
        found["walkways_measured"] += 1
        blocked = walkways(game, shown)
        found["walkways_blocked"] += len(blocked)
        if blocked:
            found.setdefault("by", []).append("no walkway from the door to " + ", ".join(blocked))
    balloons = []
    for cust in game.ok(cmd="customers")["customers"]:
        path = cust["path"]
        name = path.split("/")[-1]
        # Where she is drawn: a customer in the doorway is drawn smaller in
        # the door's frame, a balloon near the HUD lower, than they stand.
        # (A game that cannot say where it draws is measured where things stand.)
        d = game.get(path, "drawnX", "drawnY", "drawnScale") or game.get(path, "x", "y") or {}
        if name not in order or not d:
            continue
        x0, y0, k = d.get("drawnX", d.get("x")), d.get("drawnY", d.get("y")), d.get("drawnScale") or 1

        def at(part, box):
            """A part's box from where the figure draws it (its drawn place)."""
            px, py = part.get("drawnX", part.get("x", 0)), part.get("drawnY", part.get("y", 0))
            return (x0 + k * (px + box[0]), y0 + k * (py + box[1]), k * box[2], k * box[3])

        b = game.get(path + "/oBalon", "visible", "drawnX", "drawnY") or game.get(path + "/oBalon", "visible", "x", "y")
        h = game.get(path + "/oHati", "drawnX", "drawnY") or game.get(path + "/oHati", "x", "y")
        ticket = (game.get(path + "/oHati/oTiket", "visible") or {}).get("visible")
        shown = b.get("visible")
        # The rows and balloons sit where the figure drew them this frame.
        hearts = at(h, TICKET if ticket else HEARTS)
        balloon = at(b, BALLOON) if shown else None
        # A customer covers with her head and body, her hearts and her shown
        # balloon.
        for part in (at({}, COLUMN), hearts, balloon):
            if part:
                figures.append((name, order[name], part, "customer"))
        pose = (game.get(path + "/oBaju/oPose", "currentFrame") or {}).get("currentFrame", 1)
        head = game.get(path + "/oHead", "x", "y") or {}
        if pose in LEANING_FACE:
            cx, cy = LEANING_FACE[pose]
            mid = (FEATURES[1] + FEATURES[3] / 2) - (FACE[1] + FACE[3] / 2)
            face = at({"x": cx, "y": cy + mid}, (-FEATURES[2] / 2, -FEATURES[3] / 2, FEATURES[2], FEATURES[3]))
        else:
            face = at(head, FEATURES)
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


# --- where the staff stand, and the walkways ---------------------------------

CHAIR = (0, 0, 64, 70)
SIGN = (0, 0, 120, 90)
SEATED = (32, 80)               # a seated customer's feet from her chair
LINE = [(610 - 50 * i, 370) for i in range(3)]   # the pay line's places (feet)
SEATED_COLUMN = (-33, -131, 66, 131)
# Employees 1-3 serve these stations; at home each waits within a step
# (a figure's width) of one of them.
SERVES = {"oClerk1": ("oStation1", "oStation2"), "oClerk2": ("oStation5", "oStation6"),
          "oClerk3": ("oStation7", "oStation8")}
STEP = 48


def gap(a, b):
    dx = max(0, b[0] - (a[0] + a[2]), a[0] - (b[0] + b[2]))
    dy = max(0, b[1] - (a[1] + a[3]), a[1] - (b[1] + b[3]))
    return max(dx, dy)


def staff_places(game, fields, shown):
    """The owner resting (no order left) on a chair, over its customer or in
    the pay line; an employee waiting at home (not busy, not carried off)
    more than a step from the stations it serves."""
    found = {"owner_in_the_way": 0, "staff_astray": 0, "staff_measured": 0}
    why = []
    if not fields.get("arrUrutanCust") and not fields.get("bolFadeFull") and not fields.get("bolFade") and \
            not fields.get("bolFadeIn"):
        v = game.get("GameStep3/oChar", "x", "y", "alpha") or {}
        if v.get("alpha", 0) >= 1:
            found["staff_measured"] += 1
            owner = rect(v["x"], v["y"], CLERK)
            for name, r in shown.items():
                if not name.startswith("oKursi"):
                    continue
                seat = rect(r[0] + SEATED[0], r[1] + SEATED[1], SEATED_COLUMN)
                if overlap(owner, r) or overlap(owner, seat):
                    found["owner_in_the_way"] += 1
                    why.append("the owner resting at (%g, %g) on %s" % (v["x"], v["y"], name))
            for i, (x, y) in enumerate(LINE):
                if overlap(owner, rect(x, y, SEATED_COLUMN)):
                    found["owner_in_the_way"] += 1
                    why.append("the owner resting at (%g, %g) in the pay line's place %d" % (v["x"], v["y"], i + 1))
    busy = fields.get("bolClerk") or []
    for k, (clerk, stations) in enumerate(SERVES.items(), 1):
        if clerk not in shown or (k < len(busy) and busy[k]):
            continue
        near = [gap(shown[clerk], shown[s]) for s in stations if s in shown]
        if not near:
            continue
        found["staff_measured"] += 1
        if min(near) > STEP:
            found["staff_astray"] += 1
            why.append("%s waits %d from the stations it serves" % (clerk, min(near)))
    return found, why


# The floor below the wall, the grid the walkways are traced on, a walker's
# feet (a figure's width, a step deep) and how near a place she must come.
FLOOR_TOP, CELL, WALKER, REACH, FRONT = 135, 4, (36, 16), 40, 16


def walkways(game, shown):
    """Whether every place a customer, the owner or an employee goes to can be
    walked to from the door on a lane as wide as a figure, between the
    furniture (the lower half of each drawing, where it stands on the floor)
    and the people standing at rest (the owner, the employees at home).
    Returns the places not reached."""
    blocks = []
    for name, r in shown.items():
        # Furniture stands on the floor by the middle of its drawing: the one
        # who uses it stands at its front edge (a seat, the till) or just
        # behind it (a worker at a station).
        if name.startswith(("oStation", "oKursi")) or name in ("oKasir", "oRest"):
            blocks.append((r[0], r[1] + r[3] / 3, r[2], r[3] * 2 / 3 - FRONT))
        elif name.startswith("oClerk") or name == "oChar":
            fx, fy = r[0] - CLERK[0], r[1] - CLERK[1]
            blocks.append((fx - 20, fy - 20, 40, 20))
    cols, rows = 800 // CELL, (480 - FLOOR_TOP) // CELL
    hw, hh = WALKER[0] / 2, WALKER[1] / 2

    def free(i, j):
        x, y = i * CELL + CELL / 2, FLOOR_TOP + j * CELL + CELL / 2
        if x - hw < 0 or x + hw > 800 or y - hh < FLOOR_TOP or y + hh > 480:
            return False
        feet = (x - hw, y - hh, WALKER[0], WALKER[1])
        return not any(overlap(feet, b, slack=0) for b in blocks)

    grid = [[free(i, j) for j in range(rows)] for i in range(cols)]
    door = game.get("GameStep3/oBG/oDoorway", "x", "y") or {"x": 400, "y": FLOOR_TOP}
    start = min(((i, j) for i in range(cols) for j in range(rows) if grid[i][j]),
                key=lambda c: abs(c[0] * CELL - door["x"]) + abs(FLOOR_TOP + c[1] * CELL - FLOOR_TOP))
    seen, todo = {start}, [start]
    while todo:
        i, j = todo.pop()
        for n in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
            if 0 <= n[0] < cols and 0 <= n[1] < rows and n not in seen and grid[n[0]][n[1]]:
                seen.add(n)
                todo.append(n)
    reached = [(i * CELL + CELL / 2, FLOOR_TOP + j * CELL + CELL / 2) for i, j in seen]
    places = {}
    for name, r in shown.items():
        if name.startswith("oKursi"):
            places["the seat of " + name] = (r[0] + SEATED[0], r[1] + SEATED[1])
        elif name.startswith("oStation"):
            n = int(name[len("oStation"):])
            places["the customer's place at " + name] = (r[0] + 32, r[1] + 80)
            places["the worker's place at " + name] = (r[0] + (70 if n in (7, 8) else 80), r[1] + 57)
        elif name.startswith("oClerk"):
            places["the home of " + name] = (r[0] - CLERK[0], r[1] - CLERK[1])
    desk = shown.get("oKasir")
    if desk:
        places["the till"] = (desk[0] + 30, desk[1] + 77)
    for i, p in enumerate(LINE):
        places["the pay line's place %d" % (i + 1)] = p
    return [name for name, (px, py) in places.items()
            if not any(abs(x - px) <= REACH and abs(y - py) <= REACH for x, y in reached)]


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
                # The walkways once, as the day opens: everyone at home.
                for k, n in measure(game, day, walk=looked == 1).items():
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
        unmeasured = [k for k in ("balloons_measured", "hearts_measured", "faces_measured", "station_parts_measured",
                                  "staff_measured", "walkways_measured") if not out[k]]
        if unmeasured:
            print("check_overlaps: salon %d: nothing measured: %s" % (salon, ", ".join(unmeasured)), file=sys.stderr)
            failed = True
        faces = args.faces and out["covered_faces"]
        if args.strict and (out["covered_balloons"] or out["covered_hearts"] or out["balloon_pairs"] or
                            out["off_station"] or out["owner_in_the_way"] or out["staff_astray"] or
                            out["walkways_blocked"] or faces):
            by = [b for b in out.get("by", []) if args.faces or not b.startswith("face")]
            print("check_overlaps: salon %d: balloons, heart rows or faces covered, balloons overlapping, "
                  "balloons or heart rows off their own station, the owner resting in the way, an employee "
                  "waiting away from its stations, or a walkway blocked: %s"
                  % (salon, "; ".join(by)), file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
