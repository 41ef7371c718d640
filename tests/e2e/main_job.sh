#!/usr/bin/env bash
# The README's main job: gcad loads the plug-in, opens the example walls,
# runs the script and saves the drawing and its picture. The saved drawing
# must keep every wall line and open in an independent reader.
set -euo pipefail
gcad=$1 plugin=$2 root=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
"$gcad" --load "$plugin" --open "$root/examples/walls.dxf" --save "$out/walls.dxf" --svg "$out/walls.svg" \
  "$root/examples/scripts/main.scr" > "$out/log.txt"
grep -q '<svg' "$out/walls.svg"
test "$(grep -c '<line' "$out/walls.svg")" -eq 18
/usr/bin/python3 - "$out/walls.dxf" <<'PY'
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
walls = [e for e in doc.modelspace() if e.dxftype() == "LINE" and e.dxf.layer == "WALL"]
assert len(walls) == 18, len(walls)
auditor = doc.audit()
assert not auditor.has_errors, [str(e) for e in auditor.errors]
PY
