#!/bin/sh
# Set-up, configure and build (code and assets) into build/.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
# Line tables only (-g1): backtraces keep file and line, and the build takes
# half the time of full debug information, which CI on two cores needs.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DSALON_WERROR=ON -DSALON_TESTS=ON -DSALON_BENCH=ON >build-configure.log 2>&1 || {
    cat build-configure.log >&2
    exit 1
}
cmake --build build -j"$(nproc)"
