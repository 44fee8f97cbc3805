#!/bin/bash
# Which lines of src/ the tests reach: builds the test build again with coverage in build/coverage, runs the tests
# there and writes build/coverage/report.txt and build/coverage/html. Arguments go to ctest. See docs/testing.md.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/coverage jobs=${JOBS:-6}
cmake -B $build --preset test -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate >/dev/null
cmake --build $build -j "$jobs"

rm -rf $build/profiles
# %4m: a few files for each program, which its processes merge into as they end.
QT_QPA_PLATFORM=offscreen LLVM_PROFILE_FILE="$PWD/$build/profiles/%4m.profraw" \
  ctest --test-dir $build --parallel "$jobs" "$@" || echo "Some tests failed; the report covers what ran."
llvm-profdata-19 merge -sparse $build/profiles/*.profraw -o $build/tests.profdata

programs=()
for program in $build/bin/*; do
  case $program in *-bench | *.rcc | */empty-window) ;; *) programs+=(-object "$program") ;; esac
done
# An inline function of a header that programs compile differently is counted for one of them only ("mismatched
# data"); the figures of the .cpp files are exact.
options=(-instr-profile $build/tests.profdata "${programs[@]}" -ignore-filename-regex='/(build|tests|fuzz|bench|tools)/')
llvm-cov-19 report "${options[@]}" >$build/report.txt 2>/dev/null
llvm-cov-19 show "${options[@]}" -format=html -output-dir $build/html 2>/dev/null
sed -n "1p;\$p" $build/report.txt
echo "Per file: $build/report.txt; line by line: $build/html/index.html"
