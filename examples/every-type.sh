#!/usr/bin/env bash
# Draws every type of the example data, each alone in the example plan of
# walls, in a session of its own: OUT/TYPE.dxf, OUT/TYPE.svg and the log
# OUT/TYPE.log. Run it after a build.
#
#   examples/every-type.sh [OUT [TYPE...]]
#
# OUT defaults to out/every-type; the types default to every type section
# of examples/data/DUZUZADER.DAT. A type may carry a variant: A6:mirror (the
# mirrored fitting, F/G/H: the other side) or A4:2 (two coupled windows;
# any count the sheet offers). Each type is placed as the main job places
# its family: A in the bare wall, C in the wall finished on one face, E in
# the wall finished on both, F and G in the bare wall, H in the wall at 30
# degrees. A type that fails is named on stderr and the run ends with 1
# after the others.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/out/every-type}
shift || true
build=${KEL_BUILD_DIR:-$root/build}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if (($# == 0)); then
  set -- $(sed -n 's/^\[\([ACEFGH][0-9][0-9]*\)\]$/\1/p' "$root/examples/data/DUZUZADER.DAT")
fi

# The folders as the main job prepares them; the dialog library writes the
# values it accepted into the data folder, so each type works on a copy.
rm -rf "$out/templates"
mkdir -p "$out/templates"
cp "$build"/examples/templates/*.prm "$root"/examples/templates/DUZUZADER.DEF "$out/templates/"

# Base point, two corners of the crossing window, Enter for the distance,
# the point on the side the fitting faces.
placement() {
  case $1 in
    A) printf '1000,0\n1500,100\n1600,-300\n\n1000,500\n' ;;
    C) printf '1000,3000\n1500,3100\n1600,2700\n\n1000,3500\n' ;;
    E) printf '1000,6000\n1500,6100\n1600,5700\n\n1000,6500\n' ;;
    F) printf '9000,0\n9500,100\n9600,-300\n\n9000,500\n' ;;
    G) printf '9000,-200\n8500,100\n8400,-300\n\n9000,-700\n' ;;
    H) printf '7794.23,13500\n7657.63,13536.6\n7771.02,13140.19\n\n7544.23,13933.01\n' ;;
  esac
}

failed=0
for want in "$@"; do
  type=${want%%:*}
  variant=${want#"$type"}
  variant=${variant#:}
  letter=${type:0:1}
  name=$type${variant:+-$variant}
  answers=
  case $variant in
    '') ;;
    mirror) if [[ $letter == [ACE] ]]; then answers='click 左右反転'; else answers='click 上下反転'; fi ;;
    *) answers="pick 連窓 $variant" ;;
  esac
  rm -rf "$out/data" "$out/common" "$out/user"
  mkdir -p "$out/common" "$out/user"
  cp -r "$root/examples/data" "$out/data"
  {
    printf '(wdtlpath "templates" "data")\nDUZUZADER\n%s\n' "$type"
    [[ -n $answers ]] && printf '%s\n' "$answers"
    printf 'ok\n'
    placement "$letter"
    printf 'cancel\n'
  } > "$out/$name.scr"
  if (cd "$out" && "$build/bin/gcad" --load "$build/bin/KelConst.grx" --common-data common --user-data user \
      --open "$root/examples/walls.dxf" --save "$name.dxf" --svg "$name.svg" "$name.scr" > "$name.log" 2>&1); then
    echo "$out/$name.svg"
  else
    echo "every-type: $name failed, see $out/$name.log" >&2
    failed=1
  fi
done
rm -rf "$out/data" "$out/common" "$out/user"
exit $failed
