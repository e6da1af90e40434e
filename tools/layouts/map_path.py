"""Where the day map's road runs and where its 45 day buttons stand.

Shared by the map's art (the road drawn on the background) and its layout
(the buttons placed on the road), so the two never drift apart. Positions are
page-1 stage units; the background is 800 x 1280 and the code shows its rows
800-1280 for salon 1, 400-880 for salon 2 and 0-480 for salon 3.
"""
# The day buttons on salon 1's page, from day 1 at the bottom to day 15 at the
# top, and so the road's bends; salon 2's page is its mirror (about x = 380),
# salon 3's the same again. Three rows 100 apart, each row's buttons 120 apart
# and half a step from the next row's, so a crown (26 either side of the
# centre) never meets the ribbon tails (31 either side) of a badge above it.
# Rows at y 140-340: a badge with its crown (60 up) and tails (58 down) stands
# whole below the header on its page and wholly off the stage on the next.
ROWS = (340, 240, 140)
BENDS = ([(x, ROWS[0]) for x in (320, 440, 560, 680)] + [(x, ROWS[1]) for x in (620, 500, 380, 260, 140)]
         + [(x, ROWS[2]) for x in (80, 200, 320, 440, 560, 680)])
MIRROR_X = 760
DAYS = 15
BG_W, BG_H = 800, 1280


def page_offset(salon):
    """Background row of a page's stage y = 0."""
    return 800 - 400 * (salon - 1)


def bends(salon):
    return [(MIRROR_X - x, y) if salon == 2 else (x, y) for x, y in BENDS]


def catmull(points, steps=60):
    """A smooth curve through the points (Catmull-Rom), as a dense polyline."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    out.append(tuple(points[-1]))
    return out


STEPS = 40


def days(salon):
    """The 15 button centres of a salon, in page-1 stage units (its own page):
    the road's bends themselves."""
    return bends(salon)


def stage_position(salon, day):
    """Where oLvl<salon><day> stands with page 1 shown."""
    x, y = days(salon)[day - 1]
    return x, y - 400 * (salon - 1)


def road():
    """The whole road in background units: in from the bottom edge, through
    the three pages, ending at salon 3's last day."""
    pts = [(BENDS[0][0], BG_H + 30)]
    for s in (1, 2, 3):
        oy = page_offset(s)
        pts += [(x, y + oy) for x, y in bends(s)]
    return catmull(pts, STEPS)
