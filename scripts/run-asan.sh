#!/usr/bin/env bash
# The whole test suite under the address and undefined-behaviour sanitizers:
# scripts/run-tests.sh with the preset asan.
exec "$(dirname "$0")/run-tests.sh" asan "$@"
