#!/usr/bin/env python3
"""The layer check on small trees: an include downward or inside a layer
passes; one upward, one from a screen into another, a relative path out of
a folder and a folder the table lacks each fail, naming file and line."""
import os
import shutil
import tempfile
import unittest

from tools.run import run

HERE = os.path.dirname(os.path.abspath(__file__))

TABLE = """# a small game
base:
shell:  base
day:    base shell
map:    base shell
shop:   base shell
app:    base shell day map shop
"""


class LayerCheckTest(unittest.TestCase):
    def tree(self, files, table=TABLE):
        root = tempfile.mkdtemp()
        # The scratch tree goes with the test.
        self.addCleanup(shutil.rmtree, root, True)
        files = dict(files)
        files.setdefault("src/layers.txt", table)
        for layer in ("base", "shell", "day", "map", "shop", "app") if table == TABLE else ():
            files.setdefault("src/%s/%s.h" % (layer, layer.title()), "#pragma once\n")
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def run_check(self, root, *extra):
        r = run("checks.layers", "--root", root, *extra, capture_output=True, text=True)
        return r.returncode, r.stdout.strip().splitlines()

    def test_includes_down_and_within_pass(self):
        root = self.tree({
            "src/day/Day.cpp": '#include "day/Day.h"\n#include "Day.h"\n#include "shell/Shell.h"\n'
                               '#include <map>\n#include <vector>\n',
            "src/app/main.cpp": '#include "day/Day.h"\n#include "map/Map.h"\n#include "shop/Shop.h"\n',
        })
        self.assertEqual(self.run_check(root), (0, []))

    def test_each_wrong_include_is_named_by_file_and_line(self):
        cases = [
            ("src/shell/Shell.cpp", '#include <vector>\n#include "day/Day.h"\n',
             "src/shell/Shell.cpp:2: shell includes \"day/Day.h\": shell may include only base"),
            ("src/map/Map.cpp", '\n\n#include "shop/Shop.h"\n',
             "src/map/Map.cpp:3: map includes \"shop/Shop.h\": one screen includes another"),
            ("src/day/Day.cpp", '#include <app/App.h>\n',
             "src/day/Day.cpp:1: day includes <app/App.h>: day may include only base, shell"),
            ("src/map/Map.cpp", '#include "../day/Day.h"\n',
             "src/map/Map.cpp:1: map includes \"../day/Day.h\": a relative include leaves its folder"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, text=text):
                rc, lines = self.run_check(self.tree({path: text}))
                self.assertEqual(rc, 1)
                self.assertTrue(lines[0].startswith(expected), lines)

    def test_a_folder_missing_from_the_table_fails(self):
        rc, lines = self.run_check(self.tree({"src/extra/Extra.cpp": "\n"}))
        self.assertEqual(rc, 1)
        self.assertIn("src/extra: a folder that is no layer of src/layers.txt", lines)

    def test_test_folders_are_held_to_their_layer(self):
        root = self.tree({"tests/base/BaseTest.cpp": '#include "base/Base.h"\n#include "shell/Shell.h"\n'})
        rc, lines = self.run_check(root, "--tests", "tests/base=base")
        self.assertEqual(rc, 1)
        self.assertTrue(lines[0].startswith("tests/base/BaseTest.cpp:2: base includes \"shell/Shell.h\""), lines)

    def test_layers_inside_a_folder_are_held_to_their_own_lines(self):
        table = ("base:\n"
                 "day/parts:   base\n"
                 "day/effects: base day/parts\n"
                 "day/screen:  base day/parts day/effects\n"
                 "app:         base day/parts day/effects day/screen\n")
        files = {"src/base/Base.h": "#pragma once\n",
                 "src/day/parts/Part.h": "#pragma once\n",
                 "src/day/effects/Effect.h": "#pragma once\n",
                 "src/day/screen/Screen.h": "#pragma once\n"}
        fine = dict(files)
        fine["src/day/screen/Screen.cpp"] = '#include "day/parts/Part.h"\n#include "day/effects/Effect.h"\n'
        fine["src/app/main.cpp"] = '#include "day/screen/Screen.h"\n'
        self.assertEqual(self.run_check(self.tree(fine, table)), (0, []))
        cases = [
            ("src/day/effects/Effect.cpp", '#include "day/screen/Screen.h"\n',
             "src/day/effects/Effect.cpp:1: day/effects includes \"day/screen/Screen.h\": "
             "day/effects may include only base, day/parts"),
            ("src/day/parts/Part.cpp", '#include "day/effects/Effect.h"\n',
             "src/day/parts/Part.cpp:1: day/parts includes \"day/effects/Effect.h\": day/parts may include only base"),
            ("src/day/Loose.cpp", "\n",
             "src/day/Loose.cpp: a file beside the layers' folders"),
            ("src/day/other/Other.cpp", "\n",
             "src/day/other: a folder that is no layer of src/layers.txt"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                wrong = dict(files)
                wrong[path] = text
                rc, lines = self.run_check(self.tree(wrong, table))
                self.assertEqual(rc, 1)
                self.assertTrue(lines[0].startswith(expected), lines)

    def test_a_table_naming_a_layer_above_its_line_is_refused(self):
        rc, _ = self.run_check(self.tree({}, table="base: shell\nshell:\n"))
        self.assertNotEqual(rc, 0)


if __name__ == "__main__":
    unittest.main()
