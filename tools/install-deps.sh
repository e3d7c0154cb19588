#!/bin/sh
# Installs the Debian packages the suite needs to build, run and test, where they are missing.
# Uses apt-get directly as root, through sudo otherwise.
set -eu

# The Debian packages (make package) need debhelper and are checked with lintian; the README
# pictures are drawn by tools/render-screens.sh with python3-pil in DejaVu Sans Mono. casetool
# draws its charts with cairo, the workbench with Qt's painting; the Python module is built with
# pybind11, packaged with dh-python and tested with pytest on numpy, and with pandas and
# matplotlib where its guide's session makes a DataFrame and a plot.
packages="cmake make g++ pkg-config libncurses-dev googletest libgtest-dev libbenchmark-dev
  qt6-base-dev libcairo2-dev tmux clang libclang-rt-dev xvfb xauth xterm
  poppler-utils dpkg-dev file fakeroot jq debhelper lintian python3 python3-pil fonts-dejavu-core
  clang-format python3-dev pybind11-dev python3-pytest python3-numpy dh-python python3-pandas
  python3-matplotlib"
root=$(cd "$(dirname "$0")/.." && pwd)

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
# Whatever else debian/control asks to build the packages with.
builddeps_met() {
  (cd "$root" && dpkg-checkbuilddeps) >/dev/null 2>&1
}
[ -z "$missing" ] && builddeps_met && exit 0

if [ "$(id -u)" -eq 0 ]; then
  apt="apt-get"
elif command -v sudo >/dev/null 2>&1; then
  apt="sudo apt-get"
else
  echo "install-deps: missing packages:${missing:- those of debian/control} (run as root or install sudo)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$missing" ]; then
  echo "install-deps: installing$missing"
  # shellcheck disable=SC2086
  $apt install -y --no-install-recommends $missing || {
    $apt update
    $apt install -y --no-install-recommends $missing
  }
fi
if ! builddeps_met; then
  echo "install-deps: installing the build dependencies of debian/control"
  (cd "$root" && $apt build-dep -y --no-install-recommends ./) || {
    $apt update
    (cd "$root" && $apt build-dep -y --no-install-recommends ./)
  }
fi
