#!/usr/bin/python3
"""Writes examples/walls.dxf: straight wall runs in millimetres (the unit
the header declares), drawn as parallel lines on layer WALL (the wall layer
that the example data lists under LIST_DST), each long enough for several
details side by side.

Runs, each 14000 long (coordinates of the lines' start points; "across" is
the spacing of the lines from the first, towards the other side of the wall):

  horizontal, x from 0 to 14000:
    run 1, 2 lines:  y = 0, -200                    (a bare wall 200 thick)
    run 2, 3 lines:  y = 3000, 2980, 2780            (finish 20 on the +y face;
                     the middle line is drawn right to left)
    run 3, 4 lines:  y = 6000, 5980, 5780, 5760      (finish 20 on both faces)
  at 30 degrees, starting at x = 0 and running up to the right:
    run 4, 2 lines:  starts (0, 9000), (100, 8826.79)      across 0, 200
    run 5, 3 lines:  starts (0, 13000), (10, 12982.68), (110, 12809.47)
                     across 0, 20, 220
    run 6, 4 lines:  starts (0, 17000), (10, 16982.68), (110, 16809.47),
                     (120, 16792.15)                      across 0, 20, 220, 240

A point d along a 30-degree run and a across it lies at
start + d * (0.8660, 0.5) + a * (0.5, -0.8660).
"""
import math
import sys

import ezdxf

LENGTH = 14000.0


def run(msp, start, angle_deg, across, reversed_lines=()):
    """Parallel lines from start along angle_deg, offset by each value of
    across to the right of the direction."""
    a = math.radians(angle_deg)
    d = (math.cos(a), math.sin(a))
    n = (math.sin(a), -math.cos(a))
    for i, off in enumerate(across):
        p = (start[0] + off * n[0], start[1] + off * n[1])
        q = (p[0] + LENGTH * d[0], p[1] + LENGTH * d[1])
        if i in reversed_lines:
            p, q = q, p
        msp.add_line(p, q, dxfattribs={"layer": "WALL"})


def main(path):
    doc = ezdxf.new("R2000")
    # The walls are drawn in millimetres; ezdxf declares metres by default, and
    # a CAD program that believes the header scales the plan a thousandfold.
    doc.units = ezdxf.units.MM
    doc.layers.add("WALL", color=7)
    # The layers the example data proposes for the fitting and the frames.
    doc.layers.add("KEL_FITTING", color=1)
    doc.layers.add("KEL_FRAME1", color=3)
    doc.layers.add("KEL_FRAME2", color=5)
    msp = doc.modelspace()
    run(msp, (0, 0), 0, [0, 200])
    run(msp, (0, 3000), 0, [0, 20, 220], reversed_lines=(1,))
    run(msp, (0, 6000), 0, [0, 20, 220, 240])
    run(msp, (0, 9000), 30, [0, 200])
    run(msp, (0, 13000), 30, [0, 20, 220])
    run(msp, (0, 17000), 30, [0, 20, 220, 240])
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "examples/walls.dxf")
