#!/usr/bin/env bash
# Applies clang-format (style: .clang-format) to every tracked C++ file.
#   scripts/format.sh [FILE...]      (default: every tracked .h and .cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpp_files.sh

cpp_files "$@" | xargs -0 -r -n 50 -P "$(nproc)" clang-format -i --style=file
