#!/usr/bin/env python3
"""Checks the game sounds as shipped (the compressed .ogg of each name, else
the file of the name itself): every asset the game plays is there, is
44.1 kHz, is not silent, stays below full scale at the largest volume the
game plays it at, and the loops have whole beats and a seam no rougher than
the rest of the sound.

    check_sounds.py ASSET_SOUND_DIR RECIPE_DIR [--report]
"""
import json
import math
import os
import subprocess
import sys
import wave

from tools.sound import loudness

# The largest volume the game passes for each asset, and whether it loops.
ASSETS = {
    "click.wav": (0.3, False),
    "cash.wav": (0.7, False),
    "menu.wav": (0.5, True),
    "bgm.wav": (0.5, True),
    "bell_open.wav": (0.6, False),
    "highlight_02.wav": (0.4, False),
    "true.wav": (0.2, False),
    "keramas.wav": (1.4, True),
    "blow.wav": (1.2, True),
    "kanDye.wav": (1.6, False),
    "kananCut.wav": (1.6, False),
    "kananNail.wav": (1.5, False),
}


def read(path):
    ch, rate, _, data = loudness.read_pcm(path)
    if rate != 44100 or ch not in (1, 2):
        raise ValueError("not 44.1 kHz mono or stereo")
    return [[s / 32768.0 for s in data[c::ch]] for c in range(ch)]


def percentile(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(p * len(v)))]


def measure(channels, loops):
    n = len(channels[0])
    peak = max(max(abs(s) for s in c) for c in channels)
    rms = math.sqrt(sum(s * s for c in channels for s in c) / (n * len(channels)))
    zc = sum(1 for i in range(1, n) if (channels[0][i - 1] < 0) != (channels[0][i] < 0))
    m = {"seconds": n / 44100.0, "frames": n, "peak": peak, "rms_db": 20 * math.log10(max(rms, 1e-9)),
         "brightness_hz": zc * 44100.0 / (2 * n)}
    if loops:
        # The jump from the last sample to the first must look like any other
        # step of the sound, both overall and right beside the seam (5 ms).
        seam, typical = 0.0, float("inf")
        for c in channels:
            diffs = [abs(c[i] - c[i - 1]) for i in range(1, n)]
            beside = max(diffs[:220] + diffs[-220:])
            seam = max(seam, abs(c[0] - c[-1]))
            typical = min(typical, percentile(diffs, 0.995), beside)
        m["seam"], m["typical_step"] = seam, typical
    return m


def check(sound_dir, recipe_dir, report):
    recipes = {}
    for name in os.listdir(recipe_dir):
        if name.endswith(".json"):
            with open(os.path.join(recipe_dir, name), encoding="utf-8") as f:
                r = json.load(f)
            recipes[r["asset"]] = r
    failures = []
    for asset, (volume, loops) in ASSETS.items():
        path = loudness.shipped_file(sound_dir, asset)
        try:
            channels = read(path)
        except (OSError, EOFError, ValueError, wave.Error, subprocess.CalledProcessError) as e:
            failures.append("%s: %s" % (asset, e))
            continue
        m = measure(channels, loops)
        if report:
            extra = " seam %.4f (typical step %.4f)" % (m["seam"], m["typical_step"]) if loops else ""
            print("%-17s %6.2f s  %d ch  peak %.3f  peak x vol %.3f  RMS %6.1f dBFS  brightness %5.0f Hz%s"
                  % (asset, m["seconds"], len(channels), m["peak"], m["peak"] * volume, m["rms_db"],
                     m["brightness_hz"], extra))
        if m["peak"] * volume >= 1.0:
            failures.append("%s: peak %.3f x volume %.1f reaches full scale" % (asset, m["peak"], volume))
        if m["rms_db"] < -40 or m["seconds"] < 0.02:
            failures.append("%s: silent or empty (RMS %.1f dBFS, %.3f s)" % (asset, m["rms_db"], m["seconds"]))
        if not loops and m["seconds"] > 4:
            failures.append("%s: %.1f s is long for an effect" % (asset, m["seconds"]))
        if loops:
            r = recipes.get(asset, {})
            beat = int(round(44100 * 60.0 / float(r.get("bpm", 60))))
            if not r.get("loop") or m["frames"] % beat:
                failures.append("%s: loop is not a whole number of beats" % asset)
            if m["seam"] > m["typical_step"]:
                failures.append("%s: loop seam jumps %.4f, the sound's steps %.4f" % (asset, m["seam"], m["typical_step"]))
    for f in failures:
        print("FAIL " + f)
    return not failures


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    sys.exit(0 if check(args[0], args[1], "--report" in sys.argv) else 1)
