#!/usr/bin/env python3
"""Measures the game's rendered sounds: length, channels, peak and RMS level
(dBFS, over all channels), and the level at the volume the game plays each
at (RMS + 20 log10 volume), so the mix of music and effects can be judged.

    python3 -m tools.loudness build/assets/sounds

Prints a Markdown table (the one in docs/sounds.md). Python standard library
only.
"""
import array
import json
import math
import os
import sys
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def measure(path):
    with wave.open(path, "rb") as w:
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        pcm = array.array("h", w.readframes(frames))
    if sys.byteorder != "little":
        pcm.byteswap()
    peak = max(map(abs, pcm)) / 32767.0 if pcm else 0.0
    rms = math.sqrt(sum(v * v for v in pcm) / max(1, len(pcm))) / 32767.0
    return frames / rate, channels, peak, rms


def db(v):
    return 20 * math.log10(v) if v > 0 else float("-inf")


def main(argv):
    folder = argv[0] if argv else os.path.join(ROOT, "build", "assets", "sounds")
    rows = []
    for name in sorted(os.listdir(os.path.join(ROOT, "assets", "sounds"))):
        with open(os.path.join(ROOT, "assets", "sounds", name), encoding="utf-8") as f:
            recipe = json.load(f)
        path = os.path.join(folder, recipe["asset"])
        if not os.path.exists(path):
            sys.exit("loudness: %s is not rendered in %s" % (recipe["asset"], folder))
        seconds, channels, peak, rms = measure(path)
        vol = float(recipe.get("maxVolume", 1.0))
        rows.append((recipe["asset"], seconds, channels, db(peak), db(rms), db(rms * vol), vol))
    print("| asset | length (s) | channels | peak (dBFS) | RMS (dBFS) | played at | RMS as played (dBFS) |")
    print("|---|---|---|---|---|---|---|")
    for asset, seconds, channels, peak, rms, played, vol in rows:
        print("| %s | %.2f | %d | %.1f | %.1f | %.2f | %.1f |" % (asset, seconds, channels, peak, rms, vol, played))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
