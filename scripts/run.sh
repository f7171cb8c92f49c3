#!/usr/bin/env bash
# Full set-up, build, then the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${SKARNHOLD_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"
# Until the match runner exists, the smallest demonstration is the value types' tests.
exec "$build/sim/sim_tests"
