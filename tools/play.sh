#!/bin/sh
# Builds everything and starts the game in a window. Arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh play
exec build/salon "$@"
