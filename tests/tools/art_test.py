#!/usr/bin/env python3
"""Checks of the art pipeline: the generated customer layout and the baker."""
import json
import os
import shutil
import tempfile
import unittest

from tools.run import run

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SALON_BUILD_DIR", os.path.join(SOURCE, "build"))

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
            if layer["name"] == "station wear":
                # a towel or cape per station segment, each named for the game to pick its pose frame
                self.assertEqual({s["name"] for s in layer["spans"]}, {"oWear"})
                self.assertEqual(len(named), len(layer["spans"]))
                continue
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
        # five hearts, and the card they sit on in the pay line
        self.assertEqual(named_on(self.sym["CUSTOMER_HEARTS"], 1), {"oHati%d" % i for i in range(1, 6)} | {"oTiket"})
        heart = self.sym["CUSTOMER_HEART"]["layers"][0]["spans"]
        self.assertEqual(len({s["symbol"] for s in heart}), 3)
        want = {"Bath": 1, "Cut": 2, "Blow": 3, "Mani": 4, "Cream": 5, "Bath1": 7, "Cut1": 8, "Cut2": 9,
                "Blow1": 10, "Cream1": 11, "Mani1": 12}
        self.assertEqual(self.sym["CUSTOMER_BALLOON"]["labels"], want)

    def test_clothes_of_every_look_stand_sit_and_reach(self):
        # oBaju frame k holds the look's clothes as oPose, whose frames are
        # the poses the game picks by the place: standing, seated, at a table,
        # leaning back at the wash basin, lying on the spa bed.
        clothes = self.sym["C1_BAJU"]
        for look in range(1, 9):
            pose = [s for l in clothes["layers"] for s in l["spans"] if s["from"] <= look <= s["to"]]
            self.assertEqual([s.get("name") for s in pose], ["oPose"], look)
            frames = self.sym[pose[0]["symbol"]]
            self.assertEqual(frames["labels"], {"standing": 1, "seated": 2, "table": 3, "reclined": 4, "lying": 5})
            images = [self.sym[s["symbol"]]["image"] for l in frames["layers"] for s in l["spans"]]
            self.assertEqual(images, ["art/customer1/body%d%s.png" % (look, p) for p in ("", "_seated", "_table", "_reclined", "_lying")])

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


# Salon-2 and salon-3 figures: file, frames, hair cuts x colours, looks, and the
# spa (and manicure) segments as (label, first, end frame, return frame).
SPA_2 = [("creambath on2", 360, 428, 429), ("creambath on", 486, 554, 555)]
SPA_3_BOY = [("creambath on", 360, 428, 429), ("creambath on2", 486, 554, 555)]
SPA_3_GIRL = [("creambath on", 360, 428, 429), ("manicure on", 486, 531, 532), ("creambath on2", 544, 612, 613)]
FIGURES = {
    "LEVEL2CUSTOMER": ("customer2", 555, 7, 5, range(1, 8), SPA_2),
    "LEVEL2CUSTOMERCOWOK": ("customer2cowok", 555, 5, 5, range(8, 11), SPA_2),
    "LEVEL3CUSTOMER": ("customer3", 613, 6, 6, range(1, 7), SPA_3_GIRL),
    "LEVEL3CUSTOMERCOWOK": ("customer3cowok", 555, 6, 6, range(7, 13), SPA_3_BOY),
}


def load(name):
    with open(os.path.join(BUILD, "assets", "layouts", name + ".json")) as f:
        return json.load(f)["symbols"]


def contract_of(name):
    with open(os.path.join(SOURCE, "assets", "contracts", name + ".json")) as f:
        return json.load(f)


def child(clip, name):
    return [s for l in clip["layers"] for s in l["spans"] if s.get("name") == name][0]


