#!/bin/sh
# A design program's command line, with no terminal at all: --help and --version answer on
# standard output and end with status 0 before the terminal is touched; an unknown option is
# refused on standard error with the usage and status 2.
#   command_line_test.sh PROGRAM VERSION
set -eu
program=$1
version=$2
name=$(basename "$program")
dir=$(mktemp -d "${TMPDIR:-/tmp}/command-line.XXXXXX")
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "command line of $name: FAILED: $1" >&2
  for stream in out err; do
    echo "---- std$stream ----" >&2
    cat "$dir/$stream" >&2
  done
  exit 1
}

# run EXPECTED_STATUS ARGS...: the program with stdin, stdout and stderr away from any terminal.
run() {
  expected=$1
  shift
  status=0
  "$program" "$@" < /dev/null > "$dir/out" 2> "$dir/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$* ended with status $status, not $expected"
}

for option in --help -h; do
  run 0 "$option"
  [ "$(head -n 1 "$dir/out")" = "Usage: $name [OPTION]" ] || fail "$option: no usage line"
  grep -q -- "--version" "$dir/out" || fail "$option: the usage does not name --version"
  [ ! -s "$dir/err" ] || fail "$option wrote to standard error"
done

for option in --version -V; do
  run 0 "$option"
  [ "$(cat "$dir/out")" = "$name $version" ] || fail "$option: not the version line"
  [ ! -s "$dir/err" ] || fail "$option wrote to standard error"
done

for option in --no-such-option -q extra; do
  run 2 "$option"
  [ ! -s "$dir/out" ] || fail "$option: the refusal went to standard output"
  grep -q "^$name: .*'$option'" "$dir/err" || fail "$option: the refusal does not name it"
  grep -q "^Usage: $name \[OPTION\]" "$dir/err" || fail "$option: no usage with the refusal"
done
echo "the command line of $name: passed"
