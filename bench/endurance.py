#!/usr/bin/env python3
"""Endurance: memory over many salon days in one run of the built game.

Drives build/salon headless through the automation protocol: for each day the
map, the salon's shop and then the whole salon day (left unattended, so every
customer comes, waits and leaves, and the lose window closes it), days 1-15 of
salons 1, 2 and 3 over and over. After every day, back on the map, it reads
the process's resident memory (VmRSS) and prints it; at the end it prints how far memory
moved over the days after the first (the first day warms caches and the
allocator up), which should stay within 2 MB.

    python3 bench/endurance.py [--days 51] [--binary build/salon]

A benchmark, not a test: it takes a minute or so. Exit status 1 when memory
over the days after the first moves by more than --limit-mb (default 2).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DAY_FRAMES = 8000  # longer than the longest day and its last customers' patience


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--days", type=int, default=51)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "salon"))
    ap.add_argument("--limit-mb", type=float, default=2.0)
    args = ap.parse_args()

    data = tempfile.mkdtemp(prefix="salon-endurance-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    game = subprocess.Popen([args.binary, "--headless", "--data-dir", data, "--seed", "7"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True, bufsize=1)

    def send(command, optional=False):
        game.stdin.write(json.dumps(command) + "\n")
        game.stdin.flush()
        reply = json.loads(game.stdout.readline())
        if not reply.get("ok") and not optional:
            sys.exit("endurance: %s failed: %s" % (command, reply))
        return reply

    samples = []
    for n in range(args.days):
        salon, day = n // 15 % 3 + 1, n % 15 + 1
        send({"cmd": "show", "window": "Task", "stage": salon, "level": day})
        send({"cmd": "step", "frames": 40})
        # The shop, where this build has one.
        if send({"cmd": "show", "window": "Shop%d" % salon, "stage": salon, "level": day}, True).get("ok"):
            send({"cmd": "step", "frames": 40})
        send({"cmd": "show", "window": "GameStep3", "stage": salon, "level": day})
        for _ in range(DAY_FRAMES // 500):
            send({"cmd": "step", "frames": 500})
            send({"cmd": "customers"})
        send({"cmd": "services"})
        # Measured back on the map, as a player leaves a day: the same point
        # after every day (a day's own art grows with the customers it has
        # unlocked, and is released with it).
        send({"cmd": "show", "window": "Task", "stage": salon, "level": day})
        send({"cmd": "step", "frames": 60})
        samples.append(rss_kib(game.pid))
        print("day %2d (salon %d day %2d): %6.1f MB" % (n + 1, salon, day, samples[-1] / 1024.0), flush=True)
    send({"cmd": "quit"})
    game.wait()

    after_first = samples[1:] or samples
    spread = (max(after_first) - min(after_first)) / 1024.0
    print("endurance: %d days; day 1 %.1f MB; days 2-%d from %.1f to %.1f MB (lowest %.1f, highest %.1f): "
          "moved %.2f MB" % (len(samples), samples[0] / 1024.0, len(samples), after_first[0] / 1024.0,
                             after_first[-1] / 1024.0, min(after_first) / 1024.0, max(after_first) / 1024.0,
                             spread))
    return 0 if spread <= args.limit_mb else 1


if __name__ == "__main__":
    sys.exit(main())
