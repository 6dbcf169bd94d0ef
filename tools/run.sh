#!/usr/bin/env bash
# Builds the release build and runs both programs.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build >&2
cmake --preset release >/dev/null
cmake --build --preset release --target typeshow methodshow >/dev/null
build/release/typeshow/typeshow
build/release/methodshow/methodshow
