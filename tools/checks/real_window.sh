#!/usr/bin/env bash
# Starts the game as a player would and waits until its window is up and it has signed in. Needs a display.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/setup/common.sh

is_listening 5001 && fail "port 5001 is taken; stop the running game first."
data=$(mktemp -d)
rm -f build/standin.log
setsid ./run.sh --data-dir "$data" >"$data/output" 2>&1 &
game=$!
trap 'kill -- -$game 2>/dev/null || true; rm -rf "$data"' EXIT

# wait_for WHAT COMMAND...
wait_for() {
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@" >/dev/null 2>&1; do
    kill -0 $game 2>/dev/null && ((SECONDS < deadline)) || fail "never saw $what. The game said: $(cat "$data/output")"
    sleep 0.2
  done
  say "Saw $what"
}

wait_for "the window" xdotool search --onlyvisible --name '^Kesharo$'
wait_for "the sign-in" grep -q 'InitData' build/standin.log
! grep -E 'qrc:|Unhandled failure' "$data/output" || fail "the game logged the warnings above."
