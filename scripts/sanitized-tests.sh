#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang, into
# ./build-san or $QUARVELL_SAN_BUILD_DIR, the fuzz targets as libFuzzer programs) and runs
# them offscreen. Any sanitizer report fails the run; leaks inside system libraries listed in
# tests/sanitizers/lsan.supp are not counted. QUARVELL_WERROR=ON makes any compiler warning
# fail the build (CI sets it).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVELL_SAN_BUILD_DIR:-$top/build-san}"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUARVELL_SANITIZE=ON -DQUARVELL_FUZZ=ON -DQUARVELL_BUILD_BENCH=OFF \
  -DQUARVELL_WERROR="${QUARVELL_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
echo "Tests under AddressSanitizer and UndefinedBehaviorSanitizer:"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
