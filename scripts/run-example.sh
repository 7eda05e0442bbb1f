#!/usr/bin/env bash
# Sets up and builds kolom, then runs it on the built-in example design in a
# new folder and says where the report is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" default
folder=$(mktemp -d "${TMPDIR:-/tmp}/kolom-example.XXXXXX")
# kolom's exit status is the column's verdict: 0 it passes, 3 it does not (a
# load case beyond a curve, or a rule of the code broken). The example breaks
# SNI 1729:2020 I2.1e (its face bars stand 30.5 mm from the WH 300 flange,
# 38 mm are asked), so it exits 3 with every file written: that is its
# verdict, not a failed set-up. Any other status is an error.
status=0
"$root/build/default/src/app/kolom" -C "$folder" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    echo "kolom failed (exit $status)" >&2
    exit "$status"
fi
echo
if [ "$status" -eq 3 ]; then
    echo "The example does not pass the code in force (exit 3): see its verdict above."
else
    echo "The example passes the code in force."
fi
echo "The report is $folder/Kolom.out"
if [ -x "$root/build/default/src/app/kolom-gui" ]; then
    echo "The window: cd \"$folder\" && \"$root/build/default/src/app/kolom-gui\""
fi
