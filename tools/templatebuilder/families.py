#!/usr/bin/env python3
"""Generates the example templates of every type of the example data that
the hand-made descriptions (templates/*.txt) do not give: one shape per
family, fed with the type's own values from DUZUZADER.DAT, then built into
templates with kel_templatebuilder.

For each type it writes the names the drawing code asks for: the single
fitting ("a1-1", side "f1-1-1" and "f1-0-1" for F, G and H), the mirror
("a6-0") of the types whose sheet offers it, and two to ten coupled windows
("a4-2" ... "a4-10", "f14-1-3" ...) of the coupled-window types. A/C/E types
drawn by code (E25 to E27, H11 to H13) have none.

The shapes keep the conventions of templates/make_templates.py (where the
origin lies, which way x and y run, lines that a dimension drives start at
the end that stays). It also writes MANIFEST: one line per template with its
name, its type, "WT" when the drawing code adds the wall thickness, where
the fitting begins and ends along the opening as expressions of the type's
values, the template it mirrors ("-" for none) and where its first fitting
line starts ("origin", or "start" for the start of the opening where the
drawing code draws the lines at the origin); the model tests read it.

usage: families.py DUZUZADER.DAT HANDMADE_DIR DESCRIPTION_DIR [BUILDER PRM_DIR]
"""
import os
import subprocess
import sys
from fractions import Fraction

# Run by the build: nothing is to be written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "templates"))
from make_templates import FLANGE, T2, Template, fmt  # noqa: E402

ACE_NAMES = [("W", "W"), ("W1", "W1"), ("W2", "W2"), ("H", "H"), ("L", "L"), ("L1", "L1"), ("H1", "H1"),
             ("H2", "H2"), ("L2", "L2"), ("N", "N"), ("D", "D"), ("G", "G"), ("C", "C"), ("t1", "T1"),
             ("t2", "T2"), ("t3", "T3"), ("t4", "T4"), ("t5", "T5")]
FGH_NAMES = [("H", "H"), ("H1", "H1"), ("D", "D"), ("D1", "D1"), ("D2", "D2"), ("W1", "W1"), ("W2", "W2"),
             ("L", "L"), ("L1", "L1"), ("L2", "L2"), ("L3", "L3"), ("L4", "L4"), ("L5", "L5"), ("L6", "L6"),
             ("t1", "T1"), ("t2", "T2"), ("t3", "T3"), ("t4", "T4"), ("t5", "T5"), ("t6", "T6"), ("G", "G"),
             ("N1", "N1"), ("N2", "N2")]
# The wall thickness the drawing code adds for these types, and the value the
# templates are drawn with (the example walls are 200 thick).
WT_TYPES = {"E3", "E4", "E5", "H2", "H6", "H9"}
WT_DEFAULT = 200.0

MIRROR_TYPES = {"A6", "A11", "A16", "A17", "A21", "A22", "A31", "C2", "C7", "C15", "C16", "C19", "C20", "C23",
                "E1", "E3", "E6", "E8"}
COUPLED_TYPES = {"A4", "A27", "A28", "A29", "A30", "A32", "A33", "C6", "C11", "C12", "C13", "C14", "F14"}
MAX_COUPLED = 10


# ------------------------------------------------------------ expressions --

