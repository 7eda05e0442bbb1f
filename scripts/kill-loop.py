#!/usr/bin/env python3
"""Kills the real kolom at random moments and checks that every file of the
run is always whole: after each kill, default.txt, Kolom.out, the CSV and the
pictures each hold one complete version that some run wrote, the report never
belongs to a design newer than default.txt, and nothing visible is left
behind (our temporaries are hidden, ".kolom-XXXXXX").

Usage: kill-loop.py KOLOM [RUNS]   (exit 0 when every check holds)"""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

OUTPUTS = ["default.txt", "Kolom.out", "Kolom-kurva.csv", "Kolom-kurva-sni2847-2019.csv",
           "Kolom-penampang.svg", "Kolom-diagram.svg"]
ARGS = ["--csv", "--svg", "-q"]
TEMPORARY = re.compile(r"^\.kolom-[A-Za-z0-9]{6}$")
# A run that finished: 0 the column passes, 3 it does not (the example's face
# bars break SNI 1729:2020 I2.1e under the code in force); either way every
# file is written.
DONE = (0, 3)


def design(k):
    """The example with its load point and extra points changed, one per k, in
    the one-line form that kolom rewrites as nine lines: so a rewritten
    default.txt shows that kolom replaced it."""
    return ("500,60,12,19,400,30,.65,.8,%d,%d,150,#TRUE#,6,1,#TRUE#" % (k % 4, 1000 + 100 * k)).encode()


def expected_outputs(kolom, designs):
    """Each design's files as an uninterrupted run writes them."""
    versions = {name: {} for name in OUTPUTS}  # name -> bytes -> design index
    for k, data in enumerate(designs):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "default.txt"), "wb") as f:
                f.write(data)
            if subprocess.run([kolom, "-C", d] + ARGS).returncode not in DONE:
                raise SystemExit(f"kolom did not finish design {k}")
            for name in OUTPUTS:
                with open(os.path.join(d, name), "rb") as f:
                    versions[name].setdefault(f.read(), k)
    return versions


def main():
    kolom = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(os.environ.get("KILL_LOOP_SEED", time.time_ns())))
    designs = [design(k) for k in range(6)]
    versions = expected_outputs(kolom, designs)

    # How long a run takes, so that the kills spread over all of it: the
    # quickest of a few, since a run timed while the machine is busy would
    # make the kills come after most runs have finished.
    def timed_run():
        with tempfile.TemporaryDirectory() as d:
            start = time.monotonic()
            subprocess.run([kolom, "-C", d] + ARGS, stderr=subprocess.DEVNULL)
            return time.monotonic() - start
    duration = min(timed_run() for _ in range(5))

    failures = []
    killed = 0
    work = tempfile.mkdtemp(prefix="kolom-kill-loop.")
    try:
        report_of = None  # the design whose report Kolom.out holds
        for run in range(runs):
            # The user changes the design (written whole, as an editor does),
            # to one whose report is not there yet.
            current = rng.choice([k for k in range(len(designs)) if k != report_of])
            tmp = os.path.join(work, ".edit")
            with open(tmp, "wb") as f:
                f.write(designs[current])
            os.replace(tmp, os.path.join(work, "default.txt"))

            process = subprocess.Popen([kolom, "-C", work] + ARGS,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, duration * 1.2))
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
                killed += 1
            status = process.wait()
            # Runs that keep finishing before the kill mean the machine is
            # quicker now than when the run was timed: aim earlier.
            if run % 20 == 19 and killed < (run + 1) // 3:
                duration *= 0.7
            if status not in DONE + (-signal.SIGKILL,):
                failures.append(f"run {run}: exit {status}")

            names = os.listdir(work)
            for name in names:
                if not name.startswith("."):
                    if name not in OUTPUTS:
                        failures.append(f"run {run}: visible leftover {name}")
                elif not TEMPORARY.match(name):
                    failures.append(f"run {run}: hidden leftover not of our naming: {name}")
            for name in OUTPUTS:
                path = os.path.join(work, name)
                if not os.path.exists(path):
                    continue  # not yet written by any run
                with open(path, "rb") as f:
                    data = f.read()
                if name == "default.txt":
                    if data != designs[current] and versions[name].get(data) != current:
                        failures.append(f"run {run}: default.txt is not the design of this run")
                elif data not in versions[name]:
                    failures.append(f"run {run}: {name} is not a complete version "
                                    f"({len(data)} bytes)")
            # default.txt is replaced before Kolom.out: this run's report never
            # stands beside the design as the user left it.
            with open(os.path.join(work, "Kolom.out"), "rb") if os.path.exists(
                    os.path.join(work, "Kolom.out")) else open(os.devnull, "rb") as f:
                report_of = versions["Kolom.out"].get(f.read())
            with open(os.path.join(work, "default.txt"), "rb") as f:
                rewritten = f.read() != designs[current]
            if report_of == current and not rewritten:
                failures.append(f"run {run}: a new report beside the design as it was")
    finally:
        leftovers = [n for n in os.listdir(work) if TEMPORARY.match(n)]
        shutil.rmtree(work)

    print(f"{runs} runs, {killed} killed part-way, {len(leftovers)} hidden temporaries "
          f"left for the stale clean-up")
    for f in failures[:50]:
        print(f, file=sys.stderr)
    if killed < runs // 4:
        print("too few runs were killed part-way to prove anything", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
