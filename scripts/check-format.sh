#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says; names each file
# that is not (clang-format -i FILE formats it).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
