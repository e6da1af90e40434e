#!/bin/sh
# Set-up, configure and build (code and assets) into build/.
# `sh tools/build.sh play` installs and builds only the game (a first build
# leaves the tests and benchmarks out; a build folder that has them keeps
# them); without an argument, the tests and benchmarks too.
set -eu
cd "$(dirname "$0")/.."
mode=${1:-test}
sh tools/setup.sh "$mode"
parts="-DSALON_TESTS=ON -DSALON_BENCH=ON"
if [ "$mode" = play ]; then
    parts=""
    [ -f build/CMakeCache.txt ] || parts="-DSALON_TESTS=OFF -DSALON_BENCH=OFF"
fi
# Line tables only (-g1): backtraces keep file and line, and the build takes
# half the time of full debug information, which CI on two cores needs.
# shellcheck disable=SC2086
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DSALON_WERROR=ON $parts >build-configure.log 2>&1 || {
    cat build-configure.log >&2
    exit 1
}
cmake --build build -j"$(nproc)"
