#!/bin/sh
# sparvane beside a screen file and an input-sequence file cut short: at start it names each
# file with the pages it lacks, on its standard error and on the message line until a key, then
# shows its main menu and quits as usual.
#   short_library_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
library=$(dirname "$program")
. "$(dirname "$0")/harness.sh"

menu="Select an Option -- Press Return -- H for Help"

e2e_begin
short="$E2E_DIR/short"
mkdir "$short"
cp "$program" "$short/sparvane"
# GAS3.PIC cut inside page 7 (6 pages of 4480 bytes whole), gas3.inp 20 of its 29 records.
head -c 30000 "$library/GAS3.PIC" >"$short/GAS3.PIC"
head -c 2560 "$library/gas3.inp" >"$short/gas3.inp"
E2E_STDERR="$E2E_DIR/stderr.txt"
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$short/sparvane"
unset E2E_STDERR
pages="short file: 23 of its 29 pages missing (pages 7-29)"
orders="short file: 9 of its 29 pages missing (pages 21-29)"
e2e_wait_row 25 "GAS3.PIC: $pages -- Press a key"
sleep 0.5
e2e_wait_row 25 "GAS3.PIC: $pages"  # it stays until a key
e2e_key Enter
e2e_wait_row 25 "gas3.inp: $orders -- Press a key"
e2e_type x
e2e_wait_row 25 "$menu"
expected="sparvane: $short/GAS3.PIC: $pages
sparvane: $short/gas3.inp: $orders"
[ "$(cat "$E2E_DIR/stderr.txt")" = "$expected" ] ||
  e2e_fail "standard error is not the two lines of the short files: $(cat "$E2E_DIR/stderr.txt")"

e2e_type E
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
echo "sparvane on a short screen library: passed"
