#!/usr/bin/env bash
# Instructions that one whole run of each program executes, beside a static C program that
# writes the same bytes with one write(2) per line: the floor of any process that prints
# them. Counted by callgrind, which is deterministic, unlike a clock.
#
# Usage: bench/startup_cost.sh [BUILD_DIR]   (default build/release; built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -x "$build/typeshow/typeshow" ] || [ ! -x "$build/methodshow/methodshow" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target typeshow methodshow >/dev/null
fi
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
command -v cc >/dev/null || { echo "a C compiler is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# A C program with one write(2) per line of `output`.
baseline_for() {
  local output=$1 source=$work/baseline.c
  {
    echo '#include <unistd.h>'
    echo 'int main(void) {'
    while IFS= read -r line || [ -n "$line" ]; do
      printf '  { static const char s[] = "'
      printf '%s\n' "$line" | od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/ \([0-9a-f][0-9a-f]\)/\\x\1/g; s/ $//'
      echo '"; (void)!write(1, s, sizeof s - 1); }'
    done <"$output"
    echo '  return 0;'
    echo '}'
  } >"$source"
  cc -O2 -static -o "$work/baseline" "$source"
}

printf '%-12s %10s %12s %12s %7s\n' program bytes baseline program ratio
for program in typeshow methodshow; do
  exe=$build/$program/$program
  "$exe" >"$work/out"
  baseline_for "$work/out"
  cmp -s <("$work/baseline") "$work/out" || { echo "baseline output differs" >&2; exit 1; }
  base=$(instructions "$work/baseline")
  own=$(instructions "$exe")
  printf '%-12s %10d %12d %12d %7s\n' "$program" "$(wc -c <"$work/out")" "$base" "$own" \
    "$(awk -v a="$own" -v b="$base" 'BEGIN { printf "%.3f", a / b }')"
done
