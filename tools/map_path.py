"""Where the day map's road runs and where its 45 day buttons stand.

Shared by the map's art (the road drawn on the background) and its layout
(the buttons placed on the road), so the two never drift apart. Positions are
page-1 stage units; the background is 800 x 1280 and the code shows its rows
800-1280 for salon 1, 400-880 for salon 2 and 0-480 for salon 3.
"""
import math

# The road's bends on salon 1's page, from day 1 at the bottom to day 15 at the
# top; salon 2's page is its mirror (about x = 380), salon 3's the same again.
BENDS = [(400, 424), (484, 416), (556, 378), (636, 320), (590, 256), (450, 246), (300, 256),
         (170, 244), (100, 186), (146, 118), (270, 104), (400, 106)]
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


def evenly(line, count):
    """count points spread at equal distances along a polyline, rounded."""
    dist = [0.0]
    for a, b in zip(line, line[1:]):
        dist.append(dist[-1] + math.dist(a, b))
    out, j = [], 0
    for i in range(count):
        t = dist[-1] * i / (count - 1)
        while j < len(dist) - 2 and dist[j + 1] < t:
            j += 1
        f = (t - dist[j]) / max(1e-9, dist[j + 1] - dist[j])
        a, b = line[j], line[j + 1]
        out.append((round(a[0] + (b[0] - a[0]) * f), round(a[1] + (b[1] - a[1]) * f)))
    return out


STEPS = 40


def days(salon):
    """The 15 button centres of a salon, in page-1 stage units (its own page):
    equally spaced along the road between the page's first and last bend."""
    first = 1 + (salon - 1) * len(BENDS)  # the road starts with one point below the stage
    part = road()[first * STEPS:(first + len(BENDS) - 1) * STEPS + 1]
    oy = page_offset(salon)
    return evenly([(x, y - oy) for x, y in part], DAYS)


def stage_position(salon, day):
    """Where oLvl<salon><day> stands with page 1 shown."""
    x, y = days(salon)[day - 1]
    return x, y - 400 * (salon - 1)


def road():
    """The whole road in background units: in from the bottom edge, through
    the three pages, ending at salon 3's last day."""
    pts = [(400, BG_H + 30)]
    for s in (1, 2, 3):
        oy = page_offset(s)
        pts += [(x, y + oy) for x, y in bends(s)]
    return catmull(pts, STEPS)
