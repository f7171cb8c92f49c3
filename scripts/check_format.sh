#!/usr/bin/env bash
# Fails, listing them, when C++ files differ from what clang-format
# (style: .clang-format) makes of them; scripts/format.sh mends them.
#   scripts/check_format.sh [FILE...]      (default: every tracked .h and .cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cpp_files.sh

# clang-format names each file it would change in its warnings,
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
status=0
report=$(cpp_files "$@" | xargs -0 -r -n 100 \
  clang-format --dry-run --Werror --style=file 2>&1) || status=$?
unformatted=$(printf '%s\n' "$report" | sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' | sort -u)

if [ -n "$unformatted" ]; then
  printf '%s\n' "$unformatted"
  echo "check_format: $(printf '%s\n' "$unformatted" | wc -l) file(s) not formatted; run scripts/format.sh" >&2
  exit 1
fi
if [ $status -ne 0 ]; then
  # clang-format itself failed (a missing file, a bad .clang-format).
  printf '%s\n' "$report" >&2
  exit 1
fi
