#!/usr/bin/env python3
"""Fails on any include of the game's code that runs against its layers.

Reads the table of layers (src/layers.txt: "layer: layers it may include",
from the bottom), then every .h and .cpp under src/ and the given test
folders, and prints one line per include that runs upward, reaches from one
screen into another, or leaves its own folder by a relative path:

  src/map/TaskButtons.cpp:7: map includes "day/GameStep3.h": ...

Exit status 1 when there is any, 0 otherwise. The screens are the layers
that only the top layer (the program) may include.

  python3 -m tools.check_layers --root . [--tests tests/runtime=runtime ...]
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def read_table(path):
    """The layers in order from the bottom, each with the layers it may use."""
    allowed = {}
    order = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, sep, rest = line.partition(":")
            name = name.strip()
            if not sep or not re.fullmatch(r"[a-z]+", name) or name in allowed:
                raise SystemExit("%s:%d: expected \"layer: layers below it\"" % (path, number))
            uses = rest.split()
            for used in uses:
                if used not in allowed:
                    raise SystemExit("%s:%d: %s may use only layers above its line, not %r"
                                     % (path, number, name, used))
            allowed[name] = set(uses)
            order.append(name)
    if not order:
        raise SystemExit("%s: no layers" % path)
    return order, allowed


def screens_of(order, allowed):
    top = order[-1]
    used_below_top = set()
    for name in order[:-1]:
        used_below_top |= allowed[name]
    return {name for name in order[:-1] if name not in used_below_top and name in allowed[top]}


def sources(folder):
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.join(base, name)


def problem(layer, target, allowed, screens):
    """Why layer may not include a header of layer target, or None."""
    if target == layer or target in allowed[layer]:
        return None
    if layer in screens and target in screens:
        return "one screen includes another; open it by its window name through the shell"
    return "%s may include only %s" % (layer, ", ".join(sorted(allowed[layer])) or "itself")


def check_file(path, shown, layer, folder, src, order, allowed, screens):
    errors = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            first = header.split("/", 1)[0]
            where = "%s:%d: %s includes %s%s%s: " % (shown, number, layer, kind, header, ">" if kind == "<" else '"')
            if first in allowed and "/" in header:
                if not os.path.isfile(os.path.join(src, header)):
                    continue  # a system header that happens to share a name
                why = problem(layer, first, allowed, screens)
                if why:
                    errors.append(where + why)
            elif kind == '"':
                # A header beside the file: it must stay inside its own folder.
                resolved = os.path.realpath(os.path.join(os.path.dirname(path), header))
                inside = os.path.realpath(folder) + os.sep
                if ".." in header.split("/") or not resolved.startswith(inside):
                    errors.append(where + "a relative include leaves its folder; name the layer instead")
    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=".", help="the source tree (holds src/)")
    ap.add_argument("--table", default="", help="the layer table (default: ROOT/src/layers.txt)")
    ap.add_argument("--tests", nargs="*", default=[], metavar="FOLDER=LAYER",
                    help="test folders held to a layer's rules")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    src = os.path.join(root, "src")
    order, allowed = read_table(args.table or os.path.join(src, "layers.txt"))
    screens = screens_of(order, allowed)

    errors = []
    for name in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, name)) and name not in allowed:
            errors.append("src/%s: a folder that is no layer of src/layers.txt" % name)
    folders = [(os.path.join(src, layer), layer) for layer in order]
    for spec in args.tests:
        folder, sep, layer = spec.partition("=")
        if not sep or layer not in allowed:
            raise SystemExit("--tests %s: expected FOLDER=LAYER with a layer of the table" % spec)
        folders.append((os.path.join(root, folder), layer))
    for folder, layer in folders:
        for path in sources(folder):
            shown = os.path.relpath(path, root)
            errors += check_file(path, shown, layer, folder, src, order, allowed, screens)

    for e in errors:
        print(e)
    if errors:
        print("%d include(s) against the layers; the table is src/layers.txt (docs/architecture.md)" % len(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
