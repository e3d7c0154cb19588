#!/bin/sh
# A complete vortane design typed as a user would, from the empty start: the vessel of the worked
# example (with a resize of the terminal in the middle of an edit), a two-phase batch, one disk
# turbine, the shaft. The case is saved, the program ended and started again, the case loaded
# from the file list, and the agitator page and the shaft page must come back exactly as they
# were. Printing goes once to a print spooler (a stand-in lp that keeps what it is given) and
# once, without a spooler, to LPT1.TXT in the data directory; both must hold the page on the
# screen.
#   vortane_design_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select First Letter of Command--Press Enter--H for Help"
agitator="A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"
shaft="A)ccept   R)evise   H)elp   P)rint"

choose() {
  e2e_enter "$1"
}

change_directory() {
  e2e_data_directory C "$cases"
}

save_as() {
  choose S
  e2e_wait "SAVE THE CASE"
  e2e_enter "$1"
  e2e_wait_row 25 "$menu"
}

quit() {
  choose Q
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  e2e_type Y
  e2e_wait_exit 0
}

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases"
e2e_fake_lp

# Run 1 has the stand-in spooler as the only program on its path.
e2e_run "TERM=xterm-256color LANG=C.UTF-8 PATH=$E2E_DIR/bin" "$program"
e2e_wait_row 25 "$menu"

# The agitator needs the vessel and the fluid: refused with its reason, then the menu again.
choose A
e2e_wait_row 25 " You must input vessel and fluid data"
e2e_wait_row 25 "$menu"
change_directory

# V)essel, by Enter alone: the title, then the total volume. The terminal shrinks in the middle
# of the volume: the page gives way to the request to enlarge it; back at 80 x 25 the page and
# the digits typed so far are there again, and the edit goes on.
e2e_key Enter
e2e_wait "VESSEL DESIGN"
e2e_enter "Worked example"
e2e_type 10
e2e_wait_row 5 "Total volume               10 gal"
e2e_resize 70 20
e2e_wait "Please enlarge the terminal"
e2e_absent "VESSEL DESIGN"
e2e_resize 80 25
e2e_wait "VESSEL DESIGN"
e2e_wait_row 5 "Total volume               10 gal"
e2e_enter 00 1.0
e2e_wait "Head type, 1 to 4"
e2e_enter 3
# Sized: the design pressure is asked next, then the plate data over the page.
e2e_wait_row 5 "Diameter D            61.00 in"
e2e_enter 150
e2e_wait "Plate data"
e2e_enter 17500 0.85 0.125 0.283
e2e_wait_row 25 "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"
# 1000 gal at H/D 1 with 2:1 elliptical heads: D 61 in and H 59 in in whole inches, 1003.6 gal.
# Shell t = P R / (S E - 0.6 P) + CA = 150 x 30.5 / (17500 x 0.85 - 90) + 0.125 = 0.4344 in.
e2e_wait_row 5 "Diameter D            61.00 in"
e2e_wait_row 5 "Total volume           1003.6 gal"
e2e_wait_row 6 "Straight side H       59.00 in"
e2e_wait_row 15 "Shell thickness      0.4344 in"
e2e_wait_row 15 "Vessel weight          2384.5 lb"
e2e_wait_row 16 "Head thickness       0.4329 in"
e2e_type A
e2e_wait_row 25 "$menu"
# A first case with the vessel only, so that the list to load from holds two files.
save_as tank0

# F)luid: 700 gal of sp. gr. 1.0 (62.4 lb/ft3), 1 cP, with the offered 0.5 and 0.09; 100 gal of
# 50 lb/ft3, 5 cP, 0.6, 0.08. Mixture: 800 gal; (700 x 62.4 + 100 x 50) / 800 = 60.85 lb/ft3;
# exp(0.875 ln 1 + 0.125 ln 5) = 1.2228 cP; by mass (21840 + 3000) / 48680 = 0.5103.
choose F
e2e_wait "BATCH LIQUID PROPERTIES"
e2e_enter 700 1.0 1.0
e2e_key Enter Enter
e2e_enter 100 50 5 0.6 0.08
e2e_wait_row 25 "A)ccept     B)ulk     D)isperse     H)elp     P)rint"
e2e_wait_row 5 "800.0"
e2e_wait_row 6 "60.8500"
e2e_wait_row 7 "1.2228"
e2e_wait_row 8 "0.5103"
e2e_type A
e2e_wait_row 25 "$menu"

# A)gitator: a disk turbine (type 4) with the 6 blades at W/D 0.2 offered, the count proposed
# for H/D 0.97 (one) at D = T/3 = 20.33 in, the elevation offered, 125 rpm.
choose A
e2e_disk_turbine 20.33 125
e2e_wait_row 2 "Disk Blade Turbine  6 Blades at W/D = 0.200"
e2e_wait_row 3 "Speed N    125.0 rpm"
e2e_wait_row 13 "Shaft torque          90.02 ft"
e2e_save_page "$E2E_DIR/page6.before"
e2e_picture vortane-agitator

# P)rint hands the page to the spooler: rows 1-23 as on the screen.
e2e_type P
e2e_wait_row 25 "Page sent to the print spooler (lp)"
e2e_wait_row 25 "$agitator"
e2e_printed_matches "$E2E_DIR/page6.before" "$E2E_DIR/lp.out" "what the spooler received"
e2e_type A
e2e_wait_row 25 "$menu"

# D)esign of the shaft, on the elevation just placed; the agitator's torque loads it.
choose D
e2e_wait "AGITATOR SHAFT"
e2e_wait_row 25 "$shaft"
e2e_wait_row 6 "Shaft torque               90.02 ft"
e2e_save_page "$E2E_DIR/page14.before"
e2e_type A
e2e_wait_row 25 "$menu"

save_as tank1
for name in tank0 tank1; do
  [ "$(wc -c <"$cases/$name.MIX")" -eq 586 ] || e2e_fail "$name.MIX is not a case file of 586 bytes"
done
quit

# Run 2, with no print spooler anywhere on the path.
e2e_run "TERM=xterm-256color LANG=C.UTF-8 PATH=/nonexistent" "$program"
e2e_wait_row 25 "$menu"
change_directory
choose L
e2e_wait "tank1.MIX"
e2e_wait "tank0.MIX"
e2e_key Right Enter
e2e_wait_row 25 "$menu"

# A load leaves the shaft to wait for the agitator; the agitator page is the one saved.
choose D
e2e_wait_row 25 " You must Run Agitator Routine First"
e2e_wait_row 25 "$menu"
choose A
e2e_wait_row 25 "$agitator"
e2e_same_page "$E2E_DIR/page6.before" "the agitator page after the load"
e2e_type P
e2e_wait_row 25 "Page sent to $cases/LPT1.TXT"
e2e_wait_row 25 "$agitator"
e2e_printed_matches "$E2E_DIR/page6.before" "$cases/LPT1.TXT" "LPT1.TXT of the data directory"
e2e_type A
e2e_wait_row 25 "$menu"

choose D
e2e_wait_row 25 "$shaft"
e2e_same_page "$E2E_DIR/page14.before" "the shaft page after the load"
e2e_type A
e2e_wait_row 25 "$menu"
quit
echo "vortane design, save, load and print in a terminal: passed"
