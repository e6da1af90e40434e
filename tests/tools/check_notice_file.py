#!/usr/bin/env python3
"""Window starts (run this under xvfb-run) on a data folder whose
notifications.json is damaged: every start must open the window, run its
ticks and exit 0; each bad notice is dropped with one line on standard
error, a usable one is kept, and a file with nothing usable is set aside as
notifications.json.broken-TIME.

  xvfb-run -a python3 tests/tools/check_notice_file.py BINARY WORKDIR
"""
import os
import shutil
import subprocess
import sys

GOOD = '{"id":7,"due_ms":100000000000000,"title":"Zelvora","text":"Come back","repeat":"daily"}'
# (name, file, dropped lines, set aside)
CASES = [
    ("title_number", '{"pending":[{"id":1,"due_ms":5,"title":5}]}', 1, True),
    ("repeat_number", '{"pending":[{"id":1,"due_ms":5,"repeat":7}]}', 1, True),
    ("pending_not_list", '{"pending":"soon"}', 0, True),
    ("bad_beside_good", '{"pending":[{"id":1,"due_ms":1e300},{"id":2,"due_ms":-9223372036854775808,'
                        '"repeat":"daily"},{"id":"3","due_ms":5},' + GOOD + ']}', 3, False),
]


def main():
    binary, work = sys.argv[1], sys.argv[2]
    failures = []
    for name, text, dropped, aside in CASES:
        data = os.path.join(work, name)
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        with open(os.path.join(data, "notifications.json"), "w") as f:
            f.write(text)
        run = subprocess.run([binary, "--frames", "20", "--data-dir", data],
                             capture_output=True, text=True, timeout=60)
        lines = [l for l in run.stderr.splitlines() if "is dropped" in l]
        broken = [f for f in os.listdir(data) if f.startswith("notifications.json.broken-")]
        if run.returncode != 0:
            failures.append("%s: the window start ended with %d: %s" % (name, run.returncode, run.stderr[-800:]))
        if len(lines) != dropped:
            failures.append("%s: %d notices dropped, not %d: %s" % (name, len(lines), dropped, run.stderr[-800:]))
        if bool(broken) != aside:
            failures.append("%s: set aside %s, expected %s" % (name, broken, aside))
        if not aside and not os.path.exists(os.path.join(data, "notifications.json")):
            failures.append("%s: the usable file is gone" % name)
    for f in failures:
        print("notice file: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
