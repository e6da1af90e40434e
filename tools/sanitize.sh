#!/bin/sh
# The second build of the tests: clang with AddressSanitizer and UBSan into
# build-sanitize/, running what reads outside input (the runtime's and the
# platform's unit tests, the saved record's, the shop's stored state's and
# the command line's, the recording and replay files' and the protocol's
# tests, a run that shows each screen and exits, for what the exit handlers
# destroy) and a short run of each fuzz target
# (docs/fuzzing.md). The art, sound and scenario tests stay in the plain build:
# they prove the same code again, only slower.
set -eu
cd "$(dirname "$0")/.."
dir=build-sanitize
mkdir -p "$dir"
# The art, layouts and sounds are the plain build's (brought up to date there
# first), not baked and rendered a second time; without a plain build this
# one makes its own.
prebuilt=
if [ -f build/CMakeCache.txt ]; then
    cmake --build build -j"$(nproc)" --target salon_assets
    prebuilt=$PWD/build/assets
fi
# -O1 with line tables only: sanitizer reports keep their file and line,
# and the build takes far less time than with full debug information.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_COMPILER=clang++ -DSALON_WERROR=ON \
    -DSALON_TESTS=ON -DSALON_BENCH=OFF -DSALON_FUZZ=ON -DSALON_PREBUILT_ASSETS="$prebuilt" >"$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log" >&2
    exit 1
}
cmake --build "$dir" -j"$(nproc)" --target runtime_tests platform_tests game_tests app_tests \
    fuzz_record fuzz_layout fuzz_pack fuzz_protocol
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# Leaks are reported too; a report fails the test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)" --timeout 300 \
    -L '^(runtime_tests|platform_tests|fuzz)$'
# The game's tests that read outside input, by suite name. Each name must
# select tests of its own: a name that matches none (a renamed suite) would
# otherwise drop out of the pass in silence.
suites="DataGameRecord DataGameTables Groups/PartialLoad Files/DamagedRecord SaveNoticeTest Deliveries
DeliveriesTest Reward ShopTest Options JsonLine DisplayPath ObjectProperties GameCommands PlatformCommandsTest
Protocol Ends/ProtocolRunEnds DataFolderRecovery Folders/DataFolder Screens/ScreenExit Records/StoredTimes RewardClock HomeFolder
ReplayFile Fields/BadReplayFile Files/RecordFile"
for s in $suites; do
    ctest --test-dir "$dir" -N -R "^$s\\." | grep -q '^Total Tests: [1-9]' || {
        echo "sanitize.sh: no test is named $s.*" >&2
        exit 1
    }
done
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)" --timeout 300 \
    -R "^($(echo $suites | tr ' ' '|'))\\."
