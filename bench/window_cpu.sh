#!/bin/sh
# CPU use of the game in a real window, side by side with a minimal SDL
# program presenting one 800 x 480 texture at the display's rate
# (bench/window/minimal_present.cpp), each under a virtual X server of its own.
#
# What a player's machine pays: the program's own CPU time, every thread
# (the GL driver draws on threads of its own), and the display server's time
# spent on what the program presents. Both programs and their servers are
# pinned to the same cores (the driver starts a drawing thread per core it
# may use, and an unpinned run spreads over a shared machine's cores and
# measures the machine as much as the program). Each runs a few seconds to
# settle (the game loads and opens its screen), then its CPU time and its
# server's are read from /proc over the measured seconds. Printed: the share
# of one core each used and the game's over the minimal program's, and the
# resident memory of each at the end.
#
#   sh bench/window_cpu.sh [SECONDS] [CPUS]   (default 10 s measured on cores 0,1; build first)
#
# SALON=PATH measures another build of the game (a "before" binary with its
# assets folder beside it) against the same minimal program.
#
# The busy rows replay a day of salon 3 played by the bot with everything
# bought (bench/window/record_day.py records it headless); the paused rows
# press Escape (xdotool, or the recording's own back key), which opens the
# exit confirmation over the day.
set -eu
cd "$(dirname "$0")/.."
secs=${1:-10}
cpus=${2:-0,1}
salon=${SALON:-build/salon}
[ -x "$salon" ] && [ -x build/bench/window/minimal_present ] || {
    echo "build first: sh tools/build.sh" >&2
    exit 1
}
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
# The recorders import the tools package from the source root.
py() { PYTHONPATH="$PWD" PYTHONDONTWRITEBYTECODE=1 python3 "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settle=4
hz=$(getconf CLK_TCK)
pin="taskset -c $cpus"

ticks_of() {  # user + system clock ticks of a process and all its threads so far
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}
rss_of() {  # resident memory in MB
    awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo 0
}

# Starts a virtual X server of its own, pinned, and sets DISPLAY and xpid.
start_x() {
    $pin Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# Runs the command on its own server, lets it settle, runs the optional
# action, then prints "CPU% RSS_MB" over the measured seconds.
cpu() {  # action, command...
    action=$1
    shift
    start_x
    $pin "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    if [ -n "$action" ]; then $action; sleep 1; fi
    t0=$(( $(ticks_of "$pid") + $(ticks_of "$xpid") ))
    sleep "$secs"
    t1=$(( $(ticks_of "$pid") + $(ticks_of "$xpid") ))
    rss=$(rss_of "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    rm -f "$work/display"
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" -v r="$rss" 'BEGIN { printf "%.1f %s", (b - a) * 100 / hz / s, r }'
}

run() {  # label, action, then the game's arguments
    label=$1 action=$2
    shift 2
    rm -rf "$work/save"
    mkdir -p "$work/save"
    game=$(cpu "$action" "$salon" --data-dir "$work/save" "$@")
    minimal=$(cpu "" build/bench/window/minimal_present "$((settle + secs + 5))")
    set -- $game $minimal
    awk -v g="$1" -v gm="$2" -v m="$3" -v mm="$4" -v l="$label" 'BEGIN {
        printf "%-38s game %5.1f %% %4d MB   minimal %5.1f %% %4d MB   game/minimal CPU %.2f  memory %.2f\n",
            l, g, gm, m, mm, (m > 0 ? g / m : 0), (mm > 0 ? gm / mm : 0) }'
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

ticks=$(( (settle + secs + 3) * 20 ))
py bench/window/record_day.py --salon build/salon --out "$work/busy.jsonl" --ticks "$ticks"
py bench/window/record_day.py --salon build/salon --out "$work/paused.jsonl" --ticks "$ticks" --pause 60
py bench/window/record_screen.py --salon build/salon --screen map --out "$work/map.jsonl" --ticks "$ticks"
py bench/window/record_screen.py --salon build/salon --screen shop --out "$work/shop.jsonl" --ticks "$ticks"

echo "CPU use of one core over ${secs} s on cores $cpus (program and its X server), after ${settle} s to settle:"
run "start-up screen (twinkles, logo)" ""
run "day map (everything of salon 3 open)" "" --replay "$work/map.jsonl"
run "salon 3 shop (everything bought)" "" --replay "$work/shop.jsonl"
run "salon day 1-1 (animating)" "" --day 1-1
run "salon day 3-8 (animating)" "" --day 3-8
run "busy day 3-15 (bot, everything bought)" "" --replay "$work/busy.jsonl"
run "busy day 3-15 paused (confirmation)" "" --replay "$work/paused.jsonl"
if command -v xdotool >/dev/null 2>&1; then
    run "salon day 1-1 paused (confirmation)" press_escape --day 1-1
    run "salon day 1-1, window hidden" hide_window --day 1-1
else
    echo "paused and hidden rows of day 1-1: skipped (install xdotool)"
fi
