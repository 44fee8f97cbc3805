#!/usr/bin/env bash
# Fuzzes every reader of outside input side by side, guided by coverage: fuzz/run.sh [SECONDS]
# A finding is written to build/fuzz; once it is mended, keep it in fuzz/cases/<target>/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup/common.sh

install_packages all
build fuzz kesharo-fuzz
program=$PWD/build/fuzz/bin/kesharo-fuzz

declare -A rounds
for target in $("$program"); do
  fuzz/round.sh "$program" "$target" -max_total_time="${1:-600}" 2>"build/fuzz/$target.log" &
  rounds[$target]=$!
done

status=0
for target in "${!rounds[@]}"; do
  wait "${rounds[$target]}" && verdict=clean || { verdict="FAILED, see build/fuzz/$target.log"; status=1; }
  say "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$target.log") inputs, $verdict"
done
exit $status
