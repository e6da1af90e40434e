#!/usr/bin/env python3
"""Fails on any include of the game's code that runs against its layers.

Reads the table of layers (src/layers.txt: "layer: layers it may include",
from the bottom), then every .h and .cpp under src/ and the given test
folders, and prints one line per include that runs upward, reaches from one
screen into another, or leaves its own folder by a relative path:

  src/map/TaskButtons.cpp:7: map includes "day/screen/GameStep3.h": ...

Exit status 1 when there is any, 0 otherwise. The screens are the layers
that only the top layer (the program) may include. A layer may be a folder
inside another folder of src/ ("day/parts"): a folder that holds such layers
holds nothing else.

  python3 -m tools.checks.layers --root . [--tests tests/runtime=runtime ...]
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
            if not sep or not re.fullmatch(r"[a-z]+(/[a-z]+)?", name) or name in allowed:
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


def layer_of(path, allowed):
    """The layer whose folder holds path (relative to src/, "/"-separated):
    the deepest one, as a layer may sit inside another's folder."""
    best = None
    for name in allowed:
        if (path == name or path.startswith(name + "/")) and (best is None or len(name) > len(best)):
            best = name
    return best


def sources(folder, skip=()):
    for base, dirs, files in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if os.path.join(base, d) not in skip)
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
            target = layer_of(header, allowed) if "/" in header else None
            where = "%s:%d: %s includes %s%s%s: " % (shown, number, layer, kind, header, ">" if kind == "<" else '"')
            if target:
                if not os.path.isfile(os.path.join(src, header)):
                    continue  # a system header that happens to share a name
                why = problem(layer, target, allowed, screens)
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
    # Every folder of src/ is a layer or holds layers and nothing else.
    for base, dirs, files in os.walk(src):
        dirs.sort()
        rel = os.path.relpath(base, src).replace(os.sep, "/")
        if rel == ".":
            rel = ""
        if rel and layer_of(rel, allowed):
            dirs[:] = []
            continue
        for name in list(dirs):
            path = (rel + "/" + name).lstrip("/")
            if not layer_of(path, allowed) and not any(n.startswith(path + "/") for n in allowed):
                errors.append("src/%s: a folder that is no layer of src/layers.txt" % path)
                dirs.remove(name)
        for name in sorted(files) if rel else []:
            if name.endswith(SOURCES):
                errors.append("src/%s/%s: a file beside the layers' folders; it belongs in one of them" % (rel, name))
    folders = [(os.path.join(src, *layer.split("/")), layer) for layer in order]
    for spec in args.tests:
        folder, sep, layer = spec.partition("=")
        if not sep or layer not in allowed:
            raise SystemExit("--tests %s: expected FOLDER=LAYER with a layer of the table" % spec)
        folders.append((os.path.join(root, folder), layer))
    inner = {os.path.join(src, *name.split("/")) for name in order}
    for folder, layer in folders:
        for path in sources(folder, inner - {folder}):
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
