"""Checks Kolom-diagram-anotasi.svg of `kolom --svg --annotated --loads` on the
built-in example with cases inside, outside and far beyond the curve: axis
titles, round tick labels inside the plot area, every case marked inside the
picture in its verdict's shape and colour, its number framed, and no two
numbers overlapping."""

import math
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

NS = "{http://www.w3.org/2000/svg}"
LOADS = "nama,Pu,Mu\nG1,1500,150\nG2,9000,300\nG3,-9000,-2500\nG4,500,400\nG5,20000,10\n"
OVER = {"G2", "G3", "G5"}  # beyond the design curve


def box(t):
    """The text's box as the layout estimates it: 0.62 em a character, 1.2 em high."""
    size = float(t.get("font-size"))
    x, baseline = float(t.get("x")), float(t.get("y"))
    top = baseline - 0.92 * size
    return (x, top, x + 0.62 * size * len(t.text), top + 1.2 * size)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def is_round_step(step):
    mantissa = step / 10 ** math.floor(math.log10(step))
    return any(abs(mantissa - m) < 1e-9 for m in (1, 2, 5, 10))


def main(kolom):
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "beban.csv").write_text(LOADS)
        subprocess.run([kolom, "-q", "--svg", "--annotated", "--loads", "beban.csv", "--scale", "3"],
                       cwd=folder, stderr=subprocess.DEVNULL)
        root = ET.parse(Path(folder) / "Kolom-diagram-anotasi.svg").getroot()
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    width, height = (float(v) for v in root.get("viewBox").split()[2:])
    texts = list(root.iter(NS + "text"))
    words = [t.text for t in texts]
    expect("Mn (kN-m)" in words and "Pn (kN)" in words, "both axis titles")
    expect(float(root.get("width")) == 3 * width, "shown three times its layout size")

    frame = [r for r in root.iter(NS + "rect") if r.get("fill") == "none"
             and r.get("stroke") not in ("#ff0000", "#009600")]
    expect(len(frame) == 1, "one plot frame")
    fx, fy = float(frame[0].get("x")), float(frame[0].get("y"))
    fw, fh = float(frame[0].get("width")), float(frame[0].get("height"))

    # Tick labels: black numbers left of the frame (loads) and under it (moments).
    def numeric(t):
        try:
            float(t.text.replace(",", ""))
            return t.get("fill") == "#000000"
        except ValueError:
            return False

    ticks = [t for t in texts if numeric(t)]
    p_ticks = [t for t in ticks if box(t)[2] <= fx]
    m_ticks = [t for t in ticks if box(t)[1] >= fy + fh]
    expect(len(p_ticks) >= 4 and len(m_ticks) >= 3, f"tick labels on both axes: {words}")
    for axis, labels, centre, lo, hi in (
            ("Pn", p_ticks, lambda b: (b[1] + b[3]) / 2, fy, fy + fh),
            ("Mn", m_ticks, lambda b: (b[0] + b[2]) / 2, fx, fx + fw)):
        values = sorted(float(t.text) for t in labels)
        steps = {round(b - a, 9) for a, b in zip(values, values[1:])}
        expect(len(steps) == 1 and is_round_step(steps.pop()), f"{axis} ticks evenly round: {values}")
        expect(all(lo <= centre(box(t)) <= hi for t in labels), f"{axis} ticks inside the range")
    expect("0" in [t.text for t in p_ticks] and "0" in [t.text for t in m_ticks], "zero on both")

    # Case markers in two shapes as well as two colours, so that they read in
    # grey: a filled green disc within capacity, a red cross of two strokes
    # beyond it; the legend has one of each.
    discs = [c for c in root.iter(NS + "circle") if c.get("fill") == "#009600"]
    rings = [c for c in root.iter(NS + "circle")
             if c.get("fill") == "none" and c.get("stroke") in ("#ff0000", "#009600")]
    strokes = [p for p in root.iter(NS + "polyline") if p.get("stroke") == "#ff0000"]
    expect(len(discs) == 5 - len(OVER) + 1, f"a disc for each case within capacity: {len(discs)}")
    expect(len(strokes) == 2 * (len(OVER) + 1), f"a cross for each case beyond it: {len(strokes)}")
    expect(not rings, "no case drawn as a ring")
    centres = [(float(c.get("cx")), float(c.get("cy"))) for c in discs]
    for p in strokes:
        (x0, y0), (x1, y1) = (tuple(float(v) for v in xy.split(",")) for xy in p.get("points").split())
        expect(x0 != x1 and y0 != y1, "a cross's strokes are diagonal")
        centres.append(((x0 + x1) / 2, (y0 + y1) / 2))
    for x, y in centres:
        expect(0 <= x <= width and 0 <= y <= height, f"marker inside the picture at {x},{y}")
        expect(fx <= x <= fx + fw or y > fy + fh, f"case marker inside the plot at {x},{y}")
    # Case numbers in frames of their verdict's colour; curve point numbers bare.
    frames = [r for r in root.iter(NS + "rect")
              if r.get("fill") == "none" and r.get("stroke") in ("#ff0000", "#009600")]
    expect(len(frames) == 5, f"every case number framed: {len(frames)}")

    numbers = [t for t in texts if t.get("fill") in ("#0000ff", "#ff0000", "#009600")]
    case_numbers = sorted(t.text for t in numbers if t.get("fill") != "#0000ff")
    expect(case_numbers == sorted(str(k) for k in range(1, 6)), f"every case numbered: {case_numbers}")
    point_numbers = [t.text for t in numbers if t.get("fill") == "#0000ff"]
    for named in ("1", "2", "6", "10", "11"):
        expect(named in point_numbers, f"named point {named} numbered")
    boxes = [box(t) for t in numbers]
    for i in range(len(boxes)):
        for j in range(i):
            expect(not overlap(boxes[i], boxes[j]),
                   f"numbers {numbers[i].text} and {numbers[j].text} overlap")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
