#!/usr/bin/env bash
# round.sh PROGRAM TARGET [libFuzzer's options]: one round from the target's seeds and its kept cases.
set -euo pipefail
program=$1 target=$2 kept=$(dirname "$(readlink -f "$0")")/cases/$2
shift 2

TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
mkdir "$TMPDIR/corpus"
[[ -d $kept ]] && cp "$kept"/* "$TMPDIR/corpus"
"$program" "$target" "$TMPDIR/corpus" -timeout=25 -print_final_stats=1 -artifact_prefix="$(dirname "$program")/../$target-" "$@"
