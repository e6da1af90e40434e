"""Runs one tools script as a module of the tools package, from any folder.

Scripts import each other as tools.<name>, so the source root has to be on the
module path of the child; it is passed there instead of each script editing
its own import path.
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def command(module, *args):
    """The command line that runs tools.<module> with args."""
    return [sys.executable, "-m", "tools." + module] + [str(a) for a in args]


def environment():
    """This process's environment with the source root first on PYTHONPATH."""
    env = dict(os.environ)
    env["PYTHONPATH"] = os.pathsep.join(p for p in (ROOT, env.get("PYTHONPATH", "")) if p)
    return env


def run(module, *args, **kwargs):
    """subprocess.run of tools.<module>; kwargs as for subprocess.run."""
    return subprocess.run(command(module, *args), env=environment(), **kwargs)
