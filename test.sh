#!/usr/bin/env bash
# Builds with sanitizers and runs all tests, with no display. Arguments go to ctest: ./test.sh -R Shop
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup/common.sh

install_packages all
build test
say "Testing (screenshots go to build/screens)"
ctest --preset test --parallel "$(nproc)" "$@"
