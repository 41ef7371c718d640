#!/usr/bin/env python3
"""Writes the example template descriptions of this folder (one .txt per
template; CMake turns each into a .prm at build time).

Conventions the model and the drawing engines rely on:
- A/C/E: x runs along the opening from the origin (0 to W; doors 0 to W + 30
  with their two 15 wide jambs), y points out of the wall (the side of the
  drawing-direction point), so the fitting lies at y <= 0 (types C and E,
  whose origin is t2 outside the wall face) or reaches up to D (type A, whose
  origin lies D + t3 inside the face). A mirrored template ("-0") is the
  left-right mirror image over the same 0 to W.
- F/G/H: x points into the wall, y along the opening. Side digit 1 runs
  towards +y, side digit 0 is the same fitting mirrored towards -y, since the
  fit is turned by -90 degrees times the drawing-direction sign.
- A line grows the way it is stored, so every line that a dimension drives
  starts at the end that stays; lines that touch end to end move together.
- Each control point lies inside exactly one line (checked here).
- Layer key 1 is the fitting layer; a fitting line starts at the origin
  (where the drawing code draws the lines at the origin itself, at the
  start of the opening).

Run from the repository root: python3 tools/templatebuilder/templates/make_templates.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def fmt(v):
    v = round(v, 6) + 0.0
    return str(int(v)) if v == int(v) else ("%.6f" % v).rstrip("0")


class Template:
    def __init__(self, comment):
        self.comment = comment
        self.lines = []  # (x1, y1, x2, y2, layer, linetype)
        self.arcs = []  # (cx, cy, r, start, end, layer)
        self.dims = {}  # key -> [text, points]
        self.defaults = {}
        # Where a fitting line starts: "origin", or "start" for a section
        # whose lines at the origin the drawing code draws itself, which
        # then has one at the start of the opening (y = 0).
        self.anchor = "origin"

    def dim(self, key, text):
        # The evaluator splits a text at its last group of parentheses before
        # the usual precedence, so the expressions here do without them.
        assert "(" not in text, text
        self.dims.setdefault(key, [text, []])
        return key

    def line(self, x1, y1, x2, y2, layer="1", linetype=None, drive=None, at=0.5):
        self.lines.append((x1, y1, x2, y2, layer, linetype))
        if drive:
            self.dims[drive][1].append((x1 + (x2 - x1) * at, y1 + (y2 - y1) * at))

    def arc(self, cx, cy, r, start, end, layer="1"):
        self.arcs.append((cx, cy, r, start, end, layer))

    def default(self, **values):
        self.defaults.update(values)

    def transformed(self, comment, fx, fy, arc_angles):
        t = Template(comment)
        t.lines = [(fx(x1), fy(y1), fx(x2), fy(y2), la, lt) for (x1, y1, x2, y2, la, lt) in self.lines]
        t.arcs = [(fx(cx), fy(cy), r, *arc_angles(s, e), la) for (cx, cy, r, s, e, la) in self.arcs]
        t.dims = {k: [text, [(fx(x), fy(y)) for (x, y) in pts]] for k, (text, pts) in self.dims.items()}
        t.defaults = dict(self.defaults)
        t.anchor = self.anchor
        return t

    def mirrored_x(self, comment, width):
        # Left-right mirror over 0..width; the mirrored lines grow leftward
        # and the recompute moves the template back onto its origin.
        return self.transformed(comment, lambda x: width - x, lambda y: y,
                                lambda s, e: ((180 - e) % 360, (180 - e) % 360 + (e - s)))

    def mirrored_y(self, comment):
        # Arcs keep their radius line: one that ran up from the centre now
        # runs down, which the model reads from start angles of 90 to 270.
        return self.transformed(comment, lambda x: x, lambda y: -y,
                                lambda s, e: ((360 - e) % 360, (360 - e) % 360 + (e - s)))

    def check(self, name):
        segs = [l for l in self.lines]
        for key, (text, pts) in self.dims.items():
            assert pts, "%s: dimension %s has no control point" % (name, key)
            for (px, py) in pts:
                inside = [s for s in segs if strictly_inside(px, py, s)]
                assert len(inside) == 1, "%s: point %s %s of %s lies inside %d lines" % (
                    name, fmt(px), fmt(py), key, len(inside))
        if self.anchor == "origin":
            assert any(l[4] == "1" and ((l[0], l[1]) == (0, 0) or (l[2], l[3]) == (0, 0)) for l in self.lines), name
        else:
            assert any(l[4] == "1" and 0 in (l[1], l[3]) for l in self.lines), name

    def text(self):
        out = ["# " + c for c in self.comment.strip().split("\n")]
        for (x1, y1, x2, y2, la, lt) in self.lines:
            out.append("line %s %s %s %s %s%s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), la, " " + lt if lt else ""))
        for (cx, cy, r, s, e, la) in self.arcs:
            out.append("arc %s %s %s %s %s %s" % (fmt(cx), fmt(cy), fmt(r), fmt(s), fmt(e), la))
        for key, (text, pts) in self.dims.items():
            out.append("dim %s %s" % (key, text))
            for (x, y) in pts:
                out.append("point %s %s %s" % (key, fmt(x), fmt(y)))
        for k in sorted(self.defaults):
            out.append("default %s=%s" % (k, fmt(self.defaults[k])))
        return "\n".join(out) + "\n"


def strictly_inside(px, py, seg, tol=1e-5):
    x1, y1, x2, y2 = seg[:4]
    if abs(x1 - x2) < tol:
        return abs(px - x1) < tol and min(y1, y2) + tol < py < max(y1, y2) - tol
    if abs(y1 - y2) < tol:
        return abs(py - y1) < tol and min(x1, x2) + tol < px < max(x1, x2) - tol
    return False


# ---------------------------------------------------------------- A and C --

def window_units(t, units, depth, top=None, sliding=True):
    """Window units side by side along x from the origin.

    units: (width expression, default width) per unit; depth: default H
    (the frame reaches H into the wall); top: default D when the frame also
    reaches D out of the origin (type A).
    Sliding units hold two sashes at y = -30 and -70 hung from the unit's
    left and right frame; fixed units one glass line at y = -50.
    """
    splits = [-30, -70] if sliding else [-50]
    last = splits[-1]
    xs = [0.0]
    for (_, w) in units:
        xs.append(xs[-1] + w)
    t.dim("PH", "H%+d" % last if last else "H")
    t.default(H=depth)
    if top is not None:
        t.dim("PD", "D")
        t.default(D=top)
    for i, (expr, w) in enumerate(units):
        key = t.dim("PU%d" % (i + 1), expr)
        x0, x1 = xs[i], xs[i + 1]
        # The fitting line first: it carries the origin.
        t.line(x0, 0, x1, 0, drive=key)
        t.line(x0, -depth, x1, -depth, drive=key)
        if top is not None:
            t.line(x0, top, x1, top, drive=key)
    for x in xs:
        if top is not None:
            t.line(x, 0, x, top, drive="PD")
        y = 0
        for s in splits:
            t.line(x, y, x, s)
            y = s
        t.line(x, last, x, -depth, drive="PH")
    for i, (expr, w) in enumerate(units):
        x0, x1 = xs[i], xs[i + 1]
        if sliding:
            key = t.dim("PS%d" % (i + 1), "%s/2+20" % expr)
            t.line(x0, -30, x0 + w / 2 + 20, -30, drive=key)
            t.line(x1, -70, x1 - w / 2 - 20, -70, drive=key)
        else:
            t.line(x0, -50, x1, -50, drive="PU%d" % (i + 1))
    return xs[-1]


def a11(count):
    w = 1690.0
    units = [("W", w)] if count == 1 else [("W/%d" % count, w / count)] * count
    t = Template("Type A11 with %s: a frame W wide reaching H into the wall and D\n"
                 "out towards the face, with two sliding sashes per unit." %
                 ("one window" if count == 1 else "%d coupled windows of W/%d each" % (count, count)))
    window_units(t, units, depth=100, top=40)
    t.default(W=w)
    return t


def a11_mirrored():
    return a11(1).mirrored_x("Type A11, mirrored: the frame of a11-1 with its sashes hung from the\n"
                             "other sides.", 1690)


def c11(count):
    w, l = 3400.0, 1690.0
    units = [("W", w)] if count == 1 else [("L", l), ("W-L", w - l)]
    t = Template("Type C11 with %s: a frame H deep into the wall from the origin,\n"
                 "t2 outside the face, with a fixed glass line per unit." %
                 ("one window W wide" if count == 1 else "two coupled windows, L and W - L wide"))
    window_units(t, units, depth=100, sliding=False)
    t.default(W=w)
    if count > 1:
        t.default(L=l)
    return t


# ---------------------------------------------------------------------- E --

FLANGE, T2 = 40, 5

def door(comment, depth_expr, depth, stop, back_flange=False, foot=False):
    """A door of type E: two 15 wide jambs either side of an opening W wide,
    reaching depth_expr into the wall; the leaf stands open on the right
    jamb with its swing arc down to the left jamb; a dashed stop line across
    the opening at y = -stop.

    Each jamb has a flange FLANGE wide, t2 thick, on the face the origin
    lies t2 outside of: the wall's finish stops 25 short of the jamb there,
    and the flange covers its edge. back_flange: the jambs run through the
    wall and have the same flange on the other face. foot: the jambs stop
    inside the wall, whose end comes to 25 from them there; a foot 25 long
    at each jamb's end meets it."""
    w = 800.0
    t = Template(comment)
    t.dim("PW", "W")
    t.dim("PJ", depth_expr)
    t.default(W=w)
    # Left jamb; its top is the fitting line at the origin.
    t.line(0, 0, 15, 0)
    t.line(0, 0, 0, -depth, drive="PJ", at=0.4)
    t.line(15, 0, 15, -depth, drive="PJ", at=0.4)
    t.line(0, -depth, 15, -depth)
    # The opening: a construction line carries the right jamb along with W.
    t.line(15, 0, 15 + w, 0, "DEFPOINTS", drive="PW")
    t.line(15 + w, 0, 30 + w, 0)
    t.line(15 + w, 0, 15 + w, -depth, drive="PJ", at=0.4)
    t.line(30 + w, 0, 30 + w, -depth, drive="PJ", at=0.4)
    t.line(15 + w, -depth, 30 + w, -depth)
    # The flanges over the finish's edges.
    faces = [(0, -T2)] + ([(-depth, T2)] if back_flange else [])
    for (y, step) in faces:
        for (x, out) in ((0, -FLANGE), (30 + w, FLANGE)):
            t.line(x, y, x + out, y)
            t.line(x + out, y, x + out, y + step)
            t.line(x + out, y + step, x, y + step)
    if foot:
        t.line(0, -depth, -25, -depth)
        t.line(30 + w, -depth, 55 + w, -depth)
    t.line(15, -stop, 15 + w, -stop, "1", "HIDDEN", drive="PW", at=0.25)
    # The leaf, open at right angles; it is the radius line of its swing.
    t.line(15 + w, 0, 15 + w, w, drive="PW")
    t.arc(15 + w, 0, w, 90, 180)
    return t


