#!/usr/bin/env python3
"""The game's sound synthesiser: renders one recipe (assets/sounds/*.json) to a
16-bit 44.1 kHz WAV named after the recipe's "asset".

    python3 -m tools.sound.synth assets/sounds/click.json build/assets/sounds

A recipe is a list of voices. A voice is an instrument (oscillators, filtered
noise, envelope, pitch sweep, vibrato, tremolo, filter, echo, pan) and the
events it plays: "notes" ([beat, pitches, beats, velocity]), "seq" (a grid of
tokens, one per step: "C5", "C4+E4+G4" a chord, "x" the voice's own pitch,
"-" hold, "." rest, a trailing "!" accent or "~" soft), "scatter" (random hits
from a fixed seed) or "bed" (one sound for the whole length). Times are beats
at "bpm" (60 unless given, so one beat is a second).

An "arrangement" is a list of sections that each replay a stretch of the
voices' material (the first "material" beats of their patterns) with voices
muted, transposed or softer, so that a long tune (intro, themes, a bridge)
is written once and rendered once per note. Its sections' beats add up to
"length".

Loops ("loop": true) last exactly "length" beats of a whole number of samples
each; what rings past the end is wrapped round to the start, and beds are
cross-faded over the seam, so the loop point never clicks. Every asset is
peak-normalised so that its peak times the largest volume the game plays it
at ("maxVolume") stays below full scale, then scaled by "level" (1 unless
given: music sits lower so that the effects stay clear over it); "drive"
first rounds off the mix's
rare peaks, so that a busy tune is not held quiet by them.

Python standard library only; the same recipe always gives the same file.
"""
import argparse
import array
import itertools
import json
import math
import operator
import os
import random
import sys
import wave

RATE = 44100
FULL_SCALE_TARGET = 0.9  # peak x maxVolume, leaving headroom below 1.0
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TWO_PI = 2.0 * math.pi


# ---------------------------------------------------------------- pitches

class RecipeError(ValueError):
    """A fault in a recipe; token is the text in the recipe that shows where."""

    def __init__(self, message, token=None):
        super().__init__(message)
        self.token = token


def note_frequency(token, default):
    """'A4' -> 440, 'F#3', 'Bb2', a number in Hz, or 'x' for the default."""
    if token in ("x", "X"):
        return float(default)
    try:
        return float(token)
    except ValueError:
        pass
    name = token[:1].upper()
    if name not in NOTE_STEPS:
        raise RecipeError("bad note %r" % token, token)
    rest = token[1:]
    step = NOTE_STEPS[name]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.lstrip("-").isdigit():
        raise RecipeError("bad note %r: a note is a letter, sharps or flats, then an octave (A4, F#3)" % token, token)
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------- envelopes

def envelope(adsr, gate, total):
    """Linear attack, eased decay to the sustain, eased release to exactly 0."""
    a, d, s, r = (max(0.0, float(v)) for v in adsr)
    an, dn, rn = a * RATE, d * RATE, max(1.0, r * RATE)
    out = [0.0] * total

    def held(i):
        if i < an:
            return i / an
        if i < an + dn:
            u = 1.0 - (i - an) / dn
            return s + (1.0 - s) * u * u
        return s

    g = min(gate, total)
    for i in range(g):
        out[i] = held(i)
    start = held(g) if g > 0 else 0.0
    for i in range(g, total):
        u = 1.0 - (i - g) / rn
        out[i] = start * u * u * u if u > 0 else 0.0
    return out


# ---------------------------------------------------------------- filters

def biquad_coefficients(kind, freq, q):
    freq = min(max(freq, 10.0), RATE * 0.45)
    w = TWO_PI * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * max(q, 0.05))
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bandpass":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError("unknown filter %r" % kind)
    a0 = 1 + alpha
    return b0 / a0, b1 / a0, b2 / a0, (-2 * cw) / a0, (1 - alpha) / a0


