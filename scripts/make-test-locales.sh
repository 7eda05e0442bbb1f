#!/usr/bin/env bash
# Makes the comma-decimal locales the locale tests run under (id_ID.UTF-8,
# de_DE.UTF-8) in folder DIR with localedef, from the Debian package
# "locales". The tests point LOCPATH at DIR, so neither root nor the system's
# locale archive is needed. Fails, never skips, when they cannot be made.
set -euo pipefail
dir=${1:?usage: make-test-locales.sh DIR}
mkdir -p "$dir"
for name in id_ID de_DE; do
    if [ ! -f "$dir/$name.UTF-8/LC_NUMERIC" ]; then
        # localedef warns about things the tests do not use, and exits 1 for
        # warnings alone; the file it must make decides.
        localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8" 2>/dev/null || true
    fi
    if [ ! -f "$dir/$name.UTF-8/LC_NUMERIC" ]; then
        echo "make-test-locales: localedef could not make $name.UTF-8 in $dir" \
            "(is the Debian package 'locales' installed?)" >&2
        exit 1
    fi
done
