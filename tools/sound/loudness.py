#!/usr/bin/env python3
"""Measures the game's sounds: length, channels, peak and RMS level (dBFS,
over all channels), and the level at the volume the game plays each at
(RMS + 20 log10 volume), so the mix of music and effects can be judged.

    python3 -m tools.sound.loudness build/assets/sounds     # what the game ships (.ogg)
    python3 -m tools.sound.loudness build/sounds            # as rendered (.wav)

Prints a Markdown table (the one in docs/sounds.md). The shipped Ogg Vorbis
files are decoded by oggdec (Debian's vorbis-tools, which the build uses
to encode them); otherwise the Python standard library only.
"""
import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read_pcm(path):
    """(channels, rate, frames, 16-bit samples interleaved) of a WAV, or of an
    Ogg Vorbis file decoded to one first."""
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory(prefix="salon-sound-") as tmp:
            wav = os.path.join(tmp, "decoded.wav")
            subprocess.run(["oggdec", "--quiet", "--output", wav, path], check=True)
            return read_pcm(wav)
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("not 16-bit")
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        pcm = array.array("h", w.readframes(frames))
    if sys.byteorder != "little":
        pcm.byteswap()
    return channels, rate, frames, pcm


def shipped_file(folder, asset):
    """The file of a sound the game names `asset` (click.wav) in folder: the
    compressed one of the same name if it is there."""
    ogg = os.path.join(folder, os.path.splitext(asset)[0] + ".ogg")
    return ogg if os.path.exists(ogg) else os.path.join(folder, asset)


def measure(path):
    channels, rate, frames, pcm = read_pcm(path)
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
        path = shipped_file(folder, recipe["asset"])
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
