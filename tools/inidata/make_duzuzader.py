#!/usr/bin/env python3
"""Writes the installed parameter files of the example folders:
examples/data/DUZUZADER.DAT (a section for each titled type, the layer
settings and the remembered A/C/E values) and examples/templates/DUZUZADER.DEF
(the initial remembered F/H values of the per-user file).

Rules the values keep: every key of the letter's key set is present; a
general dimension is a non-zero whole number, "-1" (the type fixes it) or
"-9" (the type does not use it); detail dimensions are whole numbers or
markers; E27 keeps its G, N, t1, t2 under W1, H, H2, L1 and holds markers in
H1 and L2; E5 and E10 keep L1 + L2 <= N.

Run from the repository root: python3 tools/inidata/make_duzuzader.py
"""

TYPES = {
    "A": [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 33, 34],
    "C": [1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24],
    "E": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27],
    "F": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18],
    "G": [1, 2, 3, 4, 5, 6, 7, 8, 9],
    "H": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13],
}
ACE_KEYS = ["FINISH", "LWIN", "MIRROR", "SCREEN", "W", "W1", "W2", "H", "H1", "H2", "L", "L1", "L2",
            "N", "D", "G", "C", "T1", "T2", "T3", "T4", "T5"]
FGH_KEYS = ["FINISH", "LWIN", "MIRROR", "SCREEN", "H", "H1", "D", "D1", "D2", "W1", "W2", "L",
            "L1", "L2", "L3", "L4", "L5", "L6", "T1", "T2", "T3", "T4", "T5", "T6", "N1", "N2", "G"]

COUPLED = {("A", n) for n in (4, 27, 28, 29, 30, 32, 33)} | {("C", n) for n in (6, 11, 12, 13, 14)}
ONE_SIDE = {("A", n) for n in (17, 22, 31, 32)} | {("C", n) for n in (16, 20, 22, 23)}
TWO_SIDES = {("A", 34), ("C", 21), ("C", 24)}
FRAMES = {("A", n) for n in (5, 20, 31, 34)} | {("C", n) for n in (5, 23, 24)}

# Types with example templates: values that fit their templates and the
# example walls (H is the depth into the wall for A, C and E), and "-9" for
# general dimensions that neither the template nor the drawing uses.
SAMPLES = {
    ("A", 11): dict(H="100"),
    ("C", 11): dict(W="3400", H="100"),
    ("E", 4): dict(W1="-9", H="120"),
    ("E", 6): dict(H="120"),
    ("F", 14): dict(H="3000", W1="-9"),
    ("G", 3): dict(W1="-9"),
    ("H", 1): dict(W1="-9"),
    ("H", 2): dict(W1="-9", W2="-9"),
}


def ace(letter, n):
    v = dict(FINISH="0", LWIN="1", MIRROR="0", SCREEN="0", W="1690", W1="-9", W2="-9", H="1170", H1="-9",
             H2="-9", L="-9", L1="-9", L2="-9", N="70", D="40", G="10", C="15",
             T1="5", T2="5", T3="5", T4="5", T5="-9")
    if (letter, n) in COUPLED:
        v["L"] = "1690"
    if (letter, n) in ONE_SIDE:
        v["W1"] = "600"
    if (letter, n) in TWO_SIDES:
        v.update(W1="600", W2="600")
    if (letter, n) in FRAMES:
        v["L1"] = "-1"
    if letter == "A" and n == 15:
        v["H1"] = "600"
    if letter in "AC":
        # H is how deep the frame reaches into the wall.
        v["H"] = "100"
    if letter == "E":
        # The example places E types in the wall finished on both faces.
        v["FINISH"] = "1"
        # H is how deep the jambs reach into the wall.
        v.update(W="800", H="120", N="100", C="-9", T3="-9", T4="-9")
        if n in (2, 4, 7, 9):
            v["W1"] = "300"
        if n in (3, 4, 5):
            v["T4"] = "-1"
        if n in (5, 10):
            v.update(W="900", L1="25", L2="60", H1="-1")
        if n in (25, 26):
            v.update(W="900", H="2000", G="-9", T1="-9", T2="-9")
            # The opening's edges: E25 chamfers L2 at each face with the body
            # L1 back from the chamfer's root, E26 a rebate L1 with the body
            # L2 back from the face.
            v.update(L1="35", L2="20") if n == 25 else v.update(L1="20", L2="40")
        if n == 27:
            # G, N, t1, t2 of E27 live under W1, H, H2, L1.
            v.update(W="900", W1="10", H="100", H2="20", L1="20", H1="-9", L2="-9",
                     N="100", D="-9", G="-9", T1="-9", T2="-9")
    v.update(SAMPLES.get((letter, n), {}))
    return [(k, v[k]) for k in ACE_KEYS]


