#!/usr/bin/env python3
"""Generates the salon day's symbol library: the screens GameStep31..33 (one
drawing per salon, all served by the class GameStep3), the station, chair,
desk, sign and background clips built from the salon art, and the staff
figures (employees, owner) drawn here.

Writes <out>/gamestep3.json and the staff drawings under <art>/day/, each only
when its content changed. Positions are stage units, top-left registered for
furniture, bottom-centre (the feet) for people (docs/coordinates.md).
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
from tools.art.palette import SALONS, SHARED
from tools.art.svgkit import write_if_changed
from tools.layouts.timeline import at, image as img, span
from tools.art import staff as staff_people

STATION_KINDS = [  # class, art name, first station, salons it stands in
    ("BathStation", "wash", 1, (1, 2, 3)),
    ("CutStation", "cut", 3, (1, 2, 3)),
    ("BlowStation", "blow", 5, (1, 2, 3)),
    ("CreamStation", "spa", 7, (2, 3)),
    ("NailStation", "nail", 9, (3,)),
]

# Where things stand in each salon's drawing. Salon 1's stations are placed
# again by the game from posStation1; the game adds posKursiTunggu to the
# chairs' positions here. "stations" is the day's station places 1-10, which
# the shop's room plan follows too. Each employee's home (posClerk) is the
# rules', so the stations an employee serves stand in the row beside her home
# (salons 2 and 3: wash, blow-dry and spa down the left wall). "owner" is her
# first place and her rest spot, never on a chair or in the pay line: behind
# the desk, right of the line (in salon 2 a waiting chair's customer sits
# there, so she waits in front, below the middle chairs). Salon 3's middle
# pair stands high enough that the owner at the right one keeps clear of the
# faces in the pay line. Salon 1's first two chairs stand a step apart, so
# that their customers' balloons keep clear of the face of a customer in the
# doorway above them.
SCENES = {
    1: {"door": (540, 8), "window": (180, 22), "shelf": (630, 40), "picture": (378, 60), "clock": (330, 24),
        "plants": [(10, 112), (748, 112)], "mat": (536, 127), "rugs": [(509, 200, 1)],
        "stations": [(120, 120), (245, 120), (110, 220), (250, 220), (105, 330), (250, 330)],
        "chairs": [(495, 150), (575, 150), (645, 150), (715, 150)], "desk": (610, 380), "owner": (700, 372),
        "sign": (442.3, 61.5), "rest": (400, 392)},
    2: {"door": (688, 8), "window": (330, 22), "shelf": (120, 40), "picture": (560, 26), "clock": (500, 24),
        "plants": [(630, 110)], "mat": (684, 127), "rugs": [(606, 222, 0.55), (323, 312, 0.55)],
        "stations": [(110, 118), (230, 118), (375, 118), (495, 118), (110, 222), (230, 222), (110, 330),
                     (230, 330)],
        "chairs": [(728, 170), (784, 198), (510, 280), (445, 280)], "desk": (620, 380), "owner": (415, 474),
        "sign": (701.05, 103.55), "pause": (632, 6)},
    3: {"door": (540, 8), "window": (200, 22), "shelf": (636, 40), "picture": (90, 26), "clock": (330, 24),
        "plants": [(748, 112)], "mat": (536, 127), "rugs": [(626, 200, 0.55), (343, 422, 0.55)],
        "stations": [(88, 120), (198, 120), (308, 120), (423, 120), (88, 225), (198, 225), (88, 335),
                     (198, 335), (322, 215), (437, 215)],
        "chairs": [(620, 150), (690, 150), (399, 380), (335, 380)], "desk": (610, 380), "owner": (700, 372),
        "sign": (442.3, 61.5), "rest": (487, 392)},
}
# The doors of salons 1 and 3 stand right of the HUD's band at its larger
# size (x 531), the sign beside them at its own point, clear of the
# customer coming in.
# The door's opening, from the door drawing's top-left: where the feet of a
# customer standing in it are drawn, and her scale there.
DOOR_FEET = (44, 118)
DOOR_SCALE = 0.8
# The left plant gives way to the first employee in salons 2 and 3, and the
# pause button to salon 2's door.
# Employees' drawing positions; the game puts them at posClerk + salon.
CLERK_HOME = [(370, 280), (370, 370), (40, 360), (760, 372)]
OFF = (-120, -120)  # a station place the salon does not have
LOOP = 8  # frames of one label of a staff figure


def furniture(symbols):
    """Image symbols of the salon art and the clips that show them by salon."""
    for s in (1, 2, 3):
        for name in ("chair", "desk", "door_closed", "window", "plant", "shelf", "clock", "picture", "sign_open",
                     "sign_closed", "mat", "rug"):
            symbols["S%d_%s_IMG" % (s, name.upper())] = img("art/salon%d/%s.png" % (s, name))
        for i in range(1, 7):
            symbols["S%d_WALL%d_IMG" % (s, i)] = img("art/salon%d/wall%d.png" % (s, i))
            symbols["S%d_FLOOR%d_IMG" % (s, i)] = img("art/salon%d/floor%d.png" % (s, i))
        symbols["DINDING%d" % s] = per_frame(["S%d_WALL%d_IMG" % (s, i) for i in range(1, 7)])
        symbols["LANTAI%d" % s] = per_frame(["S%d_FLOOR%d_IMG" % (s, i) for i in range(1, 7)])
    symbols["KURSI"] = per_frame(["S%d_CHAIR_IMG" % s for s in (1, 2, 3)])
    symbols["KASIR"] = per_frame(["S%d_DESK_IMG" % s for s in (1, 2, 3)])
    symbols["SIGN_OPEN"] = per_frame(["S%d_SIGN_OPEN_IMG" % s for s in (1, 2, 3)])
    symbols["SIGN_CLOSED"] = per_frame(["S%d_SIGN_CLOSED_IMG" % s for s in (1, 2, 3)])
    symbols["SALONBG"] = background()
    # A mark without a drawing: where and at what scale the doorway shows a figure.
    symbols["DOORWAY"] = {"actions": {"1": "stop"}, "layers": []}
    symbols["CLOSESIGN"] = close_sign()
    for cls, art, _, salons in STATION_KINDS:
        symbols[cls] = station(cls, art, salons)


def per_frame(images, labels=None):
    sym = {"actions": {"1": "stop"},
           "layers": [{"name": "art", "spans": [span("f%d" % i, i, i, symbol=n) for i, n in enumerate(images, 1)]}]}
    if labels:
        sym["labels"] = labels
    return sym


def station(cls, art, salons):
    images, labels = [], {}
    for s in salons:
        for level in (1, 2, 3):
            images.append("S%d_%s_L%d_IMG" % (s, art.upper(), level))
            labels["stage%d%d" % (s, level)] = len(images)
    sym = per_frame(images, labels)
    sym["class"] = cls
    return sym


def station_images(symbols):
    for _, art, _, salons in STATION_KINDS:
        for s in salons:
            for level in (1, 2, 3):
                symbols["S%d_%s_L%d_IMG" % (s, art.upper(), level)] = img(
                    "art/salon%d/station_%s_l%d.png" % (s, art, level))


def background():
    """Frame s: salon s's floor and wall (oLantai s, oDinding s) and its decor."""
    layers = {"floor": [], "wall": [], "decor": []}
    for s in (1, 2, 3):
        c = SCENES[s]
        layers["floor"].append(span("l%d" % s, s, s, symbol="LANTAI%d" % s, name="oLantai%d" % s,
                                    keys=at(0, 130), playing=False))
        layers["wall"].append(span("d%d" % s, s, s, symbol="DINDING%d" % s, name="oDinding%d" % s, playing=False))
        decor = [("WINDOW", c["window"]), ("SHELF", c["shelf"]), ("PICTURE", c["picture"]), ("CLOCK", c["clock"]),
                 ("DOOR_CLOSED", c["door"]), ("MAT", c["mat"])]
        decor += [("PLANT", p) for p in c["plants"]]
        for k, (what, (x, y)) in enumerate(decor):
            layers["decor"].append(span("s%d_%d" % (s, k), s, s, symbol="S%d_%s_IMG" % (s, what), keys=at(x, y)))
        # The doorway a customer coming in is drawn in (the game reads its place).
        dx, dy = c["door"]
        layers["decor"].append(span("w%d" % s, s, s, symbol="DOORWAY", name="oDoorway", keys=at(
            dx + DOOR_FEET[0], dy + DOOR_FEET[1], scaleX=DOOR_SCALE, scaleY=DOOR_SCALE)))
        # A rug under each group of waiting chairs, smaller under a pair.
        for k, (x, y, scale) in enumerate(c["rugs"], len(decor)):
            keys = at(x, y, scaleX=scale, scaleY=scale) if scale != 1 else at(x, y)
            layers["decor"].append(span("s%d_%d" % (s, k), s, s, symbol="S%d_RUG_IMG" % s, keys=keys))
    # Spans of one layer must run in frame order per id; ids differ per salon.
    return {"actions": {"1": "stop"}, "totalFrames": 3,
            "layers": [{"name": n, "spans": sp} for n, sp in layers.items()]}


