#!/bin/sh
# The ctest lines of the docs work as written from the checkout's root: each
# names the build folder (a bare `ctest -R` there finds nothing and exits 0)
# and its pattern finds at least one test.
# Arguments: source folder, build folder.
set -eu
src=$1 build=$2
status=0
bare=$(grep -rnE 'ctest +-[^-]' "$src/README.md" "$src/docs" --include=*.md || true)
if [ -n "$bare" ]; then
    printf 'docs: a ctest line without --test-dir build:\n%s\n' "$bare" >&2
    status=1
fi
for pat in $(grep -rhoE 'ctest --test-dir build -R [^` ]+' "$src/README.md" "$src/docs" --include=*.md |
             sed 's/.* -R //' | sort -u); do
    if ! ctest --test-dir "$build" -N -R "$pat" | grep -Eq 'Total Tests: [1-9]'; then
        echo "docs: ctest --test-dir build -R $pat finds no test" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "docs: every ctest line finds its tests"
exit $status
