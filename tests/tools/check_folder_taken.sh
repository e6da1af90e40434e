#!/bin/sh
# A second copy started in a real window on a data folder a first copy holds
# (run under a virtual X server): one line naming the folder, the notice on
# screen for its few seconds, then status 3; the folder is left as it was.
#   xvfb-run -a sh tests/tools/check_folder_taken.sh BINARY
set -u
salon=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir "$data"
mkfifo "$work/in"
# The first copy waits on its input for as long as the writer below holds it.
"$salon" --headless --data-dir "$data" <"$work/in" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/in"
i=0
until [ -e "$data/salon.lock" ] && ! flock -n "$data/salon.lock" true 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 100 ]; then echo "the first copy never held its folder"; kill $holder; exit 1; fi
    sleep 0.1
done
before=$(ls -A "$data")
start=$(date +%s)
out=$("$salon" --data-dir "$data" 2>&1)
status=$?
took=$(($(date +%s) - start))
after=$(ls -A "$data")
exec 3>&-
wait $holder
echo "$out"
echo "status $status after $took s"
[ $status -eq 3 ] || { echo "expected status 3"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && printf '%s' "$out" | grep -q 'in use by another copy' ||
    { echo "expected one line saying the folder is in use"; exit 1; }
[ "$before" = "$after" ] || { echo "the folder changed: $before / $after"; exit 1; }
# The notice shows for about six seconds (its 122 ticks at 20 a second).
[ $took -ge 4 ] && [ $took -le 30 ] || { echo "the window did not stay for its notice"; exit 1; }
