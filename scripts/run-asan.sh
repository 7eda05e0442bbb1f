#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers
# (preset "asan") and runs the whole test suite under them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" asan
cd "$root"
ctest --preset asan -j "$(nproc)"