def close_sign():
    """Open on frame 1; from frame 33 it flips over onto the closed side."""
    return {"actions": {"1": "stop", "40": "stop"}, "totalFrames": 40, "layers": [{"name": "sign", "spans": [
        span("open", 1, 36, symbol="SIGN_OPEN", name="oSign", playing=False,
             keys=[{"frame": 1}, {"frame": 33, "tween": True}, {"frame": 36, "scaleY": 0}]),
        span("closed", 37, 40, symbol="SIGN_CLOSED", name="oSign", playing=False,
             keys=[{"frame": 37, "scaleY": 0, "tween": True}, {"frame": 40, "scaleY": 1}]),
    ]}]}


# --- staff drawings ----------------------------------------------------------

def balloon_svg():
    """The tired employee's bubble: a cloud with a sleepy 'z' drawn in strokes."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="34" viewBox="0 0 40 34">'
            '<path d="M8 26 Q0 26 1 17 Q2 8 11 9 Q14 1 23 2 Q33 2 35 11 Q41 14 38 22 Q36 27 28 26 L22 26 '
            'L14 33 L16 26 Z" fill="#FFFFFF" stroke="#9A8BA3" stroke-width="1.5"/>'
            '<path d="M12 11 H20 L12 20 H20" stroke="#6F7FC9" stroke-width="2.2" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M23 9 H28 L23 15 H28" stroke="#6F7FC9" stroke-width="1.8" fill="none" '
            'stroke-linecap="round" stroke-linejoin="round"/></svg>')


def staff_art(art_dir):
    """The owner (the tutorial's guide) and four distinct employees, per salon
    and grade, and the tired look drawn over each employee's face."""
    for s in (1, 2, 3):
        for e in (1, 2, 3, 4):
            for grade, improved in (("place", False), ("placeIM", True)):
                write_if_changed(os.path.join(art_dir, "day", "clerk%d_%d_%s.svg" % (s, e, grade)),
                                 staff_people.employee_svg(s, e, improved))
        write_if_changed(os.path.join(art_dir, "day", "owner%d.svg" % s), staff_people.owner_svg(s))
        for kind in staff_people.OWNER_TOOLS:
            write_if_changed(os.path.join(art_dir, "day", "owner%d_%s.svg" % (s, kind)),
                             staff_people.owner_tool_svg(kind, s))
    for e in (1, 2, 3, 4):
        write_if_changed(os.path.join(art_dir, "day", "tired%d.svg" % e),
                         staff_people.tired_svg(staff_people.EMPLOYEES[e]["skin"]))
    write_if_changed(os.path.join(art_dir, "day", "balloon.svg"), balloon_svg())
    for name, drawing in staff_people.hud_icons().items():
        write_if_changed(os.path.join(art_dir, "day", "hud_%s.svg" % name), drawing)


# The employees' symbols: wash, blow-dry, spa (class Clerk) and the cashier.
CLERK_SYMBOLS = {1: ("CLERK", "Clerk"), 2: ("CLERKBLOW", "Clerk"), 3: ("CLERKSPA", "Clerk"),
                 4: ("CLERKCASHIER", "ClerkCashier")}
FEET = (-staff_people.W / 2, -staff_people.H)


def staff(symbols):
    for s in (1, 2, 3):
        for e in (1, 2, 3, 4):
            for grade in ("place", "placeIM"):
                symbols["CLERK%d_%d_%s_IMG" % (s, e, grade.upper())] = img(
                    "art/day/clerk%d_%d_%s.png" % (s, e, grade), *FEET)
        symbols["OWNER%d_IMG" % s] = img("art/day/owner%d.png" % s, *FEET)
    for e in (1, 2, 3, 4):
        symbols["CLERK_TIRED%d_IMG" % e] = img("art/day/tired%d.png" % e, *FEET)
    symbols["BALON_IMG"] = img("art/day/balloon.png")
    for e, (name, cls) in CLERK_SYMBOLS.items():
        segments = [("place%d" % s, "CLERK%d_%d_PLACE_IMG" % (s, e)) for s in (1, 2, 3)]
        segments += [("placeIM%d" % s, "CLERK%d_%d_PLACEIM_IMG" % (s, e)) for s in (1, 2, 3)]
        symbols[name] = looped(segments, cls, balloon=True, tired="CLERK_TIRED%d_IMG" % e)
    for s in (1, 2, 3):
        names = []
        for kind in staff_people.OWNER_TOOLS:
            names.append("OWNER%d_%s_IMG" % (s, kind.upper()))
            symbols[names[-1]] = img("art/day/owner%d_%s.png" % (s, kind), *FEET)
        symbols["OWNER%d_TOOL" % s] = per_frame(names, {k: i for i, k in enumerate(staff_people.OWNER_TOOLS, 1)})
    symbols["OWNER"] = looped([("place%d" % s, "OWNER%d_IMG" % s) for s in (1, 2, 3)], None, balloon=False)
    # The tool in her hands: the day shows the one of the station she is at.
    body = symbols["OWNER"]["layers"][0]["spans"]
    symbols["OWNER"]["layers"].append({"name": "tool", "spans": [
        dict(sp, id="t%d" % k, symbol="OWNER%d_TOOL" % (k + 1), name="oTool", playing=False)
        for k, sp in enumerate(body)]})


def looped(segments, cls, balloon, tired=None):
    """One label per look; each plays a small breathing bob and loops on its own label."""
    spans, labels, actions = [], {}, {}
    for k, (label, image) in enumerate(segments):
        first = 1 + k * LOOP
        labels[label] = first
        actions[str(first + LOOP - 1)] = "gotoAndPlay:" + label
        spans.append(span("p%d" % k, first, first + LOOP - 1, symbol=image, keys=[
            {"frame": first, "tween": True}, {"frame": first + LOOP // 2, "scaleY": 1.03, "tween": True},
            {"frame": first + LOOP - 1, "scaleY": 1}]))
    layers = [{"name": "body", "spans": spans}]
    if balloon:
        total = len(segments) * LOOP
        layers.append({"name": "balloon", "spans": [span("b", 1, total, symbol="BALON_IMG", name="oBalon",
                                                         keys=at(8, -138))]})
    if tired:
        # The tired face, shown by the day's drawing while the tiredness balloon is up.
        # Its spans breathe with the body's, so the face stays in place.
        layers.insert(1, {"name": "tired", "spans": [dict(sp, id="t%d" % k, symbol=tired, name="oLelah",
                                                          visible=False) for k, sp in enumerate(spans)]})
    sym = {"labels": labels, "actions": actions, "layers": layers}
    if cls:
        sym["class"] = cls
    return sym


# --- the screen ----------------------------------------------------------------

def hud(symbols):
    """Check marks, the goal caption and the pause button, drawn with shapes."""
    symbols["CHECKMARK"] = {"layers": [
        {"name": "disc", "spans": [span("d", 1, 1, shape={"kind": "circle", "r": 11, "color": "#3BB273"})]},
        {"name": "num", "spans": [span("t", 1, 1, name="oUrutan", keys=at(-11, -9), text={
            "font": "myFont", "size": 14, "color": "#FFFFFF", "align": "center", "width": 22, "height": 18,
            "text": "1", "bold": True})]}]}
    symbols["HUD_CLOCK_IMG"] = img("art/day/hud_clock.png")
    symbols["HUD_COIN_IMG"] = img("art/day/hud_coin.png")
    symbols["HUD_FLAG_IMG"] = img("art/day/hud_flag.png", -3, -16)
    symbols["HUD_CROWN_IMG"] = img("art/day/hud_crown.png", -11, -19)
    track = {"kind": "roundRect", "w": 396, "h": 8, "r": 4, "color": "#E9DCE3"}
    fill = {"kind": "roundRect", "w": 396, "h": 8, "r": 4, "color": SHARED["gold"]}
    cue = {"kind": "roundRect", "w": 170, "h": 30, "r": 15, "color": SHARED["gold"]}
    symbols["TAKINGSCUE"] = {"layers": [
        {"name": "pill", "spans": [span("p", 1, 1, shape=cue, keys=at(-85, -15))]},
        {"name": "text", "spans": [span("t", 1, 1, name="tCue", keys=at(-85, -13), text={
            "font": "fontCalibri", "size": 20, "color": "#FFFFFF", "align": "center", "width": 170,
            "height": 28, "text": "Goal reached!", "bold": True})]}]}
    symbols["TAKINGSBAR"] = {"class": "TakingsBar", "actions": {"1": "stop"}, "layers": [
        {"name": "track", "spans": [span("tr", 1, 1, shape=track)]},
        {"name": "fill", "spans": [span("f", 1, 1, shape=fill, name="oIsi")]},
        {"name": "goal", "spans": [span("g", 1, 1, symbol="HUD_FLAG_IMG", name="oGoalMark", keys=at(300, 8))]},
        {"name": "expert", "spans": [span("e", 1, 1, symbol="HUD_CROWN_IMG", name="oExpertMark",
                                          keys=at(366, 9))]},
        {"name": "cue", "spans": [span("c", 1, 1, symbol="TAKINGSCUE", name="oCue", keys=at(262, 2),
                                       visible=False)]}]}
    symbols["DAYEFFECTS"] = {"class": "DayEffects", "actions": {"1": "stop"}, "totalFrames": 1, "layers": []}
    symbols["GOALTEXT"] = {"actions": {"1": "stop"}, "layers": [{"name": "caption", "spans": [
        span("g", 1, 1, text=caption("Goal")), span("x", 2, 2, text=caption("Expert"))]}]}
    # The pause button in each salon's accent, with a lighter hover look.
    for s in (1, 2, 3):
        symbols["UI_PAUSE%d_IMG" % s] = img("art/ui/btn_pause%d.png" % s)
        symbols["UI_PAUSE%d_OVER_IMG" % s] = img("art/ui/btn_pause%d_over.png" % s)
        symbols["BTNPAUSE%d" % s] = {"actions": {"1": "stop"}, "layers": [{"name": "look", "spans": [
            span("up", 1, 1, symbol="UI_PAUSE%d_IMG" % s), span("over", 2, 2, symbol="UI_PAUSE%d_OVER_IMG" % s)]}]}

def caption(text, font="fontCalibri"):
    # A caption is in the face of the number it names, so "Day 03" reads as one.
    return {"font": font, "size": 16, "color": SHARED["text_dark"], "align": "left", "width": 60,
            "height": 22, "text": text}


def text(name, font, size, x, y, w, value, align="left", color=None):
    return span(name, 1, 1, name=name, keys=at(x, y), text={
        "font": font, "size": size, "color": color or SHARED["text_dark"], "align": align, "width": w,
        "height": size + 8, "text": value, "bold": True})


def screen(s):
    c = SCENES[s]
    one = lambda sid, sym, x, y, name, **kw: span(sid, 1, 1, symbol=sym, name=name, keys=at(x, y), **kw)
    layers = [
        ("background", [one("bg", "SALONBG", 0, 0, "oBG", frame=s, playing=False)]),
        ("chairs", [one("k%d" % i, "KURSI", x, y, "oKursi%d" % i, frame=s, playing=False)
                    for i, (x, y) in enumerate(c["chairs"])]),
        # Over the customer coming in (who joins just above chair 0): she is
        # drawn in the doorway, seen through the door the sign hangs on.
        ("sign", [one("close", "CLOSESIGN", c["sign"][0], c["sign"][1], "oClose", playing=False)]),
    ]
    stations, checks = [], []
    for cls, _, first, _ in STATION_KINDS:
        for n in (first, first + 1):
            x, y = c["stations"][n - 1] if n <= len(c["stations"]) else OFF
            stations.append(one("st%d" % n, cls, x, y, "oStation%d" % n, playing=False))
            checks.append(one("ck%d" % n, "CHECKMARK", x + 64, y + 45, "oCheck%d" % n, visible=False))
    layers += [("stations", stations), ("checks", checks)]
    clerks = [one("c%d" % e, CLERK_SYMBOLS[e][0], x, y, "oClerk%d" % e, playing=False)
              for e, (x, y) in enumerate(CLERK_HOME, 1)]
    layers += [("clerks", clerks),
               ("owner", [one("o", "OWNER", c["owner"][0], c["owner"][1], "oChar", playing=False)]),
               ("desk", [one("kasir", "KASIR", c["desk"][0], c["desk"][1], "oKasir", frame=s, playing=False)]),
               ("deskcheck", [one("ck11", "CHECKMARK", c["desk"][0] + 150, c["desk"][1] - 30, "oCheck11", visible=False)]),
               ("pause", [one("pause", "BTNPAUSE%d" % s, *c.get("pause", (748, 6)), "bPause", playing=False)])]
    panel = {"kind": "roundRect", "w": 420, "h": 48, "r": 14, "color": "#FFFFFF", "alpha": 0.86}
    # The earlier, smaller panel stays as the HUD's unseen hit area, so the
    # HUD blocks taps where it always did; everything drawn takes no hits.
    blocker = {"kind": "roundRect", "w": 344, "h": 36, "r": 12, "color": "#FFFFFF", "alpha": 0}
    layers += [("hud", [
        span("blocker", 1, 1, shape=blocker, keys=at(6, 4)),
        span("panel", 1, 1, shape=panel, keys=at(6, 4)),
        span("dayc", 1, 1, text=caption("Day", "myFont"), keys=at(16, 10)),  # on the day number's baseline
        text("tDay", "myFont", 24, 52, 2, 36, "01"),
        span("clock", 1, 1, symbol="HUD_CLOCK_IMG", keys=at(96, 8)),
        text("tTime", "fontCalibri", 22, 120, 5, 64, "00:00"),
        one("goalc", "GOALTEXT", 192, 9, "oGoalText", playing=False),
        text("tGoal", "fontCalibri", 22, 248, 5, 62, "0"),
        span("coin", 1, 1, symbol="HUD_COIN_IMG", keys=at(318, 8)),
        text("tMoney", "fontCalibri", 22, 342, 5, 78, "0"),
        one("bar", "TAKINGSBAR", 18, 37, "oTakings", playing=False),
    ])]
    # The HUD is drawn beneath the salon's figures, so that a customer at a
    # top station keeps her balloon and hearts in sight over it; its unseen
    # hit area stays on top, where taps have always met it.
    hud_art = layers[-1][1][1:]
    for sp in hud_art:
        sp["mouseEnabled"] = False
    layers[-1] = ("hud", layers[-1][1][:1])
    layers.insert(2, ("hudart", hud_art))
    # Drawing-only effects (flying coins, a customer leaving in a huff) over
    # the figures and the HUD.
    layers += [("effects", [one("fx", "DAYEFFECTS", 0, 0, "oEffects", playing=False, mouseEnabled=False)])]
    # The day's overlays: the cash animation over the desk, the staff's rest
    # sign by the employees, and the opening and new-customer notice over all.
    dx, dy = c["desk"]
    layers += [
        ("rest", [one("rest", "tandaistirahat", *c.get("rest", (250, 392)), "oRest", playing=False)]),
        # over the head of the first in line, as it pays
        ("coin", [one("coin", "kachinganim", dx - 5, 238, "oCoin", playing=False)]),
        ("start", [one("start", "animasistartendday", 0, 0, "oStart", playing=False)]),
        ("newcust", [one("newcust", "NEWCUSTOMERBOX", 0, 0, "oNewCust", playing=False)]),
    ]
    return {"class": "GameStep3", "actions": {"1": "stop"},
            "layers": [{"name": n, "spans": sp} for n, sp in layers]}


def tutorial_screen():
    """The tutorial's salon: salon 1's drawing without the day's clock, takings,
    staff and opening, with the prompt over it and the skip button."""
    sym = screen(1)
    drop = {"hud", "hudart", "clerks", "start", "newcust", "effects"}
    sym["layers"] = [l for l in sym["layers"] if l["name"] not in drop]
    sym["layers"].append({"name": "skip", "spans": [
        span("skip", 1, 1, symbol="TUTOR_SKIP", name="bSkip", keys=at(640, 8), playing=False)]})
    sym["layers"].append({"name": "prompt", "spans": [
        span("tutor", 1, 1, symbol="TUTOR_PROMPT", name="oTutor", keys=at(0, 0), playing=False)]})
    sym["class"] = "Tutorial"
    return sym


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True, help="layout folder")
    ap.add_argument("--art", required=True, help="generated art folder")
    args = ap.parse_args()
    staff_art(args.art)
    symbols = {}
    furniture(symbols)
    station_images(symbols)
    staff(symbols)
    hud(symbols)
    for s in (1, 2, 3):
        symbols["GameStep3%d" % s] = screen(s)
    symbols["Tutorial"] = tutorial_screen()
    write_if_changed(os.path.join(args.out, "gamestep3.json"), json.dumps({"symbols": symbols}, indent=1) + "\n")


if __name__ == "__main__":
    main()