class Lin:
    """A length as a sum of named values times fractions plus a constant,
    written as a dimension text without parentheses."""

    def __init__(self, terms=None, const=0):
        self.terms = {k: Fraction(v) for k, v in (terms or {}).items() if v}
        self.const = Fraction(const)

    @staticmethod
    def of(x):
        return x if isinstance(x, Lin) else Lin({}, Fraction(x))

    def __add__(self, other):
        other = Lin.of(other)
        terms = dict(self.terms)
        for k, v in other.terms.items():
            terms[k] = terms.get(k, 0) + v
        return Lin(terms, self.const + other.const)

    __radd__ = __add__

    def __sub__(self, other):
        return self + Lin.of(other) * -1

    def __mul__(self, f):
        f = Fraction(f)
        return Lin({k: v * f for k, v in self.terms.items()}, self.const * f)

    def __truediv__(self, d):
        return self * Fraction(1, d)

    def value(self, values):
        return float(sum(v * Fraction(values[k]) for k, v in self.terms.items()) + self.const)

    def names(self):
        return set(self.terms)

    def text(self):
        def term(name, c):
            s = name
            if c.numerator != 1:
                s += "*%d" % c.numerator
            if c.denominator != 1:
                s += "/%d" % c.denominator
            return s
        pos = [term(k, v) for k, v in sorted(self.terms.items()) if v > 0]
        neg = [term(k, -v) for k, v in sorted(self.terms.items()) if v < 0]
        assert pos, "a length must grow with a value: %r" % self.terms
        out = "+".join(pos) + "".join("-" + n for n in neg)
        if self.const > 0:
            out += "+" + fmt(float(self.const))
        elif self.const < 0:
            out += "-" + fmt(float(-self.const))
        return out


def V(name):
    return Lin({name: 1})


class Shape:
    """A template under construction: its figures, and the type's values
    that give the lengths it is drawn with."""

    def __init__(self, comment, values):
        self.t = Template(comment)
        self.values = values
        self.used = set()
        self.keys = 0

    def n(self, length):
        return Lin.of(length).value(self.values)

    def drive(self, length):
        """A new dimension for the length; its key."""
        length = Lin.of(length)
        self.used |= length.names()
        self.keys += 1
        return self.t.dim("P%d" % self.keys, length.text())

    def line(self, x1, y1, x2, y2, layer="1", linetype=None, key=None, at=0.5):
        assert abs(x2 - x1) > 1e-6 or abs(y2 - y1) > 1e-6, "a line of no length at %s,%s" % (x1, y1)
        self.t.line(x1, y1, x2, y2, layer, linetype, drive=key, at=at)

    def run(self, x, y, dx, dy, length, layer="1", linetype=None, at=0.5):
        """A driven line from (x, y) along (dx, dy), which grows that way; its end."""
        key = self.drive(length)
        d = self.n(length)
        self.line(x, y, x + dx * d, y + dy * d, layer, linetype, key, at)
        return x + dx * d, y + dy * d

    def arc(self, cx, cy, r, start, end):
        self.t.arc(cx, cy, r, start, end)

    def finish(self):
        for name in sorted(self.used):
            self.t.default(**{name: self.values[name]})
        return self.t


# ------------------------------------------------------------ A and C -----
# x runs along the opening from the origin, y out of the wall; the frame
# reaches H into the wall (y = -H), type A also D towards the face (y = D).
# Every frame post is split at the three tracks, so that sashes hang from it.

TRACKS = (-30, -50, -70)


def window(s, units, top):
    """units: (width, kind) side by side from the origin; top: True for type A."""
    xs = [0.0]
    widths = []
    for width, _ in units:
        widths.append(Lin.of(width))
        xs.append(xs[-1] + s.n(width))
    depth = s.n(V("H"))
    yt = s.n(V("D")) if top else 0.0
    # The fitting line first: it carries the origin.
    for i, w in enumerate(widths):
        key = s.drive(w)
        # Off the middle, where a pivoting sash crosses the frame.
        s.line(xs[i], 0, xs[i + 1], 0, key=key, at=0.4)
        s.line(xs[i], -depth, xs[i + 1], -depth, key=key, at=0.4)
        if top:
            s.line(xs[i], yt, xs[i + 1], yt, key=key, at=0.4)
    kd = s.drive(V("D")) if top else None
    kh = s.drive(V("H") - 70)
    for x in xs:
        if top:
            s.line(x, 0, x, yt, key=kd)
        y = 0
        for track in TRACKS:
            s.line(x, y, x, track)
            y = track
        s.line(x, -70, x, -depth, key=kh, at=0.5)
    for i, (w, (_, kind)) in enumerate(zip(widths, units)):
        KINDS[kind[0]](s, xs[i], xs[i + 1], w, yt, *kind[1:])


