#!/bin/sh
# check_charts.sh CHARTS.TXT DIR: each chart of CHARTS.TXT rendered in DIR names, in its SVG
# text, every limit its options give and the design's own (a stock shaft, the speed ratio and
# the motor for a .MIX case, flooding for a .GAS case) in the units of its --units, and marks
# the design.
set -u
list=$1
dir=$2
status=0
expect() {  # chart text
  if ! grep -F -q -- "$2" "$dir/$1"; then
    echo "$1: no '$2'"
    status=1
  fi
}
grep -v '^#' "$list" | while read -r chart case options; do
  [ -n "$chart" ] || continue
  if [ ! -s "$dir/$chart" ]; then
    echo "$chart: not rendered"
    exit 1
  fi
  expect "$chart" "<desc>"
  expect "$chart" "design"
  case $case in
    *.MIX) expect "$chart" "stock shaft"; expect "$chart" "motor in ratings"
           expect "$chart" "speed ≤ 0.7 × critical" ;;
    *.GAS) expect "$chart" "not flooded" ;;
  esac
  power=HP tip=ft/min torque=ft·lbf
  case " $options " in
    *" --units si "*) power=kW tip=m/s torque=N·m ;;
  esac
  set -- $options
  while [ $# -gt 0 ]; do
    case $1 in
      --max-blend-time) expect "$chart" "blend time ≤ $2 s" ;;
      --min-kla) expect "$chart" "kLa ≥ $2 1/h" ;;
      --max-power) expect "$chart" "power ≤ $2 $power" ;;
      --max-tip-speed) expect "$chart" "tip speed ≤ $2 $tip" ;;
      --max-torque) expect "$chart" "torque ≤ $2 $torque" ;;
      --max-speed-ratio) expect "$chart" "speed ≤ $2 × critical" ;;
    esac
    shift
  done
  [ $status -eq 0 ] || exit 1
done
