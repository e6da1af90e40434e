#!/bin/sh
# Runs one fuzz target (record, layout or protocol) of build-sanitize/ for a
# while: sh tools/fuzz.sh protocol 3600. New inputs collect in
# build-sanitize/fuzz/<name>/corpus; a crash is written there as crash-*.
# Build first with sh tools/sanitize.sh (docs/fuzzing.md).
set -eu
cd "$(dirname "$0")/.."
name=${1:?which target: record, layout or protocol}
seconds=${2:-600}
work=build-sanitize/fuzz/$name
mkdir -p "$work/corpus"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy exec "build-sanitize/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$name"