def sliding(s, x0, x1, w, yt, count):
    """count sashes, each a count-th of the unit and 20 over its neighbours,
    on staggered tracks; the first hangs from the left post, the last from
    the right, the others from hangers along their track. Four sashes run
    on two tracks, as a four-sash sliding window does."""
    if count == 4:
        # The end sashes on the first track from their posts; the middle two
        # on the last track, each hung from the post on its side, meet in
        # the middle.
        for (x, dx) in ((x0, 1), (x1, -1)):
            s.run(x, -30, dx, 0, w / 4 + 20)
            hx, _ = s.run(x, -70, dx, 0, w / 4 - 20, "DEFPOINTS")
            s.run(hx, -70, dx, 0, w / 4 + 20)
        return
    tracks = {1: (-30,), 2: (-30, -70), 3: (-30, -50, -70)}[count]
    for j in range(count):
        y = tracks[j]
        if j == 0:
            s.run(x0, y, 1, 0, w / count + 20)
        elif j == count - 1:
            s.run(x1, y, -1, 0, w / count + 20)
        else:
            hx, _ = s.run(x0, y, 1, 0, w * j / count - 20, "DEFPOINTS")
            s.run(hx, y, 1, 0, w / count + 40)


def single_sliding(s, x0, x1, w, yt):
    """One sash on the outer track from the right post over a fixed pane
    on the inner track from the left post."""
    s.run(x1, -30, -1, 0, w / 2 + 20)
    s.run(x0, -70, 1, 0, w / 2)


def fixed(s, x0, x1, w, yt, hidden=None):
    """A glass line across the unit; a tilting sash also shows its open
    edge dashed on the track it tilts to."""
    s.run(x0, -50, 1, 0, w)
    if hidden is not None:
        s.run(x0, hidden, 1, 0, w, "1", "HIDDEN")


def hung(s, x0, x1, w, yt):
    """Two sashes, one above the other, across the unit."""
    s.run(x0, -30, 1, 0, w)
    s.run(x0, -70, 1, 0, w)


def leaf(s, x, y, width, hinge):
    """A leaf standing open at right angles from its hinge, the radius line
    of its swing down to the closed position."""
    key = s.drive(width)
    r = s.n(width)
    s.line(x, y, x, y + r, key=key)
    s.arc(x, y, r, 90 if hinge == "R" else 0, 180 if hinge == "R" else 90)


def casement(s, x0, x1, w, yt, hinge):
    leaf(s, x1 if hinge == "R" else x0, yt, w, hinge)


def double_casement(s, x0, x1, w, yt):
    leaf(s, x0, yt, w / 2, "L")
    leaf(s, x1, yt, w / 2, "R")


def pivot(s, x0, x1, w, yt):
    """A sash turned open about an axis in the middle of the unit: half of it
    out, half in, with both swings."""
    cx, cy = s.run(x0, -50, 1, 0, w / 2, "DEFPOINTS")
    key = s.drive(w / 2)
    r = s.n(w / 2)
    s.line(cx, cy, cx, cy + r, key=key)
    s.line(cx, cy, cx, cy - r, key=key)
    s.arc(cx, cy, r, 0, 90)
    s.arc(cx, cy, r, 180, 270)


def louver(s, x0, x1, w, yt):
    """Slats about 150 apart, slanting across the tracks, hung from two
    chains of hangers that share the unit out evenly."""
    count = max(1, int(round(s.n(w) / 150)) - 1)
    step = w / (count + 1)
    xa, xb = x0, x0
    for k in range(count):
        xa, _ = s.run(xa, -30, 1, 0, step, "DEFPOINTS")
        xb, _ = s.run(xb, -70, 1, 0, step + step / 4 if k == 0 else step, "DEFPOINTS")
        s.line(xa, -30, xb, -70)


KINDS = {"slide": sliding, "single": single_sliding, "fixed": fixed, "hung": hung, "casement": casement,
         "double": double_casement, "pivot": pivot, "louver": louver}

