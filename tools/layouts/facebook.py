#!/usr/bin/env python3
"""Writes assets/layouts/facebook.json: the Facebook login window.

Two windows served by the one class FacebookMain, built like the salon day's
pop-ups (tools/layouts/results.py): "FacebookMain", the login of a device with
a Facebook client, and "FacebookMainClipboard", the desktop's note that
sharing copies the post's text to the clipboard. Each holds the log-in
button bLoginFB and the close button bExit. Run it after changing a window;
the JSON it writes is committed.
"""
import os
import sys

from tools.layouts import timeline as T

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.dirname(TOOLS)
ART = os.path.join(ROOT, "assets", "art", "facebook")
OUT = os.path.join(ROOT, "assets", "layouts", "facebook.json")

SIZES = {"btn_login": (190, 62), "btn_gotit": (190, 62), "btn_close": (52, 52)}
PANEL = (480, 310)      # about (400, 250): it covers the notices it opens over
RIBBON_Y = 108
LOGIN_AT = (400, 402)   # centre of bLoginFB, on the panel's lower edge
CLOSE_AT = (622, 124)   # centre of bExit, in the panel's upper right corner


def img(n):
    return "FB_" + n.upper() + "_IMG"


def image_symbols(names):
    return T.art_images(ART, names, img, "btn_")


def button(art):
    return T.button(img(art), img(art + "_over"))


def window(panel, ribbon, login_button, login_art):
    w = T.popup("FacebookMain", panel, PANEL, ribbon, RIBBON_Y,
                 [("login", login_button, "bLoginFB", login_art, LOGIN_AT),
                  ("close", "BTN_FB_CLOSE", "bExit", "btn_close", CLOSE_AT)],
                 image=img, sizes=SIZES)
    return w


def main():
    names = T.svg_names(ART)
    symbols = image_symbols(names)
    symbols.update({
        "BTN_FB_LOGIN": button("btn_login"),
        "BTN_FB_GOTIT": button("btn_gotit"),
        "BTN_FB_CLOSE": button("btn_close"),
        "FacebookMain": window("login_panel", "ribbon_login", "BTN_FB_LOGIN", "btn_login"),
        "FacebookMainClipboard": window("clipboard_panel", "ribbon_clipboard", "BTN_FB_GOTIT", "btn_gotit"),
    })
    return T.write_or_check("layouts.facebook", OUT, symbols)


if __name__ == "__main__":
    sys.exit(main())
