#!/usr/bin/env bash
# Builds the game and plays it against the local stand-in servers. Arguments go to the game.
# A second player on the same servers: ./run.sh --data-dir DIR
set -euo pipefail
caller=$PWD
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup/common.sh

readonly port=5001 bin=$PWD/build/release/bin log=$PWD/build/standin.log

only_asks=false
for argument; do
  [[ $argument =~ ^(-h|--help|-v|--version)$ ]] && only_asks=true
done
if ! $only_asks && [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
  fail "there is no display to open the game on. Start it from a desktop, or run ./test.sh, which needs none."
fi

install_packages game
build release programs
cd "$caller"
$only_asks && exec "$bin/kesharo" "$@"

if is_listening $port; then
  say "Joining the servers on port $port"
else
  say "Starting the stand-in servers on port $port (log: $log)"
  "$bin/kesharo-standin" --port $port >"$log" 2>&1 &
  servers=$!
  trap 'kill $servers 2>/dev/null || true' EXIT
  until is_listening $port; do
    kill -0 $servers 2>/dev/null || fail "the servers did not start: $(tail -n 1 "$log")"
    sleep 0.05
  done
fi

say "Starting Kesharo"
"$bin/kesharo" "$@"