# What each type's title says, as the kind of its main unit and its side
# lights: "one" a fixed light W1 wide at the start, "two" also one W2 wide
# at the end.
AC_SHAPES = {
    "A1": (("slide", 2), ""), "A2": (("slide", 3), ""), "A3": (("slide", 4), ""), "A4": (("slide", 2), ""),
    "A5": (("slide", 2), ""), "A6": (("single",), ""), "A7": (("single",), ""), "A8": (("slide", 4), ""),
    "A9": (("slide", 2), ""), "A11": (("slide", 2), ""), "A12": (("slide", 4), ""), "A13": (("slide", 4), ""),
    "A14": (("slide", 2), ""), "A15": (("hung",), ""), "A16": (("casement", "R"), ""),
    "A17": (("casement", "R"), "one"), "A18": (("casement", "LR"), ""), "A19": (("double",), ""),
    "A20": (("casement", "R"), ""), "A21": (("pivot",), ""), "A22": (("pivot",), "one"),
    "A23": (("pivot", 2), ""), "A27": (("fixed",), ""), "A28": (("fixed", -30), ""), "A29": (("fixed", -70), ""),
    "A30": (("louver",), ""), "A31": (("slide", 2), "one"), "A32": (("louver",), "one"),
    "A33": (("fixed", -30), ""), "A34": (("slide", 2), "two"),
    "C1": (("slide", 2), ""), "C2": (("casement", "R"), ""), "C3": (("slide", 4), ""), "C4": (("slide", 2), ""),
    "C5": (("slide", 2), ""), "C6": (("slide", 2), ""), "C7": (("single",), ""), "C8": (("slide", 4), ""),
    "C9": (("slide", 2), ""), "C11": (("fixed",), ""), "C12": (("fixed", -30), ""), "C13": (("fixed", -70), ""),
    "C14": (("louver",), ""), "C15": (("casement", "R"), ""), "C16": (("casement", "R"), "one"),
    "C17": (("casement", "LR"), ""), "C18": (("double",), ""), "C19": (("pivot",), ""),
    "C20": (("pivot",), "one"), "C21": (("pivot",), "two"), "C22": (("pivot",), "one"),
    "C23": (("slide", 2), "one"), "C24": (("slide", 2), "two"),
}


def ac_template(name, typ, values, count):
    kind, sides = AC_SHAPES[typ]
    s = Shape("Type %s, %s: generated from the shape of its family with the values\n"
              "of its type." % (typ, "%d coupled windows" % count if count > 1 else "one window"), values)
    main = V("W")
    units = []
    if sides in ("one", "two"):
        units.append((V("W1"), ("fixed",)))
        main = main - V("W1")
    if sides == "two":
        main = main - V("W2")
    # Two casements side by side, or two pivots, are two units of their own.
    if kind == ("casement", "LR"):
        parts = [(main / 2, ("casement", "L")), (main / 2, ("casement", "R"))]
    elif kind == ("pivot", 2):
        parts = [(main / 2, ("pivot",)), (main / 2, ("pivot",))]
    else:
        parts = [(main / count, kind)] * count
    units += parts
    if sides == "two":
        units.append((V("W2"), ("fixed",)))
    window(s, units, top=typ[0] == "A")
    return s.finish(), "0", "W"


# ------------------------------------------------------------------- E ----
# Doors: a jamb either side of an opening W wide (E10: a frame W wide over
# its jambs), both reaching the depth into the wall; the leaves stand open at right angles out of the wall with
# their swings, and a dashed stop line runs across the opening. As the
# hand-made doors: each jamb has a flange over the finish's edge on the face
# the origin lies outside of; jambs through the wall have one on the other
# face too, and jambs that stop inside the wall without a frame piece
# (numbers 6 and up) a foot to the wall's end, 25 long (E10: L1).

E_SHAPES = {1: "single", 2: "pair", 3: "single", 4: "pair", 5: "frame", 6: "single", 7: "pair", 8: "single",
            9: "pair", 10: "frame"}


