#!/usr/bin/env python3
"""Every salon drawing is well-formed SVG of the size docs/salon-art.md gives,
and the document lists every drawing (so the layout author can trust it).

Also holds the drawings to the art rules the baker relies on: no embedded
raster images, a viewBox that matches the size, and text only in Quicksand.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
ROW = re.compile(r"^\|\s*`(salon\d/[a-z0-9_]+\.svg)`\s*\|\s*(\d+)\s*[x×]\s*(\d+)\s*\|")


def documented(doc_path):
    sizes = {}
    with open(doc_path, encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line.strip())
            if m:
                if m.group(1) in sizes:
                    raise SystemExit("%s listed twice in %s" % (m.group(1), doc_path))
                sizes[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    return sizes


def drawings(art_dir):
    found = []
    for name in sorted(os.listdir(art_dir)):
        d = os.path.join(art_dir, name)
        if re.fullmatch(r"salon\d", name) and os.path.isdir(d):
            found += ["%s/%s" % (name, f) for f in sorted(os.listdir(d)) if f.endswith(".svg")]
    return found


def check(path, size):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    if root.tag != NS + "svg":
        return ["root element is %s, not svg" % root.tag]
    w, h = root.get("width"), root.get("height")
    if (w, h) != (str(size[0]), str(size[1])):
        faults.append("size %sx%s, documented %dx%d" % (w, h, size[0], size[1]))
    if root.get("viewBox", "").split() != ["0", "0", str(size[0]), str(size[1])]:
        faults.append("viewBox %r does not match the size" % root.get("viewBox"))
    for el in root.iter():
        if el.tag == NS + "image":
            faults.append("embeds an image")
        if el.tag == NS + "text" and el.get("font-family") != "Quicksand":
            faults.append("text not in Quicksand")
    return faults


def main():
    art_dir, doc = sys.argv[1], sys.argv[2]
    sizes = documented(doc)
    files = drawings(art_dir)
    faults = []
    if not files:
        faults.append("no salon drawings under %s" % art_dir)
    for rel in files:
        if rel not in sizes:
            faults.append("%s: not listed in %s" % (rel, doc))
            continue
        faults += ["%s: %s" % (rel, f) for f in check(os.path.join(art_dir, rel), sizes[rel])]
    for rel in sorted(set(sizes) - set(files)):
        faults.append("%s: listed but missing" % rel)
    for f in faults:
        print(f)
    print("%d salon drawings checked, %d fault(s)" % (len(files), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