def fgh(letter, n):
    v = dict(FINISH="0", LWIN="1", MIRROR="0", SCREEN="0", H="1170", H1="-9", D="100", D1="-9", D2="-9",
             W1="1690", W2="-9", L="-9", L1="20", L2="20", L3="20", L4="-9", L5="-9", L6="-9",
             T1="5", T2="5", T3="-9", T4="-9", T5="-9", T6="10", N1="-9", N2="-9", G="10")
    if letter == "F" and n == 14:
        v["L"] = "1690"
    if letter == "F" and n in (6, 7):
        v["H1"] = "400"
    if letter == "F":
        # The wall's end meets the frame's outer face: the body is cut back by
        # the frame depth (L4; 20 more for F1 to F9) and the far face by it
        # less the lining G (t6); t3 gives the end of the return its tick.
        depth = 45 if n <= 9 else 25
        lining = 0 if n in (6, 7, 9, 16, 18) else 10
        v.update(L4=str(depth), T6=str(depth - lining), T3="10")
    if letter == "G":
        v.update(D1="60", L3="-9", T6="-9")
        # The wall's end stands 10 off the frame, whose lining G fills that
        # on the inside; the sliding types' frame is 20 deeper (t6).
        depth = 20 if n in (1, 2, 6, 7) else 0
        v.update(L4=str(depth + 10))
        if depth:
            v["T6"] = str(depth)
    if letter == "H":
        v.update(H="2000", W1="800", D="120", L1="30", L2="30", L3="-9", L5="20", T2="-9", T6="10",
                 N1="2", N2="-9")
        if n in (2, 4, 6, 8):
            v["W2"] = "300"
        if n >= 9:
            v.update(N1="-9", L5="-9", T1="-9", D2="-1")
        if n in (9, 10):
            # The three-sided frames: W2 is the head beyond the opening, as
            # far as the frame's face line along the wall runs; the head
            # stands t1 off the wall's end. W1 would leave a gap between
            # them.
            v.update(W1="-9", W2="40", T1="5")
        if n == 9:
            # The frame through the wall: its face line runs along the fit
            # base point, which stands t2 outside the wall.
            v["T2"] = "5"
        if n == 13:
            # The wooden frame stands t5 off the wall at both ends.
            v["T5"] = "5"
        if n in (11, 12):
            # The far return of an opening: an edit of type H redraws it 40 deep
            # whatever the sheet says, so the first drawing agrees with it. D1
            # is the 45-degree chamfer (H11) or the notch (H12) of the wall's
            # edge, sized so that the wall is cut where the fitting's line is.
            v.update(D1="57" if n == 11 else "40", D2="40")
    v.update(SAMPLES.get((letter, n), {}))
    return [(k, v[k]) for k in FGH_KEYS]


def section(name, pairs):
    return "[%s]\n" % name + "".join("%s=%s\n" % kv for kv in pairs)


def main():
    out = ["; Initial parameters of every type, the layer settings and the\n"
           "; remembered values per finish. The dialogs replace a type's values\n"
           "; with the ones accepted last.\n"]
    for letter, numbers in TYPES.items():
        for n in numbers:
            out.append(section("%s%d" % (letter, n), ace(letter, n) if letter in "ACE" else fgh(letter, n)))
    out.append(section("DEF_LAYER", [("FITTING", "KEL_FITTING"), ("FRAME1", "KEL_FRAME1"),
                                     ("FRAME2", "KEL_FRAME2"), ("LIST_DST", "WALL")]))
    out.append(section("DEF_A_FIN", [("DEF_N0", "70"), ("DEF_N1", "90")]))
    out.append(section("DEF_C_FIN", [("DEF_N0", "70"), ("DEF_N1", "90"), ("DEF_D0", "40"), ("DEF_D1", "50")]))
    out.append(section("DEF_E_FIN", [("DEF_N0", "100"), ("DEF_N1", "120")]))
    with open("examples/data/DUZUZADER.DAT", "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(out))

    defs = ["; Initial remembered values of types F and H, copied to the\n"
            "; per-user DUZUZADER.DAT when it does not exist yet.\n",
            section("DEF_F_FIN", [("DEF_L1_0", "20"), ("DEF_L1_1", "30"), ("DEF_L3_0", "20"), ("DEF_L3_1", "30"),
                                  ("DEF_T6_0", "10"), ("DEF_T6_1", "15")]),
            section("DEF_H_FIN", [("DEF_L1_0", "30"), ("DEF_L1_1", "40"), ("DEF_L2_0", "30"), ("DEF_L2_1", "40"),
                                  ("DEF_L5_0", "20"), ("DEF_L5_1", "25"), ("DEF_T1_0", "5"), ("DEF_T1_1", "8"),
                                  ("DEF_T6_0", "10"), ("DEF_T6_1", "15")])]
    with open("examples/templates/DUZUZADER.DEF", "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(defs))


if __name__ == "__main__":
    main()
