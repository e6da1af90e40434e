#!/usr/bin/env python3
"""Puts small faults into a scratch copy of the game one at a time and tells
which tests catch each: the suite's strength, not its size.

  python3 -m tools.checks.mutate [--only NAME ...] [--quick] [--jobs 8] [--out docs/mutations.md]
  python3 -m tools.checks.mutate --check     # every fault still applies to this tree

The faults are in tools/checks/mutations.txt, one block each: a name, a file, a text
found exactly once in it and the text put in its place, and the tests most
likely to catch it (a CTest -R expression, run alone with --quick). The tree's
tracked files are copied to a temporary folder (the working tree is never
touched), built there once as tools/build.sh builds, and the whole suite run
once unchanged; a test that fails then is left out of every count (so is
tools.mutations, which checks this list against the tree). Then for
each fault: the text is replaced, the copy rebuilt, the suite (or, with
--quick, the fault's own selection) run, the file put back. The table printed
at the end names, for each fault, the tests that failed; a fault no test
caught is marked as such and makes the run exit 1. A fault that does not
build counts as caught by the compiler.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "tools", "checks", "mutations.txt")
FIELDS = ("file", "find", "replace", "tests")
SELF_CHECK = "^tools\\.mutations$"


class Mutation:
    def __init__(self, name, line):
        self.name = name
        self.line = line
        self.file = self.find = self.replace = None
        self.tests = ""

    def __repr__(self):
        return "Mutation(%r)" % self.name


def parse(text, where="mutations.txt"):
    """The blocks of the data file. Lines: "## name", then "file: ...",
    "find: ...", "replace: ..." and optionally "tests: ...". A value keeps
    its inner spaces; "\\n" in find or replace stands for a line break."""
    out = []
    current = None
    for n, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("#") and not line.startswith("## "):
            continue
        if line.startswith("## "):
            current = Mutation(line[3:].strip(), n)
            out.append(current)
            continue
        key, sep, value = line.partition(": ")
        if not sep and line.endswith(":"):
            key, sep, value = line[:-1], ":", ""
        if current is None or not sep or key not in FIELDS:
            raise ValueError("%s:%d: expected \"## name\" or one of %s, not %r" % (where, n, ", ".join(FIELDS), line))
        if getattr(current, key) not in (None, "") and key != "tests":
            raise ValueError("%s:%d: %s given twice for %r" % (where, n, key, current.name))
        if key in ("find", "replace"):
            value = value.replace("\\n", "\n")
        setattr(current, key, value)
    names = set()
    for m in out:
        for key in ("file", "find", "replace"):
            if getattr(m, key) is None:
                raise ValueError("%s:%d: %r has no %s" % (where, m.line, m.name, key))
        if m.find == m.replace:
            raise ValueError("%s:%d: %r replaces its text with itself" % (where, m.line, m.name))
        if m.name in names:
            raise ValueError("%s:%d: %r named twice" % (where, m.line, m.name))
        names.add(m.name)
    return out


def load(path=DATA):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), os.path.relpath(path, ROOT))


def problems(mutations, root):
    """What keeps a fault from applying to the tree at root, one line each."""
    out = []
    for m in mutations:
        path = os.path.join(root, m.file)
        if not os.path.isfile(path):
            out.append("%s: no file %s" % (m.name, m.file))
            continue
        with open(path, encoding="utf-8") as f:
            count = f.read().count(m.find)
        if count != 1:
            out.append("%s: %r occurs %d times in %s, not once" % (m.name, m.find, count, m.file))
    return out


def run(cmd, cwd, log, env=None):
    with open(log, "a") as out:
        out.write("\n$ %s\n" % " ".join(cmd))
        out.flush()
        return subprocess.call(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env)


def copy_tree(dest):
    """The tracked files as they are now (changes not yet committed too)."""
    files = subprocess.check_output(["git", "ls-files", "-z"], cwd=ROOT).decode().split("\0")
    for rel in filter(None, files):
        src = os.path.join(ROOT, rel)
        if not os.path.lexists(src):
            continue  # deleted, not yet committed
        target = os.path.join(dest, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(src, target, follow_symlinks=False)


def failed_tests(build):
    path = os.path.join(build, "Testing", "Temporary", "LastTestsFailed.log")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        # "12:Suite.Name  # GetParam() = ..." names the test by its first part.
        return [line.strip().split(":", 1)[1].split("  # ")[0] for line in f if ":" in line]


class Scratch:
    def __init__(self, root, jobs, log):
        self.root = root
        self.build = os.path.join(root, "build")
        self.jobs = jobs
        self.log = log
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        # The compiler cache finds this copy's files under the same relative
        # paths as the working tree's.
        self.env["CCACHE_BASEDIR"] = root

    def configure(self):
        return run(["cmake", "-S", ".", "-B", "build", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG", "-DSALON_WERROR=ON",
                    "-DSALON_TESTS=ON", "-DSALON_BENCH=OFF"], self.root, self.log, self.env) == 0

    def make(self):
        return run(["cmake", "--build", "build", "-j%d" % self.jobs], self.root, self.log, self.env) == 0

    def test(self, selection=""):
        # The check of the fault list itself fails on any fault put in (its
        # text is no longer found): it is no catch.
        cmd = ["ctest", "--test-dir", "build", "--no-tests=error", "-j%d" % self.jobs, "--timeout", "300",
               "-E", SELF_CHECK]
        if selection:
            cmd += ["-R", selection]
        failed_log = os.path.join(self.build, "Testing", "Temporary", "LastTestsFailed.log")
        if os.path.exists(failed_log):
            os.remove(failed_log)
        status = run(cmd, self.root, self.log, self.env)
        failed = failed_tests(self.build)
        if status != 0 and not failed:
            failed = ["(ctest: status %d, no test selected or none ran)" % status]
        return failed


def mutate(scratch, m, baseline, quick):
    path = os.path.join(scratch.root, m.file)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    start = time.time()
    try:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original.replace(m.find, m.replace, 1))
        if not scratch.make():
            return ["(does not build)"], time.time() - start
        failed = scratch.test(m.tests if quick else "")
        return [t for t in failed if t not in baseline], time.time() - start
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original)
        # The next build must see the file as changed even within one second.
        os.utime(path, None)


def table(results, quick):
    lines = ["| fault | file | caught by |", "|---|---|---|"]
    for m, caught, _ in results:
        shown = ", ".join("`%s`" % t for t in caught[:4]) if caught else "**nothing**"
        if len(caught) > 4:
            shown += " and %d more" % (len(caught) - 4)
        lines.append("| %s | %s | %s |" % (m.name, m.file, shown))
    what = "each fault's own selection (`tests:`)" if quick else "the whole suite"
    return "\n".join(lines) + "\n\nRun over %s; %d of %d faults caught.\n" % (
        what, sum(1 for _, c, _ in results if c), len(results))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only check that every fault applies to this tree")
    ap.add_argument("--only", nargs="+", metavar="NAME", help="these faults (names or parts of names)")
    ap.add_argument("--quick", action="store_true", help="run each fault's own test selection, not the suite")
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--keep", action="store_true", help="keep the scratch copy (its path is printed)")
    ap.add_argument("--out", help="also write the table to this file (Markdown)")
    ap.add_argument("--data", default=DATA, help="the faults (default tools/checks/mutations.txt)")
    args = ap.parse_args(argv)

    mutations = load(args.data)
    if args.only:
        mutations = [m for m in mutations if any(o in m.name for o in args.only)]
        if not mutations:
            print("mutate: no fault named like %s" % " ".join(args.only), file=sys.stderr)
            return 2
    wrong = problems(mutations, ROOT)
    if wrong:
        print("\n".join("mutate: " + w for w in wrong), file=sys.stderr)
        return 1
    if args.check:
        print("mutate: %d faults apply" % len(mutations))
        return 0

    root = tempfile.mkdtemp(prefix="salon-mutate-")
    # Readable by all, as a checkout is: some tests run the game as another user.
    os.chmod(root, 0o755)
    log = os.path.join(root, "mutate.log")
    print("mutate: scratch copy in %s (log %s)" % (root, log), flush=True)
    try:
        copy_tree(root)
        scratch = Scratch(root, args.jobs, log)
        if not scratch.configure() or not scratch.make():
            print("mutate: the unchanged copy does not build; see %s" % log, file=sys.stderr)
            return 1
        baseline = set(scratch.test())
        if baseline:
            print("mutate: failing before any fault, left out of the counts: %s" % ", ".join(sorted(baseline)),
                  flush=True)
        results = []
        for m in mutations:
            caught, took = mutate(scratch, m, baseline, args.quick)
            results.append((m, caught, took))
            print("mutate: %-60s %3d tests (%.0f s)" % (m.name[:60], len(caught), took), flush=True)
        out = table(results, args.quick)
        print(out)
        if args.out:
            with open(args.out, "w", encoding="utf-8") as f:
                f.write(out)
        return 0 if all(c for _, c, _ in results) else 1
    finally:
        if args.keep:
            print("mutate: kept %s" % root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