def apply_filter(samples, spec, base_freq=None):
    """Biquad (lowpass/highpass/bandpass) or one-pole (lp1/hp1), its cut-off
    sliding exponentially from "freq" to "to" over "time" seconds (default the
    whole sound). "ratio" instead of "freq" follows the note's pitch."""
    kind = spec.get("type", "lowpass")
    if "ratio" in spec and base_freq:
        f0 = base_freq * spec["ratio"]
        f1 = base_freq * spec.get("toRatio", spec["ratio"])
    else:
        f0 = float(spec["freq"])
        f1 = float(spec.get("to", f0))
    q = float(spec.get("q", 0.707))
    n = len(samples)
    span = max(1, int(spec.get("time", n / RATE) * RATE))
    out = [0.0] * n

    def cutoff(i):
        u = min(1.0, i / span)
        return f0 * (f1 / f0) ** u

    if kind in ("lp1", "hp1"):
        y = 0.0
        for block in range(0, n, 32):
            k = 1.0 - math.exp(-TWO_PI * cutoff(block) / RATE)
            for i in range(block, min(n, block + 32)):
                x = samples[i]
                y += k * (x - y)
                out[i] = y if kind == "lp1" else x - y
        return out

    x1 = x2 = y1 = y2 = 0.0
    for block in range(0, n, 32):
        b0, b1, b2, a1, a2 = biquad_coefficients(kind, cutoff(block), q)
        for i in range(block, min(n, block + 32)):
            x = samples[i]
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


# ---------------------------------------------------------------- oscillators

def frequency_track(voice, freq, n):
    """Per-sample frequency of a note, or None when it stays constant."""
    sweep = voice.get("sweep")
    vib = voice.get("vibrato")
    if not sweep and not vib:
        return None
    track = [freq] * n
    if sweep:
        to = float(sweep["to"])
        tn = max(1.0, float(sweep.get("time", 0.1)) * RATE)
        if sweep.get("shape", "log") == "exp":
            # Starts at freq * from, falls (or rises) towards freq: drums.
            start = float(sweep.get("from", 1.0))
            for i in range(n):
                track[i] = freq * (to + (start - to) * math.exp(-i / tn))
        else:
            for i in range(n):
                track[i] = freq * to ** min(1.0, i / tn)
    if vib:
        rate, cents = float(vib[0]), float(vib[1])
        delay = float(vib[2]) * RATE if len(vib) > 2 else 0.0
        for i in range(n):
            depth = min(1.0, i / delay) if delay > 0 else 1.0
            track[i] *= 2.0 ** (depth * cents / 1200.0 * math.sin(TWO_PI * rate * i / RATE))
    return track


def blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(shape, freq, track, ratio, n, phase):
    """One oscillator; square and saw are band-limited by polyBLEP."""
    out = [0.0] * n
    p = phase % 1.0
    for i in range(n):
        f = (track[i] if track else freq) * ratio
        dt = f / RATE
        if shape == "sine":
            out[i] = math.sin(TWO_PI * p)
        elif shape == "triangle":
            out[i] = 1.0 - 4.0 * abs(p - 0.5)
        elif shape == "saw":
            out[i] = 2.0 * p - 1.0 - blep(p, dt)
        elif shape == "square":
            q = p + 0.5
            if q >= 1.0:
                q -= 1.0
            out[i] = (1.0 if p < 0.5 else -1.0) + blep(p, dt) - blep(q, dt)
        else:
            raise ValueError("unknown wave %r" % shape)
        p += dt
        if p >= 1.0:
            p -= math.floor(p)
    return out


