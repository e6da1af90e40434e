"""Files of the browser build made from its other files:

  python3 tools/web_files.py maskable ICON.svg OUT.svg
      the icon inside the safe circle of a maskable icon (80 %), on the
      start-up screen's colour, for launchers that cut icons to a shape;
  python3 tools/web_files.py worker TEMPLATE OUT FOLDER FILE...
      the service worker, its version the hash of the build's files, so
      that a new build is a new worker with a cache of its own.
"""
import hashlib
import os
import re
import sys

BACKGROUND = "#fff4e2"


def maskable(icon, out):
    with open(icon, encoding="utf-8") as f:
        svg = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", svg, count=1, flags=re.S)
    inner = inner[: inner.rindex("</svg>")]
    # 256 px drawn at 80 % of 320 px, centred: the safe zone of the shape.
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 320 320">\n'
            f'<rect width="320" height="320" fill="{BACKGROUND}"/>\n'
            '<g transform="translate(32 32)">' + inner + "</g>\n</svg>\n")
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def worker(template, out, folder, files):
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode())
        with open(os.path.join(folder, name), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@SALON_BUILD@", digest.hexdigest()[:16])
    text = text.replace("@SALON_FILES@", ", ".join('"%s"' % n for n in sorted(files)))
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)


def main(argv):
    if len(argv) >= 3 and argv[0] == "maskable":
        maskable(argv[1], argv[2])
    elif len(argv) >= 4 and argv[0] == "worker":
        worker(argv[1], argv[2], argv[3], argv[4:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
