#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang 14) and runs each for the
# given number of seconds (default 60), starting from its seed corpus. A crash,
# a hang, a memory blow-up or a sanitizer report fails the run; the input that
# caused it is left in build/fuzz/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh" fuzz

build="$root/build/fuzz"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in box_rule data_file report_path load_file project_file project_rewrite; do
    work="$build/corpus/$target"        # what this machine has found so far
    findings="$build/findings/$target"
    dict=()
    case $target in
        data_file | report_path) dict=(-dict="$root/tests/fuzz/data_file.dict") ;;
        project_file | project_rewrite) dict=(-dict="$root/tests/fuzz/toml.dict") ;;
    esac
    mkdir -p "$work" "$findings"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build/tests/fuzz/fuzz_$target" "$work" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        "${dict[@]}" -artifact_prefix="$findings/" -print_final_stats=1 2>"$findings/log.txt"; then
        tail -n 60 "$findings/log.txt"
        echo "fuzz_$target FAILED; inputs in $findings/"
        status=1
    else
        grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$findings/log.txt" || true
    fi
done
exit $status
