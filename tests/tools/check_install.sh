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
out=$(printf '%s\n' '{"cmd":"show","window":"Task"}' '{"cmd":"game"}' |
      "$prefix/bin/salon" --headless --data-dir "$prefix/data" 2>&1) || fail "the installed game failed: $out"
printf '%s\n' "$out" | grep -q '"windowTask"' || fail "the installed game did not show the map: $out"
echo "install: ok"
