#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer and runs it; any sanitizer report fails the run.
# Clang at -O1 with line tables only: symbolised reports at a fraction of the
# build time of g++'s sanitizers at -O2 -g. Assertions stay on. The
# decimal's portable arithmetic stands in for its assembly here, so that CI
# checks both against the golden vectors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Paths below the source folder reach ccache relative, so a clone in another
# folder reuses what an earlier build compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}

jobs=${SKARNHOLD_JOBS:-$(nproc)}
build=${SKARNHOLD_SANITIZE_BUILD_DIR:-build/sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  -DSKARNHOLD_SANITIZE=ON -DSKARNHOLD_WERROR=ON -DSKARNHOLD_TESTS=ON -DSKARNHOLD_PORTABLE_DECIMAL=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Half as many tests again as build jobs, as in the release suite: the
# client runs wait on the real clock under the sanitizers too.
ctest --test-dir "$build" -j "$((jobs + jobs / 2))" --output-on-failure --timeout 600 --no-tests=error
