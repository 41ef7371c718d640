#!/usr/bin/env bash
# The main job's drawings as another CAD program sees them: LibreCAD prints
# each one, fitted to the page, on a sheet of paper with the whole plan on it.
# LibreCAD believes the unit the header declares; a plan in millimetres that
# says metres comes out on a page hundreds of metres wide.
# Skipped (exit 77) where LibreCAD or poppler's pdfinfo and pdftoppm are
# missing: CI does not install them.
set -euo pipefail
out=$1 pdfs=$2
for tool in librecad pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || {
    echo "librecad_print.sh: $tool is not installed: the main job's drawings are not printed with LibreCAD (skipped)"
    exit 77
  }
done
rm -rf "$pdfs" && mkdir -p "$pdfs/config"
out=$(cd "$out" && pwd) pdfs=$(cd "$pdfs" && pwd)
# Its own settings folder, so that no user's settings change the print; no
# display is needed.
(cd "$out" && HOME=$pdfs/config XDG_CONFIG_HOME=$pdfs/config XDG_RUNTIME_DIR=$pdfs/config \
  QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a -t "$pdfs" walls.dxf walls-edited.dxf walls-deleted.dxf) \
  > "$pdfs/librecad.log" 2>&1
/usr/bin/python3 - "$out" "$pdfs" <<'PY'
import re
import subprocess
import sys

import ezdxf
from ezdxf import bbox

out, pdfs = sys.argv[1], sys.argv[2]
DPI = 50


def page_mm(pdf):
    """Width and height of the first page in millimetres."""
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    m = re.search(r"Page size:\s+([\d.e+]+) x ([\d.e+]+) pts", info)
    assert m, (pdf, info)
    return float(m.group(1)) * 25.4 / 72, float(m.group(2)) * 25.4 / 72


def ink(pdf):
    """Page size in pixels and the box of the pixels that are not white."""
    pgm = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", "1", "-l", "1", pdf],
                         check=True, capture_output=True).stdout
    m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", pgm)
    w, h = int(m.group(1)), int(m.group(2))
    pixels = pgm[m.end():]
    rows = [y for y in range(h) if min(pixels[y * w:(y + 1) * w]) < 200]
    cols = [x for x in range(w) if min(pixels[x::w]) < 200]
    assert rows and cols, (pdf, "a blank page")
    return w, h, (cols[0], rows[0], cols[-1] + 1, rows[-1] + 1)


for name in ("walls", "walls-edited", "walls-deleted"):
    pdf = f"{pdfs}/{name}.pdf"
    w_mm, h_mm = page_mm(pdf)
    # Paper, from A4 to A0, either way up.
    assert 200 <= min(w_mm, h_mm) and max(w_mm, h_mm) <= 1200, (name, "page of", w_mm, "by", h_mm, "mm")
    w, h, (x0, y0, x1, y1) = ink(pdf)
    # Fitted: the plan fills the page one way, and has the proportions of the drawing.
    assert (x1 - x0) >= 0.8 * w or (y1 - y0) >= 0.8 * h, (name, "the plan is not fitted to the page", (x0, y0, x1, y1), w, h)
    ext = bbox.extents(ezdxf.readfile(f"{out}/{name}.dxf").modelspace())
    drawn = ext.size.x / ext.size.y
    printed = (x1 - x0) / (y1 - y0)
    assert abs(printed / drawn - 1) < 0.05, (name, "printed", printed, "drawn", drawn)
    print(f"{name}.pdf: page {w_mm:.0f} x {h_mm:.0f} mm, plan {x1 - x0} x {y1 - y0} of {w} x {h} px")
PY