def e4():
    t = door("Type E4: a door whose jambs run through the whole wall, WT thick,\n"
             "and t2 beyond each face.", "WT+2*t2", 210, 105, back_flange=True)
    t.default(WT=200, t2=5)
    return t


def e6():
    t = door("Type E6: a door whose jambs reach H into the wall.", "H", 120, 60, foot=True)
    t.default(H=120)
    return t


def e6_mirrored():
    return e6().mirrored_x("Type E6, mirrored: the leaf hangs on the left jamb.", 830)


# ------------------------------------------------------------------ F G H --

def section(comment, depth_key, depth_expr, depth, pieces, cross=None):
    """A section along y of a fitting D deep into the wall (x from 0 to D).

    pieces: (expression or None for a fixed piece, length) along y; the near
    face (x = 0, the fitting line) and the far face are split alike and a
    cross line of depth D closes every piece (or the piece ends listed in
    cross, 0 being the start of the first piece).
    """
    t = Template(comment)
    t.dim(depth_key, depth_expr)
    ys = [0.0]
    keys = []
    for i, (expr, length) in enumerate(pieces):
        ys.append(ys[-1] + length)
        keys.append(t.dim("PY%d" % (i + 1), expr) if expr else None)
    for x in (0, depth):
        for i in range(len(pieces)):
            t.line(x, ys[i], x, ys[i + 1], drive=keys[i])
    for i, y in enumerate(ys):
        if cross is None or i in cross:
            t.line(0, y, depth, y, drive=depth_key, at=0.8)
    return t


