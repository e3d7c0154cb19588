#!/bin/sh
# vortane in a UTF-8 terminal on case files whose names are not ASCII: "tänk 1.MIX" is listed
# as "tänk 1.MIX" and loads, S)ave offers that name and replaces the same file; a Latin-1
# name from an old disk is listed with '?' for the byte that is no UTF-8.
#   file_names_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select First Letter of Command--Press Enter--H for Help"

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases"
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program"
e2e_wait_row 25 "$menu"
e2e_data_directory C "$cases"

# A vessel titled "Blend tank T-1", saved as tank.MIX and renamed behind the program's back.
e2e_key Enter
e2e_wait "VESSEL DESIGN"
e2e_enter "Blend tank T-1" 1000 1
e2e_wait "Head type, 1 to 4"
e2e_enter 3 50
e2e_key Enter Enter Enter Enter
e2e_wait "A)ccept  C)ase  R)ating"
e2e_type A
e2e_wait_row 25 "$menu"
e2e_type S
e2e_key Enter
e2e_wait "SAVE THE CASE"
e2e_enter tank
e2e_wait_row 25 "$menu"
mv "$cases/tank.MIX" "$cases/tänk 1.MIX"
printf 'x' >"$cases/$(printf 't\344nk 2.MIX')"

# N)ew clears the case; the list shows both names, the first loads by its real name.
e2e_type N
e2e_key Enter
e2e_type L
e2e_key Enter
e2e_wait "tänk 1.MIX"
e2e_wait "t?nk 2.MIX"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_key Enter
e2e_wait "A)ccept  C)ase  R)ating"
e2e_wait_row 2 "Blend tank T-1"
e2e_type A
e2e_wait_row 25 "$menu"

# S)ave offers the loaded name as it was shown; Enter and Y replace that very file.
e2e_type S
e2e_key Enter
e2e_wait "SAVE THE CASE"
e2e_wait "tänk 1.MIX"
e2e_key Enter
e2e_wait_row 25 "tänk 1.MIX exists -- Replace it ? [ Y / N ]"
e2e_type y
e2e_wait_row 25 "$menu"
[ "$(ls "$cases" | wc -l)" -eq 2 ] || e2e_fail "the folder holds: $(ls "$cases")"
[ "$(wc -c <"$cases/tänk 1.MIX")" -eq 586 ] || e2e_fail "tänk 1.MIX is not a case of 586 bytes"

e2e_type Q
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
echo "vortane on file names outside ASCII: passed"
