#!/bin/sh
# The README's pictures of the programs, drawn from the screens of the built programs: the
# end-to-end design tests type a whole design in an 80 x 25 tmux terminal and keep the result
# pages they reach with their colours (e2e_picture); render_ansi.py draws each into a PNG.
#   tools/render-screens.sh [BUILD_DIR [OUTPUT_DIR]]      (build, docs/screenshots)
# Pictures: vortane's agitator page and sparvane's gassed agitator page (page 8), and vortane's
# vessel and agitator pages in SI units (vortane --units si).
# Needs tmux, python3-pil and fonts-dejavu-core (tools/install-deps.sh installs them).
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$tools/../build}" && pwd)
mkdir -p "${2:-$tools/../docs/screenshots}"
output=$(cd "${2:-$tools/../docs/screenshots}" && pwd)
E2E_PICTURES=$(mktemp -d "${TMPDIR:-/tmp}/render-screens.XXXXXX")
export E2E_PICTURES
trap 'rm -rf "$E2E_PICTURES"' EXIT

e2e="$tools/../tests/e2e"
sh "$e2e/vortane_design_test.sh" "$build/mixer/vortane"
sh "$e2e/sparvane_design_test.sh" "$build/gasmixer/sparvane"
sh "$e2e/vortane_units_test.sh" "$build/mixer/vortane"
for picture in vortane-agitator sparvane-gassed-agitator vortane-vessel-si vortane-agitator-si; do
  [ -s "$E2E_PICTURES/$picture.txt" ] ||
    { echo "render-screens: the design test kept no screen $picture" >&2; exit 1; }
  /usr/bin/python3 "$tools/render_ansi.py" "$E2E_PICTURES/$picture.txt" "$output/$picture.png"
  echo "render-screens: $output/$picture.png"
done
