#!/bin/sh
# Installs the Debian packages the game needs: `sh tools/setup.sh play` what
# building and running it takes (tools/play.sh), `sh tools/setup.sh test`
# (the default) that and the test tooling (tools/test.sh).
# Idempotent: checks with dpkg-query first and installs only what is missing.
set -eu

# Building, baking the art, rendering the sounds, running; `file` is what
# cpack's Debian package generator needs (README: Installing).
PLAY_PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libx11-dev \
libpng-dev libstb-dev vorbis-tools nlohmann-json3-dev librsvg2-bin optipng fonts-crosextra-carlito fonts-quicksand python3 file"

# The tests: GoogleTest and Benchmark, the virtual X server of the window
# tests, the desktop-file and AppStream validators, clang with its sanitizer
# runtime, the season plots and lintian (tools/package.sh).
TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth \
desktop-file-utils appstream clang libclang-rt-14-dev python3-matplotlib lintian"

# The browser build and its tests (tools/web.sh, tests/web): the compiler and
# the browser; the libraries are built from Debian's sources by
# tools/web_libs.sh, and the test driver comes from the npm registry below.
WEB_PACKAGES="emscripten chromium chromium-headless-shell"
# Node and npm run the browser tests; Debian's own where the machine has none.
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || WEB_PACKAGES="$WEB_PACKAGES nodejs npm"

case "${1:-test}" in
    play) PACKAGES=$PLAY_PACKAGES WEB_PACKAGES="" ;;
    test) PACKAGES="$PLAY_PACKAGES $TEST_PACKAGES" ;;
    *) echo "usage: sh tools/setup.sh [play|test]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES $WEB_PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

# The browser tests' driver, playwright-core, exactly as package-lock.json
# names it; it uses Debian's chromium and downloads no browser.
install_web_driver() {
    [ -n "$WEB_PACKAGES" ] || return 0
    web=$(cd "$(dirname "$0")/.." && pwd)/tests/web
    [ -f "$web/node_modules/.package-lock.json" ] && [ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ] && return 0
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error) >&2
}

if [ -z "$missing" ]; then
    install_web_driver
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them as root with:" >&2
    if command -v sudo >/dev/null 2>&1; then
        echo "  sudo apt-get install -y$missing" >&2
    else
        echo "  apt-get install -y$missing" >&2
        echo "(this system has no sudo: run it in a root shell, such as su -)" >&2
    fi
    exit 1
fi

echo "Installing:$missing" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
install_web_driver
