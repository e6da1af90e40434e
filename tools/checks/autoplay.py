#!/usr/bin/env python3
"""Plays one salon day through the headless automation protocol, the way a
careful player would: customers are dragged from their chairs to a free
station of the kind they ask for, tapped for the owner, given the style that
makes them happy in the choice box, and the desk is tapped while someone
waits to pay. Prints one JSON line with the result and, with --shots, saves
screenshots at moments worth looking at.

  python3 -m tools.checks.autoplay --salon build/salon --stage 1 --level 1 \
      --data-dir /tmp/day --shots /tmp/day/shots
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

KINDS = {"Bath": (1, 2), "Cut": (3, 4), "Blow": (5, 6), "Cream": (7, 8), "Mani": (9, 10)}


class Game:
    def __init__(self, binary, data_dir, seed, recording=""):
        extra = ["--record", recording] if recording else []
        self.proc = subprocess.Popen(
            [binary, "--headless", "--data-dir", data_dir, "--seed", str(seed)] + extra,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, **cmd):
        self.proc.stdin.write(json.dumps(cmd) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit("the game stopped answering")
        return json.loads(line)

    def ok(self, **cmd):
        reply = self.send(**cmd)
        if not reply.get("ok"):
            raise SystemExit("command %s failed: %s" % (cmd, reply.get("error")))
        return reply

    def get(self, path, *props):
        reply = self.send(cmd="get", path=path, props=list(props))
        return reply.get("values") if reply.get("ok") else None

    def fields(self, path):
        reply = self.send(cmd="inspect", path=path)
        return reply.get("fields") if reply.get("ok") else None

    def close(self):
        try:
            self.send(cmd="quit")
        except (SystemExit, BrokenPipeError):
            pass
        self.proc.wait(timeout=30)


def child_names(game, path):
    reply = game.send(cmd="tree", path=path, depth=1)
    if not reply.get("ok"):
        return []
    return [c for c in reply["tree"].get("children", [])]


def find_shown(game, root, name, depth=8):
    """The path of the first shown object called name under root, or None."""
    def find(node, path):
        for c in node.get("children", []):
            p = path + "/" + c["name"] if path else c["name"]
            if c["name"] == name and c.get("visible"):
                return p
            if c.get("visible"):
                found = find(c, p)
                if found:
                    return found
        return None
    reply = game.send(cmd="tree", path=root, depth=depth)
    return find(reply.get("tree", {}), root) if reply.get("ok") else None


class Player:
    def __init__(self, game, shots):
        self.game = game
        self.shots = shots
        self.taken = set()
        self.actions = {"drag": 0, "tap": 0, "box": 0, "desk": 0, "rest": 0}

    def shot(self, name):
        if not self.shots or name in self.taken:
            return
        self.taken.add(name)
        self.game.ok(cmd="screenshot", file=os.path.join(self.shots, name + ".png"))

    def close_notice(self):
        """Closes a notice that pauses the day (a new customer's introduction)."""
        path = find_shown(self.game, "", "oContCust")
        return bool(path) and self.game.send(cmd="tap", path=path).get("ok")

    def shown_stations(self):
        shown = {}
        for child in child_names(self.game, "GameStep3"):
            name = child.get("name", "")
            if name.startswith("oStation"):
                shown[int(name[len("oStation"):])] = child.get("visible", False)
        return shown

    def play_box(self, day):
        """Steps the arrows to the happy face, then picks it."""
        box = day.get("oBox")
        if not box:
            return False
        frame = (self.game.get(box, "currentFrame") or {}).get("currentFrame")
        if frame != 5:
            return True  # opening or reacting: wait
        self.shot("box")
        panel = box + "/oBox"
        kind = day.get("cekCutCat")
        manicure = "BOXMANICURE" in (self.game.fields(box) or {}).get("class", "") or \
            (self.game.send(cmd="inspect", path=box).get("class") == "BOXMANICURE")
        if manicure:
            faces = day.get("arrAcakMukaManicure") or []
            choose = "oPaint"
        elif kind == "Cat":
            faces = day.get("arrAcakMukaCat") or []
            choose = "oChoose"
        else:
            faces = day.get("arrAcakMukaCut") or []
            choose = "oChooseCut"
        happy = [i for i, f in enumerate(faces) if i > 0 and f == 3]
        plain = [i for i, f in enumerate(faces) if i > 0 and f == 1]
        wanted = happy[0] if happy else (plain[0] if plain else None)
        # One press shows the choose button; then step to the wanted style.
        for _ in range(12):
            self.game.ok(cmd="tap", path=panel + "/oRight")
            label = (self.game.get(panel + "/oPick", "currentLabel") or {}).get("currentLabel") or ""
            digits = "".join(ch for ch in label if ch.isdigit())
            if wanted is None or (digits and int(digits) == wanted):
                break
        self.game.ok(cmd="tap", path=panel + "/oPilihBox/" + choose)
        self.actions["box"] += 1
        return True

    def rest_tired(self, day):
        """Sends a tired employee to the staff room (the tip waits for it)."""
        for k in range(1, 5):
            path = "GameStep3/oClerk%d" % k
            clerk = self.game.get(path, "visible") or {}
            balloon = self.game.get(path + "/oBalon", "visible") or {}
            if clerk.get("visible") and balloon.get("visible"):
                if day.get("windowTutor") and "employee_tip" not in self.taken and self.shots:
                    self.game.ok(cmd="step", frames=8)  # the tip has popped in
                    self.shot("employee_tip")
                if self.game.send(cmd="tap", path=path).get("ok"):
                    self.actions["rest"] += 1
                    return True
        return False

    def turn(self, day, shown):
        if self.rest_tired(day) and day.get("windowTutor"):
            return
        if self.play_box(day):
            return
        customers = self.game.ok(cmd="customers")["customers"]
        stations = day.get("arrStation", [0] * 11)
        orders = day.get("arrUrutanCust", [])
        for c in customers:
            f = c["fields"]
            path = c["path"]
            if f.get("tappable") and len(orders) < 5:
                # A customer hidden behind another waits for a later turn.
                if self.game.send(cmd="tap", path=path).get("ok"):
                    self.actions["tap"] += 1
                    orders = orders + [0]
                continue
            if not f.get("draggable") or day.get("bolDrag"):
                continue
            balloon = self.game.get(path + "/oBalon", "currentLabel", "visible") or {}
            if not balloon.get("visible"):
                continue
            places = KINDS.get(balloon.get("currentLabel"), ())
            free = [p for p in places if shown.get(p) and stations[p] == 0]
            if not free:
                continue
            # The figure stands on the station: its feet (where the finger
            # holds it) on the station's lower edge, so that its hit area
            # covers that station most.
            box = self.game.get("GameStep3/oStation%d" % free[0], "x", "y", "width", "height")
            to = [box["x"] + box["width"] / 2, box["y"] + box["height"]]
            # A choice box opening over her this turn: she waits for a later one.
            if not self.game.send(cmd="drag", **{"from": path, "to": to}).get("ok"):
                continue
            self.game.ok(cmd="step", frames=1)
            self.actions["drag"] += 1
            stations = list(stations)
            stations[free[0]] = 1
            self.shot("served")
        queue = day.get("arrAntrian", [])
        check = self.game.get("GameStep3/oCheck11", "visible") or {}
        # A desk that takes no taps (the cashier employee at work, a payment
        # on its way) would only refuse one: a player sees it and waits.
        desk = self.game.get("GameStep3/oKasir", "mouseEnabled") or {}
        if queue and not check.get("visible") and len(orders) < 5 and desk.get("mouseEnabled", True):
            reply = self.game.send(cmd="tap", path="GameStep3/oKasir")
            if reply.get("ok"):
                self.actions["desk"] += 1
            if len(queue) >= 2:
                self.shot("queue")


def play_day(game, player, max_frames):
    """Plays the salon day on screen to its end: (result, frames, its fields)."""
    shown = player.shown_stations()
    frames = 0
    result = None
    while frames < max_frames:
        game.ok(cmd="step", frames=3)
        frames += 3
        day = game.fields("GameStep3")
        if day is None:
            break
        if day.get("windowWin") or day.get("windowLose"):
            result = "win" if day.get("windowWin") else "lose"
            game.ok(cmd="step", frames=80)
            player.shot(result)
            break
        if frames % 30 == 3 and player.close_notice():
            continue
        player.turn(day, shown)
        if frames % 600 == 0:
            player.shot("busy%d" % (frames // 600))
    return result, frames, game.fields("GameStep3") or {}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--salon", required=True, help="the game binary")
    ap.add_argument("--stage", type=int, default=1)
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--data-dir", required=True)
    ap.add_argument("--shots", default="")
    ap.add_argument("--max-frames", type=int, default=20000)
    ap.add_argument("--from-start", dest="from_start", action="store_true",
                    help="reach the day from the start-up screen through the menu and the map (the open day)")
    ap.add_argument("--continue", dest="cont", action="store_true", help="press continue after a win")
    ap.add_argument("--record", default="",
                    help="JSON object of saved-record keys to write before the game starts "
                         "(what a player has bought by then)")
    ap.add_argument("--expect", choices=["win", "lose"], help="fail unless the day ends so")
    ap.add_argument("--expect-open", default="",
                    help="with --continue: fail unless the record then opens salon-day S-D")
    ap.add_argument("--fresh", action="store_true", help="start from an empty data folder")
    ap.add_argument("--recording", default="",
                    help="have the game write the run to this file for a replay (salon --replay)")
    args = ap.parse_args()
    if args.fresh and os.path.isdir(args.data_dir):
        shutil.rmtree(args.data_dir)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    if args.record:
        os.makedirs(args.data_dir, exist_ok=True)
        path = os.path.join(args.data_dir, "WenaSalonSO.json")
        record = {}
        if os.path.exists(path):
            with open(path) as f:
                record = json.load(f)
        record.update(json.loads(args.record))
        with open(path, "w") as f:
            json.dump(record, f)
    game = Game(args.salon, args.data_dir, args.seed, args.recording)
    player = Player(game, args.shots)
    if args.from_start:
        # As a player: the start-up screen, the menu, the map's play button,
        # and on a fresh record the tutorial, skipped.
        for tap in ("Preloader/bPlay", "MainMenu/bPlay", "Task/bStart"):
            game.ok(cmd="step", frames=200 if tap.startswith("Preloader") else 40)
            player.shot(tap.split("/")[0].lower())
            game.ok(cmd="tap", path=tap)
        game.ok(cmd="step", frames=40)
        if "windowTutorial" in game.ok(cmd="game").get("windows", []):
            player.shot("tutorial")
            game.ok(cmd="tap", path="Tutorial/bSkip")
            game.ok(cmd="step", frames=40)
    else:
        game.ok(cmd="show", window="GameStep3", stage=args.stage, level=args.level)
    result, frames, day = play_day(game, player, args.max_frames)
    out = {"result": result, "frames": frames, "actions": player.actions}
    out["jumUang"] = day.get("jumUang")
    out["game"] = {k: v for k, v in game.ok(cmd="game").items() if k not in ("ok", "frame")}
    if result == "win" and args.cont:
        win = day.get("windowWin")
        game.ok(cmd="tap", path=win + "/bContinue")
        game.ok(cmd="step", frames=40)
        out["after_continue"] = {k: v for k, v in game.ok(cmd="game").items() if k not in ("ok", "frame")}
        # The map shows the day just opened, marked as the next to play.
        game.ok(cmd="step", frames=30)
        player.shot("map")
        if args.expect_open:
            s, d = args.expect_open.split("-")
            marked = game.get("Task/oLvl%s%s" % (s, d), "currentLabel", "mouseEnabled") or {}
            out["map_open_day"] = marked
    # What was flushed to the disk, not just what the game holds.
    out["record"] = game.ok(cmd="record", stored=True).get("record")
    game.close()
    print(json.dumps(out))
    failures = []
    if not result:
        failures.append("the day did not end within %d frames" % args.max_frames)
    if args.expect and result != args.expect:
        failures.append("expected a %s, got %s" % (args.expect, result))
    if args.expect_open:
        marked = out.get("map_open_day") or {}
        if marked.get("currentLabel") != "animpasif" or not marked.get("mouseEnabled"):
            failures.append("the map does not mark day %s as the next to play: %s" % (args.expect_open, marked))
        record = out.get("record") or {}
        opened = "%s-%s" % (record.get("stageBuka"), record.get("levelBuka"))
        if opened != args.expect_open:
            failures.append("expected day %s open after continue, the record opens %s" % (args.expect_open, opened))
    for f in failures:
        print("autoplay: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
