#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a given time.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default: 60 seconds, every target)
#   FUZZ_PARALLEL=N  runs N targets at once (default 1, at most 6); each target
#                    is one process.
#   FUZZ_BUILD_JOBS=N  compile jobs of the build (default: nproc).
# Seeds come from fuzz/corpus/<name>/ (inputs found by fuzzing, and hand-made
# ones), from the documents of the source tree that the target reads (the
# engine's test data, the sample matches: tree_seeds below) and from
# fuzz_seed_writer (documents the code builds, such as the test fixture
# database); the last two are assembled afresh in build/fuzz/seeds/<name>/ on
# each run, so that no kept copy of them drifts. The dictionary comes from
# fuzz/dict/<name>.dict
# (its "#include X" lines pull in fuzz/dict/X, and "#include sim-members" every
# record member name of sim/). What a run finds new is kept in
# build/fuzz/corpus/<name>/, findings (crash-*, leak-*, timeout-*, oom-*) in
# build/fuzz/findings/<name>/, each run's output in build/fuzz/logs/<name>.log.
# Prints one line per target with executions per second and coverage, and
# fails when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
seconds=${1:-60}
shift || true
parallel=${FUZZ_PARALLEL:-1}
is_positive() { [[ $1 =~ ^[0-9]+$ ]] && [ "$((10#$1))" -gt 0 ]; }
if ! is_positive "$seconds"; then
  echo "fuzz: SECONDS must be a positive whole number, not '$seconds'" >&2
  exit 2
fi
if ! is_positive "$parallel"; then
  echo "fuzz: FUZZ_PARALLEL must be a positive whole number, not '$parallel'" >&2
  exit 2
fi
parallel=$((10#$parallel))
if [ "$parallel" -gt 6 ]; then parallel=6; fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DSKARNHOLD_FUZZ=ON -DSKARNHOLD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

# Documents of the source tree that a target reads, by target: files and
# folders, copied fresh on each run.
declare -A tree_seeds=(
  [asset_catalogue]="engine/testdata/assets"
  [autoplay_match]="assets/matches"
  [game_database]="assets/database"
  [input_actions]="engine/testdata/controls.json"
  [localization]="engine/testdata/localization"
  [model_json]="model/testdata"
)
rm -rf "$build/seeds"
for name in "${!tree_seeds[@]}"; do
  mkdir -p "$build/seeds/$name/tree"
  for path in ${tree_seeds[$name]}; do cp -R "$path" "$build/seeds/$name/tree/"; done
done
# The replay target reads a bare replay: the one of the sample match's
# replay document.
mkdir -p "$build/seeds/replay/tree"
python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))["replay"]), end="")' \
  assets/matches/sample_match.replay.json > "$build/seeds/replay/tree/sample_match.json"
# Seeds made by the project's own code, in the current format.
"$build/fuzz/fuzz_seed_writer" "$build/seeds"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# Writes the dictionary of target $1 to stdout.
dictionary() {
  local file=$1
  [ -f "$file" ] || return 0
  while IFS= read -r line; do
    case "$line" in
      "#include sim-members")
        grep -rhoE '"m_[A-Za-z0-9_]+"' sim --include='*.cpp' | sort -u | sed 's/"/\\"/g; s/.*/"&"/' ;;
      "#include "*)
        dictionary "fuzz/dict/${line#\#include }" ;;
      *)
        printf '%s\n' "$line" ;;
    esac
  done < "$file"
}

run_one() {
  local t=$1 name=${1%_fuzz}
  local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/logs/$name.log"
  local dict="$build/dict/$name.dict"
  mkdir -p "$corpus" "$findings" "$build/logs" "$build/dict"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$findings/")
  : > "$dict"
  dictionary "fuzz/dict/$name.dict" > "$dict"
  [ -s "$dict" ] && args+=(-dict="$dict")
  local seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  [ -d "$build/seeds/$name" ] && seeds+=("$build/seeds/$name")
  local status=0
  "$build/fuzz/$t" "${args[@]}" "$corpus" "${seeds[@]}" > "$log" 2>&1 || status=$?
  local cov ft execs
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  execs=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  if [ $status -eq 0 ]; then
    echo "== $t: ${seconds}s, ${execs:-?} exec/s, cov ${cov:-?}, ft ${ft:-?}, no finding"
  else
    echo "== $t: FINDING (exit $status), see $log and $findings/" >&2
    grep -E '^(SUMMARY|==[0-9]+==ERROR)' "$log" | head -3 >&2 || true
  fi
  return $status
}

status=0
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/$t" ] || { echo "== $t: no such target" >&2; status=1; continue; }
  rm -f "$build/logs/${t%_fuzz}.status"
  (code=0; run_one "$t" || code=$?; echo $code > "$build/logs/${t%_fuzz}.status") &
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait
for t in "${targets[@]}"; do
  [ "$(cat "$build/logs/${t%_fuzz}.status" 2>/dev/null || echo 1)" = 0 ] || status=1
done
exit $status
