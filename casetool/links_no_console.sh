#!/bin/sh
# Usage: links_no_console.sh TOOL PROGRAM
# The headless tool links no implementation of the console (no class of a name ending in
# Console with code or a vtable of its own), while the program, which runs on the terminal,
# does: the same look in both shows that the check finds one where there is one.
set -u
consoles() {
  nm -C --defined-only "$1" | grep -E "(vtable for |typeinfo for )?[A-Za-z_]+Console(::| *$)"
}
if found=$(consoles "$1"); then
  echo "$1 links a console:" >&2
  echo "$found" | head -5 >&2
  exit 1
fi
if ! consoles "$2" >/dev/null; then
  echo "no console found in $2: the check looks for the wrong names" >&2
  exit 1
fi
echo "$1 links no console; $2 does"
