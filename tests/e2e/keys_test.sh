#!/bin/sh
# The keys of a real terminal in vortane or sparvane, under one TERM: no cursor or function key
# runs a command it does not name (their scan codes read as letters: Down 'P', Up 'H', End 'O',
# F10 'D', F7 'A', F9 'C'), F10 and Esc both leave the agitator help in vortane, F10 leaves the
# liquid page of sparvane (where Esc abandons a field's value and steps on), the page comes back after a storm of resizes with keys
# in flight, and a terminal that cannot move the cursor is refused with status 2.
#   keys_test.sh PROGRAM TERM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
term=$2
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

environment="TERM=$term LANG=C.UTF-8 PATH=/nonexistent"

# Each key alone, so that every escape sequence arrives whole and is read as one key.
keys_one_by_one() {
  for key in "$@"; do
    e2e_key "$key"
    sleep 0.1
  done
}

# The page is on the screen and the request to enlarge is not, now and half a second later: the
# program has taken every resize, and the keys that follow are not typed while the page is away.
page_steady() {
  screen=$(cat)
  echo "$screen" | grep -qF -- "$1" || return 1
  ! echo "$screen" | grep -qF "Please enlarge the terminal" || return 1
  sleep 0.5
  e2e_screen | grep -qF -- "$1" && ! e2e_screen | grep -qF "Please enlarge the terminal"
}

# Shrinks the terminal and restores it ten times, a key sent while it is small; the page must be
# back at 80 x 25 and take keys again.
resize_storm() {
  for round in 1 2 3 4 5 6 7 8 9 10; do
    e2e_resize 60 20
    e2e_key Left
    e2e_resize 80 25
    e2e_key Down
  done
  e2e_poll "\"$1\" back after the resizes" page_steady "$1"
}

vortane_test() {
  menu="Select First Letter of Command--Press Enter--H for Help"
  agitator="A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"
  title="DESIGN OF AN AGITATED MIXING VESSEL"
  e2e_run "$environment" "$program"
  e2e_wait_row 25 "$menu"
  # At the command field: not V)essel (Enter on the untouched field), nor any other command.
  keys_one_by_one Down Up End F10 F9 F7 F1 Home PageDown
  e2e_wait_row 25 "$menu"
  e2e_absent "VESSEL DESIGN"
  e2e_enter H
  e2e_wait "MAIN MENU HELP"
  e2e_key Enter
  e2e_wait_row 25 "$menu"

  resize_storm "$title"
  e2e_wait_row 25 "$menu"

  # A vessel and a batch, then the agitator: type 4 with what is offered, 125 rpm.
  e2e_key Enter
  e2e_vessel "Keys" 1000 1.0 61.00 150
  keys_one_by_one Up Down F9 F4 F7
  e2e_wait_row 25 "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"
  e2e_type A
  e2e_wait_row 25 "$menu"
  e2e_enter F
  e2e_wait "BATCH LIQUID PROPERTIES"
  e2e_enter 700 1.0 1.0
  e2e_key Enter Enter
  e2e_enter 100 50 5 0.6 0.08
  e2e_wait_row 25 "A)ccept     B)ulk     D)isperse     H)elp     P)rint"
  e2e_type A
  e2e_wait_row 25 "$menu"
  e2e_enter A
  e2e_disk_turbine 20.33 125

  # Down would print (to LPT1.TXT, with no spooler on the path), Up open the help, End the
  # override, F10 the diameter, F7 accept.
  keys_one_by_one Down Up End F10 F7 Right F1
  e2e_wait_row 25 "$agitator"
  e2e_wait "AGITATOR DESIGN"
  e2e_absent "Page sent to"
  [ ! -e "$E2E_DIR/LPT1.TXT" ] || e2e_fail "a cursor or function key printed the page"

  # The help turns with Enter and is left with F10, and with Esc.
  for leave in F10 Escape; do
    e2e_type H
    e2e_wait_row 25 "Press F10 Key to Return to Agitator Menu"
    e2e_key Enter
    e2e_wait "help 2 of 3"
    e2e_key "$leave"
    e2e_wait_row 25 "$agitator"
    e2e_wait "AGITATOR DESIGN"
  done

  resize_storm "AGITATOR DESIGN"
  e2e_wait_row 25 "$agitator"
  e2e_type A
  e2e_wait_row 25 "$menu"
  e2e_enter Q
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  keys_one_by_one F1 Down
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  e2e_type y
  e2e_wait_exit 0
}

sparvane_test() {
  menu="Select an Option -- Press Return -- H for Help"
  liquid="A)ccept    R)epeat input     H)elp    P)rint"
  e2e_run "$environment" "$program"
  e2e_wait_row 25 "$menu"
  # At the option field: not option 1 (Enter on the untouched field), nor any other.
  keys_one_by_one Down Up End F10 F1 PageUp
  e2e_wait_row 25 "$menu"
  e2e_absent "VESSEL DESIGN"
  e2e_enter H
  e2e_wait "MAIN MENU  --  HELP"
  e2e_key Enter
  e2e_wait_row 25 "$menu"

  resize_storm "GAS-LIQUID MIXER DESIGN"
  e2e_wait_row 25 "$menu"

  e2e_key Enter
  e2e_vessel "Keys" 3000 2 72.00 50
  e2e_type A
  e2e_wait_row 25 "$menu"

  # The liquid page is left with F10; Esc abandons the value of its field and steps on.
  e2e_enter 2
  e2e_wait "LIQUID DATA"
  e2e_wait_row 25 "Press F10 Key when Done"
  e2e_enter 2500 1.0 1.0
  e2e_key F10
  e2e_wait_row 25 "$liquid"
  keys_one_by_one Down Up F1 F7 F10
  e2e_wait_row 25 "$liquid"
  e2e_type R
  e2e_wait_row 25 "Press F10 Key when done"
  e2e_key Escape
  e2e_wait_row 25 "Press F10 Key when done"
  e2e_key F10
  e2e_wait_row 25 "$liquid"
  e2e_wait_row 5 "63.300            0.000          63.300"
  e2e_type A
  e2e_wait_row 25 "$menu"
  e2e_enter E
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  e2e_type y
  e2e_wait_exit 0
}

e2e_begin
case $(basename "$program") in
  vortane) vortane_test ;;
  sparvane) sparvane_test ;;
  *)
    echo "keys_test.sh: no dialogue known for $program" >&2
    exit 2
    ;;
esac

# A terminal that cannot move the cursor: one line on standard error, status 2, the terminal as
# it was.
E2E_STDERR="$E2E_DIR/stderr.txt"
e2e_run "TERM=dumb LANG=C.UTF-8 PATH=/nonexistent" "$program"
e2e_wait_exit 2
[ "$(wc -l < "$E2E_STDERR")" -eq 1 ] || e2e_fail "not one line on stderr: $(cat "$E2E_STDERR")"
grep -q 'the terminal type "dumb" cannot move the cursor' "$E2E_STDERR" ||
  e2e_fail "stderr does not say why: $(cat "$E2E_STDERR")"
echo "$(basename "$program") keys under TERM=$term: passed"
