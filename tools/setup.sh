#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: checks with dpkg-query first and installs only what is missing.
set -eu

PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
nlohmann-json3-dev librsvg2-bin fonts-crosextra-carlito fonts-quicksand \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 \
desktop-file-utils appstream clang libclang-rt-14-dev python3-matplotlib"
# The browser build and its tests (tools/web.sh, tests/web): the compiler and
# the browser; the libraries are built from Debian's sources by
# tools/web_libs.sh, and the test driver comes from the npm registry below.
WEB_PACKAGES="emscripten chromium chromium-headless-shell"
# Node and npm run the browser tests; Debian's own where the machine has none.
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || WEB_PACKAGES="$WEB_PACKAGES nodejs npm"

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
    web=$(cd "$(dirname "$0")/.." && pwd)/tests/web
    [ -f "$web/node_modules/.package-lock.json" ] && [ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ] && return 0
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error) >&2
}

if [ -z "$missing" ]; then
    install_web_driver
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
fi

echo "Installing:$missing" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
install_web_driver
