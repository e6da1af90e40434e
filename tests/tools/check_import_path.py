#!/usr/bin/env python3
"""No script of tools/ or tests/tools edits Python's import path.

The tools are one package run as modules from the source root (the build puts
the root on PYTHONPATH in cmake/Python.cmake); a script that inserts its own
folder into sys.path would import a second copy of a shared module under
another name. The check reads each file's syntax tree, so a mention in a
comment or a string does not count; it also passes its own small cases.
"""
import ast
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ("tools", "tests", "bench")


def _is_sys_path(node):
    return (isinstance(node, ast.Attribute) and node.attr == "path"
            and isinstance(node.value, ast.Name) and node.value.id == "sys")


def path_edits(source, name="<source>"):
    """Line numbers where source changes sys.path (a call of one of its
    methods, an assignment to it or to an item of it, site.addsitedir)."""
    lines = []
    for node in ast.walk(ast.parse(source, name)):
        if isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute):
            f = node.func
            if _is_sys_path(f.value) or (f.attr == "addsitedir" and isinstance(f.value, ast.Name)
                                         and f.value.id == "site"):
                lines.append(node.lineno)
        elif isinstance(node, (ast.Assign, ast.AugAssign, ast.Delete)):
            targets = node.targets if isinstance(node, (ast.Assign, ast.Delete)) else [node.target]
            for t in targets:
                if _is_sys_path(t) or (isinstance(t, ast.Subscript) and _is_sys_path(t.value)):
                    lines.append(node.lineno)
    return sorted(lines)


def scripts(root):
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "__pycache__")
            for f in sorted(files):
                if f.endswith(".py"):
                    yield os.path.join(base, f)


class ImportPath(unittest.TestCase):
    maxDiff = None

    def test_no_script_edits_sys_path(self):
        found = []
        for path in scripts(ROOT):
            with open(path, encoding="utf-8") as f:
                found += ["%s:%d" % (os.path.relpath(path, ROOT), n) for n in path_edits(f.read(), path)]
        self.assertEqual(found, [], "edits of sys.path; import through the tools package instead")

    def test_the_check_sees_each_kind_of_edit_and_nothing_else(self):
        cases = [
            ("import sys\nsys.path.insert(0, 'x')\n", [2]),
            ("import sys\nsys.path.append('x')\n", [2]),
            ("import sys\nsys.path[:0] = ['x']\n", [2]),
            ("import sys\nsys.path = ['x'] + sys.path\n", [2]),
            ("import sys\nsys.path += ['x']\n", [2]),
            ("import site\nsite.addsitedir('x')\n", [2]),
            ("import sys\nprint(sys.path)\n# sys.path.insert(0, 'x')\ns = 'sys.path.append(1)'\n", []),
            ("import os\nos.path.join('a', 'b')\n", []),
        ]
        for source, lines in cases:
            with self.subTest(source=source):
                self.assertEqual(path_edits(source), lines)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
