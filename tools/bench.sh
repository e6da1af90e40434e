#!/bin/sh
# Builds everything and runs every benchmark program in build/bench.
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
for b in build/bench/*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" "$@"
done
