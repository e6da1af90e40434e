#!/bin/sh
# Builds the libraries the game links (SDL2, SDL2_image, SDL2_ttf, freetype)
# for WebAssembly from Debian's own source packages, into one static prefix:
#
#     sh tools/web_libs.sh [CACHE]        (default build/wasm-libs)
#
# Each library is built once: a stamp names the source version and the build
# lines, so a second run takes seconds and a changed line rebuilds only that
# library. Emscripten's "ports" download from outside, so they are not used.
# Prints the prefix (CACHE/prefix) on its last line.
set -eu
cd "$(dirname "$0")/.."
CACHE=${1:-build/wasm-libs}
mkdir -p "$CACHE"
CACHE=$(cd "$CACHE" && pwd)
PREFIX=$CACHE/prefix
SRC=$CACHE/src
JOBS=${JOBS:-$(nproc)}
# Debian's emcc runs its optimiser under node and needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The source packages come from the machine's own package source: a deb-src
# line beside its deb line, added once.
add_source_line() {
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "web_libs: no deb-src line; as root, add one for your Debian mirror and run apt-get update" >&2
        exit 1
    fi
    src=/etc/apt/sources.list.d/debian.sources
    if [ -f "$src" ]; then
        # The first deb entry's URI and suites, as a source entry.
        awk '/^URIs:/ && !u {u=$0} /^Suites:/ && !s {s=$0} /^Components:/ && !c {c=$0}
             /^Signed-By:/ && !k {k=$0}
             END {print "Types: deb-src"; print u; print s; print c; if (k) print k}' "$src" \
            >/etc/apt/sources.list.d/salon-web-src.sources
    else
        grep '^deb ' /etc/apt/sources.list | head -n 1 | sed 's/^deb /deb-src /' \
            >/etc/apt/sources.list.d/salon-web-src.list
    fi
    apt-get update -qq
}

# fetch PACKAGE DIRGLOB: unpacks PACKAGE's source under $SRC once; prints its folder.
fetch() {
    found=$(ls -d "$SRC"/$2 2>/dev/null | head -n 1 || true)
    if [ -z "$found" ]; then
        add_source_line
        mkdir -p "$SRC"
        (cd "$SRC" && apt-get source -qq "$1" >"$SRC/$1.log" 2>&1) || {
            cat "$SRC/$1.log" >&2
            exit 1
        }
        found=$(ls -d "$SRC"/$2 | head -n 1)
    fi
    echo "$found"
}

# build NAME SOURCE CMAKE-ARGS...: configures, builds and installs into the
# prefix unless the stamp says this source was built with these lines.
build() {
    name=$1 source=$2
    shift 2
    stamp="$PREFIX/.built-$name"
    want="$(basename "$source") $*"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
        return 0
    fi
    echo "web_libs: building $name for wasm" >&2
    rm -rf "$CACHE/build-$name"
    emcmake cmake -S "$source" -B "$CACHE/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        "$@" >"$CACHE/$name.log" 2>&1 &&
        cmake --build "$CACHE/build-$name" -j"$JOBS" >>"$CACHE/$name.log" 2>&1 &&
        cmake --install "$CACHE/build-$name" >>"$CACHE/$name.log" 2>&1 || {
        tail -n 40 "$CACHE/$name.log" >&2
        echo "web_libs: $name failed; the whole log is $CACHE/$name.log" >&2
        exit 1
    }
    echo "$want" >"$stamp"
    rm -rf "$CACHE/build-$name"
}

sdl=$(fetch libsdl2 'libsdl2-2*/')
freetype=$(fetch freetype 'freetype-2*/')
image=$(fetch libsdl2-image 'libsdl2-image-2*/')
ttf=$(fetch libsdl2-ttf 'libsdl2-ttf-2*/')

# Only what the game uses: video, events, timers and audio (no joystick,
# haptics, sensors or threads).
build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
    -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build freetype "$freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
# PNG only, through the built-in loader.
build sdl2_image "$image" -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
build sdl2_ttf "$ttf" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
echo "$PREFIX"
