#!/usr/bin/env bash
# Measures what the game costs while its window is hidden: it starts the game given as $1 on the current display,
# waits for the home screen, unmaps the window, and reads the process's CPU time over a minute from /proc.
# Usage (on a display, e.g. under xvfb-run): hidden_window.sh build/release/morvath [SECONDS]
set -euo pipefail
seconds=${2:-60}
work=$(mktemp -d)
"$1" --data-dir "$work/data" --seed 1 2>"$work/log" &
game=$!
trap 'kill -TERM $game 2>/dev/null || true; wait $game 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -n 1)
sleep 5
cpu_ticks() {
  # utime and stime are the 14th and 15th fields; the name in parentheses may hold spaces, so count after it.
  sed -E 's/^.*\) //' "/proc/$game/stat" | awk '{print $12 + $13}'
}
hertz=$(getconf CLK_TCK)

before=$(cpu_ticks)
sleep "$seconds"
shown=$(($(cpu_ticks) - before))

xdotool windowunmap --sync "$window"
sleep 2
before=$(cpu_ticks)
sleep "$seconds"
hidden=$(($(cpu_ticks) - before))

awk -v shown="$shown" -v hidden="$hidden" -v hz="$hertz" -v s="$seconds" 'BEGIN {
  printf "shown: %.2f%% of a core; hidden: %.2f%% of a core (over %d s each)\n", 100 * shown / hz / s, 100 * hidden / hz / s, s
}'
if grep -qE '^[0-9:]{8} error: ' "$work/log"; then
  cat "$work/log" >&2
  exit 1
fi