class SalonFigures(unittest.TestCase):
    def test_frames_labels_and_scripts(self):
        for fig, (file, total, cuts, colours, looks, spa) in FIGURES.items():
            with self.subTest(fig):
                sym, con = load(file), contract_of(file)[fig]
                clip = sym[fig]
                labels = dict(LABELS, **{"idle creambath": 349})
                for label, first, end, back in spa:
                    labels[label] = first
                    labels[label.replace("on", "done")] = end - 9
                if fig == "LEVEL3CUSTOMER":
                    labels["idle manicure"] = 533
                self.assertEqual(clip["labels"], labels)
                self.assertEqual((clip["totalFrames"], con["totalFrames"]), (total, total))
                acts = clip["actions"]
                loops = {**LOOPS, 359: "idle creambath"}
                for label, first, end, back in spa:
                    loops[end - 10] = label
                    self.assertEqual(acts[str(end)], "stop", (fig, end))
                    self.assertEqual(acts[str(back)], "gotoAndPlay:idle", (fig, back))
                if fig == "LEVEL3CUSTOMER":
                    loops[543] = "idle manicure"
                for frame, label in loops.items():
                    self.assertEqual(acts[str(frame)], "gotoAndPlay:" + label, (fig, frame))
                scripted = set(LOOPS) | set(END_FRAMES) | set(RETURN_FRAMES) | {24, 126, 192, 258, 359}
                for label, first, end, back in spa:
                    scripted |= {first, end - 10, end, back}
                if fig == "LEVEL3CUSTOMER":
                    scripted.add(543)
                self.assertEqual(set(con["scripts"]), scripted)
                for frame in (1, 360, 486, total):
                    self.assertTrue(set(PARTS) <= named_on(clip, frame), (fig, frame))

    def test_hair_heads_and_ears_by_look(self):
        for fig, (file, total, cuts, colours, looks, spa) in FIGURES.items():
            with self.subTest(fig):
                sym = load(file)
                clip = sym[fig]
                want = {"style%d%d" % (c, k): (c - 1) * colours + k for c in range(1, cuts + 1)
                        for k in range(1, colours + 1)}
                for part in ("oHairA", "oHairB"):
                    hair = sym[child(clip, part)["symbol"]]
                    self.assertEqual(hair["labels"], want)
                    self.assertEqual(len(hair["layers"][0]["spans"]), cuts * colours)
                head = sym[child(clip, "oHead")["symbol"]]
                for look in looks:
                    self.assertIn("oHead%d" % look, named_on(head, look))
                    face = sym[child(head, "oHead%d" % look)["symbol"]]
                    self.assertEqual(len(face["layers"][0]["spans"]), 4)
                for part in ("oBaju", "oKuping"):
                    frames = sym[child(clip, part)["symbol"]]["layers"][0]["spans"]
                    self.assertEqual(len(frames), max(looks), part)
                    # each look its own drawing
                    self.assertEqual(len({frames[n - 1]["symbol"] for n in looks}), len(looks), part)

    def test_portraits_carry_the_look_parts(self):
        for fig, file in [("LEVEL1CUSTOMER", "customer1")] + [(f, v[0]) for f, v in FIGURES.items()]:
            sym = load(file)
            self.assertEqual(named_on(sym[fig + "WIN"], 1), {"oHead", "oBaju", "oHairA", "oHairB", "oKuping"}, fig)
            self.assertEqual(contract_of(file)[fig + "WIN"]["origin"], "bottom-center")

    def test_every_image_is_baked(self):
        for file in ["boxes"] + [v[0] for v in FIGURES.values()]:
            for name, s in load(file).items():
                if "image" in s:
                    self.assertTrue(os.path.exists(os.path.join(BUILD, "assets", s["image"])), name)


