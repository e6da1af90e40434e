#!/bin/sh
# Headless start-up to the first frame, side by side with a minimal SDL
# program that draws one 800 x 480 frame with the same software renderer
# (bench/startup/minimal_start.cpp).
#
#   sh bench/startup.sh [RUNS] [CPUS] [OTHER_BUILD]   (default 20 runs on cores 0,1; build first)
#
# Each row runs the game and the minimal program in turn, both pinned to the
# same cores, after a warm-up of each, and prints the wall time of each
# (min / median / max) and the game's over the minimal program's, pair by
# pair; then, where valgrind is installed, the instructions each executes.
# OTHER_BUILD, a folder holding another build's salon and assets (a copy of
# an older build/), adds its rows beside this build's, on the same runs.
#
# Rows: "first frame" is the start, the record read, the start-up screen
# built and its first frame drawn: a screenshot into a folder that does not
# exist draws the frame and then fails before any encoding, so the PNG
# encoder of a real screenshot is not counted. "no frame" quits before
# drawing anything.
set -eu
cd "$(dirname "$0")/.."
[ -x build/salon ] && [ -x build/bench/startup/minimal_start ] || {
    echo "build first: sh tools/build.sh" >&2
    exit 1
}
exec python3 bench/startup/measure.py build "${1:-20}" "${2:-0,1}" "${3:-}"
