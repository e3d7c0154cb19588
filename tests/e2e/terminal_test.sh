#!/bin/sh
# vortane or sparvane on the terminals a user may have: the main menu, help over it and back, a
# refused command, the quit question, and the terminal given back as it was. The colours follow
# the terminal (16 on xterm-256color, 8 on linux, none on vt100, where the input field is in
# reverse video); the line characters are Unicode box lines in a UTF-8 locale, and in the C
# locale the terminal's own line drawing, with no byte above 127 written to the terminal.
#   terminal_test.sh PROGRAM TERM LANG
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
term=$2
lang=$3
. "$(dirname "$0")/harness.sh"

case $(basename "$program") in
  vortane)
    title="DESIGN OF AN AGITATED MIXING VESSEL"
    menu="Select First Letter of Command--Press Enter--H for Help"
    line_row=2 help="MAIN MENU HELP" refused=A refusal="You must input vessel and fluid data"
    quit=Q
    ;;
  sparvane)
    title="SPARVANE  --  GAS-LIQUID MIXER DESIGN"
    menu="Select an Option -- Press Return -- H for Help"
    line_row=3 help="MAIN MENU  --  HELP" refused=2 refusal="You must input Vessel Data First"
    quit=E
    ;;
  *)
    echo "terminal_test.sh: no menu known for $program" >&2
    exit 2
    ;;
esac

# The parameters of every SGR sequence on the screen, one a line.
sgr_parameters() {
  e2e_screen_escapes | grep -o "$(printf '\033')\[[0-9;]*m" | tr -d '\033[m' | tr ';' '\n' |
    grep -v '^$' | sort -u
}

e2e_begin
e2e_log_output
e2e_run "TERM=$term LANG=$lang PATH=/nonexistent" "$program"
e2e_wait "$title"
e2e_wait_row 25 "$menu"

# The double line under the title: box characters, or the terminal's line drawing (a shift-out,
# then the line letters).
line=$(e2e_screen | sed -n "${line_row}p")
case $lang in
  *UTF-8*)
    echo "$line" | grep -q "══════════" || e2e_fail "row $line_row shows no Unicode double line"
    ;;
  *)
    e2e_screen_escapes | sed -n "${line_row}p" | grep -q "$(printf '\016')qqqqqqqqqq" ||
      e2e_fail "row $line_row is not in the terminal's line drawing"
    ;;
esac

parameters=$(sgr_parameters)
colours=$(echo "$parameters" | grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$' || true)
case $term in
  xterm-256color)
    echo "$colours" | grep -qE '^(9[0-7]|10[0-7])$' ||
      e2e_fail "no bright colour on a 256-colour terminal (SGR: $(echo $parameters))"
    ;;
  linux)
    [ -n "$colours" ] || e2e_fail "no colour on an 8-colour terminal"
    if echo "$colours" | grep -qvE '^(3[0-7]|4[0-7])$'; then
      e2e_fail "colours beyond the 8 of the terminal (SGR: $(echo $parameters))"
    fi
    ;;
  vt100)
    [ -z "$colours" ] || e2e_fail "colours on a terminal without colour (SGR: $(echo $parameters))"
    echo "$parameters" | grep -qx 7 || e2e_fail "no reverse video for the input field"
    ;;
esac

e2e_type H
e2e_key Enter
e2e_wait "$help"
e2e_wait_row 25 "Press Enter to Return to Main Menu"
e2e_key Enter
e2e_wait_row 25 "$menu"
e2e_absent "$help"
e2e_wait "$title"

e2e_type $refused
e2e_key Enter
e2e_wait_row 25 "$refusal"
e2e_wait_row 25 "$menu"

e2e_type $quit
e2e_key Enter
e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
e2e_type y
e2e_wait_exit 0

case $lang in
  *UTF-8*) ;;
  *)
    high=$(LC_ALL=C tr -d '\000-\177' < "$E2E_DIR/output.raw" | wc -c)
    [ "$high" -eq 0 ] || e2e_fail "$high bytes above 127 were written to a terminal in the C locale"
    ;;
esac
echo "$(basename "$program") under TERM=$term LANG=$lang: passed"
