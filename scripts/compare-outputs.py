#!/usr/bin/env python3
"""Runs two kolom binaries on the same random designs and compares every file
they write, byte for byte.

    scripts/compare-outputs.py OLD_KOLOM NEW_KOLOM [--count N] [--seed S] [--png]
                               [--ignore NAME ...]

Each design is written as a default.txt into two fresh folders; both binaries
run there with --csv --svg (and --png when asked) and a load-case file, and
the exit status and the files they leave must be the same. A file only the new
binary writes (a CSV the old one did not have, such as Kolom-beban.csv of the
load checks) is skipped, and so is said once in the summary: it cannot differ
from what was never written. A file the old binary wrote and the new one did
not is a difference. `--ignore NAME` leaves out a file whose change is intended
(say which in the commit that changes it). Standard output and standard error are not compared:
their wording may change, the files may not.
Exits 1 on the first few differences (kept under --keep DIR), 0 when all agree.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

LOADS = "name,Pu,Mu\r\nA,1500,150\r\nB,-200,80\r\nC,4000,10\r\nD,0,300\r\n"


def number(rng, lo, hi, digits):
    """A value in [lo, hi]: whole, few decimals, or a long fraction."""
    kind = rng.random()
    v = rng.uniform(lo, hi)
    if kind < 0.4:
        return str(round(v))
    if kind < 0.8:
        return repr(round(v, rng.randint(1, digits)))
    return repr(v)


def design(rng):
    square = rng.random() < 0.55
    h = float(number(rng, 250, 1200, 3))
    d1 = float(number(rng, 30, 90, 2))
    if square:
        nbar = 4 * rng.randint(1, 16)
    else:
        nbar = rng.randint(4, 32)
    items = [
        repr(h) if rng.random() < 0.5 else str(int(h)) if h == int(h) else repr(h),
        repr(d1),
        str(nbar),
        number(rng, 10, 36, 1),
        number(rng, 240, 520, 1),
        number(rng, 17, 70, 2),
        number(rng, 0.5, 0.9, 3),
        number(rng, 0.6, 0.95, 3),
        str(rng.randint(0, 22)),
        number(rng, -3000, 20000, 2),
        number(rng, -200, 2500, 2),
        "#TRUE#" if square else "#FALSE#",
        str(rng.randint(-1, 10)),
        str(rng.randint(-1, 2)),
        "#TRUE#" if rng.random() < 0.5 else "#FALSE#",
    ]
    lines = [items[0:4], items[4:6], items[6:8], items[8:9], items[9:11]] + [[x] for x in items[11:]]
    return "".join(",".join(line) + "\r\n" for line in lines)


def run(binary, folder, png):
    args = [binary, "--csv", "--svg", "--loads", "loads.csv"]
    if png:
        args.append("--png")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    p = subprocess.run(args, cwd=folder, env=env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    files = {}
    for name in sorted(os.listdir(folder)):
        if name == "loads.csv":
            continue
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return p.returncode, files


def compare(job):
    old, new, text, png, keep, index, ignored = job
    with tempfile.TemporaryDirectory(prefix="kolom-compare-") as tmp:
        results = []
        for side, binary in (("old", old), ("new", new)):
            folder = os.path.join(tmp, side)
            os.mkdir(folder)
            with open(os.path.join(folder, "default.txt"), "wb") as f:
                f.write(text.encode("ascii"))
            with open(os.path.join(folder, "loads.csv"), "wb") as f:
                f.write(LOADS.encode("ascii"))
            results.append(run(binary, folder, png))
        (old_status, old_files), (new_status, new_files) = results
        problems = []
        if old_status != new_status:
            problems.append(f"exit status {old_status} != {new_status}")
        new_only = sorted(set(new_files) - set(old_files))
        for name in sorted(old_files):
            if name in ignored:
                continue
            if old_files[name] != new_files.get(name):
                problems.append(f"{name} differs" if name in new_files else f"{name} not written")
        if problems and keep:
            shutil.copytree(tmp, os.path.join(keep, f"design-{index}"), dirs_exist_ok=True)
        return index, text, problems, new_only


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--png", action="store_true")
    parser.add_argument("--keep", default="", help="folder to keep differing runs in")
    parser.add_argument("--ignore", action="append", default=[], metavar="NAME",
                        help="a file whose change is intended (may be given again)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    jobs = [(os.path.abspath(args.old), os.path.abspath(args.new), design(rng), args.png,
             args.keep, k, frozenset(args.ignore)) for k in range(args.count)]
    failures = 0
    skipped = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for index, text, problems, new_only in pool.map(compare, jobs):
            skipped.update(new_only)
            if problems:
                failures += 1
                if failures <= 5:
                    print(f"design {index}: {'; '.join(problems)}\n{text}", file=sys.stderr)
    if skipped:
        print(f"skipped, written by the new binary only: {', '.join(sorted(skipped))}")
    print(f"{args.count - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
