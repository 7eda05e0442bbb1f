#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Every include of the project is written "layer/file.h" from src/. A layer may
include itself and the layers below it; every layer may include translation
(tr(), Message, Refusal), which includes nothing of ours; run (the shared pipeline) may include
every core layer and export's Qt-free half (the exporter is passed in);
report (the document) may include graphics; export (the pictures and the PDF report) may include the core; input (data file, load files, project file) may include model and io, and run and the front ends
may include input; the front ends (ui, app) may include run, export and the
core, and app may also include ui; ui may never include app. An include without a folder must
name a file beside the includer. Usage: check-layers.py SRC_DIR
"""

import re
import sys
from pathlib import Path

# What each folder of src/ may include (itself always).
ALLOWED = {
    "translation": set(),
    "model": {"translation"},
    "io": {"translation", "model"},
    "analysis": {"translation", "model"},
    "input": {"translation", "model", "io"},
    "report": {"translation", "model", "analysis", "graphics"},
    "graphics": {"translation", "model", "analysis"},
    "run": {"translation", "model", "analysis", "report", "graphics", "io", "input", "export"},
    "export": {"translation", "model", "analysis", "report", "graphics", "io"},
    "ui": {"translation", "model", "analysis", "report", "graphics", "io", "input", "run", "export"},
    "app": {"translation", "model", "analysis", "report", "graphics", "io", "input", "run", "export", "ui"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def check(src: Path) -> list[str]:
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"} or not path.is_file():
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in ALLOWED:
            faults.append(f"{path}: folder '{layer}' is not a known layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if "/" not in target:
                if not (path.parent / target).exists():
                    faults.append(f"{path}:{number}: \"{target}\" is not beside its includer")
                continue
            folder = target.split("/", 1)[0]
            if folder == layer or folder in ALLOWED[layer]:
                continue
            faults.append(f"{path}:{number}: layer '{layer}' may not include \"{target}\"")
    return faults


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(Path(sys.argv[1]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
