#!/usr/bin/env bash
# Builds the Debian package of the build with CPack and checks its file list,
# its declared dependencies, its licence and changelog, that its binaries are
# stripped, and that lintian finds no error in it (its warnings are printed).
# Usage: check-deb.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fail=1; fi
}
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAILED: no .deb"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

for f in /usr/bin/kolom /usr/share/locale/en/LC_MESSAGES/kolom.mo /usr/share/man/man1/kolom.1.gz; do
  check "holds $f" grep -qx "$f" "$work/files"
done
check "declares the C++ runtime" grep -q 'libstdc++6' <<<"$depends"
check "declares a font" grep -q 'fonts-dejavu-core' <<<"$depends"
if grep -qx /usr/bin/kolom-gui "$work/files"; then
  for f in /usr/share/applications/org.kolom.Kolom.desktop \
           /usr/share/icons/hicolor/scalable/apps/org.kolom.Kolom.svg \
           /usr/share/metainfo/org.kolom.Kolom.metainfo.xml \
           /usr/share/locale/id/LC_MESSAGES/kolom-qt.mo \
           /usr/share/man/man1/kolom-gui.1.gz; do
    check "holds $f" grep -qx "$f" "$work/files"
  done
  check "declares Qt Widgets" grep -q 'libqt6widgets6' <<<"$depends"
  check "declares Qt's platform plugins" grep -q 'qt6-qpa-plugins' <<<"$depends"
fi
check "holds nothing outside /usr" test -z "$(grep -v -e '^/usr/' -e '^/$' "$work/files")"

# The licence in Debian's machine-readable copyright format, and the changelog
# compressed without a name or time stamp (gzip -n: the same bytes every build).
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
doc=$tree/usr/share/doc/kolom
check "copyright in the machine-readable format" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
check "copyright names the MIT licence" grep -qx 'License: MIT' "$doc/copyright"
check "copyright names its holder" grep -qx 'Copyright: 2026 The kolom developers' "$doc/copyright"
check "the changelog is whole" gzip -t "$doc/changelog.gz"
check "the changelog starts with this version" \
  grep -q "^kolom ($(dpkg-deb -f "$deb" Version))" <(gzip -dc "$doc/changelog.gz")
check "the changelog carries no name or time stamp" python3 -c '
import sys
head = open(sys.argv[1], "rb").read(10)
sys.exit(0 if head[:2] == b"\x1f\x8b" and head[3] & 0x08 == 0 and head[4:8] == bytes(4) else 1)' \
  "$doc/changelog.gz"
if [ -f "$tree/usr/share/metainfo/org.kolom.Kolom.metainfo.xml" ]; then
  check "the metainfo names the licence" \
    grep -q '<project_license>MIT</project_license>' "$tree/usr/share/metainfo/org.kolom.Kolom.metainfo.xml"
fi

# Every program and module without its debugging symbols.
while IFS= read -r elf; do
  check "stripped: ${elf#"$tree"}" sh -c 'file -b "$1" | grep -q ", stripped"' _ "$elf"
done < <(find "$tree/usr/bin" "$tree/usr/lib" -type f)

# The synopsis once: the extended description does not start by repeating it.
synopsis=$(dpkg-deb -f "$deb" Description | head -n 1)
first=$(dpkg-deb -f "$deb" Description | sed -n '2s/^ //p')
check "the description does not repeat its synopsis" test "$synopsis" != "$first"

# lintian as Debian runs it: errors fail, warnings are shown.
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian" 2>&1
  status=$?
  grep -v 'running with root privileges' "$work/lintian"
  check "lintian finds no error" test "$status" = 0 -a -z "$(grep '^E:' "$work/lintian")"
else
  echo "FAILED: lintian is not installed (scripts/debian-packages.txt)"
  fail=1
fi
exit $fail
