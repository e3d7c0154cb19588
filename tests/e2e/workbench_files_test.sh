#!/bin/sh
# The case files of the launcher's case windows against the programs' own, in a terminal: the
# exploration guide's reactor and aerator (written by explore_examples) loaded in vortane and
# sparvane, their agitator page (page 6, page 8) shown and the case saved there. That file,
# loaded in the program and saved at once, and opened in a case window and saved from it
# (quillon_resave, offscreen), must be the same bytes; and the workbench's file, loaded in the
# program, shows the same agitator page.
#   workbench_files_test.sh VORTANE SPARVANE QUILLON_RESAVE EXPLORE_EXAMPLES
set -eu
vortane=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
sparvane=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
resave=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
examples=$4
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/dialogues.sh"

e2e_begin
cases="$E2E_DIR/cases"
mkdir "$cases" "$E2E_DIR/mixer" "$E2E_DIR/gas"
"$examples" "$cases"

# Loads the only case file of the folder in the program (L)oad, option 6), keeps its agitator
# page in $2 (or holds it to the one kept there; none when $2 is empty), saves the case
# (S)ave, option 7) as the name $3 (when given) and ends the program.
program_round() {
  e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$1"
  e2e_wait_row 25 "$menu"
  e2e_data_directory "$directory" "$cases"
  e2e_enter "$load"
  e2e_wait "$only"
  e2e_key Enter
  e2e_wait_row 25 "$menu"
  if [ -n "$2" ]; then
    e2e_enter "$agitator"
    e2e_wait_row 25 "$agitator_menu"
    if [ -f "$2" ]; then
      e2e_same_page "$2" "the agitator page of the case the workbench saved"
    else
      e2e_save_page "$2"
    fi
    e2e_type A
    e2e_wait_row 25 "$menu"
  fi
  if [ -n "$3" ]; then
    e2e_enter "$save"
    e2e_wait "SAVE THE CASE"
    e2e_enter "$3"
    e2e_wait_row 25 "$menu"
  fi
  e2e_enter "$quit"
  e2e_wait_row 25 "Confirm Quit Program ? [ Y / N ]"
  e2e_type Y
  e2e_wait_exit 0
}

# The program's file $1 loaded and saved at once by the program (program $2), and opened in a
# case window and saved from it: the same bytes. The workbench's file is then alone in the
# folder for the program to load.
workbench_round() {
  only=$1
  program_round "$2" "" AGAIN
  mv "$cases/AGAIN.$3" "$E2E_DIR/AGAIN.$3"
  QT_QPA_PLATFORM=offscreen "$resave" "$cases/$1" "$E2E_DIR/WORKBENCH.$3" ||
    e2e_fail "the workbench did not open and save $1"
  cmp "$E2E_DIR/AGAIN.$3" "$E2E_DIR/WORKBENCH.$3" ||
    e2e_fail "the workbench saved $1 as other bytes than the program"
  rm "$cases/$1"
  mv "$E2E_DIR/WORKBENCH.$3" "$cases/WORKBENCH.$3"
}

menu="Select First Letter of Command--Press Enter--H for Help"
agitator_menu="A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"
directory=C load=L agitator=A save=S quit=Q
mv "$cases/AERATOR.GAS" "$E2E_DIR/gas/"
only=REACTOR.MIX
program_round "$vortane" "$E2E_DIR/mixer/page6" PROGRAM
rm "$cases/REACTOR.MIX"
workbench_round PROGRAM.MIX "$vortane" MIX
only=WORKBENCH.MIX
program_round "$vortane" "$E2E_DIR/mixer/page6" ""
rm "$cases/WORKBENCH.MIX"

menu="Select an Option -- Press Return -- H for Help"
agitator_menu="A)ccept C)aseName D)iameter B)hp O)veride R)pm P)rint U)pper Agitators H)elp"
directory=5 load=6 agitator=4 save=7 quit=E
mv "$E2E_DIR/gas/AERATOR.GAS" "$cases/"
only=AERATOR.GAS
program_round "$sparvane" "$E2E_DIR/gas/page8" PROGRAM
rm "$cases/AERATOR.GAS"
workbench_round PROGRAM.GAS "$sparvane" GAS
only=WORKBENCH.GAS
program_round "$sparvane" "$E2E_DIR/gas/page8" ""
echo "workbench files against vortane's and sparvane's: passed"
