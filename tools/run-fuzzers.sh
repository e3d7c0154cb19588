#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a bounded time over a copy of its
# seed corpus (tests/fuzz/corpus/<target>); a finding fails the run and its input is kept in
# the build folder's fuzz/findings/. FUZZ_SECONDS sets the time of each target (default 45).
set -eu
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-45}
CC=clang CXX=clang++ cmake -S . -B "$build" -DTESSALY_FUZZ=ON -DTESSALY_LAUNCHER=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(ls tests/fuzz/fuzz_*.cpp | sed 's#.*/##; s#\.cpp$##')
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets
status=0
mkdir -p "$build/fuzz/findings"
for t in $targets; do
  work=$(mktemp -d)
  name=${t#fuzz_}
  [ -d "tests/fuzz/corpus/$name" ] && cp "tests/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  echo "fuzzing $t for ${seconds}s"
  # Undefined behaviour is a finding too: the sanitizer stops the run instead of going on.
  if ! UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
       "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz/findings/$t-" -print_final_stats=0 "$work" \
       >"$build/fuzz/$t.log" 2>&1; then
    echo "fuzz target $t found a problem:" >&2
    grep -E "ERROR|SUMMARY|Test unit written" "$build/fuzz/$t.log" >&2 || tail -20 "$build/fuzz/$t.log" >&2
    status=1
  fi
  rm -rf "$work"
done
exit $status
