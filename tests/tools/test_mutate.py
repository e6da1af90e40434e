#!/usr/bin/env python3
"""The fault list of tools/checks/mutate.py: its blocks read as written, a wrong
block is refused with its line, and every fault of tools/checks/mutations.txt still
applies to the tree (its text found exactly once in its file)."""
import unittest

from tools.checks import mutate


class MutationListTest(unittest.TestCase):
    def test_blocks_read_with_their_fields(self):
        faults = mutate.parse("# a comment\n\n## flip\nfile: src/a.cpp\nfind: a < b\nreplace: a <= b\n"
                              "tests: A|B\n## cut a line\nfile: b.py\nfind: x()\\n\nreplace: \\n\n")
        self.assertEqual([m.name for m in faults], ["flip", "cut a line"])
        self.assertEqual((faults[0].file, faults[0].find, faults[0].replace, faults[0].tests),
                         ("src/a.cpp", "a < b", "a <= b", "A|B"))
        self.assertEqual((faults[1].find, faults[1].replace, faults[1].tests), ("x()\n", "\n", ""))

    def test_a_wrong_block_names_its_line(self):
        for text, line in (("file: a.cpp\n", 1),                          # before any name
                           ("## f\nfile: a\nfind: x\n", 1),                # no replace
                           ("## f\nfile: a\nfind: x\nreplace: x\n", 1),    # no change
                           ("## f\nfile: a\nfnd: x\n", 3),                 # unknown field
                           ("## f\nfile: a\nfind: x\nreplace: y\n## f\nfile: a\nfind: x\nreplace: z\n", 5)):
            with self.assertRaisesRegex(ValueError, r"mutations.txt:%d:" % line):
                mutate.parse(text)

    def test_every_fault_applies_to_the_tree(self):
        faults = mutate.load()
        self.assertTrue(faults)
        self.assertEqual(mutate.problems(faults, mutate.ROOT), [])


if __name__ == "__main__":
    unittest.main()
