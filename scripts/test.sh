#!/usr/bin/env bash
# Full set-up, build and test run: what CI runs. The format check first
# (scripts/check_format.sh), then the release build, the content check of
# the sample content (docs/match-runner.md), the release suite (with the
# layering check of the includes, scripts/check_layers.py, and the check
# that every production source is linked into a program and every
# production function called by one, scripts/check_linked.py) and, beside
# it, the same suite built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Paths below the source folder reach ccache relative, so a clone in another
# folder reuses what an earlier build compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}

bash scripts/check_format.sh

jobs=$(nproc)
build=${SKARNHOLD_BUILD_DIR:-build/release}
# The tests are forced on: a build directory configured without them would
# otherwise make a green run that tested nothing.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARNHOLD_WERROR=ON -DSKARNHOLD_TESTS=ON
cmake --build "$build" -j "$jobs"
# Every id and address the sample content names resolves: its faults and
# totals, exit 2 on a fault.
"$build/app/skarnhold-sim" content check assets | grep -E "^(fault: |addresses: |[0-9]+ faults?$)"
# Half as many tests again as cores: the tests that run the whole client
# wait on the real clock (their time does not shrink with more CPU), so the
# short tests beside them fill the cores. For the same reason the release
# suite runs while the sanitizer build compiles, its output kept until both
# have ended; the run fails if either does. The link check
# (scripts/check_linked.py) is the suite's LinkCheck test.
suite_log="$build/release_suite.log"
ctest --test-dir "$build" -j "$((jobs + jobs / 2))" --output-on-failure --timeout 300 --no-tests=error \
  >"$suite_log" 2>&1 &
suite=$!
trap 'kill "$suite" 2>/dev/null || true' EXIT
sanitized=0
bash scripts/sanitize.sh || sanitized=$?
released=0
wait "$suite" || released=$?
trap - EXIT
echo "=== The release suite ($build)"
cat "$suite_log"
if ((released != 0 || sanitized != 0)); then
  echo "The release suite ended with $released, the sanitizer build and suite with $sanitized" >&2
  exit 1
fi
