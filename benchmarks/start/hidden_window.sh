#!/usr/bin/env bash
# Measures what the game costs when it is left alone, beside another build of it at the same time: a new account on
# its guided home and a grown account on its everyday home, each with the focus and without it, and the grown one
# hidden. Each build runs on a display of its own (Xvfb, 1280 x 1024), so that each window can hold the focus; the
# focus is taken away by focusing a second window on that display. Each figure begins once the build given second has
# logged that it is at rest, and reads both processes' CPU time over the same SECONDS from /proc.
# Usage: hidden_window.sh BEFORE AFTER [SECONDS], where BEFORE and AFTER are release build folders, such as
# build/release, each with morvath and morvath-drive.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
seconds=${3:-20}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a display of its own and sets `display` to its name.
start_display() {
  local number=$work/display.$((${#pids[@]}))
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  pids+=($!)
  for ((tenth = 0; tenth < 100; ++tenth)); do
    [[ -s $number ]] && break
    sleep 0.1
  done
  display=:$(head -n 1 "$number")
}
start_display
display_before=$display
start_display
display_after=$display

cpu_ticks() {
  # utime and stime are the 14th and 15th fields; the name in parentheses may hold spaces, so count after it.
  sed -E 's/^.*\) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}
hertz=$(getconf CLK_TCK)

# Grows the account in folder $2 with the drive of build $1, as `morvath-drive --grown` does.
grow() {
  "$1/morvath-drive" --data-dir "$2" --seed 1 lives --count 0 --grown >/dev/null
}

# Starts build $1 on display $2 with data folder $3 and log $4; sets `game` and `window`, and gives the window the focus.
start_game() {
  DISPLAY=$2 MORVATH_LOG=info "$1/morvath" --data-dir "$3" --seed 1 2>"$4" &
  game=$!
  pids+=("$game")
  window=$(DISPLAY=$2 timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
  DISPLAY=$2 xdotool windowfocus --sync "$window"
}

# A grown account is greeted by a gift; its close button lies at this share of the window's width and height.
close_greeting() {
  eval "$(DISPLAY=$1 xdotool getwindowgeometry --shell "$2")"
  DISPLAY=$1 xdotool mousemove --window "$2" $((WIDTH * 926 / 1000)) $((HEIGHT * 572 / 1000)) click 1
}

rests_logged() {
  grep -c 'The game is at rest' "$1" || true
}

# Waits until the log $1 holds more rests than $2.
await_rest() {
  for ((tenth = 0; tenth < 600; ++tenth)); do
    (($(rests_logged "$1") > $2)) && return
    sleep 0.1
  done
  echo "the game never came to rest" >&2
  exit 1
}

# Prints the share of a core that each of the two processes took over the same $seconds.
measure() {
  local first_before second_before
  first_before=$(cpu_ticks "$1")
  second_before=$(cpu_ticks "$2")
  sleep "$seconds"
  awk -v a="$(($(cpu_ticks "$1") - first_before))" -v b="$(($(cpu_ticks "$2") - second_before))" \
    -v hz="$hertz" -v s="$seconds" 'BEGIN { printf "%.2f %.2f\n", 100 * a / hz / s, 100 * b / hz / s }'
}

report() {
  read -r old new <<<"$2"
  awk -v what="$1" -v old="$old" -v new="$new" 'BEGIN {
    printf "%-28s before %6.2f%%  after %6.2f%% of a core  (%.2f of before)\n", what, old, new, (old > 0 ? new / old : 0)
  }'
}

# Plays the account $1 on both builds, from folders $work/$1-before and -after: the figures with and without the focus,
# and hidden if $3 says so. $2 names it in the report. A grown account's greeting is closed first.
play_account() {
  local name=$1 label=$2 hide=$3 rests
  start_game "$before" "$display_before" "$work/$name-before" "$work/$name-before.log"
  local game_before=$game window_before=$window
  start_game "$after" "$display_after" "$work/$name-after" "$work/$name-after.log"
  local game_after=$game window_after=$window
  local log=$work/$name-after.log
  if [[ $name == grown ]]; then
    sleep 3
    close_greeting "$display_before" "$window_before"
    close_greeting "$display_after" "$window_after"
  fi

  rests=$(rests_logged "$log")
  await_rest "$log" "$rests"
  report "$label, focused" "$(measure "$game_before" "$game_after")"

  rests=$(rests_logged "$log")
  for display in "$display_before" "$display_after"; do
    DISPLAY=$display xmessage -geometry 200x100+0+0 "elsewhere" &
    pids+=($!)
    DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name xmessage windowfocus --sync
  done
  await_rest "$log" "$rests"
  report "$label, without the focus" "$(measure "$game_before" "$game_after")"

  if ((hide)); then
    rests=$(rests_logged "$log")
    DISPLAY=$display_before xdotool windowunmap --sync "$window_before"
    DISPLAY=$display_after xdotool windowunmap --sync "$window_after"
    await_rest "$log" "$rests"
    report "$label, hidden" "$(measure "$game_before" "$game_after")"
  fi

  kill -TERM "$game_before" "$game_after"
  wait "$game_before" "$game_after" || true
}

play_account new "new account" 0
grow "$before" "$work/grown-before"
grow "$after" "$work/grown-after"
play_account grown "grown account" 1

if grep -qE '^[0-9:]{8}Z? error: ' "$work"/*.log; then
  cat "$work"/*.log >&2
  exit 1
fi
