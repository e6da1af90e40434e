#!/usr/bin/env python3
"""Makes the README's screenshots of the main screens through the automation
protocol, so that they always show the game as it stands:

  python3 -m tools.checks.screens [--salon build/salon] [--out docs/screens]

Menu, day map, a busy salon of each kind, a choice box and a result come from
days played by tools/checks/autoplay.py; the busiest day of each salon (day 15,
every station, chair and employee bought) as it opens and at its fullest
moment; the shop is taken when the game has its window (the script says so
when it has not), and each salon's shop as it opens, with everything bought,
and with a box open for a place the buy panel opens beside; the manicure box
of a customer of each skin tone, on salon 3's busiest day.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

from tools.run import run

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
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
    proc = run("checks.autoplay", "--salon", salon, "--data-dir", data, "--shots", shots, "--fresh", *args,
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
    from tools.checks import overlaps as check_overlaps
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


# The stations where customers lean back (wash 1-2) and lie (spa 7-8).
LEANING_STATIONS = {"wash": (1, 2), "spa": (7, 8)}


def zoomed(shot, box, file, zoom=1):
    """A part of a screenshot, enlarged by zoom (by rsvg-convert, which the
    bake uses)."""
    with open(shot, "rb") as f:
        head = f.read(24)
    w, h = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    x, y, bw, bh = box
    sx, sy = w / 800, h / 480
    page = os.path.join(os.path.dirname(shot), "zoom.svg")
    with open(page, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">'
                '<image href="%s" width="%d" height="%d"/></svg>' % (
                    bw * zoom, bh * zoom, x * sx, y * sy, bw * sx, bh * sy, os.path.basename(shot), w, h))
    subprocess.run(["rsvg-convert", "-o", file, page], check=True)
    os.remove(page)
    # smaller in the repository, the same picture (optipng, as the bake)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", file], check=False)


def poses(salon, work, out, shots=2):
    """Customers leaning back at the wash and lying at the spa in each salon
    (day 15, everything bought): a few moments with different looks and
    styles there, cut to the stations (the whole floor is in the busiest
    day's screens)."""
    from tools.checks import overlaps as check_overlaps
    for stage in (1, 2, 3):
        data = os.path.join(work, "poses%d" % stage)
        os.makedirs(data, exist_ok=True)
        kinds = [k for k in LEANING_STATIONS if k == "wash" or stage > 1]
        seen, taken = set(), 0
        work_day = os.path.join(work, "poses%d-shots" % stage)
        os.makedirs(work_day, exist_ok=True)
        for game, frames, day in check_overlaps.busy_day(salon, data, stage, 15, 4500):
            # (no choice box over the floor)
            if frames % 30 or day.get("oBox") or game.get("GameStep3/oBox", "visible"):
                continue
            there = [c["fields"] for c in game.ok(cmd="customers")["customers"]
                     if c["fields"].get("tempatCust", "").startswith(("Bath", "Cream"))]
            # two there at least in salon 1, three in the others, and two
            # looks with their styles not shown yet
            faces = {(c.get("frameNow"), c.get("frameHair")) for c in there}
            if len(there) < len(kinds) + 1 or len(faces - seen) < 2:
                continue
            seen |= faces
            taken += 1
            name = "poses%d-%d" % (stage, taken)
            shot = os.path.join(work_day, name + ".png")
            game.ok(cmd="screenshot", file=shot)
            for kind in kinds:
                boxes = [game.get("GameStep3/oStation%d" % n, "x", "y", "width", "height")
                         for n in LEANING_STATIONS[kind]]
                boxes = [b for b in boxes if b]
                x0, y0 = min(b["x"] for b in boxes) - 10, min(b["y"] for b in boxes) - 55
                x1, y1 = max(b["x"] + b["width"] for b in boxes) + 10, max(b["y"] + b["height"] for b in boxes) + 5
                zoomed(shot, (max(0, x0), max(0, y0), min(800, x1) - max(0, x0), min(480, y1) - max(0, y0)),
                       os.path.join(out, "%s-%s.png" % (name, kind)))
            print("screens: %s-*.png (%s)" % (name, ", ".join(
                "%s look %s hair %s" % (c["tempatCust"], c.get("frameNow"), c.get("frameHair")) for c in there)))
            if taken >= shots:
                break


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


# The window sizes whose bars show: a taller screen (bars above and below the
# picture) and a wider one (bars at its sides).
TALL, WIDE = (1280, 1024), (1920, 1080)


def window_shot(game, out, name, size=None):
    """A screenshot into docs/screens; with size, the picture of a window of
    that size, the stage between its bars."""
    file = os.path.join(out, name + ".png")
    extra = {"width": size[0], "height": size[1]} if size else {}
    game.ok(cmd="screenshot", file=file, **extra)
    # smaller in the repository, the same picture
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", file], check=False)
    print("screens: %s.png" % name)


# Frames for a pop-up's cover to fade in (or out) before it is looked at.
COVERS = 20


def fresh_game(salon, work, name):
    from tools import autoplay as A
    data = os.path.join(work, name)
    os.makedirs(data, exist_ok=True)
    return A.Game(salon, data, 1)


def tap_and_shoot(game, out, steps):
    """Each step: (a command or a path to tap, the screenshot then taken or
    None, the window size of the shot or None), the covers given time to
    settle after each."""
    for action, name, size in steps:
        game.ok(**action) if isinstance(action, dict) else game.ok(cmd="tap", path=action)
        game.ok(cmd="step", frames=COVERS)
        if name:
            window_shot(game, out, name, size)


def popups_over_the_result(salon, work, out):
    """The pop-ups that open over a won day's result, in a window with bars:
    the Facebook login window, a failed share, the gem reward of a share
    that went through; each as it shows, and the result as it comes back."""
    from tools import autoplay as A
    game = fresh_game(salon, work, "popups-result")
    try:
        game.ok(cmd="show", window="GameStep3", stage=1, level=1)
        result, _, day = A.play_day(game, A.Player(game, ""), 20000)
        win = day.get("windowWin")
        share = next((win + "/" + b for b in ("bShareOne", "bShareTwo")
                      if win and (game.get(win + "/" + b, "visible") or {}).get("visible")), None)
        if result != "win" or not share:
            print("screens: the pop-ups over a result not taken (day 1-1 not won with a share)", file=sys.stderr)
            return
        tap_and_shoot(game, out, [
            ({"cmd": "facebook", "logged_in": False}, None, None),
            (share, "popup-facebook-login", TALL),
            ("GameStep3/FacebookMain/bExit", None, None),
            ({"cmd": "facebook", "logged_in": True, "result": "failed"}, None, None),
            (share, "popup-share-failed", TALL),
            ("GameStep3/windowConnect/bOkInternet", "popup-share-failed-closed", None),
            ({"cmd": "facebook", "result": "finished"}, None, None),
            (share, "popup-gem-reward", WIDE),
            ("GameStep3/winRewardGemMuncul/bOkGetReward", "popup-gem-reward-closed", None)])
    finally:
        game.close()


def popups_of_the_exchange(salon, work, out):
    """The shop's gold exchange short of gems, in a window with bars: the
    offers, the question over them (the dearest offer, more gems than a new
    player has), the not-enough window, and the question back when it
    closes."""
    game = fresh_game(salon, work, "popups-exchange")
    try:
        tap_and_shoot(game, out, [
            ({"cmd": "show", "window": "Shop1", "stage": 1, "level": 2}, None, None),
            ("Shop1/windowReward/bOkGetReward", None, None),
            ("Shop1/bTambahCoin", "popup-exchange", TALL),
            ("Shop1/windowCoin/oCol4", "popup-exchange-question", TALL),
            ("Shop1/windowCoinPopUp/bOKCoin", "popup-exchange-not-enough", TALL),
            ("Shop1/winNotEnoughCoin/bCloseNotEnough", "popup-exchange-not-enough-closed", None)])
    finally:
        game.close()


def windows_over_the_day(salon, work, out):
    """The day's pause and what opens over it, in windows with bars: the
    leave-day warning (the pause hidden beneath, back when it closes), the
    options, and the exit confirmation over the running day."""
    game = fresh_game(salon, work, "popups-day")
    try:
        game.ok(cmd="show", window="GameStep3", stage=1, level=3)
        game.ok(cmd="step", frames=60)
        tap_and_shoot(game, out, [
            ("GameStep3/bPause", "popup-pause", WIDE),
            ("GameStep3/PauseScreen/oPanel/bBacktoMap", "popup-leave-day", TALL),
            ("GameStep3/winWarning/bNoWarning", "popup-leave-day-closed", None),
            ("GameStep3/PauseScreen/oPanel/bOptions", "popup-options", WIDE),
            ("Options/bCloseOptions", None, None),
            ("GameStep3/PauseScreen/oPanel/bResumeGame", None, None),
            ({"cmd": "key", "key": "back"}, "popup-exit-confirmation", TALL)])
    finally:
        game.close()


def larger_hud(salon, work, out):
    """Each salon's busiest day with the larger HUD (125 %) chosen in the
    options, in a tall window: as it opens (the first customer in the
    doorway, beside the HUD) and at its fullest moment of the first 1800
    frames."""
    from tools import check_overlaps
    for stage in (1, 2, 3):
        data = os.path.join(work, "hud%d" % stage)
        os.makedirs(data, exist_ok=True)
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump({"hudScale": 125}, f)
        name = "hud125-salon%d" % stage
        most, best = 0, None
        for game, frames, day in check_overlaps.busy_day(salon, data, stage, 15, 1800):
            if frames == 30:
                window_shot(game, out, name + "-open")
            inside = len(game.ok(cmd="customers")["customers"])
            if frames % 30 == 0 and not day.get("oBox") and inside > most:
                most = inside
                best = os.path.join(work, name + ".png")
                game.ok(cmd="screenshot", file=best, width=TALL[0], height=TALL[1])
        if best:
            shutil.copyfile(best, os.path.join(out, name + ".png"))
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", os.path.join(out, name + ".png")], check=False)
            print("screens: %s.png (%d customers inside)" % (name, most))

def run_script(salon, data, lines):
    """Runs protocol lines on a headless game; the replies, or None when one failed."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    proc = subprocess.run([salon, "--headless", "--data-dir", data], input="".join(json.dumps(l) + "\n" for l in lines),
                          capture_output=True, text=True, env=env)
    replies = [json.loads(l) for l in proc.stdout.splitlines() if l.strip()]
    failed = [r for r in replies if not r.get("ok")]
    if failed or len(replies) < len(lines):
        print("screens: %s" % (failed[0].get("error") if failed else proc.stderr.strip()), file=sys.stderr)
        return None
    return replies


def shops(salon, work, out):
    """Each salon's shop: as it opens, with everything bought, and with the box
    of a place on the right open (the panel opens on the left beside it)."""
    from tools.checks import overlaps as check_overlaps
    right = {1: "oClerk4", 2: "oStation4", 3: "oStation10"}
    for stage in (1, 2, 3):
        shop = "Shop%d" % stage
        for name, record, extra in (
                ("", {}, []),
                ("-full", dict(check_overlaps.ALL), []),
                ("-box", {}, [{"cmd": "tap", "path": "%s/%s" % (shop, right[stage])}, {"cmd": "step", "frames": 10}])):
            data = os.path.join(work, "shop%d%s" % (stage, name))
            os.makedirs(data, exist_ok=True)
            with open(os.path.join(data, "WenaSalonSO.json"), "w") as f:
                json.dump(dict(record, stageBuka=3, levelBuka=2, totalUang=20000, totalGem=50), f)
            file = os.path.join(out, "shop%d%s.png" % (stage, name))
            lines = [{"cmd": "show", "window": shop, "stage": stage, "level": 2}, {"cmd": "step", "frames": 20},
                     {"cmd": "tap", "path": shop + "/windowReward/bOkGetReward"}, {"cmd": "step", "frames": 20}]
            if run_script(salon, data, lines + extra + [{"cmd": "screenshot", "file": file}]):
                print("screens: %s" % os.path.basename(file))


def nail_boxes(salon, work, out):
    """The manicure box of a customer of each skin tone, a design shown, on
    salon 3's busiest day (played by the overlap check's player)."""
    from tools.checks import autoplay as A
    from tools.checks import overlaps as check_overlaps
    from tools.art import looks
    from tools.art import palette
    skins = {n: look["skin"] for fig in looks.FIGURES.values() if fig["salon"] == 3
             for n, look in fig["looks"].items()}
    taken = set()

    class Player(A.Player):
        def play_box(self, day):
            box = day.get("oBox")
            if box and (self.game.get(box, "currentFrame") or {}).get("currentFrame") == 5 and \
                    self.game.send(cmd="inspect", path=box).get("class") == "BOXMANICURE":
                who = self.game.send(cmd="inspect", path=day.get("oCustBox") or "").get("fields", {})
                skin = skins.get(who.get("frameNow"))
                if skin is not None and skin not in taken:
                    taken.add(skin)
                    self.game.ok(cmd="tap", path=box + "/oBox/oRight")
                    self.game.ok(cmd="step", frames=2)
                    self.game.ok(cmd="screenshot", file=os.path.join(out, "nail-box-skin%d.png" % (skin + 1)))
                    print("screens: nail-box-skin%d.png" % (skin + 1))
            return A.Player.play_box(self, day)

    for seed in range(1, 9):
        data = os.path.join(work, "nails%d" % seed)
        os.makedirs(data, exist_ok=True)
        with open(os.path.join(data, "WenaSalonSO.json"), "w") as f:
            json.dump(dict(check_overlaps.ALL, **check_overlaps.BOUGHT[3], levelBuka=15), f)
        game = A.Game(salon, data, seed)
        try:
            player = Player(game, "")
            game.ok(cmd="show", window="GameStep3", stage=3, level=15)
            shown = player.shown_stations()
            for _ in range(1200):
                game.ok(cmd="step", frames=3)
                day = game.fields("GameStep3")
                if day is None or day.get("windowWin") or day.get("windowLose"):
                    break
                player.turn(day, shown)
                if len(taken) == len(palette.SKINS):
                    return
        finally:
            game.close()
    missing = sorted(set(range(len(palette.SKINS))) - taken)
    print("screens: no manicure box met for skin tone(s) %s" % ", ".join(str(k + 1) for k in missing), file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", default=os.path.join(ROOT, "build", "salon"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "screens"))
    ap.add_argument("--only", choices=("poses", "popups", "hud"), help="only this set of screens")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as work:
        if args.only in (None, "popups"):
            popups_over_the_result(args.salon, work, args.out)
            popups_of_the_exchange(args.salon, work, args.out)
            windows_over_the_day(args.salon, work, args.out)
        if args.only in (None, "hud"):
            larger_hud(args.salon, work, args.out)
        if args.only in (None, "poses"):
            poses(args.salon, work, args.out)
        if args.only:
            return 0
        for i, (extra, wanted) in enumerate(PLAYS):
            play(args.salon, os.path.join(work, str(i)), extra, wanted, args.out)
        busiest(args.salon, work, args.out)
        shop(args.salon, work, args.out)
        shops(args.salon, work, args.out)
        nail_boxes(args.salon, work, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
