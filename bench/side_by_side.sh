#!/usr/bin/env bash
# Times the simulator as it was before its speed work against this tree's in
# one run, because absolute times drift on a shared machine. Builds this
# tree's bench/sim_match_bench.cpp twice, against a base revision (default
# 0f20627, the last main before the speed work) and against this tree, then
# runs the two in alternation, ROUNDS times each (default 5), pinned to one
# core (CPU, default the last one), and prints for the fixture mix, the
# content mix, the computer's target choice for one card and the look-ahead
# of one card the fastest time of each side, the ratio and the allocations.
#
#   bash bench/side_by_side.sh [BASE_REVISION]
#   ROUNDS=9 CPU=3 JOBS=4 bash bench/side_by_side.sh main
#   REPO=/path/to/checkout bash /path/to/export/bench/side_by_side.sh
#
# The builds go to build/side_by_side/ (Release, benchmarks on, tests off).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
base_revision="${1:-0f20627}"
# The repository the base comes from (this tree's, unless it is an export).
repo="${REPO:-$here}"
rounds="${ROUNDS:-5}"
cpu="${CPU:-$(($(nproc) - 1))}"
jobs="${JOBS:-4}"
out="$here/build/side_by_side"
filter='BM_(FixtureMix|ContentMix|PredictOneSkill|CardLookAhead)$'

bash "$here/scripts/setup.sh"
mkdir -p "$out"

# The base's sources as of the revision, with this tree's benchmark and its
# allocation counter in place of its own.
base_source="$out/base-source"
rm -rf "$base_source"
mkdir -p "$base_source"
git -C "$repo" archive "$base_revision" | tar -x -C "$base_source"
cp "$here/bench/sim_match_bench.cpp" "$here/bench/allocation_counter.h" "$base_source/bench/"
# A base older than the match player (which builds each match into what the
# one before left) plays every match on new objects: the benchmark gets a
# player of that kind there.
base_runner="$base_source/tools/match_runner/match_runner.h"
if ! grep -q "class MatchPlayer" "$base_runner"; then
  cat >>"$base_runner" <<'CPP'

#include <utility>

namespace tools {
class MatchPlayer {
 public:
  MatchOutcome Play(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                    const StartSeeds& seeds, const PlayOptions& options = {}) {
    return PlayMatch(database, std::move(match), seeds, options);
  }
};
}  // namespace tools
CPP
fi

build() {  # build SOURCE BUILD_DIR
  CCACHE_BASEDIR="$1" cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARNHOLD_BENCHMARKS=ON \
    -DSKARNHOLD_TESTS=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target sim_match_bench >/dev/null
}
echo "side-by-side: building $base_revision ($(git -C "$repo" rev-parse --short "$base_revision")) and this tree"
build "$base_source" "$out/base"
build "$here" "$out/new"

runs="$out/runs"
rm -rf "$runs"
mkdir -p "$runs"
for ((round = 1; round <= rounds; ++round)); do
  for side in base new; do
    # The benchmark's source folder is compiled in: the base reads the
    # documents of its own copy, which are the same as this tree's.
    taskset -c "$cpu" "$out/$side/bench/sim_match_bench" --benchmark_filter="$filter" \
      --benchmark_out="$runs/$side-$round.json" --benchmark_out_format=json >/dev/null 2>&1
  done
done

python3 - "$runs" "$rounds" "$cpu" <<'PY'
import glob, json, os, sys
runs, rounds, cpu = sys.argv[1], sys.argv[2], sys.argv[3]
best, allocs = {}, {}
for path in glob.glob(os.path.join(runs, "*.json")):
    side = os.path.basename(path).split("-")[0]
    for bench in json.load(open(path))["benchmarks"]:
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[bench["time_unit"]]
        key = (side, bench["name"])
        best[key] = min(best.get(key, float("inf")), bench["cpu_time"] * scale)
        allocs[key] = bench.get("allocs", float("nan"))
load = os.getloadavg()[0]
print(f"side-by-side: {os.cpu_count()} cores, load {load:.1f}, pinned to cpu {cpu}, fastest of {rounds} runs each")
print(f"{'benchmark':<18} {'base us':>10} {'new us':>10} {'ratio':>7} {'base allocs':>12} {'new allocs':>11}")
for name in ("BM_FixtureMix", "BM_ContentMix", "BM_PredictOneSkill", "BM_CardLookAhead"):
    if ("base", name) not in best or ("new", name) not in best:
        print(f"{name:<18} missing")
        continue
    b, n = best[("base", name)], best[("new", name)]
    print(f"{name:<18} {b:>10.3f} {n:>10.3f} {b / n:>6.2f}x {allocs[('base', name)]:>12.1f} "
          f"{allocs[('new', name)]:>11.1f}")
PY
