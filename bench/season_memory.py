#!/usr/bin/env python3
"""Memory through a whole season: the game's resident memory (VmRSS)
sampled every 20 ms while tools/checks/season.py plays the 45 days headless, so
that the short peaks of a screen change are seen, not only the level back
on the map after each day (docs/endurance.md).

    python3 bench/season_memory.py [--binary build/salon] [--out DIR]

Prints one JSON line: the peak, where in the run it came (seconds from the
start), the median and the number of samples; the season's own report
(season.json, day by day) goes to --out. A benchmark, not a test: the
season takes about five minutes. Exit status 1 when the peak reaches
--limit-mb (default 50) or the season did not finish.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "salon"))
    ap.add_argument("--out", default=None, help="folder for the season's report (default: a temporary one)")
    ap.add_argument("--interval-ms", type=float, default=20)
    ap.add_argument("--limit-mb", type=float, default=50)
    args = ap.parse_args()
    out = args.out or tempfile.mkdtemp(prefix="salon-season-memory-")
    data = tempfile.mkdtemp(prefix="salon-season-data-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    # Debian's own Python, which has the season's plotting library (matplotlib).
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    season = subprocess.Popen([python, "-m", "tools.checks.season", "--salon", args.binary, "--out", out,
                               "--data-dir", data], cwd=ROOT, env=env, stdout=subprocess.DEVNULL)
    start = time.monotonic()
    game = None
    samples = []  # (seconds from the start, KiB)
    while season.poll() is None:
        if game is None:
            found = children(season.pid)
            game = found[0] if found else None
        if game is not None:
            kib = rss_kib(game)
            if kib is not None:
                samples.append((time.monotonic() - start, kib))
        time.sleep(args.interval_ms / 1000.0)
    if not samples:
        sys.exit("season_memory: no sample of the game was taken")
    at, peak = max(samples, key=lambda s: s[1])
    levels = sorted(k for _, k in samples)
    report = {"peak_mb": round(peak / 1024.0, 1), "peak_at_s": round(at, 1),
              "median_mb": round(levels[len(levels) // 2] / 1024.0, 1), "samples": len(samples),
              "seconds": round(time.monotonic() - start, 1), "season_exit": season.returncode,
              "season_report": os.path.join(out, "season.json")}
    print(json.dumps(report))
    return 0 if season.returncode == 0 and peak / 1024.0 < args.limit_mb else 1


if __name__ == "__main__":
    sys.exit(main())
