#!/usr/bin/env python3
"""The manual page and --help agree: the built page's OPTIONS section, read
back out of roff, is the built game's --help line for line, and man renders
the page without a warning (lintian reads it the same way)."""
import os
import re
import shutil
import subprocess
import unittest

from tools import manpage

BINARY = os.environ["SALON_BINARY"]
PAGE = os.environ["SALON_MANPAGE"]


def unroff(text):
    text = re.sub(r"\\f[BIR]", "", text).replace("\\&", "")
    return text.replace("\\-", "-").replace("\\e", "\\")


def page_options(page):
    """(option, argument, description) of each .TP entry of OPTIONS."""
    section = page.split(".SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
    found = []
    for entry in section.split(".TP\n")[1:]:
        head, text = entry.strip("\n").split("\n", 1)
        opt, _, arg = unroff(head).partition(" ")
        found.append((opt, arg, unroff(text.replace("\n", " "))))
    return found


class ManPageTest(unittest.TestCase):
    def setUp(self):
        self.help = subprocess.run([BINARY, "--help"], check=True, capture_output=True, text=True).stdout
        with open(PAGE, encoding="utf-8") as f:
            self.page = f.read()

    def test_every_option_of_the_help_is_on_the_page_as_the_help_says_it(self):
        listed = manpage.options(self.help)
        self.assertGreaterEqual(len(listed), 10, self.help)
        self.assertEqual(page_options(self.page), listed)

    def test_man_renders_it_without_a_warning(self):
        if not shutil.which("man"):
            self.skipTest("man is not installed")
        env = dict(os.environ, MANROFFSEQ="", MANWIDTH="80", LC_ALL="C.UTF-8")
        r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", PAGE],
                           capture_output=True, text=True, env=env)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, "")

    def test_text_that_roff_would_read_as_a_request_is_escaped(self):
        self.assertEqual(manpage.roff(".fps -1 \\x"), "\\&.fps \\-1 \\ex")
        self.assertEqual(unroff(manpage.roff("'a-b")), "'a-b")


if __name__ == "__main__":
    unittest.main()