class LeaningHeads(unittest.TestCase):
    """Every head part of every figure is drawn upright and leaning back, so
    that the game only picks frames when she lies back at the wash or the spa."""

    def pose_clips(self, sym, part_clip):
        """The pose clip shown on each frame of a part clip (hair, head's
        skin layer, face, ears): all named oPose, as the game finds them."""
        spans = [s for l in sym[part_clip]["layers"] for s in l["spans"] if s.get("name") == "oPose"]
        self.assertTrue(spans, part_clip)
        return [s["symbol"] for s in spans]

    def test_each_frame_of_each_head_part_has_its_leaning_drawing(self):
        from tools.art import figures as G
        offset = G.head_offset("lying")
        for fig, file in [("LEVEL1CUSTOMER", "customer1")] + [(f, v[0]) for f, v in FIGURES.items()]:
            with self.subTest(fig):
                sym = load(file)
                clip = sym[fig]
                parts = [child(clip, p)["symbol"] for p in ("oHairA", "oHairB", "oHead", "oKuping")]
                head = sym[child(clip, "oHead")["symbol"]]
                parts += sorted({s["symbol"] for l in head["layers"] for s in l["spans"]
                                 if s.get("name", "").startswith("oHead")})
                for part in parts:
                    for pose in self.pose_clips(sym, part):
                        frames = sym[pose]
                        self.assertEqual(frames["labels"], {"upright": 1, "reclined": 2, "lying": 3}, pose)
                        spans = frames["layers"][0]["spans"]
                        images = [sym[s["symbol"]]["image"] for s in spans]
                        self.assertEqual(images[1:], [images[0][:-4] + "_lean.png"] * 2, pose)
                        # the spa's frame is the wash's drawing moved, not another picture
                        key = spans[2]["keys"][0]
                        self.assertEqual((key["x"], key["y"]), offset, pose)
                        self.assertNotIn("rotation", key, pose)

    def test_towel_and_spa_cape_are_drawn_for_leaning_back(self):
        sym = load("customer1")
        for salon in (1, 2, 3):
            for wear, lean in (("TOWEL", "towel%d_reclined"), ("SPACAPE", "cape%d_spa_lying")):
                frames = sym["CUSTOMER_%s%d" % (wear, salon)]
                images = [sym[s["symbol"]]["image"] for s in frames["layers"][0]["spans"]]
                self.assertEqual(images[1], "art/common/%s.png" % (lean % salon))
        worn = {s["symbol"] for l in sym["LEVEL1CUSTOMER"]["layers"] if l["name"] == "station wear" for s in l["spans"]}
        self.assertIn("CUSTOMER_TOWEL1", worn)

    def test_effects_follow_the_drawn_head(self):
        # The foam and the cream are placed by head_point; the drawings by
        # head_transform: both must put a point of the head in one place.
        import math
        import re
        from tools.art import figures as G

        def apply(transform, x, y):
            for op, args in reversed(re.findall(r"(translate|rotate)\(([^)]*)\)", transform)):
                a = [float(v) for v in args.split(",")]
                if op == "translate":
                    x, y = x + a[0], y + a[1]
                else:
                    r = math.radians(a[0])
                    x, y = x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)
            return x, y

        for pose in G.LEAN:
            for point in ((0, -84), (-20, -100), (15, -70), G.NECK):
                want = G.head_point(pose, *point)
                got = apply(G.head_transform(pose), *point)
                self.assertAlmostEqual(got[0], want[0], places=6, msg=(pose, point))
                self.assertAlmostEqual(got[1], want[1], places=6, msg=(pose, point))
        # and the spa's frames are the wash's drawings moved by head_offset
        dx, dy = G.head_offset("lying")
        for point in ((0, -84), (-20, -100)):
            wash, spa = G.head_point("reclined", *point), G.head_point("lying", *point)
            self.assertAlmostEqual(spa[0] - wash[0], dx, places=1)
            self.assertAlmostEqual(spa[1] - wash[1], dy, places=1)


# Box -> (cut styles, colours); None for the manicure box.
BOXES = {"BOXRAMBUT": (8, 4), "BOXRAMBUT2CEW": (7, 5), "BOXRAMBUT2COW": (5, 5), "BOXRAMBUT3CEW": (6, 6),
         "BOXRAMBUT3COW": (6, 6), "BOXMANICURE": None}
BOX_PARTS = {"oHead", "oKuping", "oHairA", "oHairB", "oLeft", "oRight", "oPilihBox", "oPick"}


