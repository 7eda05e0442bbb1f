#!/usr/bin/env bash
# Static analysis: clang-tidy 14 with the checked-in .clang-tidy over every
# source file of src/ that the build compiles, warnings as errors, with the
# compile commands of a preset build (default: the "default" preset; every
# preset builds in build/<preset>).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
"$root/scripts/setup.sh" "$preset"  # also generates the headers that the sources include
cd "$root"
run-clang-tidy-14 -p "build/$preset" -quiet -j "$(nproc)" "^$root/src/.*\.cpp$"
