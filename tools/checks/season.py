#!/usr/bin/python3
"""Plays the whole season, 45 days in order, from a fresh record as a
sensible player would, through the automation protocol (tools/checks/autoplay.py
plays each day), and writes a balance report.

The way through: the start-up screen, the menu, the map's start button, the
tutorial skipped on the first day; then for every day the salon's shop, the
day, and after a win the continue button (on a lost day the try-again
button, as a player tries again, up to --tries times).

What it buys, in each shop visit (a simple strategy, the one a careful
player starts with): first every station place the salon lacks, in the
order of the places, each with gold while the gold lasts; nothing with gems.
A delivery still running when the day would start is waited for: the wall
clock is moved on by its time left (a player coming back later), and the
shop's count-down is let tick.

The report: per day the goal, the expert goal, takings, served and lost
customers, tries, gold and gems before and after the shop and what was
bought, and the game's resident memory after the day (the season is one
process), as JSON, and takings against the goals as a PNG
(python3-matplotlib).

  python3 -m tools.checks.season --salon build/salon --out docs/balance

With --rounds N the season is played N times in one process (the endurance
run, docs/endurance.md): the later rounds open every cleared day as a player
does, with its button on the map, the replay question and the shop, and the
memory after every day (back on the map) goes to memory.json.
"""
import argparse
import json
import os
import shutil
import sys

from tools.checks import autoplay

GOALS = {
    1: [200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 575],
    2: [650, 700, 725, 750, 775, 800, 825, 850, 900, 950, 975, 1000, 1025, 1050, 1075],
    3: [1100, 1125, 1150, 1175, 1200, 1225, 1250, 1275, 1300, 1325, 1350, 1375, 1400, 1425, 1450],
}


def expert_goal(goal):
    # The game's own rule: round(goal * 1.35), then to the nearest 35.
    raised = (goal * 135 + 50) // 100
    return (raised * 2 + 35) // 70 * 35


def balances(game):
    rec = game.ok(cmd="record")["record"]
    return rec.get("totalUang"), rec.get("totalGem"), rec


