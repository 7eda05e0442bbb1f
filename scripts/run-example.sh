#!/usr/bin/env bash
# Sets up and builds kolom, then runs it on the built-in example design in a
# new folder and says where the report is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" default
folder=$(mktemp -d "${TMPDIR:-/tmp}/kolom-example.XXXXXX")
"$root/build/default/src/app/kolom" -C "$folder"
echo
echo "The report is $folder/Kolom.out"
if [ -x "$root/build/default/src/app/kolom-gui" ]; then
    echo "The window: cd \"$folder\" && \"$root/build/default/src/app/kolom-gui\""
fi
