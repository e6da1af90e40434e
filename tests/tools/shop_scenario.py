#!/usr/bin/env python3
"""A player's road through the shop, headless through the automation
protocol: day 1 won and continued, day 2 opened from the map through its
shop (the daily gem collected, the shop tutorial read), a station bought
with gold, the game quit; three hours later the game started again from its
start-up screen finds the station delivered in the shop and standing in the
salon day.

  PYTHONPATH=. python3 tests/tools/shop_scenario.py --salon build/salon --data-dir /tmp/shop-road
"""
import argparse
import json
import os
import shutil
import sys

from tools.checks import autoplay  # (the careful player of whole days)

START_MS = 1767225600000  # the scripted clock's start, 2026-01-01T00:00:00Z
HOUR_MS = 3600000


class Failed(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failed(what)


def play_day(game, shots):
    """Plays the salon day on screen to its end; returns "win" or "lose"."""
    player = autoplay.Player(game, shots)
    shown = player.shown_stations()
    for _ in range(8000):
        game.ok(cmd="step", frames=3)
        day = game.fields("GameStep3")
        check(day is not None, "the salon day went away during play")
        if day.get("windowWin") or day.get("windowLose"):
            game.ok(cmd="step", frames=80)
            return ("win" if day.get("windowWin") else "lose"), day
        player.turn(day, shown)
    raise Failed("the day did not end")


def wait_window(game, slot, frames=60):
    for _ in range(frames):
        if slot in game.ok(cmd="game").get("windows", []):
            state = game.ok(cmd="game")["state"]
            if state == 1:
                return
        game.ok(cmd="step", frames=1)
    raise Failed("%s did not come up: %s" % (slot, game.ok(cmd="game")))


def shot(game, shots, name):
    if shots:
        game.ok(cmd="screenshot", file=os.path.join(shots, name + ".png"))


def read_tutorial(game):
    """The shop tutorial of day 2: page 1, page 2, got it."""
    game.ok(cmd="step", frames=20)
    game.ok(cmd="tap", path="Shop1/oShop/oBox/oRightTutShop")
    game.ok(cmd="tap", path="Shop1/oShop/oBox/oContTutShop")
    game.ok(cmd="step", frames=20)
    check(not game.get("Shop1/oShop", "visible")["visible"], "the tutorial stayed")


def first_run(args):
    game = autoplay.Game(args.salon, args.data_dir, 1)
    try:
        before = game.ok(cmd="record")["record"]["totalUang"]
        game.ok(cmd="show", window="GameStep3", stage=1, level=1)
        result, day = play_day(game, args.shots)
        check(result == "win", "day 1 was not won")
        game.ok(cmd="tap", path=day["windowWin"] + "/bContinue")
        wait_window(game, "windowTask")
        record = game.ok(cmd="record", stored=True)["record"]
        check((record["stageBuka"], record["levelBuka"]) == (1, 2), "day 2 did not open")
        gold = record["totalUang"]
        check(gold > before, "day 1 paid no gold: %s before, %s after" % (before, gold))
        check(gold >= 1200, "not gold enough for the station: %s" % gold)
        game.ok(cmd="step", frames=30)
        # Day 2 through its shop: the start button goes to Shop1.
        game.ok(cmd="tap", path="Task/bStart")
        wait_window(game, "windowShop1")
        shop = game.fields("Shop1")
        check(shop.get("windowReward"), "the first visit's gem did not show: %s" % shop)
        shot(game, args.shots, "shop_reward")
        game.ok(cmd="tap", path="Shop1/windowReward/bOkGetReward")
        read_tutorial(game)
        # Buy the second hair wash station with gold.
        game.ok(cmd="tap", path="Shop1/oStation2")
        game.ok(cmd="step", frames=8)
        shot(game, args.shots, "shop_box")
        game.ok(cmd="tap", path="Shop1/oBuy/oBox4/btnStatCoin")
        game.ok(cmd="step", frames=25)
        shot(game, args.shots, "shop_pending")
        record = game.ok(cmd="record", stored=True)["record"]
        check(record["totalUang"] == gold - 1200, "the gold taken is not stored: %s" % record["totalUang"])
        check(record["saveTime1"][2] == START_MS + 3 * HOUR_MS + 1000,
              "the delivery's end is not stored: %s" % record["saveTime1"][2])
        check(not record["equip"][2], "delivered at once")
        check(game.fields("Shop1")["countDowns"].get("2"), "no count-down on station 2")
    finally:
        game.close()
    return gold - 1200


def second_run(args, gold):
    game = autoplay.Game(args.salon, args.data_dir, 1)
    try:
        game.ok(cmd="clock", advance_ms=3 * HOUR_MS + 2000)
        for tap in ("Preloader/bPlay", "MainMenu/bPlay"):
            game.ok(cmd="step", frames=200 if tap.startswith("Preloader") else 40)
            game.ok(cmd="tap", path=tap)
        wait_window(game, "windowTask", 80)
        game.ok(cmd="step", frames=20)
        game.ok(cmd="tap", path="Task/bStart")
        wait_window(game, "windowShop1")
        game.ok(cmd="step", frames=25)  # the first tick, a second after the shop is built
        shot(game, args.shots, "shop_delivered")
        values = game.get("Shop1/oStation2", "currentLabel", "mouseEnabled")
        check(values["currentLabel"] == "stat1", "station 2 not delivered in the shop: %s" % values)
        check(not game.get("Shop1/oStation2/tTime", "visible")["visible"], "the count-down stayed")
        record = game.ok(cmd="record", stored=True)["record"]
        check(record["equip"][2] and record["saveTime1"][2] == 0, "not delivered in the record")
        check(record["totalUang"] == gold, "gold changed: %s" % record["totalUang"])
        read_tutorial(game)  # again: day 2 is still the open day
        game.ok(cmd="tap", path="Shop1/bFinish")
        wait_window(game, "windowGameStep3")
        check(game.get("GameStep3/oStation2", "visible")["visible"], "station 2 missing from the salon day")
        shot(game, args.shots, "day2")
    finally:
        game.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True)
    ap.add_argument("--data-dir", required=True)
    ap.add_argument("--shots", default="")
    args = ap.parse_args()
    if os.path.isdir(args.data_dir):
        shutil.rmtree(args.data_dir)
    os.makedirs(args.data_dir)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    # Gold saved from before, so that day 1's takings and it buy a station.
    with open(os.path.join(args.data_dir, "WenaSalonSO.json"), "w") as f:
        json.dump({"totalUang": 1200}, f)
    try:
        gold = first_run(args)
        second_run(args, gold)
    except Failed as e:
        print("shop scenario: " + str(e), file=sys.stderr)
        return 1
    print("shop scenario: day 1 won, station 2 bought on day 2 and delivered three hours later")
    return 0


if __name__ == "__main__":
    sys.exit(main())
