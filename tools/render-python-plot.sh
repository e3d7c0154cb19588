#!/bin/sh
# The plot of docs/python.md (docs/python/reactor-sweep.png), drawn by the guide's own session as
# the python_module test runs it (matplotlib must be installed).
#   tools/render-python-plot.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
mkdir -p "$root/docs/python"
rm -f "$root/docs/python/reactor-sweep.png"
cd "$build"
TESSALY_DOCS_PICTURE="$root/docs/python/reactor-sweep.png" ctest -R '^python_module$' --output-on-failure
[ -s "$root/docs/python/reactor-sweep.png" ] ||
  { echo "render-python-plot: no plot: is python3-matplotlib installed?" >&2; exit 1; }
echo "render-python-plot: docs/python/reactor-sweep.png"
