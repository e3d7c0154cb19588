#!/bin/sh
# A copy of the program alone, started in an empty folder with no data folder beside it: it ends
# before any page, with one line on its standard error that names the missing file and why, a
# non-zero status, and the terminal as it was.
#   missing_library_test.sh PROGRAM FIRST_FILE
# FIRST_FILE is the first file the program opens (its input-sequence file).
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
name=$(basename "$program")
first=$2
. "$(dirname "$0")/harness.sh"

# An installed data folder would be found: the start is then not without its files, and the
# test is skipped (status 77).
for folder in /usr/local/share/tessaly /usr/share/tessaly; do
  if [ -e "$folder/$first" ]; then
    echo "$name without its screen library: skipped, $folder holds $first"
    exit 77
  fi
done

e2e_begin
e2e_log_output
mkdir "$E2E_DIR/bare" "$E2E_DIR/bare/empty"
cp "$program" "$E2E_DIR/bare/$name"
e2e_type "cd bare/empty"
e2e_key Enter
E2E_STDERR="$E2E_DIR/stderr.txt"
e2e_run "TERM=xterm-256color LANG=C.UTF-8" "$E2E_DIR/bare/$name"
e2e_poll "the program's status" grep -q '^e2e-status=[0-9]'
status=$(e2e_screen | sed -n 's/^e2e-status=\([0-9]*\).*/\1/p' | tail -n 1)
[ "$status" != 0 ] || e2e_fail "the program ended with status 0"
e2e_wait_exit "$status"
expected="$name: $first: not found in the current directory or the data folder"
[ "$(cat "$E2E_DIR/stderr.txt")" = "$expected" ] ||
  e2e_fail "standard error is not the one line \"$expected\": $(cat "$E2E_DIR/stderr.txt")"
# Nothing of a page reached the terminal: the titles of both main menus hold DESIGN.
if grep -q "DESIGN" "$E2E_DIR/output.raw"; then
  e2e_fail "a page was written to the terminal before the program found its files missing"
fi
echo "$name without its screen library: passed (status $status)"
