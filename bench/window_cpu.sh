#!/bin/sh
# CPU use of the game in a real window, side by side with a minimal SDL
# program presenting one 800 x 480 texture at the display's rate, under a
# virtual X server. Each program runs a few seconds to settle (the game
# loads), then its CPU time is read from /proc over the measured seconds.
# Prints the share of one core each used, and the game's over the minimal
# program's.
#   sh bench/window_cpu.sh [SECONDS]     (default 10 s measured; build first)
# The paused and hidden rows need xdotool (it presses Escape, which pauses
# the day behind the exit confirmation, or unmaps the window); without it
# they are skipped. Every screen of the game has some idle motion (the
# owner breathes even in a paused day), so none is wholly still.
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
settle=4
hz=$(getconf CLK_TCK)

ticks_of() {  # user + system clock ticks of a process so far
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Starts the command, lets it settle, runs the optional action, then prints
# the share of one core it used over the measured seconds.
cpu() {  # action, command...
    action=$1
    shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    [ -n "$action" ] && { $action; sleep 1; }
    t0=$(ticks_of "$pid")
    sleep "$secs"
    t1=$(ticks_of "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" 'BEGIN { printf "%.1f", (b - a) * 100 / hz / s }'
}

run() {  # label, action, then the game's arguments
    label=$1 action=$2
    shift 2
    rm -rf "$data/save"
    game=$(cpu "$action" build/salon --data-dir "$data/save" "$@")
    minimal=$(cpu "" build/bench/window/minimal_present "$((settle + secs + 5))")
    ratio=$(awk -v g="$game" -v m="$minimal" 'BEGIN { printf "%.2f", (m > 0 ? g / m : 0) }')
    printf '%-40s game %5s %%   minimal %5s %%   game/minimal %s\n' "$label" "$game" "$minimal" "$ratio"
}

game_window() {
    xdotool search --name "Zelvora Hair Salon" | head -1
}
press_escape() {
    xdotool windowfocus "$(game_window)"
    xdotool key Escape
}
hide_window() {
    xdotool windowunmap "$(game_window)"
}

echo "CPU use of one core over ${secs} s (Xvfb), after ${settle} s to settle:"
run "start-up screen (twinkles, logo)" ""
run "salon day 1-1 (animating)" "" --day 1-1
run "salon day 3-8 (animating)" "" --day 3-8
if command -v xdotool >/dev/null 2>&1; then
    run "salon day 1-1 paused (confirmation)" press_escape --day 1-1
    run "salon day 1-1, window hidden" hide_window --day 1-1
else
    echo "paused and hidden rows: skipped (install xdotool)"
fi
