#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, and starts it again on the same folder each time.
# Usage: kill_test.sh MORVATH-DRIVE KILLS [SEED [MOST-SECONDS]]
#
# The monkey prints {"saved":N} once its N-th numbered save is on disk. After each kill the archive must load, and
# must hold that save or the one after it: a completed save is never lost, and nothing older comes back. Neither
# the killed game nor the one that reads the archive may log an error.
set -euo pipefail
drive=$1
kills=$2
seed=${3:-1}
most=${4:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
previous=0
after_saves=0

fail() {
  echo "Kill $kill (seed $seed): $*" >&2
  for file in "$work"/play.log "$work"/save.log; do
    [[ -s $file ]] && { echo "== $file" >&2; tail -n 20 "$file" >&2; }
  done
  exit 1
}

has_error() {
  grep -qE '^[0-9:]{8}Z? error: ' "$1"
}

for ((kill = 1; kill <= kills; ++kill)); do
  "$drive" monkey --data-dir "$work/data" --seed $((seed * 1000 + kill)) --taps 100000000 --mark-saves 7 \
    >"$work/play.out" 2>"$work/play.log" &
  game=$!
  # Anywhere from the first frame of the start to some seconds of play, in milliseconds.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  sleep $((RANDOM % most))
  kill -KILL $game 2>/dev/null || fail "the game ended by itself"
  status=0
  { wait $game; } 2>/dev/null || status=$?
  ((status == 137)) || fail "the game ended with status $status before it was killed"
  has_error "$work/play.log" && fail "the killed game logged an error"

  written=$(grep -oE '^\{"saved":[0-9]+\}$' "$work/play.out" | tail -n 1 | grep -oE '[0-9]+' || true)
  "$drive" save --data-dir "$work/data" >"$work/save.json" 2>"$work/save.log" || fail "the archive cannot be read"
  has_error "$work/save.log" && fail "reading the archive logged an error"
  found=$(jq '.MonkeyMark.saves // 0' "$work/save.json")
  if [[ -n $written ]] && ((found != written && found != written + 1)); then
    fail "save $written was on disk, yet the archive holds save $found"
  fi
  ((found >= previous)) || fail "the archive went back from save $previous to save $found"
  previous=$found
  [[ -n $written ]] && ((++after_saves))
  ((kill % 10 == 0)) && echo "$kill kills, the last after save ${written:-none}; the archive holds save $found"
done
# Kills that all land before the first save would prove nothing.
((after_saves > 0)) || { kill=all; fail "every kill came before the game had saved; allow more seconds"; }
echo "$kills kills, $after_saves of them after a save of that run, lost no completed save (the last is $previous)."
