#!/bin/sh
# vortane in a real terminal when things fail around it: the terminal hangs up while a case
# is being saved (SIGHUP while the file name is typed, and at the question whether to replace
# a file; then the terminal itself closed), and screen files cut short in the middle of a
# page. Each time the terminal is given back, the status is not 0 where the program could
# not go on, and the data directory holds the case file it held, unchanged, and nothing else.
#   vortane_faults_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
library=$(dirname "$program")
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

menu="Select First Letter of Command--Press Enter--H for Help"

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases"
# A case file that must survive every hang-up: any 586 bytes do, it is only compared.
dd if=/dev/urandom of="$cases/OLD.MIX" bs=586 count=1 2>/dev/null
cp "$cases/OLD.MIX" "$E2E_DIR/OLD.copy"

# The data directory holds OLD.MIX as it was, and no other file.
cases_untouched() {
  cmp -s "$cases/OLD.MIX" "$E2E_DIR/OLD.copy" || e2e_fail "OLD.MIX has changed"
  left=$(ls -A "$cases")
  [ "$left" = "OLD.MIX" ] || e2e_fail "the data directory holds: $left"
}

# The shell's screen cleared, so that the status of the run before is gone from it.
clear_screen() {
  e2e_type "printf '\\033[H\\033[2J'"
  e2e_key Enter
  e2e_poll "a cleared screen" no_status_shown
}
no_status_shown() {
  ! grep -qF "e2e-status="
}

# The program started, its data directory the cases folder, the save page asked for.
start_save() {
  clear_screen
  e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$program"
  e2e_wait_row 25 "$menu"
  e2e_data_directory C "$cases"
  e2e_type S
  e2e_key Enter
  e2e_wait "SAVE THE CASE"
}

# Hung up while the name is being typed: the signal's status (128 + 1), the terminal's modes
# as before.
start_save
e2e_type "NEW"
e2e_wait "NEW"
kill -HUP "$(e2e_program_pid)"
e2e_wait_exit 129
cases_untouched

# Hung up at the question whether to replace OLD.MIX.
start_save
e2e_type "OLD"
e2e_key Enter
e2e_wait "exists -- Replace it ?"
kill -HUP "$(e2e_program_pid)"
e2e_wait_exit 129
cases_untouched

# The terminal itself goes: the pane is killed while the name is being typed. The program
# must end by itself (a wrapper that outlives the hang-up keeps its status).
clear_screen
e2e_type "env TERM=xterm-256color LANG=C.UTF-8 sh -c 'trap \"\" HUP; \"$program\"; echo \$? > hangup.status'"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_data_directory C "$cases"
e2e_type S
e2e_key Enter
e2e_wait "SAVE THE CASE"
e2e_type "NEW"
e2e_wait "NEW"
e2e_tmux kill-pane -t e2e
tries=$((E2E_TIMEOUT * 10))
while [ ! -s "$E2E_DIR/hangup.status" ] && [ "$tries" -gt 0 ]; do
  sleep 0.1
  tries=$((tries - 1))
done
[ -s "$E2E_DIR/hangup.status" ] || { echo "e2e: FAILED: vortane did not end when its terminal closed" >&2; exit 1; }
status=$(cat "$E2E_DIR/hangup.status")
[ "$status" -ne 0 ] || { echo "e2e: FAILED: vortane ended with status 0 on a hang-up" >&2; exit 1; }
cases_untouched

# Screen files cut in the middle of a page, beside copies of the program. Cut inside page 1
# the program cannot show its menu: it ends with the file and the reason; cut inside page 5
# it names the file and the pages it lacks on its standard error and on the message line until
# a key, then starts (the pages from the cut on are blank) and quits as usual.
e2e_end
e2e_begin
for cut in 1000 19000; do
  mkdir "$E2E_DIR/cut$cut"
  cp "$program" "$E2E_DIR/cut$cut/vortane"
  cp "$library/mix.inp" "$E2E_DIR/cut$cut/"
  head -c "$cut" "$library/MIX.PIC" >"$E2E_DIR/cut$cut/MIX.PIC"
done
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$E2E_DIR/cut1000/vortane"
e2e_wait_exit 2
e2e_wait "vortane: $E2E_DIR/cut1000/MIX.PIC: short file: page 1 is missing or cut"
lacking="short file: 24 of its 28 pages missing (pages 5-28)"
E2E_STDERR="$E2E_DIR/cut19000/stderr.txt"
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$E2E_DIR/cut19000/vortane"
unset E2E_STDERR
e2e_wait_row 25 "MIX.PIC: $lacking -- Press a key"
sleep 0.5
e2e_absent "$menu"  # the message stays until a key
e2e_type x
e2e_wait_row 25 "$menu"
[ "$(cat "$E2E_DIR/cut19000/stderr.txt")" = "vortane: $E2E_DIR/cut19000/MIX.PIC: $lacking" ] ||
  e2e_fail "standard error is not the short file's line: $(cat "$E2E_DIR/cut19000/stderr.txt")"
e2e_type Q
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0
echo "vortane faults in a terminal: passed"
