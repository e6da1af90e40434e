#!/usr/bin/env python3
"""Checks of the art pipeline: the generated customer layout and the baker."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SALON_BUILD_DIR", os.path.join(SOURCE, "build"))
BAKE = os.path.join(SOURCE, "tools", "bake.py")

# The figure's frame layout as the game drives it: label -> first frame.
LABELS = {
    "idle": 1, "idle bath": 13, "keramas on": 24, "keramas done": 68, "idle cut": 115,
    "potong on": 126, "potong done": 170, "idle cat": 181, "cat on": 192, "cat done": 236,
    "idle blow": 247, "dryer on": 258, "dryer done": 302,
}
LOOPS = {12: "idle", 23: "idle bath", 67: "keramas on", 125: "idle cut", 169: "potong on",
         235: "cat on", 257: "idle blow", 301: "dryer on"}
END_FRAMES = [77, 179, 245, 311]
RETURN_FRAMES = [78, 180, 246, 312]
PARTS = ["oHead", "oBaju", "oHairA", "oHairB", "oKuping", "oHati", "oHatiPecah", "oBalon", "oHit"]


def named_on(clip, frame):
    return {s["name"] for l in clip["layers"] for s in l["spans"]
            if "name" in s and s["from"] <= frame <= s["to"]}


class CustomerLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(BUILD, "assets", "layouts", "customer1.json")) as f:
            cls.sym = json.load(f)["symbols"]
        cls.fig = cls.sym["LEVEL1CUSTOMER"]

    def test_labels_frames_and_actions(self):
        self.assertEqual(self.fig["labels"], LABELS)
        self.assertEqual(self.fig["totalFrames"], 348)
        acts = self.fig["actions"]
        for frame, label in LOOPS.items():
            self.assertEqual(acts[str(frame)], "gotoAndPlay:" + label, frame)
        for frame in END_FRAMES:
            self.assertEqual(acts[str(frame)], "stop", frame)
        for frame in RETURN_FRAMES:
            self.assertEqual(acts[str(frame)], "gotoAndPlay:idle", frame)

    def test_parts_live_on_every_frame_as_one_instance(self):
        for frame in (1, 24, 77, 78, 180, 301, 348):
            self.assertTrue(set(PARTS) <= named_on(self.fig, frame), frame)
        for layer in self.fig["layers"]:
            named = [s for s in layer["spans"] if "name" in s]
            if named:
                self.assertEqual(len(named), 1, layer["name"])
                self.assertEqual((named[0]["from"], named[0]["to"]), (1, 348))

    def test_hair_has_32_labelled_frames_cut_by_cut(self):
        for clip in ("C1_HAIRA", "C1_HAIRB"):
            labels = self.sym[clip]["labels"]
            want = {"style%d%d" % (c, k): (c - 1) * 4 + k for c in range(1, 9) for k in range(1, 5)}
            self.assertEqual(labels, want)
            self.assertEqual(labels["style44"], 16)
            self.assertEqual(labels["style83"], 31)

    def test_heads_faces_hearts_and_balloon(self):
        head = self.sym["C1_HEAD"]
        for look in range(1, 9):
            self.assertIn("oHead%d" % look, named_on(head, look))
            face = [s for l in head["layers"] for s in l["spans"] if s.get("name") == "oHead%d" % look][0]
            self.assertEqual(len(self.sym[face["symbol"]]["layers"][0]["spans"]), 4)
        self.assertEqual(named_on(self.sym["CUSTOMER_HEARTS"], 1), {"oHati%d" % i for i in range(1, 6)})
        heart = self.sym["CUSTOMER_HEART"]["layers"][0]["spans"]
        self.assertEqual(len({s["symbol"] for s in heart}), 3)
        want = {"Bath": 1, "Cut": 2, "Blow": 3, "Mani": 4, "Cream": 5, "Bath1": 7, "Cut1": 8, "Cut2": 9,
                "Blow1": 10, "Cream1": 11, "Mani1": 12}
        self.assertEqual(self.sym["CUSTOMER_BALLOON"]["labels"], want)

    def test_every_image_is_baked(self):
        for name, s in self.sym.items():
            if "image" in s:
                self.assertTrue(os.path.exists(os.path.join(BUILD, "assets", s["image"])), name)

    def test_contract_matches_layout(self):
        with open(os.path.join(SOURCE, "assets", "contracts", "customer1.json")) as f:
            c = json.load(f)["LEVEL1CUSTOMER"]
        self.assertEqual(c["labels"], LABELS)
        self.assertEqual(c["totalFrames"], 348)
        self.assertEqual(c["origin"], "bottom-center")
        scripted = set(LOOPS) | set(END_FRAMES) | set(RETURN_FRAMES) | {24, 126, 192, 258}
        self.assertEqual(set(c["scripts"]), scripted)


GOOD = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="%d" fill="#F27A93"/></svg>'


class Baker(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.src = os.path.join(self.dir, "src")
        self.out = os.path.join(self.dir, "out")
        for rel, h in (("a.svg", 4), ("sub/b.svg", 6), ("parts/fragment.svg", 2)):
            self.write(rel, GOOD % h)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def bake(self):
        return subprocess.run([sys.executable, BAKE, "--build", self.dir, "--no-generate", "--src", self.src,
                               "--out", self.out], capture_output=True, text=True)

    def mtime(self, rel):
        return os.stat(os.path.join(self.out, rel)).st_mtime_ns

    def test_rebakes_only_what_changed(self):
        self.assertIn("2 baked", self.bake().stdout)
        self.assertFalse(os.path.exists(os.path.join(self.out, "parts")))
        before = self.mtime("sub/b.png")
        self.assertIn("0 baked, 2 up to date", self.bake().stdout)
        self.write("a.svg", GOOD % 8)
        self.assertIn("1 baked, 1 up to date", self.bake().stdout)
        self.assertEqual(self.mtime("sub/b.png"), before)

    def test_failure_names_the_file_and_fails(self):
        self.write("sub/broken.svg", "<svg")
        r = self.bake()
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("broken.svg", r.stderr)
        self.assertNotEqual(self.bake().returncode, 0)  # still failing until it is fixed
        self.write("sub/broken.svg", GOOD % 3)
        self.assertEqual(self.bake().returncode, 0)

    def test_removed_source_removes_its_png(self):
        self.bake()
        os.remove(os.path.join(self.src, "a.svg"))
        self.bake()
        self.assertFalse(os.path.exists(os.path.join(self.out, "a.png")))


class Generators(unittest.TestCase):
    def test_second_run_changes_nothing(self):
        out = tempfile.mkdtemp()
        try:
            gen = os.path.join(SOURCE, "tools", "gen_figures.py")
            subprocess.run([sys.executable, gen, "--out", out], check=True, capture_output=True)
            r = subprocess.run([sys.executable, gen, "--out", out], check=True, capture_output=True, text=True)
            self.assertIn(" 0 changed", r.stdout)
        finally:
            shutil.rmtree(out)


if __name__ == "__main__":
    unittest.main()
