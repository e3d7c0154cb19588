#!/bin/sh
# Every impeller type of vortane in a real terminal: on the vessel of the worked example with
# one liquid, the agitator is designed with each of the seven types in turn (T)ype from the
# agitator menu, the offered blade data, count, position and a speed of 100 rpm), and each time
# the agitator page must name the type and show every one of its values: no field of rows 1-23
# may be a row of '*' (a value with no result) or hold anything but its number.
#   vortane_impellers_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"

menu="Select First Letter of Command--Press Enter--H for Help"
agitator="A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"

# The page as shown, rows 1-23, must hold no '*' and no character outside printable text.
all_values_shown() {
  page=$(e2e_screen | head -n 23)
  if printf '%s\n' "$page" | grep -qF '*'; then e2e_fail "type $1: a field shows '*'"; fi
  if printf '%s\n' "$page" | LC_ALL=C grep -q '[[:cntrl:]]'; then
    e2e_fail "type $1: a control character is on the page"
  fi
}

# The count and diameter offered, then the position of the one impeller: Enter on each.
count_and_position() {
  e2e_wait_row 3 "Impellers"
  e2e_key Enter Enter
  e2e_wait "IMPELLER POSITIONS"
  e2e_key Enter
}

speed() {
  e2e_wait "IMPELLER SPEED"
  e2e_enter 100
  e2e_wait_row 25 "$agitator"
}

e2e_begin
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program"
e2e_wait_row 25 "$menu"

# The vessel of the worked example.
e2e_key Enter
e2e_wait "VESSEL DESIGN"
e2e_enter "Every impeller" 1000 1.0
e2e_wait "Head type, 1 to 4"
e2e_enter 3 150
e2e_wait "Plate data"
e2e_enter 17500 0.85 0.125 0.283
e2e_wait_row 25 "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"
e2e_type A
e2e_wait_row 25 "$menu"

# One liquid: 900 gal of water (sp. gr. 1.0, 1 cP) with the offered 0.5 and 0.09, no disperse
# phase.
e2e_enter F
e2e_wait "BATCH LIQUID PROPERTIES"
e2e_enter 900 1.0 1.0
e2e_key Enter Enter
e2e_enter 0 0 0 0 0
e2e_wait_row 25 "A)ccept     B)ulk     D)isperse     H)elp     P)rint"
e2e_type A
e2e_wait_row 25 "$menu"

e2e_enter A
for type in 1 2 3 4 5 6 7; do
  [ "$type" = 1 ] || e2e_type T
  e2e_wait "IMPELLER TYPE"
  e2e_enter "$type"
  case $type in
    1 | 3 | 4)
      e2e_wait "TURBINE BLADES"
      e2e_key Enter Enter
      count_and_position
      ;;
    2)
      e2e_wait "PROPELLER OR HYDROFOIL"
      e2e_key Enter
      count_and_position
      ;;
    5) count_and_position ;;
    6)
      e2e_wait "ANCHOR AGITATOR"
      e2e_key Enter
      ;;
    7)
      e2e_wait "DOUBLE HELICAL RIBBON"
      e2e_key Enter
      ;;
  esac
  speed
  case $type in
    1) e2e_wait_row 2 "Axial Turbine 45 degree 4 Blades at W/D = 0.200" ;;
    2) e2e_wait_row 2 "Propeller or Hydrofoil Three Blades at Pitch = 1.00" ;;
    3) e2e_wait_row 2 "Flat Blade Turbine  6 Blades at W/D = 0.200" ;;
    4) e2e_wait_row 2 "Disk Blade Turbine  6 Blades at W/D = 0.200" ;;
    5) e2e_wait_row 2 "Retreat 3 Blade Agitator" ;;
    6) e2e_wait_row 2 "Anchor Agitator B.W. = 0.1D  H/D = " ;;
    7) e2e_wait_row 2 "Double Helical Ribbon  B.W. = 0.1D  S/d = 1.000" ;;
  esac
  e2e_wait_row 3 "Speed N    100.0 rpm"
  all_values_shown "$type"
done
e2e_type A
e2e_wait_row 25 "$menu"
e2e_enter Q
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type Y
e2e_wait_exit 0
echo "every impeller type reached the agitator page with all its values: passed"