def f14(side, count):
    h, l = 3000.0, 1690.0
    pieces = [(None, 25), ("H", h)] if count == 1 else [(None, 25), ("L", l), ("H-L", h - l)]
    t = section("Type F14 with %s, side %d: a frame D deep with a 25 jamb at its\n"
                "start and a glass line along each window." %
                ("one window H long" if count == 1 else "two coupled windows, L and H - L long", side),
                "PD", "D", 100, pieces)
    t.default(D=100, H=h)
    if count > 1:
        t.default(L=l)
    # Glass lines, each hung from the start of its window.
    y = 25.0
    for i, (expr, length) in enumerate(pieces[1:]):
        t.line(0, y, 50, y, "DEFPOINTS")
        key = t.dim("PG%d" % (i + 1), expr)
        t.line(50, y, 50, y + length, "1", "HIDDEN", drive=key, at=0.3)
        y += length
    return t if side == 1 else t.mirrored_y(t.comment)


def g3(side):
    h = 1170.0
    t = section("Type G3, side %d: a frame D deep, H long with a 35 jamb at its end,\n"
                "and a sash line D1 into the wall." % side,
                "PD", "D", 100, [(None, 10), ("H-10", h - 10), (None, 35)], cross=(0, 2, 3))
    t.default(D=100, H=h, D1=60)
    # The sash line hangs from a construction line D1 long.
    t.dim("PD1", "D1")
    t.line(0, 10, 60, 10, "DEFPOINTS", drive="PD1", at=0.4)
    t.dim("PS", "H-20")
    t.line(60, 10, 60, h - 10, "1", "HIDDEN", drive="PS")
    return t if side == 1 else t.mirrored_y(t.comment)


