#!/bin/sh
# Set-up, configure and build (code and assets) into build/.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_WERROR=ON -DSALON_TESTS=ON -DSALON_BENCH=ON >build-configure.log 2>&1 || {
    cat build-configure.log >&2
    exit 1
}
cmake --build build -j"$(nproc)"
