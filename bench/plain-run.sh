#!/usr/bin/env bash
# The plain run's start-up cost: `kolom --quiet` on the example design in a
# tmpfs folder against an empty C program, interleaved, and against the same
# empty program made to load what kolom loads (the C++ runtime's libraries,
# then libtbb too), so that the difference of each pair is what that part of
# the loading costs. Then the dynamic loader's own account (LD_DEBUG=statistics).
#   bench/plain-run.sh [KOLOM] [RUNS] [OTHER_KOLOM]
# (defaults: build/ci/src/app/kolom, 200; OTHER_KOLOM, such as a build from
# before a change, is timed in the same rounds as "kolom-other").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kolom=$(realpath "${1:-$root/build/ci/src/app/kolom}")
runs=${2:-200}
other=${3:+$(realpath "$3")}
folder=$(mktemp -d /dev/shm/kolom-plain-run.XXXXXX)
trap 'rm -rf "$folder"' EXIT

# The programs, built where the runs happen.
echo 'int main(void){return puts("") < 0;}' >"$folder/empty.c"
sed -i '1i #include <stdio.h>' "$folder/empty.c"
gcc -O2 -o "$folder/empty" "$folder/empty.c"
# The empty program with kolom's libraries as its own (nothing of them called:
# what is left is loading them, relocating them and their initialisers).
gcc -O2 -o "$folder/empty+c++runtime" "$folder/empty.c" -Wl,--no-as-needed -lstdc++ -lm -lgcc_s
gcc -O2 -o "$folder/empty+c++runtime+tbb" "$folder/empty.c" -Wl,--no-as-needed -ltbb -lstdc++ \
    -lm -lgcc_s
gcc -O2 -o "$folder/timer" "$root/bench/plain_run_timer.c"

echo "kolom: $kolom"
echo "libraries: $(ldd "$kolom" | awk '/=>/ {print $1}' | tr '\n' ' ')"
echo "$runs runs each, interleaved, in $folder (tmpfs); times in ms"
mkdir "$folder/run"  # the example design: the first (unmeasured) run writes default.txt
"$folder/timer" "$runs" "$folder/run" \
    "empty=$folder/empty" \
    "empty+c++rt=$folder/empty+c++runtime" \
    "empty+c++rt+tbb=$folder/empty+c++runtime+tbb" \
    "kolom=$kolom --quiet" \
    ${other:+"kolom-other=$other --quiet"}

echo
echo "The dynamic loader's account of a plain run (LD_DEBUG=statistics; the run of the 20 with"
echo "the least loader time):"
best=""
best_cycles=""
for _ in $(seq 20); do
    account=$(cd "$folder/run" && LD_DEBUG=statistics "$kolom" --quiet 2>&1 >/dev/null |
        sed -n 's/^ *[0-9]*: *//p')
    cycles=$(awk '/total startup time in dynamic loader/ {print $(NF-1)}' <<<"$account")
    if [ -z "$best_cycles" ] || [ "$cycles" -lt "$best_cycles" ]; then
        best_cycles=$cycles
        best=$account
    fi
done
grep -E 'startup time|relocation|load objects' <<<"$best"
