#!/usr/bin/env bash
# Builds everything and runs every test: the release build, then the sanitizer build, then
# the 32-bit Windows build, whose tests run under wine.
# Installs missing tools from Debian's packages first. Fails on the first failing test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build windows

jobs=$(nproc)
for preset in release sanitize windows; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz" && tools/fuzz.sh
