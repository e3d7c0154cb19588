#!/bin/sh
# refresh-exploration-charts.sh [BUILD]: copies the example charts the build rendered
# (BUILD/exploration/*.png, from examples/charts.txt; BUILD is build/ unless given) into
# docs/exploration/, where docs/exploration.md shows them. Run it after a build when the charts
# or the example cases change.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target exploration_charts
mkdir -p "$root/docs/exploration"
grep -v '^#' "$root/examples/charts.txt" | while read -r chart rest; do
  [ -n "$chart" ] || continue
  picture=${chart%.svg}.png
  cp "$build/exploration/$picture" "$root/docs/exploration/$picture"
  echo "docs/exploration/$picture"
done
