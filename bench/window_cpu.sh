#!/bin/sh
# CPU use of the game in a real window, side by side with a minimal SDL
# program presenting one 800 x 480 texture at the display's rate, under a
# virtual X server. Prints the share of one core each used, and the game's
# share over the minimal program's.
#   sh bench/window_cpu.sh [SECONDS]     (default 10 s a run; build first)
set -eu
cd "$(dirname "$0")/.."
secs=${1:-10}
if [ "${SALON_BENCH_INSIDE:-}" != 1 ]; then
    [ -x build/salon ] && [ -x build/bench/window/minimal_present ] || {
        echo "build first: sh tools/build.sh" >&2
        exit 1
    }
    SALON_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" sh "$0" "$secs"
fi
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Prints the share of one core (user + system over wall time) the command took.
cpu() {
    /usr/bin/time -f "%e %U %S" -o "$data/time" "$@" >/dev/null 2>&1
    awk '{ printf "%.1f", ($2 + $3) * 100 / $1 }' "$data/time"
}

run() {  # label, seconds, then the game's arguments
    label=$1 length=$2
    shift 2
    rm -rf "$data/save"
    game=$(cpu build/salon --data-dir "$data/save" --frames "$((length * 20))" "$@")
    minimal=$(cpu build/bench/window/minimal_present "$length")
    ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN { printf "%.2f", (m > 0 ? g / m : 0) }')
    printf '%-36s game %5s %%   minimal %5s %%   game/minimal %s\n' "$label" "$game" "$minimal" "$ratio"
}

echo "CPU use of one core (Xvfb), the game's loading included:"
# The start-up screen's intro runs about 9 s, then it waits for the play
# button on a still picture.
run "start-up intro, ${secs} s (animating)" "$secs"
run "start-up, $((secs * 4)) s (mostly still)" "$((secs * 4))"
run "salon day 1-1, ${secs} s (animating)" "$secs" --day 1-1
run "salon day 3-8, ${secs} s (animating)" "$secs" --day 3-8
