#!/usr/bin/env bash
# Full set-up, build, then the main job: a sample match played by the
# simulator with autoplay on both sides.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
build=${SKARNHOLD_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)" --target skarnhold-sim
exec "$build/app/skarnhold-sim" run assets/matches/sample_raid.json --seeds 1,2,3 "$@"