def e_template(name, typ, values):
    number = int(typ[1:])
    shape = E_SHAPES[number]
    # E5 and E10 set their jambs L2 wide, the others 15; E3 to E5 run
    # through the whole wall, t2 beyond each face. The drawing code opens
    # the wall for E10 around W alone, so its jambs stand inside W; the
    # others have W between their jambs.
    jamb = V("L2") if number in (5, 10) else Lin.of(15)
    clear = V("W") - jamb * 2 if number == 10 else V("W")
    through = typ in WT_TYPES
    depth = V("WT") + V("t2") * 2 if through else V("H")
    s = Shape("Type %s: a %s between two jambs, generated from the shape of its\n"
              "family with the values of its type." %
              (typ, {"single": "door leaf", "pair": "door of a main and a side leaf",
                     "frame": "frame without a leaf"}[shape]), values)
    j, d, w = s.n(jamb), s.n(depth), s.n(clear)
    kj = s.drive(jamb) if jamb.names() else None
    kd = s.drive(depth)
    # Left jamb; its top is the fitting line at the origin.
    s.line(0, 0, j, 0, key=kj)
    s.line(0, 0, 0, -d, key=kd, at=0.4)
    s.line(j, 0, j, -d, key=kd, at=0.4)
    s.line(0, -d, j, -d, key=kj)
    # The opening: a construction line carries the right jamb along with W.
    kw = s.drive(clear)
    s.line(j, 0, j + w, 0, "DEFPOINTS", key=kw)
    s.line(j + w, 0, 2 * j + w, 0, key=kj)
    s.line(j + w, 0, j + w, -d, key=kd, at=0.4)
    s.line(2 * j + w, 0, 2 * j + w, -d, key=kd, at=0.4)
    s.line(j + w, -d, 2 * j + w, -d, key=kj)
    # The flanges over the finish's edges, hung from the jambs' outer corners.
    for (y, step) in [(0, -T2)] + ([(-d, T2)] if through else []):
        for (x, out) in ((0, -FLANGE), (2 * j + w, FLANGE)):
            s.line(x, y, x + out, y)
            s.line(x + out, y, x + out, y + step)
            s.line(x + out, y + step, x, y + step)
    if not through and number >= 6:
        # E10's wall end stands L1 off its frame, the others' 25.
        if number == 10:
            s.run(0, -d, -1, 0, V("L1"))
            s.run(2 * j + w, -d, 1, 0, V("L1"))
        else:
            s.line(0, -d, -25, -d)
            s.line(2 * j + w, -d, 2 * j + w + 25, -d)
    if shape != "frame":
        s.line(j, -d / 2, j + w, -d / 2, "1", "HIDDEN", key=kw, at=0.25)
    if shape == "single":
        leaf(s, j + w, 0, V("W"), "R")
    elif shape == "pair":
        leaf(s, j + w, 0, V("W") - V("W1"), "R")
        leaf(s, j, 0, V("W1"), "L")
    # The flanges reach beyond the jambs; the mirror turns about the jambs.
    return s.finish(), "-%d" % FLANGE, (clear + jamb * 2 + FLANGE).text(), j * 2 + w


# ------------------------------------------------------------- F G H ------
# Sections: x runs into the wall from the origin, y along the opening; the
# side digit 0 is the mirror image towards -y.

def section(s, depth, pieces, cross=None, x0=0.0):
    """Near and far faces split into pieces along y, x0 and x0 + D into the
    wall, cross lines D deep at the piece ends (all, or those listed in
    cross); the piece ends' y."""
    ys = [0.0]
    for p in pieces:
        ys.append(ys[-1] + s.n(p))
    d = s.n(depth)
    keys = [s.drive(p) if Lin.of(p).names() else None for p in pieces]
    for x in (x0, x0 + d):
        for i in range(len(pieces)):
            s.line(x, ys[i], x, ys[i + 1], key=keys[i])
    kd = s.drive(depth)
    for i, y in enumerate(ys):
        if cross is None or i in cross:
            s.line(x0, y, x0 + d, y, key=kd, at=0.8)
    return ys


def sashes(s, y0, y1, length, xs, linetype=None):
    """Sash lines at the depths xs along a piece, each hung from the piece's
    start on a construction line."""
    for x in xs:
        s.line(0, y0, x, y0, "DEFPOINTS")
        s.run(x, y0, 0, 1, length, "1", linetype, at=0.3)


