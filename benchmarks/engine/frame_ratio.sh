#!/usr/bin/env bash
# Times a full redraw of home and of a year (DrawnFrame in morvath-bench) against a reference program that draws a
# whole frame of its own, in turns within one run, and prints each round's milliseconds a frame and the median
# ratios. The reference is built outside the repository and prints "<renderer> <ms> ms/frame" for the frames asked.
# Usage: frame_ratio.sh build/release REFERENCE FONT [ROUNDS]
set -euo pipefail
build=$1
reference=$2
font=$3
rounds=${4:-5}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

median() {
  sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

homes=()
years=()
for ((round = 0; round < rounds; ++round)); do
  floor=$("$reference" "$font" 300 | awk '{print $2}')
  read -r home year < <("$build/morvath-bench" --benchmark_filter=DrawnFrame 2>/dev/null |
    awk '/DrawnFrame\/home/ {home = $2} /DrawnFrame\/run/ {run = $2} END {print home, run}')
  homes+=("$(awk -v a="$home" -v b="$floor" 'BEGIN {print a / b}')")
  years+=("$(awk -v a="$year" -v b="$floor" 'BEGIN {print a / b}')")
  printf 'reference %s ms, home %s ms (%.2f), year %s ms (%.2f)\n' "$floor" "$home" "${homes[-1]}" "$year" "${years[-1]}"
done
printf 'median ratio: home %.2f, year %.2f\n' "$(printf '%s\n' "${homes[@]}" | median)" \
  "$(printf '%s\n' "${years[@]}" | median)"
