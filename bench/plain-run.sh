#!/usr/bin/env bash
# The plain run's start-up cost: `kolom --quiet` on the example design in a
# tmpfs folder against an empty C program, interleaved, and beside it the
# parts of that cost: the empty program made to load libm (kolom's one library
# beyond the C library) and `kolom --version` (loading, relocating and
# initialising kolom and setting up its options, no run), so that the
# difference of each pair is what that part costs. Then the dynamic loader's
# own account (LD_DEBUG=statistics) and, where valgrind is installed, the
# instructions of one plain run by part, which no other load on the machine
# moves. The goals: at most 2.0 times the empty program, at most 4.5 MB.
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
# The empty program with libm as its own (nothing of it called: what is left
# is loading and relocating it).
gcc -O2 -o "$folder/empty+libm" "$folder/empty.c" -Wl,--no-as-needed -lm
gcc -O2 -o "$folder/timer" "$root/bench/plain_run_timer.c"

echo "kolom: $kolom"
echo "libraries: $(ldd "$kolom" | awk '/=>/ {print $1}' | tr '\n' ' ')"
echo "$runs runs each, interleaved, in $folder (tmpfs); times in ms"
mkdir "$folder/run"  # the example design: the first (unmeasured) run writes default.txt
"$folder/timer" "$runs" "$folder/run" \
    "empty=$folder/empty" \
    "empty+libm=$folder/empty+libm" \
    "kolom-version=$kolom --version" \
    "kolom=$kolom --quiet" \
    ${other:+"kolom-other=$other --quiet"} | tee "$folder/times"
awk '$1 == "kolom" {
    printf "goals: ratio %.2f (at most 2.00) %s, peak %.2f MB (at most 4.5) %s\n", $8,
           $8 <= 2.0 ? "met" : "NOT met", $7, $7 <= 4.5 ? "met" : "NOT met" }' "$folder/times"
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

command -v valgrind >/dev/null || exit 0
echo
echo "Instructions of one plain run in user space (valgrind --tool=callgrind; each part with what"
echo "it calls):"
(cd "$folder/run" && valgrind --tool=callgrind --callgrind-out-file="$folder/callgrind.out" \
    "$kolom" --quiet >/dev/null 2>&1)
callgrind_annotate --inclusive=yes "$folder/callgrind.out" 2>/dev/null | awk '
    function part(pattern, name) { parts[name] = pattern; order[++n] = name }
    BEGIN {
        part("PROGRAM TOTALS", "the whole run")
        part("elf/rtld.c:_dl_start ", "dynamic loader: loading and relocating")
        part("dl-trampoline.h:_dl_runtime_resolve", "dynamic loader: lazy binding")
        part("_GLOBAL__sub_I_main", "static initialisers (iostreams, the locale)")
        part("kolom::parseOptions", "the option parser")
        part("kolom::computeCurve", "the curve (Hitung)")
        part("kolom::formatReport", "the report text")
        part("kolom::writeFilesAtomically", "writing the files")
        part("kolom::messageLanguage\\(\\)", "the language looked up (at every message)")
    }
    /^ *[0-9,]+ \(/ {
        for (i = 1; i <= n; ++i) {
            name = order[i]
            if (!(name in seen) && $0 ~ parts[name]) { seen[name] = $1 }
        }
    }
    END { for (i = 1; i <= n; ++i) if (order[i] in seen) printf "%12s  %s\n", seen[order[i]], order[i] }'
(cd "$folder/run" && valgrind --tool=callgrind --callgrind-out-file="$folder/callgrind.empty" \
    "$folder/empty" >/dev/null 2>&1)
callgrind_annotate "$folder/callgrind.empty" 2>/dev/null |
    awk '/PROGRAM TOTALS/ { printf "%12s  the empty program, for comparison\n", $1 }'
