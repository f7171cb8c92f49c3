#!/usr/bin/env bash
# Times the decimal operations and the ranged draw against the managed
# runtime the backend runs on: tools/oracle/decimal_timing.cs (needs `mcs`
# and `mono`, Debian's mono-mcs, a development tool only) and this tree's
# value_types_bench, run in alternation ROUNDS times (default 5) on one core
# (CPU, default the last one). Prints, per operation, the fastest net time of
# each side and how many times faster ours is.
#
#   bash bench/decimal_vs_runtime.sh [BUILD_DIR]   (default build/release,
#   configured with -DSKARNHOLD_BENCHMARKS=ON; the bench is built with JOBS
#   parallel jobs, default 2, as the machine is shared)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
rounds="${ROUNDS:-5}"
cpu="${CPU:-$(($(nproc) - 1))}"
for tool in mcs mono; do
  command -v "$tool" >/dev/null || { echo "decimal_vs_runtime: needs $tool (apt-get install mono-mcs)" >&2; exit 1; }
done
cmake --build "$build" --target value_types_bench -j "${JOBS:-2}" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -optimize+ -out:"$work/timing.exe" "$here/tools/oracle/decimal_timing.cs"

for ((round = 1; round <= rounds; ++round)); do
  taskset -c "$cpu" mono "$work/timing.exe" >>"$work/runtime.txt"
  taskset -c "$cpu" "$build/bench/value_types_bench" --benchmark_format=csv 2>/dev/null >>"$work/ours.csv"
done

python3 - "$work/runtime.txt" "$work/ours.csv" "$rounds" "$cpu" <<'PY'
import os, re, sys
runtime_path, ours_path, rounds, cpu = sys.argv[1:5]
# Each side's fastest time of an operation less its fastest loop alone: a
# run's own net figure would take a loop slowed by the load from an
# operation that was not, and come out too small.
runtime = {}
overhead = float("inf")
for line in open(runtime_path):
    m = re.match(r"delegate overhead\s+([\d.]+) ns", line)
    if m:
        overhead = min(overhead, float(m.group(1)))
        continue
    m = re.match(r"(\w+)\s+([\d.]+) ns", line)
    if m:
        runtime[m.group(1)] = min(runtime.get(m.group(1), float("inf")), float(m.group(2)))
ours = {}
for line in open(ours_path):
    fields = line.strip().split(",")
    if not fields[0].startswith('"BM_'):
        continue
    name = fields[0].strip('"')[3:]
    scale = {"ns": 1.0, "us": 1e3}[fields[4]]
    ours[name] = min(ours.get(name, float("inf")), float(fields[3]) * scale)
baseline = ours.pop("Baseline", 0.0)
print(f"decimal_vs_runtime: {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}, cpu {cpu}, fastest of {rounds}")
print(f"{'operation':<28} {'runtime ns':>10} {'ours ns':>8} {'ours x':>7}")
for name, theirs in runtime.items():
    if name not in ours:
        continue
    # The ranged draw is timed whole on both sides; the decimal operations
    # net of each side's loop.
    mine = ours[name]
    if not name.startswith("Random"):
        theirs -= overhead
        mine -= baseline
    print(f"{name:<28} {theirs:>10.2f} {mine:>8.2f} {theirs / mine:>6.2f}x")
PY
