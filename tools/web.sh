#!/bin/sh
# Builds the browser version into build/web and serves it on 127.0.0.1:
#
#     sh tools/web.sh                 build, then serve on port 8080 (or PORT)
#     sh tools/web.sh --build-only    build only (the tests use this)
#
# Uses the assets the desktop build bakes (build/assets) and the libraries
# tools/web_libs.sh builds for wasm once into build/wasm-libs.
set -eu
cd "$(dirname "$0")/.."
serve=1
[ "${1:-}" = "--build-only" ] && serve=0
# Debian's emcc runs its optimiser under node and needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake >/dev/null || {
    echo "web: emscripten is missing; as root: apt-get install emscripten" >&2
    exit 1
}
# The assets, baked by the desktop build's own rules.
[ -f build/CMakeCache.txt ] || cmake -S . -B build >build-configure.log 2>&1 || {
    cat build-configure.log >&2
    exit 1
}
cmake --build build --target salon_assets -j"$(nproc)"
prefix=$(sh tools/web_libs.sh build/wasm-libs | tail -n 1)
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSALON_WERROR=ON -DSALON_WASM_PREFIX="$prefix" -DSALON_WEB_ASSETS="$PWD/build/assets" \
    >build/web-configure.log 2>&1 || {
    cat build/web-configure.log >&2
    exit 1
}
cmake --build build/web -j"$(nproc)"
[ "$serve" = 1 ] || exit 0
port=${PORT:-8080}
echo "The game is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 tools/web_serve.py --port "$port" build/web
