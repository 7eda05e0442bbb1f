#!/usr/bin/env bash
# Sets up and builds kolom with warnings as errors, then runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" ci
cd "$root"
ctest --preset ci -j "$(nproc)"
