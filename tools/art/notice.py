#!/usr/bin/env python3
"""Draws the save notice into assets/art/notice/ and writes its layout,
assets/layouts/notice.json.

The notice is a small banner the game lays over whatever screen is showing
when progress cannot be stored (or its saved file cannot be read), and once
more when storing works again. It takes no touches and goes by itself, so it
never stands between the player and the game. Two looks: a warning (a rose
badge with "!") and all-is-well (a mint badge with a tick); the texts are
text fields the game fills. A longer warning (a damaged saved game set
aside, with the name it is kept as on a third line) has a wider and taller
banner of its own. Run it again after changing the drawing; the
files it writes are committed and baked by the build.
"""
import json
import os
import sys

from tools.art import palette
from tools.art.palette import DARK, darker
from tools.art.svgkit import document, sync_drawings, write_if_changed
from tools.layouts.timeline import text as text_look

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
OUT = os.path.join(ROOT, "assets", "art", "notice")
LAYOUT = os.path.join(ROOT, "assets", "layouts", "notice.json")
S = palette.SHARED
W, H = 460, 76  # the banner, stage units
LONG_W, LONG_H = 560, 100  # the banner of the longer warning
BADGE_X, BADGE_Y, BADGE_R = 40, 36, 22


def badge_y(h):
    """The badge's centre: half way down the banner's body."""
    return BADGE_Y + (h - H) / 2


def banner(fill_top, fill_bottom, line, badge, badge_line, mark, W=W, H=H):
    defs = ('<linearGradient id="nb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (fill_top, fill_bottom))
    r = (H - 12) / 2
    body = ('<rect x="5" y="9" width="%g" height="%g" rx="%g" fill="%s" opacity="0.22"/>'
            '<rect x="3" y="3" width="%g" height="%g" rx="%g" fill="url(#nb)" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%g" y="8" width="%g" height="8" rx="4" fill="#FFFFFF" opacity="0.55"/>'
            % (W - 8, H - 10, r, DARK, W - 6, H - 12, r, line, r + 24, W - 2 * r - 48))
    body += ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>'
             % (BADGE_X, badge_y(H), BADGE_R, badge, badge_line, BADGE_X, badge_y(H), BADGE_R - 5))
    body += mark
    return document(W, H, body, defs)


def warn_mark(y=BADGE_Y):
    x = BADGE_X
    return ('<path d="M%g %g V%g" stroke="#FFFFFF" stroke-width="6.5" stroke-linecap="round"/>'
            '<circle cx="%g" cy="%g" r="3.8" fill="#FFFFFF"/>' % (x, y - 11, y + 3, x, y + 12))


def ok_mark():
    x, y = BADGE_X, BADGE_Y
    return ('<path d="M%g %g l7 7 l13 -15" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (x - 10, y))


def drawings():
    rose = S["heart_full"]
    mint = "#3CBF8E"
    return {
        "notice_warn": banner("#FFF7F9", "#FBE3E8", "#C98C97", rose, darker(rose), warn_mark()),
        "notice_ok": banner("#F6FFFB", "#DDF3EE", "#7FB8A6", mint, darker(mint), ok_mark()),
        "notice_warn_long": banner("#FFF7F9", "#FBE3E8", "#C98C97", rose, darker(rose), warn_mark(badge_y(LONG_H)),
                                   LONG_W, LONG_H),
    }


def text(name, y, size, colour, frames=(1, 2), w=W, key=None):
    return {"id": key or name, "name": name, "from": frames[0], "to": frames[1],
            "text": text_look("myFont", size, colour, "left", w - 96, size + 8, ""),
            "keys": [{"frame": frames[0], "x": 74, "y": y}]}


def layout():
    """SAVENOTICE: frame 1 "warn", frame 2 "ok", frame 3 "warn long" (a third
    line, tName); registered at its top-left."""
    long = (3, 3)
    return {"symbols": {
        "SAVENOTICE": {
            "labels": {"warn": 1, "ok": 2, "warn long": 3},
            "actions": {"1": "stop", "2": "stop", "3": "stop"},
            "layers": [
                {"name": "panel", "spans": [
                    {"id": "w", "symbol": "SAVENOTICE_WARN_IMG", "from": 1, "to": 1},
                    {"id": "o", "symbol": "SAVENOTICE_OK_IMG", "from": 2, "to": 2},
                    {"id": "l", "symbol": "SAVENOTICE_WARN_LONG_IMG", "from": 3, "to": 3}]},
                {"name": "texts", "spans": [text("tTitle", 12, 19, DARK), text("tText", 39, 15, "#6A5A66")]},
                {"name": "long texts", "spans": [
                    text("tTitle", 12, 19, DARK, long, LONG_W, "tTitleLong"),
                    text("tText", 39, 15, "#6A5A66", long, LONG_W, "tTextLong"),
                    text("tName", 62, 15, DARK, long, LONG_W)]},
            ]},
        "SAVENOTICE_WARN_IMG": {"image": "art/notice/notice_warn.png", "x": 0, "y": 0},
        "SAVENOTICE_OK_IMG": {"image": "art/notice/notice_ok.png", "x": 0, "y": 0},
        "SAVENOTICE_WARN_LONG_IMG": {"image": "art/notice/notice_warn_long.png", "x": 0, "y": 0},
    }}


def main():
    check = "--check" in sys.argv[1:]
    status = sync_drawings("art.notice", OUT, drawings(), check)
    doc = json.dumps(layout(), indent=1) + "\n"
    if check:
        current = open(LAYOUT, encoding="utf-8").read() if os.path.exists(LAYOUT) else ""
        if current != doc:
            print("notice_art: %s differs from its layout code" % LAYOUT)
            return 1
        return status
    write_if_changed(LAYOUT, doc)
    return status


if __name__ == "__main__":
    sys.exit(main())