class ChoiceBoxes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sym = load("boxes")
        for file in ["customer1"] + [v[0] for v in FIGURES.values()]:
            cls.sym.update(load(file))
        cls.con = contract_of("boxes")

    def test_frames_labels_and_stops(self):
        for name in BOXES:
            box = self.sym[name]
            self.assertEqual(box["labels"], {"sukses": 6, "tutup": 22, "biasa": 23, "gagal": 36}, name)
            self.assertEqual(box["totalFrames"], 58)
            self.assertEqual({int(f) for f, a in box["actions"].items() if a == "stop"}, {5, 22, 35, 52, 58})
            self.assertEqual(self.con[name]["scripts"], [5, 22, 35, 52, 58])
            self.assertEqual(named_on(box, 1), {"oBox"})

    def test_panel_parts_pick_marker_and_buttons(self):
        for name, styles in BOXES.items():
            with self.subTest(name):
                panel = self.sym[child(self.sym[name], "oBox")["symbol"]]
                # A hair box's header icon tells a cut from a colour.
                parts = BOX_PARTS | ({"oTangan1", "oTangan2", "oNail"} if styles is None else {"oIcon"})
                self.assertEqual(named_on(panel, 1), parts)
                self.assertIs(child(panel, "oPilihBox")["visible"], False)
                pilih = self.sym[child(panel, "oPilihBox")["symbol"]]
                for frame, button in enumerate(("oChoose", "oChooseCut", "oPaint"), 1):
                    self.assertEqual(named_on(pilih, frame), {button})
                    look = self.sym[child(pilih, button)["symbol"]]
                    self.assertEqual(len(look["layers"][0]["spans"]), 2)  # normal and hover
                pick = self.sym[child(panel, "oPick")["symbol"]]["labels"]
                if styles is None:
                    self.assertEqual(pick, {"style%d" % m: m + 1 for m in range(1, 7)})
                    for part in ("oTangan1", "oTangan2", "oNail"):
                        self.assertEqual(self.sym[child(panel, part)["symbol"]]["labels"], pick)
                else:
                    cuts, colours = styles
                    want = {"style%d" % m: m + 1 for m in range(1, colours + 1)}
                    want.update({"styles%d" % m: colours + 2 + m for m in range(1, cuts + 1)})
                    self.assertEqual(pick, want)
                    self.assertEqual(pick["styles1"] - 1, {4: 6, 5: 7, 6: 8}[colours])  # the cut row's start
                for arrow in ("oLeft", "oRight"):
                    self.assertEqual(len(self.sym[child(panel, arrow)["symbol"]]["layers"][0]["spans"]), 2)

    def test_the_manicures_hands_wear_the_skin_of_each_look(self):
        from tools.art import looks
        skins = {n: look["skin"] for fig in looks.FIGURES.values() if fig["salon"] == 3
                 for n, look in fig["looks"].items()}
        panel = self.sym[child(self.sym["BOXMANICURE"], "oBox")["symbol"]]
        for part, side in (("oTangan1", "left"), ("oTangan2", "right")):
            hand = self.sym[child(panel, part)["symbol"]]
            skin = [x for l in hand["layers"] for x in l["spans"] if x.get("name") == "oKulit"]
            self.assertEqual([(x["from"], x["to"]) for x in skin], [(1, 7)], part)  # one skin under every design
            frames = self.sym[skin[0]["symbol"]]["layers"][0]["spans"]
            for n, k in skins.items():
                shown = [self.sym[x["symbol"]]["image"] for x in frames if x["from"] <= n <= x["to"]]
                self.assertEqual(shown, ["art/box/hand_skin_%s_%d.png" % (side, k)], (part, n))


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
        return run("art.bake", "--build", self.dir, "--no-generate", "--src", self.src, "--out", self.out,
                   capture_output=True, text=True)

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
            run("art.figures", "--out", out, check=True, capture_output=True)
            r = run("art.figures", "--out", out, check=True, capture_output=True, text=True)
            self.assertIn(" 0 changed", r.stdout)
            boxes = ("layouts.boxes", "--art", out, "--out", out, "--contracts", os.path.join(out, "contracts"))
            run(*boxes, check=True, capture_output=True)
            stamp = os.stat(os.path.join(out, "boxes.json")).st_mtime_ns
            r = run(*boxes, check=True, capture_output=True, text=True)
            self.assertIn(" 0 changed", r.stdout)
            self.assertEqual(os.stat(os.path.join(out, "boxes.json")).st_mtime_ns, stamp)
        finally:
            shutil.rmtree(out)


if __name__ == "__main__":
    unittest.main()
