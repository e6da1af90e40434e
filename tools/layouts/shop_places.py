"""Where everything of the salon shop stands on the 800 x 480 stage.

One table for the layout generator and the art check, so that the places,
the buy panel, the decor picker and the buttons are laid out once. The shop
is the salon's own room as the day shows it: the stations stand at their
places in the day, the employees near the pair they serve, the waiting
chairs and the cashier's desk where the stations leave room. The buy panel
opens over the right third, or the left where it would cover the place
being bought, so that place stays in view.
"""

from tools.layouts.day import SCENES as _DAY

W, H = 800, 480
STATION = (110, 90)      # a station place, registered top-left
CHAIR = (64, 70)         # a waiting chair, registered top-left
CLERK = (54, 101)        # an employee figure as the shop draws it, registered at the feet

# The stations stand where the salon day puts them, so the shop is the same
# room as the day (moving a station there moves it here).
KINDS = {1: "wash", 3: "cut", 5: "blow", 7: "spa", 9: "nail"}  # first station of a pair -> its art


def kind(n):
    """The art name of station n's kind."""
    return KINDS[n - (n + 1) % 2]


def stations(salon):
    """The stations the shop of a salon shows: 1 .. 4 + 2 * salon."""
    return list(range(1, 5 + 2 * salon))


def station_at(salon, n):
    """Station n's top-left in the shop of a salon: its place in the day."""
    return tuple(_DAY[salon]["stations"][n - 1])


# Where a pending delivery's count-down (114 x 76) hangs over a station's
# face, and its scale (an employee's is in ROOMS): inside the station's own
# 110 px, so that no two count-downs ever cover each other, even of stations
# the day sets side by side.
STATION_TIMER = (1, 17, 0.95)
# An upgrade's count-down is smaller, at the place's lower right, so the
# station being upgraded still shows above and beside it.
UPGRADE_TIMER = (26, 36, 0.75)
# The "HIRE" tag of a staff place not filled, in the sign's own space (64 x 108,
# feet at (32, 108)): every employee's count-down covers it while a hire is on
# its way, as a station's count-down covers its "BUY" tag.
HIRE_TAG = (3, 7, 58, 23)

# The rest of the room is laid out around the day's stations, per salon:
# employees by their feet, each with where its count-down hangs (over the
# head or over the figure, centred on it); the waiting chairs (0 and 1 come
# with the salon, 2 and 3 are sold here), the cashier's desk (130 x 90) with
# its employee, a plant, and the owner, who greets the player where no place
# stands, her bubble on her left. Nothing here stands on a station, on
# another place, on the header or on the footer, and nobody's feet are on
# the pay line drawn on the floor.
ROOMS = {
    1: {"clerks": {1: (380, 210), 2: (420, 436), 3: (532, 204), 4: (743, 322)},
        "clerk_timers": {1: (-57, -152), 2: (-57, -127), 3: (-57, -102), 4: (-57, -102)},
        "chairs": {0: (580, 138), 1: (648, 138), 2: (580, 206), 3: (648, 206)},
        "desk": (586, 304), "plant": (738, 116), "owner": (474, 312)},
    2: {"clerks": {1: (514, 310), 2: (400, 328), 3: (502, 472), 4: (743, 322)},
        "clerk_timers": {1: (-57, -102), 2: (-57, -102), 3: (-57, -127), 4: (-57, -102)},
        "chairs": {0: (606, 144), 1: (674, 144), 2: (580, 212), 3: (648, 212)},
        "desk": (588, 318), "plant": (740, 106), "owner": (446, 472)},
    3: {"clerks": {1: (60, 213), 2: (742, 250), 3: (500, 470), 4: (743, 400)},
        "clerk_timers": {1: (-57, -152), 2: (-57, -102), 3: (-57, -102), 4: (-57, -102)},
        "chairs": {0: (548, 136), 1: (616, 136), 2: (548, 204), 3: (616, 204)},
        "desk": (589, 302), "plant": (0, 330), "owner": (420, 470)},
}
PAY_LINE = (445, 345, 660, 392)  # the floor's pay line, from its arrow to the desk
RUG_UNDER = (-15, 24)    # the salon's rug, at three quarters, under chairs 2 and 3, from chair 2
BUBBLE = (-104, -98)     # the owner's bubble's top-left from her feet, 86 x 72

# The wall's decor is the day's too: its window, shelf, picture, clock and
# door where the day hangs them (the header's chips cover what the day's HUD
# covers there).
DECOR_NAMES = ("window", "shelf", "picture", "clock", "door_closed")


def decor(salon):
    """(art name, top-left) of each piece of the salon's wall decor."""
    c = _DAY[salon]
    return [(name, tuple(c["door" if name == "door_closed" else name])) for name in DECOR_NAMES]


def help_at(salon):
    """bTutShop's top-left: where the day has its pause button, clear of the door."""
    return tuple(_DAY[salon].get("pause", HELP_BTN))

# The header and the footer.
HEADER = (0, 0, 512, 60)      # the chips and the map button: nothing of the room's places under them
MAP_BTN = (8, 6)              # bMap, 112 x 52
GOLD_CHIP = (128, 6)          # 214 x 52; tMoney on it, bTambahCoin at its right end
PLUS_BTN = (294, 8)           # bTambahCoin, 46 x 48
GEM_CHIP = (350, 6)           # 160 x 52; tGem on it
HELP_BTN = (740, 6)           # bTutShop, 52 x 52
START_BTN = (596, 408)        # bFinish, 196 x 66
# oTab1 walls, oTab2 floors (128 x 58, drawn at TAB_SCALE): below the bottom row of stations.
TAB_SCALE = 0.9
TABS = {1: (8, 426), 2: (136, 426)}

# The buy panel (oBuy) at the right, 292 x 344 (the game mirrors it to the left where it
# would cover the place clicked), and the picker's drawer.
BUY_AT = (500, 62)
BUY_SIZE = (292, 344)
DRAWER_AT = (8, 296)          # open; 490 x 116, left of the buy panel
DRAWER_SIZE = (490, 116)
