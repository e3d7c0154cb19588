#!/bin/sh
# The README's pictures of the launcher's case windows: the exploration guide's example cases
# (a reactor with its shaft, an aerator with its gassing turbine, written by explore_examples)
# each opened in quillon under Xvfb as `quillon CASE` opens it, and the screen saved once the
# operating window is drawn.
#   tools/render-workbench.sh [BUILD_DIR [OUTPUT_DIR]]      (build, docs/screenshots)
# Needs xvfb (xvfb-run) and the build's quillon_screenshot and explore_examples.
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$tools/../build}" && pwd)
mkdir -p "${2:-$tools/../docs/screenshots}"
output=$(cd "${2:-$tools/../docs/screenshots}" && pwd)
cases=$(mktemp -d "${TMPDIR:-/tmp}/render-workbench.XXXXXX")
trap 'rm -rf "$cases"' EXIT

"$build/explore/explore_examples" "$cases"
cd "$cases"
# Each window scrolled to its impeller's power with the basis of it shown, and a power limit
# typed in the operating window's pane.
for pair in REACTOR.MIX:quillon-mixer-case:AgitatorPower:5 AERATOR.GAS:quillon-gas-case:GassedPower:15; do
  file=$(echo "$pair" | cut -d: -f1)
  picture=$(echo "$pair" | cut -d: -f2)
  options="--show=$(echo "$pair" | cut -d: -f3) --max-power=$(echo "$pair" | cut -d: -f4)"
  xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/launcher/quillon_screenshot" "$output/$picture.png" "$cases/$file" $options
  echo "render-workbench: $output/$picture.png"
done
