#!/usr/bin/env python3
"""The synthesiser's promises on tiny recipes: a loop is exactly its beats
long and what rings past its end comes back at the start without a click; a
render is the same every time; the asset name cannot leave the output folder."""
import os
import tempfile
import unittest

from tools.sound import synth
from tools.run import run as tool


def tone_loop(**extra):
    recipe = {
        "asset": "t.wav", "maxVolume": 1.5, "bpm": 120, "length": 4, "loop": True,
        "voices": [{"osc": [{"wave": "saw"}], "env": [0.01, 0.1, 0.8, 0.6],
                    "notes": [[3, "A4", 1.0]]}],
    }
    recipe.update(extra)
    return recipe


class SynthTest(unittest.TestCase):
    def test_loop_is_whole_beats_and_its_tail_wraps_round(self):
        (samples,) = synth.render(tone_loop())
        self.assertEqual(len(samples), 4 * 22050)
        # The note ends on the last beat; its 0.6 s release sounds at the start.
        self.assertGreater(max(abs(s) for s in samples[:4000]), 0.05)
        steps = sorted(abs(samples[i] - samples[i - 1]) for i in range(1, len(samples)))
        self.assertLessEqual(abs(samples[0] - samples[-1]), steps[int(0.999 * len(steps))])

    def test_peak_times_the_loudest_volume_stays_below_full_scale(self):
        (samples,) = synth.render(tone_loop())
        self.assertLess(max(abs(s) for s in samples) * 1.5, 1.0)

    def test_noise_bed_loop_is_seamless(self):
        recipe = tone_loop(voices=[{"bed": True, "noise": {"filter": {"type": "lowpass", "freq": 400}}}])
        (samples,) = synth.render(recipe)
        steps = sorted(abs(samples[i] - samples[i - 1]) for i in range(1, len(samples)))
        self.assertLessEqual(abs(samples[0] - samples[-1]), steps[int(0.995 * len(steps))])

    def test_same_recipe_same_samples(self):
        recipe = tone_loop(voices=[{"scatter": {"count": 5, "pitch": [300, 900], "len": 0.1},
                                    "osc": [{"wave": "sine"}], "noise": {"gain": 0.2}}], seed=3)
        self.assertEqual(synth.render(recipe), synth.render(recipe))

    def test_asset_name_must_stay_in_the_output_folder(self):
        with tempfile.TemporaryDirectory() as tmp:
            recipe = os.path.join(tmp, "r.json")
            with open(recipe, "w") as f:
                f.write('{"asset": "../escape.wav", "maxVolume": 1, "voices": []}')
            run = tool("sound.synth", recipe, os.path.join(tmp, "out"), capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertFalse(os.path.exists(os.path.join(tmp, "escape.wav")))

    def test_a_broken_recipe_names_its_file_and_line_without_a_traceback(self):
        cases = [
            ('{"asset": "t.wav",\n "voices": [\n  {"notes": [[0, "A4", 1.0]],,\n]', ":3:"),
            ('{"asset": "t.wav", "maxVolume": 1,\n "voices": [{"osc": [{"wave": "sine"}],\n'
             '  "notes": [[0, "H4", 1.0]]}]}', ":3: bad note 'H4'"),
            ('{"asset": "t.wav", "maxVolume": 1, "bpm": 120, "length": 4,\n "voices": [{"osc": [{"wave": "sine"}],\n'
             '  "seq": [{"pattern": "A4 - . Cq"}]}]}', ":3: bad note 'Cq'"),
        ]
        for text, expected in cases:
            with self.subTest(expected=expected), tempfile.TemporaryDirectory() as tmp:
                recipe = os.path.join(tmp, "r.json")
                with open(recipe, "w") as f:
                    f.write(text)
                run = tool("sound.synth", recipe, os.path.join(tmp, "out"), capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(recipe + expected, run.stderr)
                self.assertNotIn("Traceback", run.stderr)


if __name__ == "__main__":
    unittest.main()
