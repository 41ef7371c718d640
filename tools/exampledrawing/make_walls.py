#!/usr/bin/python3
"""Writes examples/walls.dxf: a small plan of walls drawn as parallel lines.

The walls are on layer WALL, the layer the example data lists as the wall
layer; a door and a window can be set into the long walls.
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.new("R2000")
    doc.layers.add("WALL", color=7)
    doc.layers.add("AXIS", color=1, linetype="CONTINUOUS")
    msp = doc.modelspace()
    t = 150.0  # wall thickness
    # A room of 6000 x 4000 measured on the wall axes: outer and inner faces.
    w, h = 6000.0, 4000.0
    outer = [(-t / 2, -t / 2), (w + t / 2, -t / 2), (w + t / 2, h + t / 2), (-t / 2, h + t / 2)]
    inner = [(t / 2, t / 2), (w - t / 2, t / 2), (w - t / 2, h - t / 2), (t / 2, h - t / 2)]
    for ring in (outer, inner):
        for i in range(4):
            msp.add_line(ring[i], ring[(i + 1) % 4], dxfattribs={"layer": "WALL"})
    for x in (0.0, w):
        msp.add_line((x, -500), (x, h + 500), dxfattribs={"layer": "AXIS"})
    for y in (0.0, h):
        msp.add_line((-500, y), (w + 500, y), dxfattribs={"layer": "AXIS"})
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "examples/walls.dxf")
