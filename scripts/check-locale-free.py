#!/usr/bin/env python3
"""Fails when a source file under src/ calls a C or C++ library function whose
reading or writing of numbers depends on the locale (LC_NUMERIC, which the
window's toolkit sets from LANG, or the C++ global locale). Every number is
read by src/model/number_scan and written by src/model/number_text instead.

Usage: check-locale-free.py SRC_DIR"""

import pathlib
import re
import sys

FORBIDDEN = [
    (r"\bstrto(d|f|ld|l|ll|ul|ull|imax|umax)\b", "strtod and its kin"),
    (r"\bato(f|i|l|ll)\b", "atof/atoi"),
    (r"\bsto(d|f|ld|i|l|ll|ul|ull)\s*\(", "std::stod and its kin"),
    (r"\b(v?s?n?|f|vf|d|vd)printf\b", "the printf family"),
    (r"\b(v?s|f|vf)?scanf\b", "the scanf family"),
    (r"\bstd::locale::global\b", "a global C++ locale"),
    (r"\bstd::locale\s*\(\s*\"", "a named C++ locale"),
    (r"\bimbue\s*\(", "a stream locale"),
    (r"\bstrfmon\b|\blocaleconv\b|\bnl_langinfo\b", "locale queries"),
    (r"\bstd::to_string\s*\([^()]*\b(double|float)\b", "std::to_string of a floating value"),
    (r"\b(QString|QByteArray)\s*\(\s*\)\s*\.\s*toDouble|\bqstrtod\b", "Qt's C-library reader"),
]

# file (relative to SRC_DIR) and pattern description: why the call is safe.
ALLOWED = {
    # "%02x" of a colour channel: an integer in hexadecimal has no decimal point
    # and no grouping in any locale.
    ("graphics/svg_surface.cpp", "the printf family"),
    # "%04d-%02d-%02d" of a date: whole numbers without the "'" flag are never
    # grouped, in any locale.
    ("export/report_export.cpp", "the printf family"),
}

COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in {".cpp", ".h", ".hpp", ".cc", ".in"}:
            continue
        text = COMMENT.sub(lambda m: "\n" * m.group().count("\n"),
                           path.read_text(encoding="utf-8", errors="replace"))
        text_no_strings = STRING.sub('""', text)
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(text_no_strings.splitlines(), 1):
            for pattern, what in FORBIDDEN:
                if re.search(pattern, line) and (rel, what) not in ALLOWED:
                    found.append(f"{rel}:{number}: {what}: {line.strip()}")
    for f in found:
        print(f, file=sys.stderr)
    if found:
        print(f"{len(found)} locale-dependent number call(s) in {root}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
