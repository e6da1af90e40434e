#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: checks with dpkg-query first and installs only what is missing.
set -eu

PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libstb-dev vorbis-tools \
nlohmann-json3-dev librsvg2-bin fonts-crosextra-carlito fonts-quicksand \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3 \
desktop-file-utils appstream clang libclang-rt-14-dev python3-matplotlib"

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done

[ -z "$missing" ] && exit 0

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
