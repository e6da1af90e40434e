#!/usr/bin/env python3
"""A day played by the bot (tools/checks/autoplay.py) from the start-up screen, won
and continued, recorded with --record; --replay plays it again headless into
an empty data folder and must leave the identical stored record, byte for
byte. A replay refuses a data folder that already holds a saved game.

  python3 tests/replay/replay_day.py BINARY WORKDIR
"""
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    recording = os.path.join(work, "day.jsonl")
    played = subprocess.run(
        [sys.executable, os.path.join(ROOT, "tools", "checks", "autoplay.py"), "--salon", binary,
         "--data-dir", os.path.join(work, "recorded"), "--fresh", "--from-start", "--expect", "win",
         "--continue", "--seed", "7", "--recording", recording],
        capture_output=True, text=True, timeout=200)
    if played.returncode != 0:
        sys.exit("the bot's day failed: " + played.stderr[-2000:])
    out = json.loads(played.stdout.strip().splitlines()[-1])

    replayed = os.path.join(work, "replayed")
    run = subprocess.run([binary, "--headless", "--replay", recording, "--data-dir", replayed],
                         capture_output=True, text=True, timeout=200)
    if run.returncode != 0:
        sys.exit("the replay failed: " + run.stderr[-2000:])

    failures = []
    with open(os.path.join(work, "recorded", "WenaSalonSO.json"), "rb") as f:
        recorded_bytes = f.read()
    with open(os.path.join(replayed, "WenaSalonSO.json"), "rb") as f:
        replayed_bytes = f.read()
    if recorded_bytes != replayed_bytes:
        failures.append("the replay stored another record:\n%s\n%s" % (recorded_bytes, replayed_bytes))
    record = json.loads(recorded_bytes)
    # Not a vacuous match: the recorded day was won with takings on the record.
    takings = record.get("moneyLvl", [0, 0])[1]
    if out.get("result") != "win" or takings <= 0 or takings != out.get("jumUang"):
        failures.append("the recorded day is not the won day it should be: %s, takings %s" % (out, takings))

    again = subprocess.run([binary, "--headless", "--replay", recording, "--data-dir", replayed],
                           capture_output=True, text=True, timeout=60)
    if again.returncode == 0 or "already holds a saved game" not in again.stderr:
        failures.append("a replay into a folder with a saved game was not refused: %s" % again.stderr)
    with open(os.path.join(replayed, "WenaSalonSO.json"), "rb") as f:
        if f.read() != replayed_bytes:
            failures.append("the refused replay changed the saved game")
    for f in failures:
        print("replay: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
