#!/usr/bin/env bash
# Sets up and builds one CMake preset (default: ci, warnings as errors; asan:
# the address and undefined-behaviour sanitizers), then runs the whole test
# suite of that preset with ctest.
#   scripts/run-tests.sh [PRESET] [CTEST-ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-ci}
shift $(($# > 0 ? 1 : 0))
"$root/scripts/setup.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "$(nproc)" "$@"
