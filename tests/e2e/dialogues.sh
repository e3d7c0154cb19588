# Dialogues that several end-to-end tests type the same way. POSIX sh; source it after
# harness.sh.
#
#   e2e_vessel 'title' 3000 2 '72.00' 50   from the vessel's first question: the title, the
#                                          volume and H/D, 2:1 elliptical heads, the design
#                                          pressure once the diameter (as shown) is sized, the
#                                          plate data as offered; ends at the vessel menu
#   e2e_disk_turbine '20.33' 125           from vortane's A)gitator: type 4 with its blades,
#                                          the count and the diameter (as shown) proposed and
#                                          the position offered, then the speed; ends at the
#                                          agitator menu
#   e2e_data_directory C "$cases"          from the main menu: the data-directory command (C in
#                                          vortane, 5 in sparvane), the folder typed; ends at
#                                          the main menu (row 25 as "$menu")

e2e_data_directory() {
  e2e_enter "$1"
  e2e_wait "CASE FILE DIRECTORY"
  e2e_enter "$2"
  e2e_wait_row 25 "$menu"
}

e2e_vessel() {
  e2e_wait "VESSEL DESIGN"
  e2e_enter "$1" "$2" "$3"
  e2e_wait "Head type, 1 to 4"
  e2e_enter 3
  e2e_wait_row 5 "Diameter D            $4 in"
  e2e_enter "$5"
  e2e_wait "Plate data"
  e2e_key Enter Enter Enter Enter
  e2e_wait_row 25 "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp"
}

e2e_disk_turbine() {
  e2e_wait "IMPELLER TYPE"
  e2e_enter 4
  e2e_wait "TURBINE BLADES"
  e2e_key Enter Enter
  e2e_wait_row 3 "Impellers    1         Diameter D    $1 in"
  e2e_key Enter Enter
  e2e_wait "IMPELLER POSITIONS"
  e2e_key Enter
  e2e_wait "IMPELLER SPEED"
  e2e_enter "$2"
  e2e_wait_row 25 "A)ccept  T)ype  N)umber  D)iameter  R)pm  O)verride  H)elp  P)rint"
}
