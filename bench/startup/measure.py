"""Times the game's headless start beside the minimal program (bench/startup.sh)."""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME = '{"cmd":"screenshot","file":"/nonexistent-folder/first.png"}\n{"cmd":"quit"}\n'
NO_FRAME = '{"cmd":"quit"}\n'


def game(build, script, data):
    return [os.path.join(build, "salon"), "--headless", "--data-dir", data, "--script", script]


def run(cmd, cpus):
    start = time.perf_counter()
    done = subprocess.run(["taskset", "-c", cpus] + cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          check=False)
    took = (time.perf_counter() - start) * 1000
    if done.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (done.returncode, " ".join(cmd), done.stderr.decode()))
    return took, done.stdout.decode()


def instructions(cmd):
    if not shutil.which("valgrind"):
        return None
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + cmd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    found = re.search(r"Collected : (\d+)", done.stderr.decode())
    return int(found.group(1)) if found else None


def spread(values, unit=""):
    return "%7.2f%s %7.2f%s %7.2f%s" % (min(values), unit, statistics.median(values), unit, max(values), unit)


def main():
    build, runs, cpus, other = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    work = tempfile.mkdtemp()
    try:
        scripts = {}
        for name, text in (("first frame", FRAME), ("no frame", NO_FRAME)):
            scripts[name] = os.path.join(work, name.replace(" ", "-") + ".txt")
            with open(scripts[name], "w", encoding="utf-8") as f:
                f.write(text)
        minimal = [os.path.join(build, "bench", "startup", "minimal_start")]
        builds = [("this build", build)] + ([("other build", other)] if other else [])
        print("pinned to cores %s, %d runs a row; wall ms min / median / max" % (cpus, runs))
        for row, script in scripts.items():
            for label, folder in builds:
                # A returning player's start: the record is there already.
                data = os.path.join(work, "data-" + label.replace(" ", "-"))
                cmd = game(folder, script, data)
                _, out = run(cmd, cpus)
                if row == "first frame" and "cannot write the screenshot" not in out:
                    sys.exit("the frame was not drawn as expected: " + out)
                run(minimal, cpus)
                ours, base, ratio = [], [], []
                for _ in range(runs):
                    a, _ = run(cmd, cpus)
                    b, _ = run(minimal, cpus)
                    ours.append(a)
                    base.append(b)
                    ratio.append(a / b)
                print("%-12s %-11s game %s  minimal %s  game/minimal %s" %
                      (row, label, spread(ours), spread(base), spread(ratio)))
                game_i, base_i = instructions(cmd), instructions(minimal)
                if game_i and base_i:
                    print("%-12s %-11s instructions: game %.1f M, minimal %.1f M, game/minimal %.2f" %
                          (row, label, game_i / 1e6, base_i / 1e6, game_i / base_i))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