def hung_sashes(s, y0, y1, length):
    """Two sashes over each other, 20 over the middle: the lower from the
    piece's start, the upper down from its end."""
    s.line(0, y0, 70, y0, "DEFPOINTS")
    s.run(70, y0, 0, 1, length / 2 + 20, at=0.3)
    s.line(0, y1, 30, y1, "DEFPOINTS")
    s.run(30, y1, 0, -1, length / 2 + 20, at=0.3)


F_SHAPES = {1: (30, 70), 2: (25, 50, 75), 3: (30, 70), 4: (30, 70), 5: "hung", 6: (30, 70), 7: (25, 50, 75),
            8: (30, 70), 9: (30, 70), 10: (20,), 11: (80,), 14: (50,), 15: (50,), 16: (50,), 17: (50,), 18: (50,)}
G_SLIDING = {1, 2, 6, 7}
H_LEAF = {1, 2, 3, 4, 5, 6, 7, 8}


def fgh_template(name, typ, values, count):
    letter, number = typ[0], int(typ[1:])
    s = Shape("Type %s, %s: generated from the section of its family with the values\n"
              "of its type." % (typ, "%d coupled windows" % count if count > 1 else "one fitting"), values)
    if letter == "F":
        shape = F_SHAPES[number]
        transom = number in (6, 7)
        main = V("H") - V("H1") if transom else V("H")
        parts = [main / count] * count
        # Types F1 to F9 have a frame 20 deeper than the others.
        jamb = 45 if number <= 9 else 25
        ys = section(s, V("D"), [jamb] + parts + ([V("H1")] if transom else []))
        for i, part in enumerate(parts):
            if shape == "hung":
                hung_sashes(s, ys[i + 1], ys[i + 2], part)
            else:
                sashes(s, ys[i + 1], ys[i + 2], part, shape, "HIDDEN" if number == 14 else None)
        if transom:
            sashes(s, ys[-2], ys[-1], V("H1"), (50,))
        along = V("H") + jamb
    elif letter == "G":
        h = s.n(V("H"))
        # The sliding types have a frame 20 deeper than the others.
        sill = 30 if number in G_SLIDING else 10
        section(s, V("D"), [sill, V("H") - 10, 35], cross=(0, 2, 3))
        if number in G_SLIDING:
            x, _ = s.run(0, sill, 1, 0, V("D1") - 20, "DEFPOINTS", at=0.4)
            s.line(x, sill, x + 40, sill, "DEFPOINTS")
            for xs in (x, x + 40):
                s.run(xs, sill, 0, 1, V("H") - 20, at=0.3)
        else:
            x, _ = s.run(0, sill, 1, 0, V("D1"), "DEFPOINTS", at=0.4)
            s.run(x, sill, 0, 1, V("H") - 20, at=0.3)
        along = V("H") + 25 + sill
    elif number >= 9:
        # A frame on three sides: the opening H from the origin and the head
        # W2 beyond it, as far as the drawing code draws the frame's face
        # line along the wall and cuts the wall. That code closes the wall
        # across the opening's start itself. For H9 it also draws a face
        # line along the origin, t2 outside the wall, so this frame stands
        # in the wall from t2 on.
        x0 = 0.0
        if typ in WT_TYPES:
            x0, _ = s.run(0, 0, 1, 0, V("t2"), "DEFPOINTS", at=0.5)
            s.t.anchor = "start"
        depth = V("WT") if typ in WT_TYPES else V("D")
        section(s, depth, [V("H"), V("W2")], cross=(1, 2), x0=x0)
        along = V("H") + V("W2")
    else:
        depth = V("WT") if typ in WT_TYPES else V("D")
        section(s, depth, [20, V("H"), 40])
        if number in H_LEAF:
            # The leaf: its two faces, 40 apart, stand on the sill.
            key = s.drive(V("H"))
            for x in (40, 80):
                s.line(x, 20, x, 20 + s.n(V("H")), key=key, at=0.3)
        along = V("H") + 60
    return s.finish(), "0", along.text()


# ---------------------------------------------------------------- main ----

def read_dat(path):
    sections, name = {}, None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith(";"):
                continue
            if line.startswith("["):
                name = line[1:line.index("]")]
                sections[name] = {}
            elif "=" in line and name is not None:
                k, v = line.split("=", 1)
                sections[name].setdefault(k.strip().upper(), v.strip())
    return sections


