#!/usr/bin/env bash
# Times the game's start to its drawn home screen against the bare window, both with no display, and prints the
# medians of some runs. The game's second on the title screen, which it waits on purpose, is taken off its time.
# Usage: start_time.sh build/release [RUNS]
set -euo pipefail
build=$1
runs=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Milliseconds from exec to exit, one line a run. Each run is given a folder of its own, which the bare window ignores.
time_runs() {
  for ((run = 0; run < runs; ++run)); do
    local start=$EPOCHREALTIME
    "$@" "$work/$run" >/dev/null 2>>"$work/log"
    echo "$EPOCHREALTIME $start" | awk '{printf "%.1f\n", ($1 - $2) * 1000}'
  done
}
median() {
  sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

bare=$(time_runs "$build/morvath-bare-window" | median)
rm -rf "$work"/[0-9]*
home=$(time_runs "$build/morvath-home-start" --seed 1 --data-dir | median)
again=$(time_runs "$build/morvath-home-start" --seed 1 --data-dir | median)
awk -v bare="$bare" -v home="$home" -v again="$again" 'BEGIN {
  printf "bare window: %.1f ms\n", bare
  printf "game to home, first start: %.1f ms, of which 1000 waited: %.1f ms, %.1f times the bare window\n", home, home - 1000, (home - 1000) / bare
  printf "game to home, later start: %.1f ms, of which 1000 waited: %.1f ms, %.1f times the bare window\n", again, again - 1000, (again - 1000) / bare
}'
