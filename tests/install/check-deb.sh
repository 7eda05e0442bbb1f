#!/usr/bin/env bash
# Builds the Debian package of the build with CPack and checks its file list
# and its declared dependencies.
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

for f in /usr/bin/kolom /usr/share/locale/en/LC_MESSAGES/kolom.mo; do
  check "holds $f" grep -qx "$f" "$work/files"
done
check "declares the C++ runtime" grep -q 'libstdc++6' <<<"$depends"
check "declares a font" grep -q 'fonts-dejavu-core' <<<"$depends"
if grep -qx /usr/bin/kolom-gui "$work/files"; then
  for f in /usr/share/applications/org.kolom.Kolom.desktop \
           /usr/share/icons/hicolor/scalable/apps/org.kolom.Kolom.svg \
           /usr/share/metainfo/org.kolom.Kolom.metainfo.xml \
           /usr/share/locale/id/LC_MESSAGES/kolom-qt.mo; do
    check "holds $f" grep -qx "$f" "$work/files"
  done
  check "declares Qt Widgets" grep -q 'libqt6widgets6' <<<"$depends"
  check "declares Qt's platform plugins" grep -q 'qt6-qpa-plugins' <<<"$depends"
fi
check "holds nothing outside /usr" test -z "$(grep -v -e '^/usr/' -e '^/$' "$work/files")"
exit $fail
