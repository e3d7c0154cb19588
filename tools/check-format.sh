#!/bin/sh
# The C++ sources of the tree as the project's .clang-format lays them out: lists each file that
# differs and ends with status 1. Skipped (status 77) where clang-format or git is missing.
#   check-format.sh [SOURCE_DIR]
set -eu
cd "${1:-$(dirname "$0")/..}"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: skipped: clang-format is not installed" >&2
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: skipped: not a git checkout" >&2
  exit 77
fi
status=0
for file in $(git ls-files '*.cpp' '*.h'); do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    echo "check-format: $file is not formatted (clang-format -i $file)" >&2
    status=1
  fi
done
exit $status
