#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what a desktop
# user gets: the files in their places, the desktop entry and the metainfo
# valid, the programs running from there with the installed catalogues, and
# the desktop entry's way of starting the window in the folder of designs.
# Usage: check-install.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail=0
check() { # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fail=1; fi
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }

# share/doc/kolom/copyright beside bin/ is where the about box reads the licence.
for f in bin/kolom share/locale/en/LC_MESSAGES/kolom.mo share/doc/kolom/copyright; do
  check "installs $f" test -f "$prefix/$f"
done
gui=0
if [ -f "$prefix/bin/kolom-gui" ]; then
  gui=1
  for f in share/applications/org.kolom.Kolom.desktop \
           share/icons/hicolor/scalable/apps/org.kolom.Kolom.svg \
           share/metainfo/org.kolom.Kolom.metainfo.xml \
           share/locale/id/LC_MESSAGES/kolom-qt.mo; do
    check "installs $f" test -f "$prefix/$f"
  done
  check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/org.kolom.Kolom.desktop"
  check "appstreamcli validate" appstreamcli validate --no-net --strict \
    "$prefix/share/metainfo/org.kolom.Kolom.metainfo.xml"
  check "the icon is well-formed SVG" python3 -c '
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" else 1)' \
    "$prefix/share/icons/hicolor/scalable/apps/org.kolom.Kolom.svg"
  check "the desktop entry starts the window in the folder of designs" \
    grep -qx 'Exec=kolom-gui --in-documents' "$prefix/share/applications/org.kolom.Kolom.desktop"
fi
if [ "$gui" = 1 ]; then
  # PNG and PDF come from the export module, which the installed kolom finds in its prefix.
  mkdir "$work/pictures"
  (cd "$work/pictures" && "$prefix/bin/kolom" -q --png --pdf) >/dev/null 2>"$work/err"
  check "installed kolom --png --pdf finds its export module" \
    test -s "$work/pictures/Kolom-diagram.png" -a -s "$work/pictures/Kolom.pdf"
fi
# Nothing of the build tree is installed.
check "installs no tests or benchmarks" test -z "$(find "$prefix" -name '*_test*' -o -name '*bench*')"

# The installed kolom computes in a fresh folder.
mkdir "$work/run"
(cd "$work/run" && env -u LANGUAGE LANG=C "$prefix/bin/kolom" -q) >"$work/out" 2>"$work/err"
check "installed kolom computes the example" test -s "$work/run/Kolom.out"

# The installed catalogue is the one found first: a marked copy of it
# replaces the English of a message, which the installed program then prints.
sed 's/^msgstr "--scale applies only together with --svg, --png or --pdf"$/msgstr "INSTALLED CATALOGUE"/' \
  "$(dirname "$0")/../../po/en.po" >"$work/marked.po"
msgfmt -o "$prefix/share/locale/en/LC_MESSAGES/kolom.mo" "$work/marked.po"
(cd "$work/run" && LANGUAGE=en LC_ALL=C "$prefix/bin/kolom" --scale 2) >/dev/null 2>"$work/err"
check "installed kolom reads the installed catalogue" grep -q "INSTALLED CATALOGUE" "$work/err"
(cd "$work/run" && env -u LANGUAGE LC_ALL=C "$prefix/bin/kolom" --scale 2) >/dev/null 2>"$work/err"
check "in the C locale the message is Indonesian" grep -q "hanya berlaku bersama" "$work/err"

if [ $gui = 1 ]; then
  # As the desktop entry starts it, with a home of its own: the window opens
  # in ~/Documents/kolom (made for it) and computes there; it is then closed.
  mkdir -p "$work/home"
  (cd "$work" && env -i PATH="$PATH" HOME="$work/home" QT_QPA_PLATFORM=offscreen \
     XDG_RUNTIME_DIR="$work" timeout 10 "$prefix/bin/kolom-gui" --in-documents) >/dev/null 2>&1
  check "the window started from the menu works in ~/Documents/kolom" \
    test -s "$work/home/Documents/kolom/Kolom.out" -a -s "$work/home/Documents/kolom/default.txt"
fi
exit $fail
