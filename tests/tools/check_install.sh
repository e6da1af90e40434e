#!/bin/sh
# Installs the build into a temporary prefix and starts the installed game.
# Arguments: build folder, application id, desktop-file-validate, appstreamcli
# (tools/setup.sh installs both validators; a missing one fails the check).
set -eu
build=$1 id=$2 desktop_validate=$3 appstream=$4
fail() { echo "install: $*" >&2; exit 1; }
command -v "$desktop_validate" >/dev/null ||
    fail "$desktop_validate is not installed: install the Debian package desktop-file-utils (tools/setup.sh does)"
command -v "$appstream" >/dev/null ||
    fail "$appstream is not installed: install the Debian package appstream (tools/setup.sh does)"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/salon share/salon/layouts share/salon/icon.png "share/applications/$id.desktop" \
         "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/48x48/apps/$id.png" \
         "share/icons/hicolor/256x256/apps/$id.png"; do
    [ -e "$prefix/$f" ] || fail "$f is missing"
done
"$desktop_validate" "$prefix/share/applications/$id.desktop" || fail "desktop entry"
"$appstream" validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo: $("$appstream" validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# The build folder's assets are out of reach: the game finds the installed ones.
shows_map() {
    out=$(printf '%s\n' '{"cmd":"show","window":"Task"}' '{"cmd":"game"}' |
          "$1" --headless --data-dir "$prefix/data" 2>&1) || fail "the installed game $1 failed: $out"
    printf '%s\n' "$out" | grep -q '"windowTask"' || fail "the installed game $1 did not show the map: $out"
    # Nothing on standard error: every asset and font was found.
    printf '%s\n' "$out" | grep -v '^{' && fail "the installed game $1 complained"
    return 0
}
shows_map "$prefix/bin/salon"

# The Debian packages' layout (cpack's components): the game in games/, its
# data in share/games/salon without the fonts, which come from Debian's own
# font packages.
deb="$prefix/deb"
for c in game data; do cmake --install "$build" --prefix "$deb" --component "$c" >/dev/null; done
for f in games/salon share/games/salon/layouts share/man/man6/salon.6.gz share/doc/salon/copyright \
         share/doc/salon/changelog.gz share/doc/salon-data/copyright share/doc/salon-data/changelog.gz \
         "share/applications/$id.desktop"; do
    [ -e "$deb/$f" ] || fail "package layout: $f is missing"
done
[ -e "$deb/share/games/salon/fonts" ] && fail "package layout: the data carries fonts"
[ -e "$deb/bin" ] && fail "package layout: the game is in bin/"
shows_map "$deb/games/salon"
echo "install: ok"
