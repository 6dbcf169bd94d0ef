#!/usr/bin/env bash
# Builds the fuzz target of the character-wise mapping with clang's libFuzzer and the
# address and undefined-behaviour sanitizers, and runs it for a bounded time. Any finding
# (a failed check, a crash, a sanitizer report) fails the run; its input is left in the
# work folder beside the corpus.
#
# Usage: tools/fuzz.sh [SECONDS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

tools/install-deps.sh fuzz

work=build/fuzz
mkdir -p "$work/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror \
  -Iplatform/include tests/fuzz/map_characters_fuzz.cpp -o "$work/map_characters_fuzz"

# A few texts to start from: the program's phrases and some malformed forms.
printf 'Казнить, нельзя, помиловать.' >"$work/corpus/seed-phrase"
printf 'a\x80b\xe0\xa0z\xed\xa0\x80\xf4\x90\x80\x80\xf0\x9f\x98\x80\xff' >"$work/corpus/seed-malformed"

# The fuzzer reports every new input it finds; that goes to a log, shown whole on a finding.
log=$work/fuzz.log
if ! "$work/map_characters_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" >"$log" 2>&1; then
  cat "$log" >&2
  echo "fuzz: a finding; its input is in $work/" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
