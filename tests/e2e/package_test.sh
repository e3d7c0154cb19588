#!/bin/sh
# The Debian packages of the source tree: a copy of the tree (without its build folders) is
# built once with dpkg-buildpackage in a scratch folder, without its tests. The packages must
# hold the files a user needs and nothing of the others, lintian must find no error and no
# warning in them (skipped, with the reason, where lintian is not installed), the unpacked
# vortane and sparvane, started from an empty folder, must find their screen libraries in
# ../share/tessaly beside them and show their main menus, and the unpacked Python module must
# run in Debian's python3.
#   package_test.sh SOURCE_DIR
# Ends with 77 (skipped) where the package tools or the build dependencies are not installed.
set -eu
source_dir=$(cd "$1" && pwd)
. "$(dirname "$0")/harness.sh"

for tool in dpkg-buildpackage dh; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "package test skipped: $tool is not installed (make deps installs it)"; exit 77; }
done
unmet=$(cd "$source_dir" && dpkg-checkbuilddeps 2>&1) ||
  { echo "package test skipped: $unmet (make deps installs them)"; exit 77; }

e2e_begin
mkdir "$E2E_DIR/src"
(cd "$source_dir" && tar --exclude=./.git --exclude='./build*' --exclude=./obj-deb -cf - .) |
  (cd "$E2E_DIR/src" && tar -xf -) || e2e_fail "could not copy the source tree"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -le 4 ] || jobs=4
(cd "$E2E_DIR/src" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -b -us -uc) \
  > "$E2E_DIR/build.log" 2>&1 ||
  { tail -n 40 "$E2E_DIR/build.log" >&2; e2e_fail "dpkg-buildpackage could not build the packages"; }

version=$(cd "$E2E_DIR/src" && dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
for package in tessaly tessaly-launcher python3-tessaly; do
  deb="$E2E_DIR/${package}_${version}_$arch.deb"
  [ -f "$deb" ] || e2e_fail "no $(basename "$deb") (made: $(cd "$E2E_DIR" && ls ./*.deb))"
  dpkg -x "$deb" "$E2E_DIR/$package" || e2e_fail "dpkg -x could not unpack $deb"
done

# has PACKAGE FILE...: each file (under /usr; a manual page compressed) is in the package.
has() {
  package=$1
  shift
  for file in "$@"; do
    [ -f "$E2E_DIR/$package/usr/$file" ] ||
      e2e_fail "$package lacks /usr/$file (it holds: $(cd "$E2E_DIR/$package" && find . -type f | sort | tr '\n' ' '))"
  done
}
lacks() {
  package=$1
  shift
  for file in "$@"; do
    [ ! -e "$E2E_DIR/$package/usr/$file" ] || e2e_fail "$package holds /usr/$file"
  done
}
has tessaly bin/vortane bin/sparvane bin/casetool share/tessaly/MIX.PIC share/tessaly/mix.inp \
  share/tessaly/GAS3.PIC share/tessaly/gas3.inp share/tessaly/MIXSI.PIC share/tessaly/mixsi.inp \
  share/tessaly/GAS3SI.PIC share/tessaly/gas3si.inp share/tessaly/VORTANE.TXT \
  share/tessaly/SPARVANE.TXT share/tessaly/sales.txt share/man/man1/vortane.1.gz \
  share/man/man1/sparvane.1.gz share/man/man1/casetool.1.gz share/doc/tessaly/copyright
lacks tessaly bin/quillon bin/pagec share/applications
has tessaly-launcher bin/quillon share/man/man1/quillon.1.gz share/applications/quillon.desktop \
  share/icons/hicolor/scalable/apps/quillon.svg share/doc/tessaly-launcher/copyright
lacks tessaly-launcher bin/vortane share/tessaly
python_dir=lib/python3/dist-packages/tessaly
has python3-tessaly $python_dir/__init__.py $python_dir/__init__.pyi $python_dir/py.typed \
  share/doc/python3-tessaly/copyright share/doc/python3-tessaly/python.md.gz
ls "$E2E_DIR/python3-tessaly/usr/$python_dir"/_core.cpython-*.so >/dev/null 2>&1 ||
  e2e_fail "python3-tessaly lacks the module's _core (it holds: $(ls "$E2E_DIR/python3-tessaly/usr/$python_dir"))"
lacks tessaly lib/python3
grep -qx "Icon=quillon" "$E2E_DIR/tessaly-launcher/usr/share/applications/quillon.desktop" ||
  e2e_fail "the desktop entry does not name the icon quillon"
for program in vortane sparvane casetool; do
  binary="$E2E_DIR/tessaly/usr/bin/$program"
  [ -x "$binary" ] || e2e_fail "/usr/bin/$program is not executable"
  file -L "$binary" | grep -q ", stripped" || e2e_fail "/usr/bin/$program is not stripped"
done
depends() {
  dpkg-deb -f "$E2E_DIR/${1}_${version}_$arch.deb" Depends
}
case "$(depends tessaly)" in
  *libQt*|*libqt*) e2e_fail "tessaly depends on Qt: $(depends tessaly)" ;;
esac
depends tessaly-launcher | grep -qF "tessaly (= $version)" ||
  e2e_fail "tessaly-launcher does not depend on this tessaly: $(depends tessaly-launcher)"
for needed in "tessaly (= $version)" "python3 (" python3-numpy; do
  depends python3-tessaly | grep -qF "$needed" ||
    e2e_fail "python3-tessaly does not depend on $needed: $(depends python3-tessaly)"
done
# The module as unpacked, in Debian's python3: a design made, an input set and a result read.
PYTHONPATH="$E2E_DIR/python3-tessaly/usr/lib/python3/dist-packages" /usr/bin/python3 -c '
import tessaly
d = tessaly.MixerDesign()
d.VesselDiameter = 61
d.recompute()
try:
    d.AgitatorPower
except tessaly.NoValueError as e:
    assert "waits for" in e.reason, e.reason
else:
    raise SystemExit("a result of a design with no agitator has a value")
' || e2e_fail "the packaged module does not import and run in /usr/bin/python3"

if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning "$E2E_DIR"/*.deb > "$E2E_DIR/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(grep -v '^N:' "$E2E_DIR/lintian.log")"
else
  echo "package test: lintian skipped: lintian is not installed (make deps installs it)"
fi

# Both programs from an empty folder: the screen files come from ../share/tessaly.
root="$E2E_DIR/tessaly"
mkdir "$E2E_DIR/empty"
e2e_enter "cd empty"
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$root/usr/bin/vortane"
e2e_wait "DESIGN OF AN AGITATED MIXING VESSEL"
e2e_wait_row 25 "Select First Letter of Command--Press Enter--H for Help"
e2e_enter Q
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$root/usr/bin/sparvane"
e2e_wait "SPARVANE  --  GAS-LIQUID MIXER DESIGN"
e2e_wait_row 25 "Select an Option -- Press Return -- H for Help"
e2e_enter E
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
[ -z "$(ls -A "$E2E_DIR/empty")" ] || e2e_fail "the programs left files in the folder they started in"
echo "the packages tessaly, tessaly-launcher and python3-tessaly $version: passed"
