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
# settle (the game loads and opens its screen; the start-up screen plays its
# intro for 9 s before it waits on Play, so that row settles past it), then
# its CPU time and its server's are read from /proc over the measured
# seconds. Every row is measured RUNS times, the game and the minimal program
# taking turns; printed: the share of one core each used (medians), the
# game's over the minimal program's (min / median / max of the runs), and
# the resident memory of each at the end.
#
#   sh bench/window_cpu.sh [SECONDS] [CPUS] [RUNS]
#   (default 10 s measured on cores 0,1, 3 runs; build first; SALON=FILE
#   measures another build of the game, its assets beside it; ONLY=TEXT
#   measures only the rows whose names hold TEXT)
#
# The busy rows replay a day of salon 3 played by the bot with everything
# bought (bench/window/record_day.py records it headless); the paused rows
# press Escape (xdotool, or the recording's own back key), which opens the
# exit confirmation over the day, or tap the day's pause button.
set -eu
cd "$(dirname "$0")/.."
secs=${1:-10}
cpus=${2:-0,1}
runs=${3:-3}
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
intro=10  # the start-up screen's intro (frame 178 at 20 ticks a second) and a second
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
    sleep "$rest"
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

# cpu, tried again (up to three times) when the program was gone before the
# end: on a loaded machine a server may come up too late for it.
measured() {
    for _ in 1 2 3; do
        rm -rf "$work/save"
        mkdir -p "$work/save"
        got=$(cpu "$@")
        [ "${got#* }" != 0 ] && break
        echo "(the program ended early; measured again)" >&2
    done
    echo "$got"
}

# The median and the ends of a list of numbers: "min median max".
spread() {
    echo "$@" | tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

run() {  # label, settle seconds, action, then the game's arguments
    label=$1 rest=$2 action=$3
    shift 3
    case "$label" in *"${ONLY:-}"*) ;; *) return 0 ;; esac
    ratios="" games="" minimals="" gmem=0 mmem=0
    for _ in $(seq "$runs"); do
        game=$(measured "$action" "$salon" --data-dir "$work/save" "$@")
        minimal=$(measured "" build/bench/window/minimal_present "$((rest + secs + 5))")
        g=${game% *} gmem=${game#* } m=${minimal% *} mmem=${minimal#* }
        games="$games $g" minimals="$minimals $m"
        ratios="$ratios $(awk -v g="$g" -v m="$m" 'BEGIN { printf "%.3f", (m > 0 ? g / m : 0) }')"
    done
    set -- $(spread $games) $(spread $minimals) $(spread $ratios)
    awk -v g="$2" -v gm="$gmem" -v m="$5" -v mm="$mmem" -v lo="$7" -v med="$8" -v hi="$9" -v l="$label" 'BEGIN {
        printf "%-40s game %5.1f %% %4d MB   minimal %5.1f %% %4d MB   game/minimal CPU %.2f / %.2f / %.2f  memory %.2f\n",
            l, g, gm, m, mm, lo, med, hi, (mm > 0 ? gm / mm : 0) }'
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
py bench/window/record_day.py --salon "$salon" --out "$work/busy.jsonl" --ticks "$ticks"
py bench/window/record_day.py --salon "$salon" --out "$work/paused.jsonl" --ticks "$ticks" --pause 60
py bench/window/record_screen.py --salon "$salon" --screen map --out "$work/map.jsonl" --ticks "$ticks"
py bench/window/record_screen.py --salon "$salon" --screen shop --out "$work/shop.jsonl" --ticks "$ticks"

press_pause() {  # the day's pause button, top right of the stage
    xdotool mousemove --window "$(game_window)" 772 31 click 1
}

echo "CPU use of one core over ${secs} s on cores $cpus (program and its X server), after ${settle} s to settle;"
echo "game/minimal as min / median / max of $runs runs:"
run "start-up screen waiting on Play" "$intro" ""
run "salon day 1-1 (animating)" "$settle" "" --day 1-1
run "salon day 3-8 (animating)" "$settle" "" --day 3-8
run "busy day 3-15 (bot, everything bought)" "$settle" "" --replay "$work/busy.jsonl"
run "busy day 3-15 paused (confirmation)" "$settle" "" --replay "$work/paused.jsonl"
run "day map (everything of salon 3 open)" "$settle" "" --replay "$work/map.jsonl"
run "salon 3 shop (everything bought)" "$settle" "" --replay "$work/shop.jsonl"
if command -v xdotool >/dev/null 2>&1; then
    run "salon day 1-1 paused (confirmation)" "$settle" press_escape --day 1-1
    run "salon day 1-1 paused (pause window)" "$settle" press_pause --day 1-1
    run "salon day 1-1, window hidden" "$settle" hide_window --day 1-1
else
    echo "paused and hidden rows of day 1-1: skipped (install xdotool)"
fi
