#!/usr/bin/env bash
# Builds everything and runs every test: the release build, the sanitizer build, a bounded
# run of the fuzzer, then the 32-bit Windows build, whose tests run under wine.
# Installs missing tools from Debian's packages first. Fails on the first failing test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build fuzz windows

jobs=$(nproc)
run_preset() {
  echo "== $1"
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
run_preset release
run_preset sanitize
echo "== fuzz"
tools/fuzz.sh
run_preset windows
