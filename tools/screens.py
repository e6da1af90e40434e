#!/usr/bin/env python3
"""Makes the README's screenshots of the main screens through the automation
protocol, so that they always show the game as it stands:

  python3 -m tools.screens [--salon build/salon] [--out docs/screens]

Menu, day map, a busy salon of each kind, a choice box and a result come from
days played by tools/autoplay.py; the busiest day of each salon (day 15,
every station, chair and employee bought) as it opens and at its fullest
moment; the shop is
taken when the game has its window (the script says so when it has not).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

from tools.run import run

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)

# (autoplay arguments, {shot taken by autoplay: name in docs/screens})
PLAYS = [
    (["--from-start"], {"mainmenu": "menu", "task": "map", "box": "choice-box", "busy1": "salon1", "win": "result"}),
    (["--stage", "2", "--level", "5"], {"busy1": "salon2"}),
    (["--stage", "3", "--level", "8"], {"busy1": "salon3"}),
]


def play(salon, work, args, wanted, out):
    data = os.path.join(work, "data")
    shots = os.path.join(work, "shots")
    shutil.rmtree(work, ignore_errors=True)
    proc = run("autoplay", "--salon", salon, "--data-dir", data, "--shots", shots, "--fresh", *args,
               capture_output=True, text=True)
    if proc.returncode != 0:
        print("screens: %s: %s" % (" ".join(args), proc.stderr.strip()), file=sys.stderr)
    for shot, name in wanted.items():
        src = os.path.join(shots, shot + ".png")
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(out, name + ".png"))
            print("screens: %s.png" % name)
        else:
            print("screens: %s.png not taken (no '%s' moment in that day)" % (name, shot), file=sys.stderr)


def busiest(salon, work, out):
    """Day 15 of each salon with everything bought, as it opens (the floor
    laid out, the staff at home, the owner at her rest spot, the first
    customer in the doorway) and at the moment most customers are inside
    (the first such moment of the day's first 2400 frames), played by the
    overlap check's player."""
    from tools import check_overlaps
    for stage in (1, 2, 3):
        data = os.path.join(work, "busiest%d" % stage)
        os.makedirs(data, exist_ok=True)
        file = os.path.join(out, "salon%d-day15.png" % stage)
        most = 0
        for game, frames, day in check_overlaps.busy_day(salon, data, stage, 15, 2400):
            if frames == 30:
                game.ok(cmd="screenshot", file=os.path.join(out, "salon%d-day15-open.png" % stage))
                print("screens: salon%d-day15-open.png" % stage)
            inside = len(game.ok(cmd="customers")["customers"])
            if frames % 30 == 0 and not day.get("oBox") and inside > most:
                most = inside
                game.ok(cmd="screenshot", file=file)
        print("screens: salon%d-day15.png (%d customers inside)" % (stage, most))


def shop(salon, work, out):
    """The shop of salon 1 on the way into day 2, when the game has one."""
    data = os.path.join(work, "shop")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    file = os.path.join(out, "shop.png")
    # The first visit's daily gem is collected first, as a player would.
    lines = [{"cmd": "show", "window": "Shop1", "stage": 1, "level": 2}, {"cmd": "step", "frames": 20},
             {"cmd": "tap", "path": "Shop1/windowReward/bOkGetReward"}, {"cmd": "step", "frames": 20},
             {"cmd": "screenshot", "file": file}]
    proc = subprocess.run([salon, "--headless", "--data-dir", data], input="".join(json.dumps(l) + "\n" for l in lines),
                          capture_output=True, text=True, env=env)
    replies = [json.loads(l) for l in proc.stdout.splitlines() if l.strip()]
    if replies and all(r.get("ok") for r in replies):
        print("screens: shop.png")
    else:
        if os.path.exists(file):
            os.remove(file)
        error = next((r.get("error") for r in replies if not r.get("ok")), proc.stderr.strip())
        print("screens: shop.png not taken: the game has no shop window yet (%s)" % error, file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", default=os.path.join(ROOT, "build", "salon"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "screens"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as work:
        for i, (extra, wanted) in enumerate(PLAYS):
            play(args.salon, os.path.join(work, str(i)), extra, wanted, args.out)
        busiest(args.salon, work, args.out)
        shop(args.salon, work, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
