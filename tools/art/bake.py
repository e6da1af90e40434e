#!/usr/bin/env python3
"""Bakes the game's SVG art to PNG at twice the stage resolution.

Runs the figure generators first (they rewrite an SVG only when its content
changes), then bakes every SVG of assets/art/ and of the generated folder to
the same relative path under the baked folder. A PNG is rebaked only when its
SVG's content hash differs from the one recorded at its last bake, so an
unchanged tree costs one hash per file. Part templates (assets/art/parts/) are
fragments, not drawings, and are not baked.

Each PNG is then recompressed losslessly by optipng (Debian's optipng), with
its colour type, bit depth and palette left as rsvg-convert wrote them, so
the pixels and the format the game decodes stay the same: the art is a
quarter smaller, in the packages and in the browser's download.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys

from tools.run import run

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
ZOOM = "2"
STAMPS = ".bake-stamps.json"
# Filters and deflate tried at -o2; no reduction of the image's type.
OPTIPNG = ["optipng", "-quiet", "-o2", "-nc", "-nb", "-np", "-strip", "all"]


def sources(dirs):
    """(relative path, absolute path) of every SVG to bake; later dirs win."""
    found = {}
    for d in dirs:
        for base, subdirs, files in os.walk(d):
            rel_base = os.path.relpath(base, d)
            if rel_base.split(os.sep)[0] == "parts":
                subdirs[:] = []
                continue
            for name in files:
                if name.endswith(".svg"):
                    rel = os.path.normpath(os.path.join(rel_base, name))
                    found[rel] = os.path.join(base, name)
    return found


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read() + ZOOM.encode() + " ".join(OPTIPNG).encode()).hexdigest()


def bake_one(svg_path, png_path):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    tmp = png_path + ".tmp"
    proc = subprocess.run(["rsvg-convert", "-z", ZOOM, "-f", "png", "-o", tmp, svg_path],
                          capture_output=True, text=True)
    if proc.returncode != 0 or not os.path.exists(tmp):
        if os.path.exists(tmp):
            os.remove(tmp)
        return proc.stderr.strip() or "rsvg-convert exited with %d" % proc.returncode
    proc = subprocess.run(OPTIPNG + [tmp], capture_output=True, text=True)
    if proc.returncode != 0:
        os.remove(tmp)
        return proc.stderr.strip() or "optipng exited with %d" % proc.returncode
    os.replace(tmp, png_path)
    return None


def run_generators(gen_dir, layout_dir):
    for module, args in (("art.figures", ["--out", gen_dir]), ("layouts.customers", ["--out", layout_dir]),
                         ("layouts.boxes", ["--art", gen_dir, "--out", layout_dir]),
                         ("layouts.day", ["--out", layout_dir, "--art", gen_dir])):
        if run(module, *args).returncode != 0:
            sys.exit("bake: tools.%s failed" % module)


def bake(src_dirs, out_dir, jobs):
    stamp_path = os.path.join(out_dir, STAMPS)
    try:
        with open(stamp_path, encoding="utf-8") as f:
            stamps = json.load(f)
    except (FileNotFoundError, ValueError):
        stamps = {}

    todo = []
    current = {}
    for rel, path in sorted(sources(src_dirs).items()):
        png = os.path.join(out_dir, rel[:-4] + ".png")
        h = digest(path)
        current[rel] = h
        if stamps.get(rel) != h or not os.path.exists(png):
            todo.append((rel, path, png))

    # Art whose source is gone is taken out of the baked folder too.
    for rel in set(stamps) - set(current):
        png = os.path.join(out_dir, rel[:-4] + ".png")
        if os.path.exists(png):
            os.remove(png)

    failed = []
    done = {rel: h for rel, h in stamps.items() if rel in current}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(bake_one, path, png): rel for rel, path, png in todo}
        for fut in concurrent.futures.as_completed(futures):
            rel = futures[fut]
            err = fut.result()
            if err:
                failed.append((rel, err))
                done.pop(rel, None)
            else:
                done[rel] = current[rel]

    os.makedirs(out_dir, exist_ok=True)
    # Written only when it changes: what packs the assets (the browser's data
    # file) watches every file of the folder.
    if done != stamps or not os.path.exists(stamp_path):
        with open(stamp_path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(done, f, indent=0, sort_keys=True)
        os.replace(stamp_path + ".tmp", stamp_path)

    for rel, err in sorted(failed):
        src = next(p for r, p, _ in todo if r == rel)
        print("bake: %s: %s" % (src, err), file=sys.stderr)
    print("bake: %d baked, %d up to date" % (len(todo) - len(failed), len(current) - len(todo)))
    return 1 if failed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", required=True, help="the build folder")
    ap.add_argument("--src", action="append", help="SVG folders to bake (default: assets/art and <build>/gen/art)")
    ap.add_argument("--out", help="baked folder (default: <build>/assets/art)")
    ap.add_argument("--no-generate", action="store_true", help="bake only, without running the generators")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()
    for tool, package in (("rsvg-convert", "librsvg2-bin"), ("optipng", "optipng")):
        if not shutil.which(tool):
            sys.exit("bake: %s is missing: install Debian's %s (tools/setup.sh does)" % (tool, package))

    gen_dir = os.path.join(args.build, "gen", "art")
    src_dirs = args.src or [os.path.join(ROOT, "assets", "art"), gen_dir]
    out_dir = args.out or os.path.join(args.build, "assets", "art")
    if not args.no_generate:
        run_generators(gen_dir, os.path.join(args.build, "assets", "layouts"))
    return bake(src_dirs, out_dir, args.jobs)


if __name__ == "__main__":
    sys.exit(main())
