#!/usr/bin/env bash
# Starts the game given as $1 on the current display, resizes and taps its window, and ends it with SIGTERM.
# It must log no error, leave with status 0 and have written a save.
set -euo pipefail
work=$(mktemp -d)
"$1" --data-dir "$work/data" --seed 1 2>"$work/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  cat "$work/log" >&2
  echo "The game $*." >&2
  exit 1
}

has_save() {
  compgen -G "$work/data/UserData/*" >/dev/null
}

window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -n 1) || fail "opened no window"
for _ in {1..600}; do
  has_save && break
  sleep 0.1
done
sleep 3
xdotool windowsize "$window" 500 900 mousemove --window "$window" 250 450 click 1
sleep 1

kill -TERM $game || fail "ended by itself"
wait $game || fail "left with status $?"
if grep -qE '^[0-9:]{8}Z? error: ' "$work/log"; then fail "logged an error"; fi
has_save || fail "wrote no save"
echo "The window opened, took a tap and closed cleanly."
