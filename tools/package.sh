#!/bin/sh
# Builds the Debian packages into build-deb/: salon_VERSION_ARCH.deb (the
# game) and salon-data_VERSION_all.deb (its art, layouts and sounds), with
# Debian's hardening flags from dpkg-buildflags, then checks them with
# lintian where it is installed (sh tools/setup.sh test installs it).
# Arguments go to lintian (default: --pedantic -I).
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh play
dir=build-deb
# Every hardening feature (fortify, stack protector, relro, bindnow, PIE);
# the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
# The optimisation and debug levels are dpkg-buildflags' too; the build type
# adds only NDEBUG.
mkdir -p "$dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DSALON_TESTS=OFF -DSALON_BENCH=OFF >"$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log" >&2
    exit 1
}
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || {
    cat "$dir/cpack.log" >&2
    exit 1
}
ls -l "$dir"/*.deb
if command -v lintian >/dev/null 2>&1; then
    [ $# -gt 0 ] || set -- --pedantic -I
    lintian "$@" "$dir"/*.deb
else
    echo "package: lintian is not installed; the packages are not checked (sh tools/setup.sh test)" >&2
fi