def smooth_random(rng, rate, n):
    """Random values at `rate` per second, eased between: a slow wobble."""
    step = max(1, int(RATE / max(rate, 0.01)))
    points = [rng.uniform(-1.0, 1.0) for _ in range(n // step + 2)]
    out = [0.0] * n
    for i in range(n):
        k, u = divmod(i, step)
        u /= step
        w = (1.0 - math.cos(math.pi * u)) / 2.0
        out[i] = points[k] * (1.0 - w) + points[k + 1] * w
    return out


# ---------------------------------------------------------------- one note

def render_note(voice, freq, gate, rng):
    """A note of `gate` samples plus its release, at velocity 1."""
    adsr = voice.get("env", [0.005, 0.1, 0.7, 0.1])
    total = gate + max(1, int(float(adsr[3]) * RATE))
    track = frequency_track(voice, freq, total)
    sound = [0.0] * total

    for o in voice.get("osc", []):
        ratio = float(o.get("ratio", 1.0)) * 2.0 ** (float(o.get("detune", 0.0)) / 1200.0)
        part = oscillator(o.get("wave", "sine"), freq, track, ratio, total, float(o.get("phase", 0.0)))
        gain = float(o.get("gain", 1.0))
        decay = o.get("decay")
        if decay:
            k = math.exp(-1.0 / (float(decay) * RATE))
            level = gain
            for i in range(total):
                sound[i] += part[i] * level
                level *= k
        else:
            for i in range(total):
                sound[i] += part[i] * gain

    noise = voice.get("noise")
    if noise:
        white = [rng.uniform(-1.0, 1.0) for _ in range(total)]
        for spec in noise.get("filters", [noise["filter"]] if "filter" in noise else []):
            white = apply_filter(white, spec, freq)
        gain = float(noise.get("gain", 1.0))
        decay = noise.get("decay")
        k = math.exp(-1.0 / (float(decay) * RATE)) if decay else 1.0
        level = gain
        for i in range(total):
            sound[i] += white[i] * level
            level *= k

    for spec in voice.get("filters", []):
        sound = apply_filter(sound, spec, freq)

    am = voice.get("am")
    if am:
        depth = float(am.get("depth", 0.5))
        rate = float(am["rate"])
        if am.get("wave") == "noise":
            wobble = smooth_random(rng, rate, total)
            for i in range(total):
                sound[i] *= 1.0 - depth * (0.5 + 0.5 * wobble[i])
        else:
            sharp = am.get("wave") == "saw"
            for i in range(total):
                ph = (rate * i / RATE) % 1.0
                m = (1.0 - ph) if sharp else 0.5 + 0.5 * math.cos(TWO_PI * ph)
                sound[i] *= 1.0 - depth * (1.0 - m)

    drive = voice.get("drive")
    if drive:
        d = float(drive)
        norm = math.tanh(d)
        sound = [math.tanh(d * s) / norm for s in sound]

    env = envelope(adsr, gate, total)
    return [s * e for s, e in zip(sound, env)]


# ---------------------------------------------------------------- events

def parse_velocity(token, default):
    if token.endswith("!"):
        return token[:-1], 1.0
    if token.endswith("~"):
        return token[:-1], default * 0.6
    return token, default


def sequence_events(seq, voice):
    """Grid tokens to (beat, [freqs], beats, velocity)."""
    events = []
    step = float(seq.get("step", 1.0))
    tokens = [t for t in seq["pattern"].split() if t != "|"]
    vel = float(seq.get("vel", voice.get("vel", 0.8)))
    transpose = 2.0 ** (float(seq.get("transpose", 0)) / 12.0)
    at = float(seq.get("at", 0.0))
    for rep in range(int(seq.get("repeat", 1))):
        base = at + rep * len(tokens) * step
        current = None
        for i, token in enumerate(tokens):
            if token == "-":
                if current:
                    current[2] += step
                continue
            current = None
            if token == ".":
                continue
            token, v = parse_velocity(token, vel)
            freqs = [note_frequency(p, voice.get("pitch", 440)) * transpose for p in token.split("+")]
            current = [base + i * step, freqs, step * float(seq.get("gate", 1.0)), v]
            events.append(current)
    return events


def voice_events(voice, rng, length_beats):
    events = []
    for n in voice.get("notes", []):
        pitches = n[1] if isinstance(n[1], str) else str(n[1])
        freqs = [note_frequency(p, voice.get("pitch", 440)) for p in pitches.split("+")]
        events.append([float(n[0]), freqs, float(n[2]), float(n[3]) if len(n) > 3 else voice.get("vel", 0.8)])
    seqs = voice.get("seq", [])
    for seq in seqs if isinstance(seqs, list) else [seqs]:
        events.extend(sequence_events(seq, voice))
    sc = voice.get("scatter")
    if sc:
        lo, hi = (float(v) for v in sc.get("pitch", [voice.get("pitch", 440)] * 2))
        vlo, vhi = (float(v) for v in sc.get("vel", [0.5, 1.0]))
        t0, t1 = float(sc.get("from", 0.0)), float(sc.get("to", length_beats or 1.0))
        times = sorted(rng.uniform(t0, t1) for _ in range(int(sc["count"])))
        for t in times:
            f = lo * (hi / lo) ** rng.random()
            v = rng.uniform(vlo, vhi)
            if sc.get("fade"):
                v *= 1.0 - 0.7 * (t - t0) / max(1e-9, t1 - t0)
            events.append([t, [f], float(sc.get("len", 0.1)), v])
    return events


# ---------------------------------------------------------------- echo

def echo(samples, spec, beat_n, circular):
    delay = max(1, int(float(spec["time"]) * beat_n))
    feedback = float(spec.get("feedback", 0.35))
    mix = float(spec.get("mix", 0.3))
    taps = int(spec.get("taps", 4))
    out = list(samples) if circular else list(samples) + [0.0] * (delay * taps)
    level = mix
    for k in range(1, taps + 1):
        add_at(out, delay * k, samples, level, circular)
        level *= feedback
    return out


# ---------------------------------------------------------------- the mix

def _mix_into(buffer, start, samples, gain):
    """buffer[start:start+len(samples)] += samples * gain, a slice at a time."""
    end = start + len(samples)
    scaled = samples if gain == 1.0 else map(operator.mul, samples, itertools.repeat(gain))
    buffer[start:end] = map(operator.add, buffer[start:end], scaled)


def add_at(buffer, start, samples, gain, circular):
    n = len(buffer)
    if circular:
        # What runs past the end wraps round to the start, as many times as needed.
        start %= n
        pos = 0
        while pos < len(samples):
            take = min(len(samples) - pos, n - start)
            _mix_into(buffer, start, samples[pos:pos + take], gain)
            pos += take
            start = 0
    else:
        need = start + len(samples) - n
        if need > 0:
            buffer.extend([0.0] * need)
        _mix_into(buffer, start, samples, gain)


def render_bed(voice, loop_n, rng, circular):
    """A continuous sound; in a loop, its last stretch is cross-faded over the
    start so that the seam is as smooth as the rest."""
    if not circular:
        return render_note(voice, note_frequency(str(voice.get("pitch", 440)), 440), loop_n, rng)[:loop_n]
    fade = min(loop_n // 2, int(float(voice.get("crossfade", 0.5)) * RATE))
    pre = int(0.25 * RATE)  # lets filters settle before the loop begins
    held = dict(voice)
    held["env"] = [0.0, 0.0, 1.0, 0.0]
    raw = render_note(held, note_frequency(str(voice.get("pitch", 440)), 440), pre + loop_n + fade, rng)
    raw = raw[pre:pre + loop_n + fade]
    out = raw[:loop_n]
    power = voice.get("crossfadeShape", "power") == "power"
    for i in range(fade):
        u = (i + 0.5) / fade
        a, b = (math.sin(u * math.pi / 2), math.cos(u * math.pi / 2)) if power else (u, 1.0 - u)
        out[i] = raw[i] * a + raw[loop_n + i] * b
    return out


def arrange(events, voice, sections):
    """The voice's part of an arrangement: each section takes the notes of a
    stretch of the recipe's material ("from", "beats") and plays them from the
    end of the section before, transposed by its "transpose" (not for drums)
    and its voice entry's, scaled by the entry's "vel", or not at all where
    the entry says "mute"."""
    out, at = [], 0.0
    for sec in sections:
        start, beats = float(sec.get("from", 0)), float(sec["beats"])
        entry = sec.get("voices", {}).get(voice["name"], {})
        if not entry.get("mute"):
            shift = float(entry.get("transpose", 0)) + (0.0 if voice.get("drum") else float(sec.get("transpose", 0)))
            ratio = 2.0 ** (shift / 12.0)
            vel = float(entry.get("vel", 1.0))
            for beat, freqs, length, v in events:
                if start - 1e-9 <= beat < start + beats - 1e-9:
                    out.append([beat - start + at, [f * ratio for f in freqs], length, v * vel])
        at += beats
    return out


def arrangement_length(recipe):
    return sum(float(sec["beats"]) for sec in recipe["arrangement"])


def render_voice(voice, index, recipe, beat_n, length_n, circular, targets=None):
    """The voice's samples; with targets ([(buffer, gain)]) its notes go
    straight into those buffers instead, which spares a pass over the whole
    length for a voice of few notes in a long tune."""
    rng = random.Random(int(recipe.get("seed", 1)) * 1000 + index)
    if voice.get("bed"):
        return render_bed(voice, length_n, rng, circular)
    buffer = [0.0] * length_n if targets is None else None
    cache = {}
    events = voice_events(voice, rng, recipe.get("material", recipe.get("length")))
    if recipe.get("arrangement"):
        events = arrange(events, voice, recipe["arrangement"])
    for beat, freqs, beats, vel in events:
        start = int(round(beat * beat_n))
        gate = max(1, int(round(beats * beat_n)))
        for f in freqs:
            key = (round(f, 3), gate)
            if key not in cache or voice.get("fresh"):
                cache[key] = render_note(voice, f, gate, rng)
            if targets is None:
                add_at(buffer, start, cache[key], vel, circular)
            else:
                for target, gain in targets:
                    add_at(target, start, cache[key], vel * gain, circular)
    return buffer


def render(recipe):
    bpm = float(recipe.get("bpm", 60.0))
    beat_n = int(round(RATE * 60.0 / bpm))
    circular = bool(recipe.get("loop"))
    if recipe.get("arrangement") and float(recipe.get("length", 0)) != arrangement_length(recipe):
        raise ValueError("the length (%s beats) is not the arrangement's %g" % (
            recipe.get("length"), arrangement_length(recipe)))
    length_n = int(round(float(recipe.get("length", 0)) * beat_n))
    if circular and length_n <= 0:
        raise ValueError("a loop needs its length in beats")
    stereo = int(recipe.get("channels", 1)) == 2
    left, right = [0.0] * length_n, [0.0] * length_n
    for index, voice in enumerate(recipe["voices"]):
        gain = float(voice.get("gain", 1.0))
        pan = max(-1.0, min(1.0, float(voice.get("pan", 0.0)))) if stereo else 0.0
        gains = [(left, gain * (1.0 - pan if pan > 0 else 1.0))]
        if stereo:
            gains.append((right, gain * (1.0 + pan if pan < 0 else 1.0)))
        if recipe.get("arrangement") and not voice.get("echo") and not voice.get("bed"):
            render_voice(voice, index, recipe, beat_n, length_n, circular, gains)
            continue
        samples = render_voice(voice, index, recipe, beat_n, length_n, circular)
        if voice.get("echo"):
            samples = echo(samples, voice["echo"], beat_n, circular)
        for target, g in gains:
            add_at(target, 0, samples, g, circular)
    channels = [left, right] if stereo else [left]
    width = max(len(c) for c in channels)
    for c in channels:
        c.extend([0.0] * (width - len(c)))
    if not circular:
        channels = finish_one_shot(channels)
    if recipe.get("drive"):
        channels = saturate(channels, float(recipe["drive"]))
    channels = normalise(channels, float(recipe["maxVolume"]))
    level = float(recipe.get("level", 1.0))
    return channels if level == 1.0 else [[v * level for v in c] for c in channels]


def saturate(channels, drive):
    """Gentle tape-like saturation of the whole mix: rounds off the rare peaks
    where many voices meet, so the music is not held quiet by them."""
    peak = max(max(map(abs, c)) for c in channels) or 1.0
    k = drive / peak
    norm = math.tanh(drive)
    return [[math.tanh(k * s) / norm for s in c] for c in channels]


def finish_one_shot(channels):
    """Trims the silent tail and fades the last 5 ms so the end never clicks."""
    peak = max(max(map(abs, c)) for c in channels) or 1.0
    end = max(len(c) for c in channels)
    while end > 1 and all(abs(c[end - 1]) < peak * 1e-4 for c in channels):
        end -= 1
    fade = min(end, int(0.005 * RATE))
    out = []
    for c in channels:
        c = c[:end]
        for i in range(fade):
            c[end - fade + i] *= 1.0 - (i + 1) / fade
        out.append(c)
    return out


def normalise(channels, max_volume):
    peak = max(max(map(abs, c)) for c in channels)
    if peak <= 0:
        raise ValueError("the recipe renders silence")
    target = FULL_SCALE_TARGET / max(1.0, max_volume)
    g = target / peak
    return [[s * g for s in c] for c in channels]


def write_wav(path, channels):
    pcm = array.array("h", [0]) * (len(channels[0]) * len(channels))
    for k, c in enumerate(channels):
        pcm[k::len(channels)] = array.array("h", [max(-32767, min(32767, int(round(v * 32767)))) for v in c])
    if sys.byteorder != "little":
        pcm.byteswap()
    data = pcm.tobytes()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    os.replace(tmp, path)


def line_of(text, token):
    """The first line of the recipe's text that holds token as a word of a
    string (a note in "notes" or in a "pattern"); None when none does."""
    if token is None:
        return None
    for number, line in enumerate(text.splitlines(), 1):
        for part in line.split('"')[1::2]:
            if token in part.split() or token in part.replace("+", " ").split():
                return number
    return None


def main(argv):
    parser = argparse.ArgumentParser(description="Render a sound recipe to WAV.")
    parser.add_argument("recipe")
    parser.add_argument("outdir")
    args = parser.parse_args(argv)
    try:
        with open(args.recipe, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        sys.exit("%s: cannot read the recipe: %s" % (args.recipe, e))
    try:
        recipe = json.loads(text)
    except json.JSONDecodeError as e:
        sys.exit("%s:%d:%d: syntax error: %s" % (args.recipe, e.lineno, e.colno, e.msg))
    if not isinstance(recipe, dict) or not isinstance(recipe.get("asset"), str):
        sys.exit("%s:1: a recipe is an object with its \"asset\", the .wav file it makes" % args.recipe)
    asset = recipe["asset"]
    if os.path.basename(asset) != asset or not asset.endswith(".wav"):
        sys.exit("%s: asset must be a plain .wav file name, not %r" % (args.recipe, asset))
    try:
        channels = render(recipe)
    except RecipeError as e:
        line = line_of(text, e.token)
        sys.exit("%s:%s %s" % (args.recipe, "%d:" % line if line else "", e))
    except (ValueError, KeyError, TypeError, IndexError, AttributeError) as e:
        what = "missing %s" % e if isinstance(e, KeyError) else str(e)
        sys.exit("%s: cannot render the recipe: %s" % (args.recipe, what))
    os.makedirs(args.outdir, exist_ok=True)
    write_wav(os.path.join(args.outdir, asset), channels)


if __name__ == "__main__":
    main(sys.argv[1:])
