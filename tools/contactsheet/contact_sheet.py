#!/usr/bin/python3
"""Writes a contact sheet of drawn details: one cell per drawing, labelled
with its name, showing the detail (the group that holds a fitting record)
and the wall lines around it, in the colours of their layers.

    tools/contactsheet/contact_sheet.py OUT.svg DRAWING.dxf...

The drawings are those examples/every-type.sh writes (one detail each, the
file named after the type), put in the order of the types (A1, A2, ...
A11, then C, E, F, G, H); a drawing without a detail gets a cell that says
so. Needs ezdxf only; turn the sheet into a PNG with rsvg-convert. The
sheet of docs/ is remade after a build with

    examples/every-type.sh out/every-type
    tools/contactsheet/contact_sheet.py docs/types.svg out/every-type/*.dxf
"""
import math
import os
import re
import sys
from xml.sax.saxutils import escape

import ezdxf

CELL_W, CELL_H, LABEL, PAD, COLUMNS = 260, 200, 22, 10, 8
# The first colours of the CAD colour index; white draws black on paper.
ACI = {1: "#ff0000", 2: "#c8a000", 3: "#00a000", 4: "#00a0a0", 5: "#0000ff", 6: "#c000c0", 7: "#000000"}


def detail_box(doc):
    """Extents of the detail's entities: the group whose name carries a record."""
    for name, group in doc.groups:
        members = list(group)
        if not any(e.xdata and name in e.xdata.data for e in members):
            continue
        xs, ys = [], []
        for e in members:
            for p in points_of(e):
                xs.append(p[0])
                ys.append(p[1])
        if xs:
            return min(xs), min(ys), max(xs), max(ys)
    return None


def points_of(e):
    if e.dxftype() == "LINE":
        return [e.dxf.start, e.dxf.end]
    if e.dxftype() in ("ARC", "CIRCLE"):
        c, r = e.dxf.center, e.dxf.radius
        if e.dxftype() == "CIRCLE":
            return [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
        s, t = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
        if t < s:
            t += 2 * math.pi
        pts = [(c[0] + r * math.cos(a), c[1] + r * math.sin(a)) for a in (s, t)]
        k = math.ceil(s / (math.pi / 2))
        while k * math.pi / 2 < t:
            a = k * math.pi / 2
            pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
            k += 1
        return pts
    return []


def cell(doc, name, x, y, out):
    out.append('<g transform="translate(%d,%d)">' % (x, y))
    out.append('<rect x="0.5" y="0.5" width="%d" height="%d" fill="white" stroke="#bbbbbb"/>' % (CELL_W - 1, CELL_H - 1))
    out.append('<text x="6" y="16" font-family="sans-serif" font-size="14">%s</text>' % escape(name))
    box = detail_box(doc) if doc else None
    if box is None:
        out.append('<text x="6" y="40" font-family="sans-serif" font-size="12" fill="#c00000">no detail</text>')
        out.append("</g>")
        return
    x0, y0, x1, y1 = box
    grow = 0.08 * max(x1 - x0, y1 - y0) + 50
    x0, y0, x1, y1 = x0 - grow, y0 - grow, x1 + grow, y1 + grow
    w, h = CELL_W - 2 * PAD, CELL_H - LABEL - 2 * PAD
    s = min(w / (x1 - x0), h / (y1 - y0))
    ox = PAD + (w - (x1 - x0) * s) / 2
    oy = LABEL + PAD + (h - (y1 - y0) * s) / 2

    def at(p):
        return ox + (p[0] - x0) * s, oy + (y1 - p[1]) * s

    clip = "c" + "".join(ch if ch.isalnum() else "_" for ch in name)
    out.append('<clipPath id="%s"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/></clipPath>' % (
        clip, PAD, LABEL + PAD, w, h))
    out.append('<g clip-path="url(#%s)" fill="none" stroke-width="1">' % clip)
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind not in ("LINE", "ARC", "CIRCLE"):
            continue
        pts = points_of(e)
        if max(p[0] for p in pts) < x0 or min(p[0] for p in pts) > x1 or \
                max(p[1] for p in pts) < y0 or min(p[1] for p in pts) > y1:
            continue
        layer = doc.layers.get(e.dxf.layer) if doc.layers.has_entry(e.dxf.layer) else None
        colour = ACI.get(abs(layer.color) if layer else 7, "#000000")
        dash = ' stroke-dasharray="4,3"' if e.dxf.get("linetype", "BYLAYER").upper() == "HIDDEN" else ""
        if kind == "LINE":
            (ax, ay), (bx, by) = at(e.dxf.start), at(e.dxf.end)
            out.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s"%s/>' % (ax, ay, bx, by, colour, dash))
        elif kind == "CIRCLE":
            cx, cy = at(e.dxf.center)
            out.append('<circle cx="%.2f" cy="%.2f" r="%.2f" stroke="%s"/>' % (cx, cy, e.dxf.radius * s, colour))
        else:
            c, r = e.dxf.center, e.dxf.radius
            a, b = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
            span = (b - a) % (2 * math.pi)
            (ax, ay) = at((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
            (bx, by) = at((c[0] + r * math.cos(b), c[1] + r * math.sin(b)))
            # Counter-clockwise in the drawing is clockwise on the page.
            out.append('<path d="M%.2f,%.2f A%.2f,%.2f 0 %d 0 %.2f,%.2f" stroke="%s"/>' % (
                ax, ay, r * s, r * s, 1 if span > math.pi else 0, bx, by, colour))
    out.append("</g></g>")


def type_order(path):
    name = os.path.splitext(os.path.basename(path))[0]
    m = re.match(r"([A-Z])(\d+)(.*)", name)
    return (m.group(1), int(m.group(2)), m.group(3)) if m else (name, 0, "")


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: contact_sheet.py OUT.svg DRAWING.dxf...")
    files = sorted(argv[2:], key=type_order)
    rows = (len(files) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL_W, rows * CELL_H
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
               width, height, width, height),
           '<rect width="%d" height="%d" fill="white"/>' % (width, height)]
    for i, path in enumerate(files):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            doc = ezdxf.readfile(path)
        except (IOError, ezdxf.DXFStructureError):
            doc = None
        cell(doc, name, (i % COLUMNS) * CELL_W, (i // COLUMNS) * CELL_H, out)
    out.append("</svg>")
    with open(argv[1], "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv)
