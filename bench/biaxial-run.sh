#!/usr/bin/env bash
# The whole kolom run with biaxial load cases on the built-in example: a
# four-field load file of CASES random cases (a header, then name,Pu,Mux,Muy
# with CR LF, as a spreadsheet saves it) checked on the three curves of a run
# (--exact --code sni2847-2019) with Kolom-beban.csv, in a tmpfs folder;
# the wall time of each of RUNS runs and their median. A kolom that does not
# check biaxial cases (no Mux column in its Kolom-beban.csv) is said to be so.
#   bench/biaxial-run.sh [KOLOM] [CASES] [RUNS]
# (defaults: build/ci/src/app/kolom, 10000, 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kolom=$(realpath "${1:-$root/build/ci/src/app/kolom}")
cases=${2:-10000}
runs=${3:-5}
folder=$(mktemp -d /dev/shm/kolom-biaxial-run.XXXXXX)
trap 'rm -rf "$folder"' EXIT

awk -v n="$cases" 'BEGIN {
    srand(5); printf "name,Pu (kN),Mux (kN-m),Muy (kN-m)\r\n"
    for (k = 1; k <= n; ++k)
        printf "K%d,%.2f,%.2f,%.2f\r\n", k, -3000 + 11000 * rand(), -700 + 1400 * rand(),
            -700 + 1400 * rand()
}' >"$folder/beban.csv"

echo "kolom: $kolom"
echo "cases: $cases, three curves (--exact --code sni2847-2019), --csv"
times=()
for ((r = 0; r < runs; ++r)); do
    start=$(date +%s%N)
    status=0
    "$kolom" -C "$folder" --quiet --loads beban.csv --exact --code sni2847-2019 --csv \
        2>"$folder/stderr" || status=$?
    end=$(date +%s%N)
    if [[ $status -ne 0 && $status -ne 3 ]]; then
        echo "kolom ended with exit status $status:" >&2
        cat "$folder/stderr" >&2
        exit 1
    fi
    if ! head -1 "$folder/Kolom-beban.csv" | grep -q 'Mux (kN-m)'; then
        echo "this kolom does not check biaxial cases (no Mux column in Kolom-beban.csv)" >&2
        exit 1
    fi
    times+=($(((end - start) / 1000000)))
    echo "run $((r + 1)): ${times[-1]} ms, exit $status"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {print "median: " t[int((NR + 1) / 2)] " ms"}'
