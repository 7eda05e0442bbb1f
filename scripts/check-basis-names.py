#!/usr/bin/env python3
"""Fails when a source file outside the bases names a design basis.

A basis is one file (src/analysis/basis_*.cpp, with its header) and one
registration (src/analysis/design_basis.h and .cpp, the registry every front
end, the report and the run take a basis's texts and choices from). Any other
file that spells a basis's code name or identifier (sni2847-2019, Sni2847,
aci318m-19, ...) or its title (SNI 2847:2019, ACI 318M-19) decides something
about that basis itself, and a new basis would have to edit it.

Allowed outside the bases, because they are the detailing rules' and not a
basis's: a clause of SNI 2847:2019 ("SNI 2847:2019 25.2.3", "... Tabel
22.4.2.1", "... pasal 6.6"), and the pair of codes the detailing rules follow
("SNI 2847:2019 dan SNI 1729:2020"). A string or comment broken over lines is
read joined. Usage: check-basis-names.py SRC_DIR
"""

import re
import sys
from pathlib import Path

# The basis files and the registry, relative to SRC_DIR.
BASIS_FILE = re.compile(r"^analysis/(basis_[a-z0-9_]+|design_basis)\.(h|cpp)$")

IDENTIFIER = re.compile(r"sni_?2847|aci_?318", re.IGNORECASE)
TITLE = re.compile(r"SNI 2847:2019|ACI 318M?-\d\d")
# What may follow SNI 2847:2019 in a detailing rule's text.
CLAUSE = re.compile(r"SNI 2847:2019\s+(?:\d|Tabel |Table |pasal |bab )")
PAIR = re.compile(r"SNI 2847:2019(?:,| dan| and)\s+SNI 1729")
# A string literal continued on the next line, or a comment on the next.
JOIN = re.compile(r'"\s*\n\s*"|\s*\n\s*//\s*')


def faults_in(text: str) -> list[str]:
    joined = JOIN.sub(" ", text)
    found = [m.group(0) for m in IDENTIFIER.finditer(joined)]
    for m in TITLE.finditer(joined):
        tail = joined[m.start():]
        if m.group(0).startswith("SNI") and (CLAUSE.match(tail) or PAIR.match(tail)):
            continue
        found.append(joined[m.start():m.start() + 40].split("\n")[0])
    return found


def check(src: Path) -> list[str]:
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"} or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        if BASIS_FILE.match(relative):
            continue
        for f in faults_in(path.read_text(encoding="utf-8")):
            faults.append(f"{relative}: names a basis: {f}")
    return faults


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(Path(sys.argv[1]))
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} mentions of a basis outside the basis files")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
