#!/bin/sh
# A program started without a terminal (input and output redirected) ends at once with a
# one-line reason on stderr and status 2, and writes nothing to its output.
#   no_terminal_test.sh PROGRAM
set -u
program=$1
name=$(basename "$program")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
TERM=xterm-256color "$program" </dev/null >"$scratch/out" 2>"$scratch/err"
status=$?
fail() {
  echo "e2e: FAILED: $1" >&2
  echo "stdout: $(cat "$scratch/out")" >&2
  echo "stderr: $(cat "$scratch/err")" >&2
  exit 1
}
[ "$status" -eq 2 ] || fail "status $status, not 2"
[ ! -s "$scratch/out" ] || fail "the program wrote to its output"
grep -qx "$name: the standard input and output must be a terminal" "$scratch/err" ||
  fail "no one-line reason on stderr"
echo "$name without a terminal: passed"
