#!/usr/bin/env bash
# The main job: details of every type family drawn into the example plan of
# walls, then one of them edited and one deleted. Writes into the output
# folder (default out/): walls.dxf and walls.svg, walls-edited.dxf/.svg and
# walls-deleted.dxf/.svg, and the log of each run. Run it after a build of
# the target main_job (the build preset main-job).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/out}
build=${KEL_BUILD_DIR:-$root/build}
for f in bin/gcad bin/KelConst.grx bin/KelGUI.so examples/templates; do
  [[ -e $build/$f ]] || {
    echo "main job: $build/$f is missing: build first (cmake --preset default && cmake --build --preset main-job)" >&2
    exit 1
  }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The scripts name the template and data folders relative to the output
# folder: the dialog library writes the values it accepted into the data
# folder, so it works on a copy.
rm -rf "$out/templates" "$out/data" "$out/common" "$out/user"
mkdir -p "$out/templates" "$out/common" "$out/user"
cp "$build"/examples/templates/*.prm "$root"/examples/templates/DUZUZADER.DEF "$out/templates/"
cp -r "$root/examples/data" "$out/data"

run() {  # drawing in, script, name of the result
  (cd "$out" && "$build/bin/gcad" --load "$build/bin/KelConst.grx" --common-data common --user-data user \
    --open "$1" --save "$3.dxf" --svg "$3.svg" "$root/examples/scripts/$2" > "$3.log") ||
    { echo "main job: $2 failed, see $out/$3.log" >&2; exit 1; }
  echo "main job: $out/$3.dxf and $3.svg"
}
run "$root/examples/walls.dxf" main.scr walls
run walls.dxf edit.scr walls-edited
run walls.dxf delete.scr walls-deleted