def rss_mb(pid, field="VmRSS"):
    """Resident memory in MB; RssAnon is the part that is the game's own
    data (heap, decoded art and sounds), without the program's and the
    libraries' pages read in as their code first runs."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return round(int(line.split()[1]) / 1024.0, 2)
    return None


def windows(game):
    return game.ok(cmd="game").get("windows", [])


def tap(game, path, frames=20):
    ok = game.send(cmd="tap", path=path).get("ok")
    game.ok(cmd="step", frames=frames)
    return ok


def visible(game, path):
    return bool((game.get(path, "visible") or {}).get("visible"))


def dismiss(game, shop):
    for _ in range(12):  # the daily gem and the shop's tutorial, whatever shows
        f = game.fields(shop) or {}
        if f.get("windowReward"):
            tap(game, f["windowReward"] + "/bOkGetReward")
        elif visible(game, shop + "/oShop"):
            if not tap(game, shop + "/oShop/oBox/oContTutShop"):
                tap(game, shop + "/oShop/oBox/oRightTutShop")
        else:
            break


def shop_visit(game, salon):
    shop = "Shop%d" % salon
    bought = []
    dismiss(game, shop)
    equip = game.ok(cmd="record")["record"].get("equip", [])
    stations = list(range(1, 5 + 2 * salon))
    missing = [k for k in stations if not (k < len(equip) and equip[k])]
    # 1. the station places the salon lacks, 2. the waiting chairs,
    # 3. the employees (salon 2 on), 4. upgrades of the stations, in order.
    wanted = [("oStation%d" % k, "station %d" % k) for k in missing]
    wanted += [("oKursi%d" % k, "chair %d" % k) for k in (2, 3)]
    if salon >= 2:
        wanted += [("oClerk%d" % k, "employee %d" % k) for k in range(1, 5)]
    wanted += [("oStation%d" % k, "upgrade of station %d" % k) for k in stations]
    for place, what in wanted:
        if not tap(game, "%s/%s" % (shop, place)):
            continue
        f = game.fields(shop) or {}
        box = f.get("buyBox") if f.get("buyOpen") else 0
        button = {2: "oBuyKursi", 3: "btnStatCoin", 4: "btnStatCoin", 6: "btnClerkCoin"}.get(box)
        if button:
            gold_before = game.ok(cmd="record")["record"].get("totalUang")
            tap(game, "%s/oBuy/oBox%d/%s" % (shop, box, button))
            gold_after = game.ok(cmd="record")["record"].get("totalUang")
            if gold_after is not None and gold_before is not None and gold_after < gold_before:
                bought.append({"what": what, "gold": gold_before - gold_after})
        f = game.fields(shop) or {}
        for popup, close in (("winNotEnoughCoin", "bCloseNotEnough"), ("windowCoinPopUp", "bCancelCoin"),
                             ("winSpeedUp", "bNoSpeed"), ("windowCoin", "bSilangCoin")):
            if f.get(popup):
                tap(game, f[popup] + "/" + close)
        if visible(game, shop + "/oBuy/oKet"):
            tap(game, shop + "/oBuy/oKet/btnCloseKet")
        if (game.fields(shop) or {}).get("buyOpen"):
            tap(game, shop + "/oBuy/btnSilang")
    # Wait for deliveries as a player would: come back when they are done.
    waited = 0
    for _ in range(5):
        downs = (game.fields(shop) or {}).get("countDowns", {})
        left = [d["millisecondsLeft"] for slot, d in downs.items() if int(slot) < 20 and d["millisecondsLeft"] > 0]
        if not left:
            break
        game.ok(cmd="clock", advance_ms=max(left) + 1000)
        waited += max(left) + 1000
        game.ok(cmd="step", frames=45)
    dismiss(game, shop)  # a day's gem that came due while waiting
    return bought, waited


def start_day(game, salon):
    """From the map: start, then through the shop (or the first day's tutorial)."""
    game.ok(cmd="step", frames=40)
    tap(game, "Task/bStart", 40)
    w = windows(game)
    if "windowTutorial" in w:
        tap(game, "Tutorial/bSkip", 40)
        return [], 0
    if "windowShop%d" % salon in w:
        bought, waited = shop_visit(game, salon)
        tap(game, "Shop%d/bFinish" % salon, 40)
        return bought, waited
    return [], 0


def settle_on_map(game):
    """Back on the map after a won day: the notice of a completed salon goes."""
    game.ok(cmd="step", frames=40)
    if "windowTask" in windows(game) and visible(game, "Task/oNotif"):
        tap(game, "Task/oNotif/bPlayAgTask", 40)


def open_from_map(game, salon, day):
    """A cleared day from the map: its salon's page, its button, the replay
    pop-up's OK, then the shop's pop-ups and its finish button."""
    game.ok(cmd="step", frames=20)
    settle_on_map(game)  # the last salon's notice stays up until it is closed
    for _ in range(4):
        page = (game.fields("Task") or {}).get("statPage", 1)
        if page == salon:
            break
        tap(game, "Task/oAtas" if page < salon else "Task/oBawah", 20)
    tap(game, "Task/oLvl%d%d" % (salon, day), 20)
    if (game.fields("Task") or {}).get("winReplay"):
        tap(game, "Task/winReplay/oBox/bOKReplay", 40)
    if "windowShop%d" % salon in windows(game):
        dismiss(game, "Shop%d" % salon)
        tap(game, "Shop%d/bFinish" % salon, 40)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True, help="the game binary")
    ap.add_argument("--data-dir", default="/tmp/salon-season")
    ap.add_argument("--out", default="docs/balance")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--days", type=int, default=45)
    ap.add_argument("--tries", type=int, default=3)
    ap.add_argument("--rounds", type=int, default=1,
                    help="play the season this many times in one process, memory sampled after every day "
                         "(rounds after the first open each cleared day from the map); writes memory.json")
    args = ap.parse_args()
    shutil.rmtree(args.data_dir, ignore_errors=True)
    os.makedirs(args.out, exist_ok=True)
    game = autoplay.Game(args.salon, args.data_dir, args.seed)
    player = autoplay.Player(game, "")
    for path in ("Preloader/bPlay", "MainMenu/bPlay"):
        game.ok(cmd="step", frames=200 if path.startswith("Preloader") else 40)
        game.ok(cmd="tap", path=path)
    report = []
    for n in range(args.days):
        salon, day = n // 15 + 1, n % 15 + 1
        entry = {"salon": salon, "day": day, "goal": GOALS[salon][day - 1],
                 "expert_goal": expert_goal(GOALS[salon][day - 1]), "tries": 0}
        gold0, gems0, _ = balances(game)
        entry.update({"gold_before_shop": gold0, "gems_before_shop": gems0, "bought": [], "waited_ms": 0})
        result = None
        while entry["tries"] < args.tries:
            entry["tries"] += 1
            w = windows(game)
            if "windowGameStep3" not in w:
                # From the map (a first try, or a try again that led back to it).
                bought, waited = start_day(game, salon)
                entry["bought"] += bought
                entry["waited_ms"] += waited
            if entry["tries"] == 1:
                entry["gold_after_shop"], entry["gems_after_shop"], _ = balances(game)
            if "windowGameStep3" not in windows(game):
                entry["error"] = "no salon day after the shop: %s" % windows(game)
                break
            result, frames, fields = autoplay.play_day(game, player, 20000)
            entry.update({"result": result, "takings": fields.get("jumUang"), "frames": frames})
            window = fields.get("windowWin") or fields.get("windowLose")
            if window:
                for key, name in (("served", "tServed"), ("lost", "tLost")):
                    path = autoplay.find_shown(game, window, name)
                    text = (game.get(path, "text") or {}).get("text") if path else None
                    entry[key] = int(text) if text and text.strip().isdigit() else None
            if result == "win":
                tap(game, fields["windowWin"] + "/bContinue", 70)
                break
            if result == "lose" and fields.get("windowLose"):
                entry.setdefault("lost_tries", []).append(fields.get("jumUang"))
                tap(game, fields["windowLose"] + "/bTryAgain", 60)
                continue
            break
        entry["rss_mb"] = rss_mb(game.proc.pid)  # the game's memory after the day
        entry["rss_anon_mb"] = rss_mb(game.proc.pid, "RssAnon")
        print(json.dumps(entry), flush=True)
        report.append(entry)
        if result != "win":
            break
        if visible(game, "Task/oNotif"):
            tap(game, "Task/oNotif/bNextStage", 60)
    # Endurance: the season again in the same process, each day opened as a
    # player opens a cleared day (the map's day button, its replay pop-up,
    # the shop) and played; memory after every day, back on the map.
    memory = [[e.get("rss_mb") for e in report]]
    anon = [[e.get("rss_anon_mb") for e in report]]
    for _ in range(1, args.rounds):
        round_rss, round_anon = [], []
        for n in range(args.days):
            salon, day = n // 15 + 1, n % 15 + 1
            tries, result = 0, None
            while tries < args.tries and result != "win":
                tries += 1
                if "windowGameStep3" not in windows(game):
                    open_from_map(game, salon, day)
                if "windowGameStep3" not in windows(game):
                    shown = {k: v for k, v in (game.fields("Task") or {}).items()
                             if k in ("statPage", "winReplay", "bolAnimPage")}
                    result = "no salon day from the map: %s %s" % (windows(game), shown)
                    break
                result, _, fields = autoplay.play_day(game, player, 20000)
                if result == "win":
                    tap(game, fields["windowWin"] + "/bContinue", 70)
                elif result == "lose" and fields.get("windowLose"):
                    tap(game, fields["windowLose"] + "/bTryAgain", 60)
                else:
                    break
            if result == "win":
                settle_on_map(game)
            round_rss.append(rss_mb(game.proc.pid))
            round_anon.append(rss_mb(game.proc.pid, "RssAnon"))
            print(json.dumps({"round": len(memory) + 1, "day": n + 1, "result": result, "tries": tries,
                              "rss_mb": round_rss[-1], "rss_anon_mb": round_anon[-1]}), flush=True)
        memory.append(round_rss)
        anon.append(round_anon)
    game.close()
    if args.rounds > 1:
        flat = [m for r in memory for m in r if m is not None]
        with open(os.path.join(args.out, "memory.json"), "w") as f:
            json.dump({"rss_mb_by_round": memory, "first_day": flat[0], "last_day": flat[-1],
                       "highest": max(flat), "growth_mb": round(flat[-1] - flat[0], 2),
                       "growth_last_round_mb": round(memory[-1][-1] - memory[-1][0], 2),
                       "growth_round_end_to_end_mb": round(memory[-1][-1] - memory[0][-1], 2),
                       "rss_anon_mb_by_round": anon,
                       "anon_growth_mb": round(anon[-1][-1] - anon[0][0], 2)}, f, indent=1)
    with open(os.path.join(args.out, "season.json"), "w") as f:
        json.dump(report, f, indent=1)
    plot(report, os.path.join(args.out, "season.png"))
    if args.rounds > 1:
        return 0
    return 0 if len(report) == args.days and all(e.get("result") == "win" for e in report) else 1


def plot(report, path):
    # The picture is a convenience beside season.json: without matplotlib the
    # season's results still stand, so say so and go on.
    try:
        import matplotlib
    except ImportError:
        print("season: no season.png: matplotlib is not installed "
              "(apt-get install python3-matplotlib)", file=sys.stderr)
        return
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    days = list(range(1, len(report) + 1))
    fig, ax = plt.subplots(figsize=(11, 4.5))
    ax.plot(days, [e["goal"] for e in report], label="goal", color="#888888")
    ax.plot(days, [e["expert_goal"] for e in report], label="expert goal", color="#c06000", linestyle="--")
    ax.plot(days, [e.get("takings") or 0 for e in report], label="takings (last try)", color="#2060c0", marker="o")
    for e, d in zip(report, days):
        if e.get("tries", 1) > 1:
            ax.annotate("%d tries" % e["tries"], (d, e.get("takings") or 0), fontsize=7)
    ax.set_xlabel("day of the season (salon 1: 1-15, salon 2: 16-30, salon 3: 31-45)")
    ax.set_ylabel("gold")
    ax.legend()
    ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=100)


if __name__ == "__main__":
    sys.exit(main())
