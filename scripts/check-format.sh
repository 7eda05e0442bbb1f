#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or bench/ differs from what
# clang-format 14 makes of it with the checked-in .clang-format; lists them.
# Tables that formatting would damage are kept between "// clang-format off"
# and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
clang-format-14 --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