def type_values(typ, section):
    """The values the drawing code hands over: those not marked with "-"."""
    values = {}
    for name, key in (ACE_NAMES if typ[0] in "ACE" else FGH_NAMES):
        text = section.get(key, "")
        if text and not text.startswith("-"):
            values[name] = float(text)
    if typ in WT_TYPES:
        values["WT"] = WT_DEFAULT
    return values


def wanted(typ):
    """(name, coupled count, side or mirror) of every template the type needs."""
    letter, number = typ[0].lower(), int(typ[1:])
    counts = range(1, MAX_COUPLED + 1) if typ in COUPLED_TYPES else (1,)
    out = []
    if typ[0] in "ACE":
        if typ[0] == "E" and number >= 25:
            return out
        out += [("%s%d-%d" % (letter, number, n), n, 1) for n in counts]
        if typ in MIRROR_TYPES:
            out.append(("%s%d-0" % (letter, number), 1, 0))
    else:
        if typ[0] == "H" and number >= 11:
            return out
        for side in (1, 0):
            out += [("%s%d-%d-%d" % (letter, number, side, n), n, side) for n in counts]
    return out


def generate(dat, handmade):
    """{name: (template, manifest line)} for every template to generate."""
    out = {}
    for typ, section in read_dat(dat).items():
        if len(typ) < 2 or typ[0] not in "ACEFGH" or not typ[1:].isdigit():
            continue
        values = type_values(typ, section)
        for name, count, side in wanted(typ):
            if os.path.exists(os.path.join(handmade, name + ".txt")):
                continue
            wt = "WT" if typ in WT_TYPES else "-"
            if typ[0] in "AC":
                t, lo, hi = ac_template(name, typ, values, count)
                width = values["W"]
            elif typ[0] == "E":
                t, lo, hi, width = e_template(name, typ, values)
            else:
                t, lo, hi = fgh_template(name, typ, values, count)
            partner = "-"
            if side == 0:
                base = name[:-1] + "1" if typ[0] in "ACE" else name.replace("-0-", "-1-")
                partner = base
                t = (t.mirrored_x(t.comment + "\nMirrored left to right.", width) if typ[0] in "ACE"
                     else t.mirrored_y(t.comment + "\nMirrored to the other side."))
            t.check(name)
            out[name] = (t, "%s %s %s %s %s %s %s" % (name, typ, wt, lo, hi, partner, t.anchor))
    return out


def main(argv):
    if len(argv) not in (4, 6):
        sys.stderr.write(__doc__.split("\n\n")[-1])
        return 2
    dat, handmade, descdir = argv[1:4]
    os.makedirs(descdir, exist_ok=True)
    templates = generate(dat, handmade)
    manifest = os.path.join(descdir, "MANIFEST")
    old = set()
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as f:
            old = {line.split()[0] for line in f if line.strip()}
    for name, (t, _) in templates.items():
        with open(os.path.join(descdir, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(t.text())
    if len(argv) == 6:
        builder, prmdir = argv[4:6]
        os.makedirs(prmdir, exist_ok=True)
        # Templates of an earlier run that the data no longer asks for go.
        for name in old - set(templates):
            if os.path.exists(os.path.join(handmade, name + ".txt")):
                continue
            for path in (os.path.join(prmdir, name + ".prm"), os.path.join(descdir, name + ".txt")):
                if os.path.exists(path):
                    os.remove(path)
        # A few builders at once, each taking its share of the templates.
        names = sorted(templates)
        shares = max(1, min(6, os.cpu_count() or 1))
        runs = []
        for k in range(shares):
            pairs = []
            for name in names[k::shares]:
                pairs += [os.path.join(descdir, name + ".txt"), os.path.join(prmdir, name + ".prm")]
            if pairs:
                runs.append(subprocess.Popen([builder] + pairs))
        if any([run.wait() != 0 for run in runs]):
            return 1
    with open(manifest, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(line + "\n" for _, (_, line) in sorted(templates.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
