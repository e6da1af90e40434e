#!/bin/sh
# The gaps between two presents while the screens change, in a real window
# under a virtual X server: a run through every screen (start-up, menu, map,
# tutorial, a day played to its result, the map, the shop, the next day's
# opening; bench/window/record_screens.py records it headless) is replayed in
# a window that writes a frame log (SALON_FRAME_LOG), and for each change the
# longest gap between two presents is printed (bench/window/fade_gaps.py).
# A fade's goal is no gap over 40 ms.
#
#   sh bench/window_fades.sh [CPUS]     (default cores 0,1; build first)
#
# SALON=PATH replays in another build of the game (a "before" binary with
# its assets folder beside it); the run is recorded with build/salon.
set -eu
cd "$(dirname "$0")/.."
cpus=${1:-0,1}
[ -x build/salon ] || { echo "build first: sh tools/build.sh" >&2; exit 1; }
# The recorders import the tools package from the source root.
py() { PYTHONPATH="$PWD" PYTHONDONTWRITEBYTECODE=1 python3 "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
py bench/window/record_screens.py --salon build/salon --out "$work/screens.jsonl"
mkdir -p "$work/save"
SALON_FRAME_LOG="$work/frames.log" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x800x24" taskset -c "$cpus" "${SALON:-build/salon}" --replay "$work/screens.jsonl" \
    --data-dir "$work/save" >/dev/null 2>&1
python3 bench/window/fade_gaps.py "$work/frames.log" 40
