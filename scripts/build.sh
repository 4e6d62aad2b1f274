#!/usr/bin/env bash
# Configures and builds into ./build (or $QUARVELL_BUILD_DIR): every target, or only the
# targets named as arguments (with what they need). QUARVELL_WERROR=ON makes any compiler
# warning fail the build (CI sets it).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVELL_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUARVELL_WERROR="${QUARVELL_WERROR:-OFF}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