def h_type(number, side):
    h = 2000.0
    if number == 2:
        t = section("Type H2, side %d: a door frame through the whole wall, WT thick,\n"
                    "a 20 sill, H for the leaf and a 40 head." % side,
                    "PD", "WT", 200, [(None, 20), ("H", h), (None, 40)])
        t.default(WT=200, H=h)
    else:
        t = section("Type H1, side %d: a door frame D deep, a 20 sill, H for the leaf\n"
                    "and a 40 head." % side,
                    "PD", "D", 120, [(None, 20), ("H", h), (None, 40)])
        t.default(D=120, H=h)
    # The leaf: its two faces, 40 apart, stand on the sill.
    t.dim("PL", "H")
    for x in (40, 80):
        t.line(x, 20, x, 20 + h, "1", drive="PL", at=0.3)
    return t if side == 1 else t.mirrored_y(t.comment)


TEMPLATES = {
    "a11-1": lambda: a11(1),
    "a11-2": lambda: a11(2),
    "a11-0": a11_mirrored,
    "c11-1": lambda: c11(1),
    "c11-2": lambda: c11(2),
    "e4-1": e4,
    "e6-1": e6,
    "e6-0": e6_mirrored,
    "f14-1-1": lambda: f14(1, 1),
    "f14-0-1": lambda: f14(0, 1),
    "f14-1-2": lambda: f14(1, 2),
    "f14-0-2": lambda: f14(0, 2),
    "g3-1-1": lambda: g3(1),
    "g3-0-1": lambda: g3(0),
    "h1-1-1": lambda: h_type(1, 1),
    "h1-0-1": lambda: h_type(1, 0),
    "h2-1-1": lambda: h_type(2, 1),
    "h2-0-1": lambda: h_type(2, 0),
}


def main():
    for name, make in TEMPLATES.items():
        t = make()
        t.check(name)
        with open(os.path.join(HERE, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(t.text())


if __name__ == "__main__":
    main()
