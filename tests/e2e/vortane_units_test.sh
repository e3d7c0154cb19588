#!/bin/sh
# vortane in SI units, in a terminal: the vessel of the worked example typed in SI (with
# --units si), a batch and a disk turbine; the case saved, then loaded by the program started in
# US units (the default), which shows the US design; TESSALY_UNITS=si as the default, which the
# option overrides; a unit system the program does not know refused on the command line.
#   vortane_units_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select First Letter of Command--Press Enter--H for Help"
vessel_menu="A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"

quit() {
  e2e_enter Q
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  e2e_type Y
  e2e_wait_exit 0
}

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases"

e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program" --units si
e2e_wait_row 25 "$menu"
e2e_wait "All values in SI units"
e2e_data_directory C "$cases"

# The worked example in SI: 1000 gal as 3.7854118 m3, H/D 1, 2:1 heads, 150 psi as 10.34214 bar,
# S 17500 psi as 120.658 MPa, E 0.85, CA 1/8 in as 3.175 mm, 0.283 lb/in3 as 7833.41 kg/m3.
e2e_key Enter
e2e_wait "VESSEL DESIGN"
e2e_enter "SI example" 3.7854118 1.0
e2e_wait "Head type, 1 to 4"
e2e_enter 3
e2e_wait_row 5 "Diameter D           1549.4 mm"
e2e_enter 10.34214
e2e_wait "Plate data"
e2e_wait "Allowable stress S"
e2e_enter 120.658 0.85 3.175 7833.41
e2e_wait_row 25 "$vessel_menu"
# D 61 in, the shell 0.4344 in and the weight 2384.5 lb of the US design.
e2e_wait_row 4 "Design pressure        10.342 bar"
e2e_wait_row 5 "Total volume           3.7992 m3"
e2e_wait_row 15 "Shell thickness       11.03 mm"
e2e_wait_row 15 "Vessel weight          1081.6 kg"
e2e_picture vortane-vessel-si
e2e_type A
e2e_wait_row 25 "$menu"

# The batch: 700 gal of water (2.649788 m3, specific gravity 1.0, 1 mPa s, the offered heat
# capacity and conductivity), then 100 gal (0.3785412 m3) of 50 lb/ft3 (800.92 kg/m3), 5 mPa s,
# 0.6 Btu/lb F (2.51208 kJ/kg K), 0.08 Btu/h ft F (0.13846 W/m K).
e2e_enter F
e2e_wait "BATCH LIQUID PROPERTIES"
e2e_enter 2.649788 1.0 1.0
e2e_key Enter Enter
e2e_enter 0.3785412 800.92 5 2.51208 0.13846
e2e_wait_row 25 "A)ccept     B)ulk     D)isperse     H)elp     P)rint"
e2e_wait_row 5 "3.0283"    # 800 gal in m3
e2e_wait_row 6 "974.72"    # 60.85 lb/ft3 in kg/m3
e2e_wait_row 7 "1.2228"    # mPa s, as cP
e2e_type A
e2e_wait_row 25 "$menu"

# A disk turbine at the proposed T/3 (61 in / 3, 516.5 mm), 125 rpm.
e2e_enter A
e2e_wait "IMPELLER TYPE"
e2e_enter 4
e2e_wait "TURBINE BLADES"
e2e_key Enter Enter
e2e_wait_row 3 "Diameter D    516.5 mm"
e2e_key Enter Enter
e2e_wait "IMPELLER POSITIONS, mm"
e2e_key Enter
e2e_wait "IMPELLER SPEED"
e2e_enter 125
e2e_wait_row 25 "A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"
e2e_wait_row 13 "Shaft torque         122.05 N"  # 90.02 ft lbf
e2e_picture vortane-agitator-si
e2e_type A
e2e_wait_row 25 "$menu"
e2e_enter S
e2e_wait "SAVE THE CASE"
e2e_enter si
e2e_wait_row 25 "$menu"
quit
[ "$(wc -c <"$cases/si.MIX")" -eq 586 ] || e2e_fail "si.MIX is not a case file of 586 bytes"

# In US units (TESSALY_UNITS=si, overridden by the option) the case is the US design.
e2e_run "TERM=xterm-256color LANG=C.UTF-8 TESSALY_UNITS=si" "$program" --units us
e2e_wait_row 25 "$menu"
e2e_wait "All values in US units"
e2e_data_directory C "$cases"
e2e_enter L
e2e_wait "si.MIX"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_enter V
e2e_wait_row 5 "Diameter D            61.00 in"
e2e_wait_row 15 "Shell thickness      0.4344 in"
e2e_wait_row 15 "Vessel weight          2384.5 lb"
e2e_type A
e2e_wait_row 25 "$menu"
quit

# TESSALY_UNITS=si alone: SI pages.
e2e_run "TERM=xterm-256color LANG=C.UTF-8 TESSALY_UNITS=si" "$program"
e2e_wait_row 25 "$menu"
e2e_wait "All values in SI units"
quit

# A unit system it does not know: refused before the terminal is touched.
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program" --units metric
e2e_wait "vortane: --units:"
e2e_wait_exit 2
echo "vortane in SI units, saved and loaded in US units: passed"
