#!/bin/sh
# vortane in a real terminal: the start with its screen library, the main menu and its
# refusals, help over the menu, the data directory, a vessel designed from a volume, the case
# saved and loaded back through the file list, the quit question; then a start without the
# library files, which ends before any page with the file and the reason.
#   vortane_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select First Letter of Command--Press Enter--H for Help"

e2e_begin
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program"
e2e_wait "DESIGN OF AN AGITATED MIXING VESSEL"
e2e_wait_row 25 "$menu"
e2e_wait_row 22 "Command  V"

# The agitator needs the vessel and the fluid, the shaft the agitator (a lower-case letter too).
e2e_type A
e2e_key Enter
e2e_wait_row 25 "You must input vessel and fluid data"
e2e_wait_row 25 "$menu"
e2e_type d
e2e_key Enter
e2e_wait_row 25 "You must Run Agitator Routine First"
e2e_wait_row 25 "$menu"

# Help over the menu until Enter.
e2e_type H
e2e_key Enter
e2e_wait "MAIN MENU HELP"
e2e_wait_row 25 "Press Enter to Return to Main Menu"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_absent "MAIN MENU HELP"

mkdir "$E2E_DIR/cases"
e2e_data_directory C "$E2E_DIR/cases"

# Enter alone runs V)essel: 1000 gal at H/D 1 with 2 to 1 elliptical heads gives D 61 in and
# H 59 in; 50 psi, the plate data as offered.
e2e_key Enter
e2e_wait "VESSEL DESIGN"
e2e_type "Blend tank T-1"
e2e_key Enter
e2e_type 1000
e2e_key Enter
e2e_type 1
e2e_key Enter
e2e_wait "Head type, 1 to 4"
e2e_type 3
e2e_key Enter
e2e_type 50
e2e_key Enter Enter Enter Enter Enter
e2e_wait "A)ccept  C)ase  R)ating"
e2e_wait_row 5 "61.00 in"
e2e_wait_row 6 "59.00 in"
e2e_type A
e2e_wait_row 25 "$menu"

# Saved under a new name, cleared by N)ew, loaded back from the list.
e2e_type S
e2e_key Enter
e2e_wait "SAVE THE CASE"
e2e_type tank1
e2e_key Enter
e2e_wait_row 25 "$menu"
[ "$(wc -c <"$E2E_DIR/cases/tank1.MIX")" -eq 586 ] || e2e_fail "no case file of 586 bytes"
e2e_type N
e2e_key Enter
e2e_type L
e2e_key Enter
e2e_wait "$E2E_DIR/cases/*.MIX"
e2e_wait "tank1.MIX"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_key Enter
e2e_wait "A)ccept  C)ase  R)ating"
e2e_wait_row 2 "Blend tank T-1"
e2e_wait_row 5 "61.00 in"
e2e_type A
e2e_wait_row 25 "$menu"

# Quit asks first: N keeps the program running, Y ends it with status 0.
e2e_type Q
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type n
e2e_wait_row 25 "$menu"
e2e_type Q
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0

# A copy with no library beside it, started in a folder without one.
if [ ! -e /usr/local/share/tessaly/mix.inp ] && [ ! -e /usr/share/tessaly/mix.inp ]; then
  mkdir "$E2E_DIR/bare"
  cp "$program" "$E2E_DIR/bare/vortane"
  e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$E2E_DIR/bare/vortane"
  e2e_wait_exit 2
  e2e_wait "vortane: mix.inp: not found in the current directory or the data folder"
  e2e_absent "DESIGN OF AN AGITATED MIXING VESSEL"
fi
echo "vortane in a terminal: passed"
