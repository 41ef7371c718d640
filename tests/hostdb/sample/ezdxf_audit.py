"""Writes our sample drawing, then has ezdxf load and audit it and checks
that layers, groups, extended data and Japanese text came through."""
import subprocess
import sys

import ezdxf

out = "hostdb_sample.dxf"
subprocess.run([sys.argv[1], out], check=True)
doc = ezdxf.readfile(out)
auditor = doc.audit()
problems = [f"{e.code} {e.message}" for e in auditor.errors] + [f"fix {f.code} {f.message}" for f in auditor.fixes]
assert not problems, problems

layers = {l.dxf.name: (l.is_frozen(), l.is_locked(), l.is_off()) for l in doc.layers}
assert layers["壁"] == (False, False, False), layers
assert layers["FROZEN"] == (True, False, False), layers
assert layers["LOCKED"] == (False, True, False), layers
assert layers["OFF"] == (False, False, True), layers

msp = doc.modelspace()
types = [e.dxftype() for e in msp]
assert types == ["LINE", "LINE", "ARC", "CIRCLE", "TEXT", "LWPOLYLINE", "MLINE"], types
wall = msp[0]
assert wall.dxf.layer == "壁"
assert wall.get_xdata("KELVRA") == [(1000, "TORVASK")]
record = wall.get_xdata("1F")
assert record[:3] == [(1000, "DIALOGTYPE=A11"), (1000, "FITTING=建具"), (1000, "LIST_DST=壁,W2")], record
assert record[3] == (1070, 287) and record[4] == (1040, 12.5), record
assert msp[1].dxf.linetype == "HIDDEN"
assert msp[4].dxf.text == "詳細建具 A11"

# ezdxf 0.18 loads group members into a set, so their order is not compared here.
groups = {name: (g.dxf.description, sorted(e.dxf.handle for e in g)) for name, g in doc.groups}
assert set(groups) == {"KEL_FRAME", "1F"}, groups
assert groups["KEL_FRAME"] == ("Kelvra-VEX5", sorted([msp[0].dxf.handle, msp[1].dxf.handle])), groups
assert groups["1F"] == ("建具グループ", sorted([msp[2].dxf.handle, msp[0].dxf.handle])), groups
print("ezdxf", ezdxf.__version__, "audit clean:", len(types), "entities,", len(groups), "groups")
