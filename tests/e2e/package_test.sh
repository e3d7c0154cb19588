#!/bin/sh
# The Debian package of a built tree: cpack makes it in a scratch folder, dpkg -x unpacks it
# into a scratch root, the files a user needs must be in it, and the unpacked vortane and
# sparvane, started from an empty folder, find their screen libraries in ../share/tessaly
# beside them and show their main menus.
#   package_test.sh BUILD_DIR [launcher]
# With "launcher" the package must hold the launcher too.
set -eu
build=$(cd "$1" && pwd)
launcher=${2:-}
. "$(dirname "$0")/harness.sh"

e2e_begin
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_DIR/package" > "$E2E_DIR/cpack.log" 2>&1 ||
  { cat "$E2E_DIR/cpack.log" >&2; e2e_fail "cpack could not make the package"; }
set -- "$E2E_DIR"/package/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || e2e_fail "cpack made no single .deb: $*"
deb=$1
root="$E2E_DIR/root"
dpkg -x "$deb" "$root" || e2e_fail "dpkg -x could not unpack $deb"

expected="bin/vortane bin/sparvane share/tessaly/MIX.PIC share/tessaly/mix.inp
  share/tessaly/GAS3.PIC share/tessaly/gas3.inp share/tessaly/VORTANE.TXT
  share/tessaly/SPARVANE.TXT share/man/man1/vortane.1 share/man/man1/sparvane.1"
[ "$launcher" != launcher ] ||
  expected="$expected bin/quillon share/man/man1/quillon.1 share/applications/quillon.desktop"
for file in $expected; do
  # A man page may be compressed.
  [ -f "$root/usr/$file" ] || [ -f "$root/usr/$file.gz" ] ||
    e2e_fail "the package lacks /usr/$file (it holds: $(cd "$root" && find . -type f | sort | tr '\n' ' '))"
done
# Without the launcher no desktop entry or manual page may point to it.
if [ "$launcher" != launcher ]; then
  for file in bin/quillon share/applications/quillon.desktop share/man/man1/quillon.1; do
    [ ! -e "$root/usr/$file" ] || e2e_fail "the package holds /usr/$file without the launcher"
  done
fi
for program in vortane sparvane; do
  [ -x "$root/usr/bin/$program" ] || e2e_fail "/usr/bin/$program is not executable"
done

# Both programs from an empty folder: the screen files come from ../share/tessaly.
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
echo "the package $(basename "$deb"): passed"
