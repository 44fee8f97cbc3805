#!/usr/bin/env bash
# Measures the release build and prints the table of docs/performance.md. Run it on a machine that is otherwise idle;
# with --busy it measures beside a steady load of its own on all but two of the cores, and with --runs N it makes N
# runs one after the other and then prints each row with its figure from each run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup/common.sh

install_packages all
cmake --preset release --log-level=WARNING -DKESHARO_BENCHMARKS=ON >/dev/null
build release benchmarks
# The game takes nine tenths of the screen's height, which here is the empty window's 960 pixels.
xvfb-run --auto-servernum --server-args='-screen 0 1280x1067x24' bench/report.py "$@"
