#!/usr/bin/env python3
"""A short stretch of a salon day played headless by the bot (tools/checks/autoplay.py)
and recorded with --record, then replayed in a real window (run this under
xvfb-run) into an empty data folder: the window replay must end at the
recording's last tick, in about the recorded time, and leave the identical
stored record, byte for byte.

  PYTHONPATH=. xvfb-run -a python3 tests/replay/replay_window.py BINARY WORKDIR
"""
import json
import os
import shutil
import subprocess
import sys
import time

from tools.checks import autoplay

FPS = 60
FRAMES = 300  # five seconds of the day at FPS


def record(binary, work):
    """Plays the stretch; returns the recording's path and its last tick."""
    recording = os.path.join(work, "day.jsonl")
    game = autoplay.Game.__new__(autoplay.Game)
    game.proc = subprocess.Popen(
        [binary, "--headless", "--fps", str(FPS), "--day", "1-1", "--seed", "7",
         "--data-dir", os.path.join(work, "recorded"), "--record", recording],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    for _ in range(40):  # the fade into the day
        if "windowGameStep3" in game.ok(cmd="game")["windows"]:
            break
        game.ok(cmd="step", frames=5)
    player = autoplay.Player(game, "")
    autoplay.play_day(game, player, FRAMES)
    game.close()
    if not any(player.actions.values()):
        sys.exit("the bot did nothing in the recorded stretch: %s" % player.actions)
    with open(recording) as f:
        lines = [json.loads(line) for line in f if line.strip()]
    if not lines or not lines[-1].get("end"):
        sys.exit("the recording has no end line")
    return recording, lines[-1]["t"], player.actions


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    recording, ticks, actions = record(binary, work)

    replayed = os.path.join(work, "replayed")
    env = dict(os.environ, SDL_VIDEODRIVER="x11")
    start = time.monotonic()
    run = subprocess.run([binary, "--replay", recording, "--data-dir", replayed],
                         capture_output=True, text=True, timeout=120, env=env)
    took = time.monotonic() - start
    failures = []
    if run.returncode != 0:
        failures.append("the window replay failed (%d): %s" % (run.returncode, run.stderr[-2000:]))
    # At the recorded speed, not headless speed: a window ran the ticks.
    if took < 0.8 * ticks / FPS:
        failures.append("the replay took %.1f s for %d ticks at %d a second: not played in a window"
                        % (took, ticks, FPS))
    with open(os.path.join(work, "recorded", "WenaSalonSO.json"), "rb") as f:
        recorded_bytes = f.read()
    stored = os.path.join(replayed, "WenaSalonSO.json")
    replayed_bytes = open(stored, "rb").read() if os.path.exists(stored) else b""
    if recorded_bytes != replayed_bytes:
        failures.append("the window replay stored another record:\n%s\n%s" % (recorded_bytes, replayed_bytes))
    for f in failures:
        print("replay in a window: " + f, file=sys.stderr)
    if not failures:
        print("replayed %d ticks (%s) in a window in %.1f s" % (ticks, actions, took))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
