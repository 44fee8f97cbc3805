#!/bin/bash
# The long round of faulty matches and random inputs, on the test build. See docs/testing.md.
# Each seed has a process of its own, so that a crash ends no other. Only the logs of failures are kept.
set -euo pipefail
cd "$(dirname "$0")/../.."

export SOAK_MATCHES=${SOAK_MATCHES:-500} SOAK_INPUTS=${SOAK_INPUTS:-200000} SOAK_LENGTH=${SOAK_LENGTH:-0}
export QT_QPA_PLATFORM=offscreen program=build/test/bin/soak_journeys logs=build/soak

run() {
  local log=$logs/${1//\//_}.log started=$SECONDS
  if nice "$program" --gtest_filter="$1" >"$log" 2>&1; then
    echo "passed $1 in $((SECONDS - started)) s$(sed -n 's/^Played/, played/p' "$log")"
    rm "$log"
  else
    echo "FAILED $1 in $((SECONDS - started)) s: $log"
    return 1
  fi
}
export -f run

mkdir -p $logs
$program --gtest_list_tests | awk '/^Soak/ { suite = $1 } /^  / { print suite $1 }' | shuf |
  xargs -P "${SOAK_SHARDS:-3}" -n 1 bash -c 'run "$0"'
