"""Writes the manual page salon.6 from the game's own --help text, so the page
and the help can never tell two stories: the OPTIONS section is the help's
option lines, everything else comes from the page's template
(packaging/salon.6.in).

    python3 -m tools.manpage --binary build/salon --template packaging/salon.6.in \\
        --version 0.1.0 --date 2026-12-24 --out build/packaging/salon.6
"""
import argparse
import re
import subprocess
import sys

OPTION = re.compile(r"^  (-[-\w]+)(?: ([A-Za-z][-\w]*))?\s{2,}(\S.*)$")


def options(help_text):
    """The (option, argument or '', description) lines of the help text, in order."""
    found = []
    for line in help_text.splitlines():
        m = OPTION.match(line)
        if m:
            found.append((m.group(1), m.group(2) or "", m.group(3).strip()))
        elif line.startswith("    ") and found:
            # A description carried on to the next line.
            opt, arg, text = found[-1]
            found[-1] = (opt, arg, text + " " + line.strip())
    return found


def roff(text):
    """Text escaped for a roff line: backslashes, hyphens, a leading dot or quote."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text[:1] in (".", "'"):
        text = "\\&" + text
    return text


def option_section(help_text):
    lines = []
    for opt, arg, text in options(help_text):
        head = "\\fB" + roff(opt) + "\\fR"
        if arg:
            head += " \\fI" + roff(arg) + "\\fR"
        lines += [".TP", head, roff(text)]
    return "\n".join(lines)


def page(template, help_text, version, date):
    if not options(help_text):
        raise ValueError("the help text lists no options")
    return (template.replace("@VERSION@", version).replace("@DATE@", date)
            .replace("@OPTIONS@", option_section(help_text)))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", required=True, help="the built game, asked for --help")
    ap.add_argument("--template", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--date", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args(argv)
    help_text = subprocess.run([a.binary, "--help"], check=True, capture_output=True, text=True).stdout
    with open(a.template, encoding="utf-8") as f:
        template = f.read()
    try:
        text = page(template, help_text, a.version, a.date)
    except ValueError as e:
        print("manpage: " + str(e), file=sys.stderr)
        return 1
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
