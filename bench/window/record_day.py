"""Records a busy salon day for the window benchmark to replay: salon 3's
last day with every station, chair and employee bought, played by the bot
(tools/checks/autoplay.py) headless for the given ticks; with --pause the bot plays
the first ticks, then the day is paused (the back key opens the exit
confirmation over it) and the rest of the ticks pass so.

  PYTHONPATH=. python3 bench/window/record_day.py --salon build/salon --out busy.jsonl --ticks 400 [--pause 120]
"""
import argparse
import json
import os
import tempfile

from tools.checks import autoplay

# Everything of salon 3 bought and upgraded, as after a whole season.
EVERYTHING = {
    "stageBuka": 3, "levelBuka": 15, "finishStage": False, "showPlay": 1, "totalUang": 5000, "totalGem": 5,
    "equip": [True] * 11, "equipKursi": [True] * 4, "clerk": [False, True, True, True, True],
    "upClerk": ["place"] * 5, "upgrade3": [1] + [2] * 10,
}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--ticks", type=int, required=True)
    ap.add_argument("--pause", type=int, default=0, help="pause the day after this many ticks")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "WenaSalonSO.json"), "w") as f:
            json.dump(EVERYTHING, f)
        game = autoplay.Game(args.salon, data, 1, os.path.abspath(args.out))
        game.ok(cmd="show", window="GameStep3", stage=3, level=15)
        player = autoplay.Player(game, "")
        shown = player.shown_stations()
        played = args.pause or args.ticks
        frames = 0
        while frames < played:
            game.ok(cmd="step", frames=3)
            frames += 3
            day = game.fields("GameStep3") or {}
            if frames % 30 == 3 and player.close_notice():
                continue
            player.turn(day, shown)
        if args.pause:
            game.ok(cmd="key", key="back")
            game.ok(cmd="step", frames=max(1, args.ticks - frames))
        game.close()


if __name__ == "__main__":
    main()
