"""Where everything of the salon shop stands on the 800 x 480 stage.

One table for the layout generator and the art check, so that the places,
the buy panel, the decor picker and the buttons are laid out once. The shop
is its own room of the salon: each kind of station keeps its pair side by
side, the employee who serves it beside the pair, the waiting chairs and the
cashier's desk on the right, the buy panel over the right third, so the
station or wall being bought stays in view on the left.
"""

W, H = 800, 480
STATION = (110, 90)      # a station place, registered top-left
CHAIR = (64, 70)         # a waiting chair, registered top-left
CLERK = (54, 101)        # an employee figure as the shop draws it, registered at the feet

# Station rows (top edge) and the two pair columns (left edge of each station).
ROWS = (122, 218, 314)
LEFT, MIDDLE = (22, 140), (318, 436)
STATIONS = {
    1: (LEFT[0], ROWS[0]), 2: (LEFT[1], ROWS[0]),        # hair wash
    3: (LEFT[0], ROWS[1]), 4: (LEFT[1], ROWS[1]),        # cut and colour
    5: (LEFT[0], ROWS[2]), 6: (LEFT[1], ROWS[2]),        # hair blow
    7: (MIDDLE[0], ROWS[0]), 8: (MIDDLE[1], ROWS[0]),    # hair spa (salons 2, 3)
    9: (MIDDLE[0], ROWS[1]), 10: (MIDDLE[1], ROWS[1]),   # manicure (salon 3)
}
KINDS = {1: "wash", 3: "cut", 5: "blow", 7: "spa", 9: "nail"}  # first station of a pair -> its art


def kind(n):
    """The art name of station n's kind."""
    return KINDS[n - (n + 1) % 2]


def stations(salon):
    """The stations the shop of a salon shows: 1 .. 4 + 2 * salon."""
    return list(range(1, 5 + 2 * salon))


# Employees, by their feet: 1 beside the hair wash, 2 beside the blow-dryers,
# 3 beside the hair spa, 4 beside the cashier's desk, at its back right: the
# buy panel's buttons (y 324 on) cover the floor in front of the desk, and a
# tap falling through a closing panel must find no place there.
CLERKS = {1: (282, 210), 2: (310, 410), 3: (572, 210), 4: (743, 322)}
# Where a pending delivery's count-down (114 x 76) hangs: over a station's
# face, over an employee's head or, in the bottom row, over the figure, so
# that no two count-downs ever cover each other.
STATION_TIMER = (-2, 14)
# The "HIRE" tag of a staff place not filled, in the sign's own space (64 x 108,
# feet at (32, 108)): every employee's count-down covers it while a hire is on
# its way, as a station's count-down covers its "BUY" tag.
HIRE_TAG = (3, 7, 58, 23)
CLERK_TIMERS = {1: (-57, -152), 2: (-57, -102), 3: (-57, -152), 4: (-57, -102)}

# Waiting chairs 0 and 1 come with the salon; 2 and 3 are sold here.
# The pair for sale stands a little to the left, clear of the cashier.
CHAIRS = {0: (604, 138), 1: (672, 138), 2: (580, 214), 3: (648, 214)}
DESK = (578, 300)        # the cashier's desk, 130 x 90
RUG = (565, 238)         # the salon's rug, at three quarters, under the chairs
PLANT = (748, 128)

# The salon owner greets the player in the middle of the room, where the
# salon has no station, her bubble on her left, clear of the staff's
# count-downs: the buy panel (x 500 on) would cover anything right of her.
OWNER = {1: (476, 300), 2: (476, 410), 3: (476, 410)}
BUBBLE = (-104, -98)          # the bubble's top-left from the owner's feet, 86 x 72

# Wall decor: clear of the header's chips and buttons (y < 60 left of 512).
DECOR = [("door_closed", (528, 8)), ("clock", (626, 22)), ("picture", (678, 54)), ("shelf", (176, 62))]

# The header and the footer.
MAP_BTN = (8, 6)              # bMap, 112 x 52
GOLD_CHIP = (128, 6)          # 214 x 52; tMoney on it, bTambahCoin at its right end
PLUS_BTN = (294, 8)           # bTambahCoin, 46 x 48
GEM_CHIP = (350, 6)           # 160 x 52; tGem on it
HELP_BTN = (740, 6)           # bTutShop, 52 x 52
START_BTN = (596, 408)        # bFinish, 196 x 66
TABS = {1: (8, 414), 2: (142, 414)}   # oTab1 walls, oTab2 floors, 128 x 58 each

# The buy panel (oBuy) at the right, 292 x 344, and the picker's drawer.
BUY_AT = (500, 62)
BUY_SIZE = (292, 344)
DRAWER_AT = (8, 296)          # open; 490 x 116, left of the buy panel
DRAWER_SIZE = (490, 116)
