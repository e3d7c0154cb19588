#!/bin/sh
# formsdemo in a real terminal: the field editor's examples, a resize in the middle of an edit,
# a terminal too small for the page, help, printing, Ctrl+C, and the terminal given back.
#   formsdemo_test.sh PROGRAM TERM LANG
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
term=$2
lang=$3
. "$(dirname "$0")/harness.sh"

e2e_begin
# No print spooler on the path: the page goes to LPT1.TXT in the scratch folder.
e2e_run "TERM=$term LANG=$lang PATH=/nonexistent" "$program"
e2e_wait "Forms demonstration"
e2e_wait_row 25 "E)dit  H)elp  P)rint  Q)uit"

# Ctrl+C is a key in raw mode: the prompt refuses it and the program goes on.
e2e_key C-c
sleep 0.3
e2e_wait_row 25 "E)dit  H)elp  P)rint  Q)uit"

e2e_type E
e2e_wait_row 25 "Enter/Down next field"
# The real field: the point goes in after the fifth digit, the seventh digit is the last.
e2e_type 12345678
e2e_wait_row 5 ".... 12345.67"
e2e_key Enter
# The integer field keeps the low 16 bits.
e2e_type 40000
e2e_wait_row 6 "....  40000"
e2e_key Enter
e2e_wait_row 6 ".... -25536"
# A boolean typed in lower case is true; the char field keeps the first of two characters.
e2e_type true
e2e_key Enter
e2e_wait_row 7 ".... TRUE "
e2e_key Enter
e2e_type ab
e2e_key Enter
e2e_wait_row 9 ".... a "

# Back on the real field: a resize in the middle of its edit repaints the page, the edit goes on.
e2e_type 12
e2e_wait_row 5 "....       12"
e2e_resize 100 30
sleep 0.3
e2e_wait_row 5 "....       12"
e2e_wait "Forms demonstration"
# Too small: the request, and no key is taken while it shows.
e2e_resize 60 20
e2e_wait "Please enlarge the terminal"
e2e_absent "Forms demonstration"
e2e_type 9
sleep 0.3
e2e_resize 80 25
e2e_wait "Forms demonstration"
e2e_wait_row 5 "....       12"
e2e_type 3
e2e_wait_row 5 "....      123"
e2e_key Enter
e2e_wait_row 5 "....   123.00"

# A text that is not a number: reported on row 22, the field waits; Escape abandons it.
e2e_type 1+2
e2e_key Enter
e2e_wait_row 22 "    error_code = 2input_string = 1+2"
e2e_key Escape
e2e_wait_row 25 "E)dit  H)elp  P)rint  Q)uit"
e2e_wait_row 6 ".... -25536"

# Help over the page, and back.
e2e_type H
e2e_wait "HELP"
e2e_type x
e2e_wait_row 25 "E)dit  H)elp  P)rint  Q)uit"
e2e_absent "HELP"
e2e_wait "Forms demonstration"

# Printing: the page with its values, the line characters as spaces.
e2e_type P
e2e_wait "Page sent to"
e2e_wait_row 25 "E)dit  H)elp  P)rint  Q)uit"
grep -q "Real value (width 8, 2 decimals) .....   123.00" "$E2E_DIR/LPT1.TXT" ||
  e2e_fail "the printed page lacks the real value: $(cat "$E2E_DIR/LPT1.TXT" 2>/dev/null)"
grep -q "Integer (width 6) .................... -25536" "$E2E_DIR/LPT1.TXT" ||
  e2e_fail "the printed page lacks the integer value"

e2e_type Q
e2e_wait_exit 0
# A terminal with an alternate screen shows the shell's screen again; on the others the page
# stays above the prompt.
if tput -T "$term" smcup >/dev/null 2>&1; then e2e_absent "Forms demonstration"; fi

# A signal from outside: the terminal is given back and the program ends by the signal.
e2e_run "TERM=$term LANG=$lang PATH=/nonexistent" "$program"
e2e_wait "Forms demonstration"
kill -TERM "$(e2e_program_pid)"
e2e_wait_exit 143
echo "formsdemo under TERM=$term LANG=$lang: passed"
