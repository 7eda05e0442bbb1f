"""Checks the SVG pictures that `kolom --svg` writes for the built-in example:
well-formed XML, SVG 1.1, and the elements the example must show."""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

NS = "{http://www.w3.org/2000/svg}"


def points(element):
    return element.get("points").split()


def main(kolom):
    with tempfile.TemporaryDirectory() as folder:
        # exit 3 is the example's verdict under the code in force (its face
        # bars break SNI 1729:2020 I2.1e); the pictures are written all the same
        done = subprocess.run([kolom, "-q", "--svg"], cwd=folder, stderr=subprocess.DEVNULL)
        if done.returncode != 3:
            print(f"kolom exited {done.returncode}, not the example's verdict 3", file=sys.stderr)
            return 1
        section = ET.parse(Path(folder) / "Kolom-penampang.svg").getroot()
        diagram = ET.parse(Path(folder) / "Kolom-diagram.svg").getroot()
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    for root in (section, diagram):
        expect(root.tag == NS + "svg" and root.get("version") == "1.1", "an SVG 1.1 root")

    # Square 500 mm, 12 D19, WH 300 on the strong axis.
    bars = [c for c in section.iter(NS + "circle") if c.get("fill") == "#ff0000"]
    expect(len(bars) == 12, f"12 bars, found {len(bars)}")
    rects = list(section.iter(NS + "rect"))
    expect(len(rects) == 3, "background, concrete and tie")
    outlines = [p for p in section.iter(NS + "polyline") if len(points(p)) == 13]
    expect(len(outlines) == 1, "one closed profile outline of 12 segments")
    if outlines:
        expect(points(outlines[0])[0] == points(outlines[0])[-1], "the outline closes")

    # 11 points: both curves start on the load axis and pass rows 2..11, the
    # design curve through the section's states between them as well.
    curves = {p.get("stroke-width"): points(p) for p in diagram.iter(NS + "polyline")
              if p.get("stroke-dasharray") is None and len(points(p)) > 2}
    expect(len(curves.get("1", [])) == 11, "the nominal curve has 11 vertices")
    expect(len(curves.get("2", [])) > 11, "the design curve has more than 11 vertices")
    labels = [t.text for t in diagram.iter(NS + "text")]
    expect(labels == [f" {i} " for i in range(1, 12)], f"point numbers 1 to 11, found {labels}")
    expect(all(t.get("fill") == "#0000ff" for t in diagram.iter(NS + "text")), "blue numbers")
    dotted = [p for p in diagram.iter(NS + "polyline") if p.get("stroke-dasharray")]
    expect(len(dotted) == 3, f"three dotted guide lines, found {len(dotted)}")
    expect(sum(p.get("stroke") == "#00ff00" for p in dotted) == 2, "two of them green")
    load = [c for c in diagram.iter(NS + "circle")]
    expect(len(load) == 1 and load[0].get("fill") == "none" and load[0].get("stroke") == "#ff0000",
           "one unfilled red load circle")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(str(Path(sys.argv[1]).resolve())))
