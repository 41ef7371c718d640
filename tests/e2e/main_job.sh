#!/usr/bin/env bash
# The README's main job, checked on the drawings it saves: the details of
# types A, C, E, F, G and H with their groups and records, the edited width, the
# deleted detail's wall joined back; every drawing passes ezdxf's audit and
# holds no line of zero length and, like the example plan, declares the
# millimetres it is drawn in; the README's picture is the plan drawn.
set -euo pipefail
root=$1 build=$2 out=$3
# The output folder is emptied first: only ever one inside the build tree.
case "$out" in "$build"/*) ;; *) echo "main_job.sh: $out is not inside $build" >&2; exit 2 ;; esac
rm -rf "$out" && mkdir -p "$out"
KEL_BUILD_DIR=$build bash "$root/examples/main-job.sh" "$out" > "$out/job.txt"
for f in walls walls-edited walls-deleted; do grep -q '<svg' "$out/$f.svg"; done
/usr/bin/python3 - "$out" "$root" <<'PY'
import sys

import ezdxf

out, root = sys.argv[1], sys.argv[2]


def details(doc):
    """Type and width (height for F, G, H) of every detail: the record stored under its group's name."""
    found = {}
    for name, group in doc.groups:
        for e in group:
            if e.xdata and name in e.xdata.data:
                values = dict(t.value.split("=", 1) for t in e.xdata.data[name][1:] if "=" in t.value)
                found[name] = (values["DIALOGTYPE"], values["W0"] or values["H0"])
    return found


def walls(doc):
    return [e for e in doc.modelspace() if e.dxftype() == "LINE" and e.dxf.layer == "WALL"]


docs = {}
for f in ("walls", "walls-edited", "walls-deleted"):
    docs[f] = ezdxf.readfile(f"{out}/{f}.dxf")
    auditor = docs[f].audit()
    assert not auditor.has_errors, (f, [str(e) for e in auditor.errors])

drawn = details(docs["walls"])
assert sorted(drawn.values()) == [("A11", "1200"), ("A11", "1200"), ("A11", "1690"), ("C11", "3400"), ("E4", "800"), ("F14", "3000"), ("G3", "1170"), ("H1", "2000")], drawn
edited = details(docs["walls-edited"])
assert sorted(edited.values()) == [("A11", "1200"), ("A11", "1690"), ("A11", "900"), ("C11", "3400"), ("E4", "800"), ("F14", "3000"), ("G3", "1170"), ("H1", "2000")], edited
deleted = details(docs["walls-deleted"])
assert sorted(deleted.values()) == [("A11", "1200"), ("A11", "1200"), ("A11", "1690"), ("E4", "800"), ("F14", "3000"), ("G3", "1170"), ("H1", "2000")], deleted
# The walls are 200 thick and 14000 long: millimetres ($INSUNITS 4), as the
# header says, or another CAD program scales the plan a thousandfold.
for f, doc in [("examples/walls", ezdxf.readfile(f"{root}/examples/walls.dxf"))] + list(docs.items()):
    assert doc.header.get("$INSUNITS") == 4, (f, "$INSUNITS", doc.header.get("$INSUNITS"))
# No detail writes a line of zero length.
for f, doc in docs.items():
    zero = [e.dxf.handle for e in doc.modelspace().query("LINE") if e.dxf.start.isclose(e.dxf.end, abs_tol=1e-9)]
    assert not zero, (f, "lines of zero length", zero)
# The wall the C11 stood in is whole again: its three lines run the full length.
run2 = [e for e in walls(docs["walls-deleted"]) if 2700 < e.dxf.start.y < 3100]
assert len(run2) == 3 and all(abs(abs(e.dxf.end.x - e.dxf.start.x) - 14000) < 1e-6 for e in run2), run2
PY
# The README shows the plan the main job draws.
cmp -s "$out/walls.svg" "$root/docs/walls.svg" ||
  { echo "main_job.sh: docs/walls.svg differs from the main job's walls.svg; copy $out/walls.svg there" >&2; exit 1; }
