"""Records a run that opens one screen and stays on it, for the window
benchmark's memory and CPU rows of the still screens: the day map, or salon
3's shop, with everything of salon 3 bought (the record of
bench/window/record_day.py), for the given ticks.

  PYTHONPATH=. python3 bench/window/record_screen.py --salon build/salon --screen map|shop --out run.jsonl --ticks 400
"""
import argparse
import json
import os
import tempfile

from bench.window.record_day import EVERYTHING
from tools.checks import autoplay

WINDOWS = {"map": {"window": "Task"}, "shop": {"window": "Shop3", "stage": 3, "level": 15}}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True)
    ap.add_argument("--screen", required=True, choices=sorted(WINDOWS))
    ap.add_argument("--out", required=True)
    ap.add_argument("--ticks", type=int, required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "WenaSalonSO.json"), "w") as f:
            json.dump(EVERYTHING, f)
        game = autoplay.Game(args.salon, data, 1, os.path.abspath(args.out))
        game.ok(cmd="show", **WINDOWS[args.screen])
        game.ok(cmd="step", frames=args.ticks)
        game.close()


if __name__ == "__main__":
    main()
