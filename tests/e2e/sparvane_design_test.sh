#!/bin/sh
# A complete sparvane design typed as a user would, from the start: a vessel of 3000 gal at H/D
# 2, water, a gas stream with Henry's constant from its page, the gassing disk turbine at a
# chosen power per volume, the upper agitators. The case is saved, the program ended and
# started again, the case loaded, and the gassed agitator page and the upper agitator page
# must come back exactly as they were. The upper agitator page is printed through a stand-in
# print spooler, the gassed agitator page without one into LPT1.TXT of the data directory.
#   sparvane_design_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select an Option -- Press Return -- H for Help"
gassed="A)ccept C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper Agitators H)elp"
upper="A)ccept  T)ype  D)iameter  N)umber  O)veride  P)rint"

option() {
  e2e_enter "$1"
}

change_directory() {
  e2e_data_directory 5 "$cases"
}

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases"
e2e_fake_lp

e2e_run "TERM=xterm-256color LANG=C.UTF-8 PATH=$E2E_DIR/bin" "$program"
e2e_wait_row 25 "$menu"
e2e_wait_row 20 "Option   1"

# The liquid needs the vessel: refused with its reason, then the menu again.
option 2
e2e_wait_row 25 " You must input Vessel Data First"
e2e_wait_row 25 "$menu"

change_directory

# Option 1 by Enter alone: 3000 gal at H/D 2 with 2:1 elliptical heads sizes to D 72 in and
# H 146 in, so the cross section is pi / 4 x 6 ft x 6 ft = 28.274 ft2; 50 psi, plate as offered.
e2e_key Enter
e2e_vessel "Aerated tank" 3000 2 72.00 50
e2e_wait_row 6 "Straight side H      146.00 in"
e2e_wait_row 7 "Cross section          28.274 ft2"
e2e_type A
e2e_wait_row 25 "$menu"

# Option 2: 2500 gal of sp. gr. 1.0 (63.3 lb/ft3 here), 1 cP, the properties offered, no second
# liquid. Level above the tangent line: (2500 - 211.5) / 7.48 x 12 / 28.274 = 129.8 in.
option 2
e2e_wait "LIQUID DATA"
e2e_wait_row 25 "Press F10 Key when Done"
e2e_enter 2500 1.0 1.0
e2e_key F10
e2e_wait_row 25 "A)ccept    R)epeat input     H)elp    P)rint"
e2e_wait_row 5 "63.300            0.000          63.300"
e2e_wait_row 11 "Liquid level, in     129.8"
e2e_type A
e2e_wait_row 25 "$menu"

# Option 3: Henry's constant from a solubility of 0.2 at 100 F first (F2):
# 560 x 359 / 492 / 0.2 = 2043.09, shown / 10000. Then 68 F, 14.7 psia at the top, 21 and 19
# mol % solute, Z 1, 10 and 9.75 lb-mol/h, D 2.1E-5 cm2/s, molecular weights 28.97 and 28.9.
option 3
e2e_wait "GAS DATA  --  DISPERSION AND MASS TRANSFER"
e2e_wait_row 25 "Press F10 Key when done, F1 = Diffusion F2 = Henry Law"
e2e_key F2
e2e_wait "Henry's constant from a solubility"
e2e_key Enter Enter
e2e_wait "2043.089"
e2e_key F10
e2e_wait_row 4 "Henry, atm ft3/lb-mol/1E4     0.2043"
e2e_enter 68 14.7
e2e_key Enter
e2e_enter 21 19 1.0 10 9.75 2.1 28.97 28.9
e2e_key F10
e2e_wait_row 25 "A)ccept  B)ubble size  S)ystem {Air-Water}  R)epeat  H)elp  P)rint"
# At the sparger 14.7 + 63.3 x 129.85 / 1728 = 19.457 psia; 10 x 28.97 = 289.7 lb/h;
# 10 x 379 / 60 = 63.167 ft3/min; 19.457 x 0.21 = 4.0859 psia.
e2e_wait_row 3 "sparger   19.457"
e2e_wait_row 10 "Mass flow, lb/h                 289.700"
e2e_wait_row 11 "Standard flow, ft3/min           63.167"
e2e_wait_row 13 "Partial pressure, psia           4.0859"
e2e_type A
e2e_wait_row 25 "$menu"

# Option 4: 2.0 HP per 1000 gal, the six blades at W/D 0.2 offered. The sizing takes the
# specific gravity with 62.4 and the power with 63.3: 2.0 x 62.4 / 63.3 = 1.971 shown.
option 4
e2e_wait "Design gassed power per volume"
e2e_enter 2.0
e2e_wait "Impeller blades"
e2e_key Enter Enter
e2e_wait_row 25 "$gassed"
e2e_wait_row 4 "Disk Type with  6 Blades at W/D = 0.200"
e2e_wait_row 11 "Design     1.971"
e2e_picture sparvane-gassed-agitator

# U)pper agitators: 45 degree axial turbines with the 4 blades at W/D 0.2 offered; the count
# proposed for H/D 146 / 72 = 2.03 is two.
e2e_type U
e2e_wait "Type of the upper impellers"
e2e_enter 1
e2e_wait "Impeller blades"
e2e_key Enter Enter
e2e_wait_row 25 "$upper"
e2e_wait_row 2 "Number of upper impellers    2"
e2e_wait_row 9 "Axial Turbine 45 deg 4 Blades at W/D = 0.200"
e2e_save_page "$E2E_DIR/page12.before"
e2e_type P
e2e_wait_row 25 "Page sent to the print spooler (lp)"
e2e_wait_row 25 "$upper"
e2e_printed_matches "$E2E_DIR/page12.before" "$E2E_DIR/lp.out" "what the spooler received"
e2e_type A
e2e_wait_row 25 "$gassed"
e2e_save_page "$E2E_DIR/page8.before"
e2e_type A
e2e_wait_row 25 "$menu"

option 7
e2e_wait "SAVE THE CASE"
e2e_enter aerated
e2e_wait_row 25 "$menu"
[ "$(wc -c <"$cases/aerated.GAS")" -eq 1595 ] || e2e_fail "no case file of 1595 bytes"
option E
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type Y
e2e_wait_exit 0

# Started again, without a print spooler on the path.
e2e_run "TERM=xterm-256color LANG=C.UTF-8 PATH=/nonexistent" "$program"
e2e_wait_row 25 "$menu"
change_directory
option 6
e2e_wait "aerated.GAS"
e2e_key Enter
e2e_wait_row 25 "$menu"

option 4
e2e_wait_row 25 "$gassed"
e2e_same_page "$E2E_DIR/page8.before" "the gassed agitator page after the load"
e2e_type P
e2e_wait_row 25 "Page sent to $cases/LPT1.TXT"
e2e_wait_row 25 "$gassed"
e2e_printed_matches "$E2E_DIR/page8.before" "$cases/LPT1.TXT" "LPT1.TXT of the data directory"
e2e_type U
e2e_wait_row 25 "$upper"
e2e_same_page "$E2E_DIR/page12.before" "the upper agitator page after the load"
e2e_type A
e2e_wait_row 25 "$gassed"
e2e_type A
e2e_wait_row 25 "$menu"
option e
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
echo "sparvane design, save, load and print in a terminal: passed"
