#!/bin/sh
# Builds everything and runs every test: the unit and scenario tests under
# CTest (each with a timeout), including the real-window smoke test, which runs
# under xvfb-run, and the browser build's tests in headless Chromium.
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
sh tools/web.sh --build-only
export SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" --timeout 300
# Once more under the sanitizers, with the fuzz targets' short runs.
sh tools/sanitize.sh
