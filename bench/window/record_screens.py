"""Records a run through every screen for the window fade benchmark to
replay: from a fresh record the start-up screen, the main menu, the map, the
first day (the tutorial skipped, the day played by the bot to its end), its
result, the map again, the second day's shop and the day's opening.

  PYTHONPATH=. python3 bench/window/record_screens.py --salon build/salon --out screens.jsonl
"""
import argparse
import os
import tempfile

from tools.checks import autoplay


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as data:
        game = autoplay.Game(args.salon, data, 1, os.path.abspath(args.out))
        player = autoplay.Player(game, "")

        def tap(path, frames):
            game.ok(cmd="step", frames=frames)
            return game.send(cmd="tap", path=path).get("ok")

        tap("Preloader/bPlay", 200)
        tap("MainMenu/bPlay", 40)
        tap("Task/bStart", 40)
        if tap("Tutorial/bSkip", 40) is None:
            pass
        game.ok(cmd="step", frames=40)
        result, _, day = autoplay.play_day(game, player, 6000)
        if result == "win":
            tap(day["windowWin"] + "/bContinue", 10)
        elif day.get("windowLose"):
            tap(day["windowLose"] + "/bTryAgain", 10)
        game.ok(cmd="step", frames=60)
        tap("Task/bStart", 40)
        game.ok(cmd="step", frames=40)
        for _ in range(8):  # the daily gem and the shop's tutorial, whatever shows
            fields = game.fields("Shop1") or {}
            if fields.get("windowReward"):
                tap(fields["windowReward"] + "/bOkGetReward", 10)
            elif not (tap("Shop1/oShop/oBox/oContTutShop", 10) or tap("Shop1/oShop/oBox/oRightTutShop", 10)):
                break
        tap("Shop1/bFinish", 40)
        game.ok(cmd="step", frames=100)
        game.close()


if __name__ == "__main__":
    main()
