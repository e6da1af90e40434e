"""Reads a frame log (SALON_FRAME_LOG: milliseconds, ticks, windows open, a
line a present) and prints, for each screen change, the longest gap between
two presents while it ran: from the first present with two windows open at
once (a fade's cover over the old screen, or the new one under it) to the
first present after. (A still screen before the change presents nothing, so
the time before the change's first present is not counted.)

A fade presents once a logic tick (50 ms at the game's 20 ticks a second), so
a gap is never shorter than its ticks' time; "late" is how much longer than
that a gap was (the gap less the ticks it spans times the tick's period):
the hitch a player sees. The window's frame pacing alone moves a present by
up to a display frame (17 ms at 60 Hz) either way.

  python3 bench/window/fade_gaps.py FRAME_LOG [LIMIT_MS] [FPS]
"""
import sys


def main():
    rows = []
    with open(sys.argv[1]) as f:
        for line in f:
            ms, ticks, windows = line.split()
            rows.append((float(ms), int(ticks), windows))
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 40
    tick_ms = 1000.0 / (float(sys.argv[3]) if len(sys.argv) > 3 else 20)
    changes = []  # (first index, last index) of each run of presents with two windows open
    i = 0
    while i < len(rows):
        if "+" in rows[i][2]:
            j = i
            while j + 1 < len(rows) and "+" in rows[j + 1][2]:
                j += 1
            changes.append((i, j))
            i = j + 1
        else:
            i += 1
    worst = worst_late = 0
    for first, last in changes:
        lo, hi = first, min(last + 1, len(rows) - 1)
        gaps = [(rows[k + 1][0] - rows[k][0], k) for k in range(lo, hi)]
        gap, at = max(gaps) if gaps else (0, lo)
        late = max([g - tick_ms * max(1, rows[k + 1][1] - rows[k][1]) for g, k in gaps] or [0])
        worst = max(worst, gap)
        worst_late = max(worst_late, late)
        names = []
        for k in range(lo, hi + 1):
            if not names or names[-1] != rows[k][2]:
                names.append(rows[k][2])
        print("%-70s longest gap %6.1f ms (after tick %d), late %5.1f ms%s" %
              (" > ".join(names), gap, rows[at][1], late, "" if gap <= limit else "  over %g ms" % limit))
    print("longest gap of any screen change: %.1f ms; latest present: %.1f ms after its ticks" % (worst, worst_late))


if __name__ == "__main__":
    main()
