/*
 * Plays a list of matches in turn, times the whole loop and folds eight numbers of each outcome
 * into one 64-bit signature. RunBench draws the seeds from a generator restarted on each call, so
 * the same set and count replay the same matches.
 */
#include "tools/match_runner/bench_suite.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "sim/values/deterministic_random.h"
#include "tools/match_runner/match_runner.h"

namespace tools {

namespace {

// Seeds the sequence of start seeds.
constexpr int32_t kBenchSeed = 20240607;

// Mixes in the low byte first, so 0x01020304 goes in as 04, 03, 02, 01 on a machine of either byte
// order.
uint64_t FoldInto(uint64_t hash, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    hash ^= (value >> (8 * i)) & 0xFFu;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace

const std::vector<std::string>& BenchDocumentNames() {
  static const std::vector<std::string> names = {"sample_match.json", "sample_raid.json", "sample_endless.json",
                                                 "sample_training.json"};
  return names;
}

BenchResult RunBench(const std::vector<BenchMatch>& set, int32_t count) {
  // An empty set would make the modulo below divide by zero.
  if (set.empty()) throw std::invalid_argument("the benchmark has no matches");
  MatchPlayer player;
  DeterministicRandom seeds(kBenchSeed);
  uint64_t signature = 0xCBF29CE484222325ull;
  const auto start = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < count; ++i) {
    const BenchMatch& entry = set[static_cast<std::size_t>(i) % set.size()];
    // Braces evaluate left to right, so the three draws have a fixed order.
    const StartSeeds matchSeeds = {seeds.Next(), seeds.Next(), seeds.Next()};
    const MatchOutcome outcome = player.Play(*entry.m_Database, entry.m_Match, matchSeeds);
    // The list's order and length are part of the signature: adding, dropping or moving a value
    // changes it even when the matches play the same.
    for (int32_t value :
         {static_cast<int32_t>(outcome.m_EndState), outcome.m_LocalSideWon ? 1 : 0, outcome.m_Checksum,
          outcome.m_AllyScore, outcome.m_EnemyScore, outcome.m_Rounds, outcome.m_Stage, outcome.m_Gold}) {
      signature = FoldInto(signature, static_cast<uint32_t>(value));
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  BenchResult result;
  result.m_Matches = count;
  result.m_Seconds = elapsed.count();
  result.m_Signature = signature;
  return result;
}

std::string SignatureText(uint64_t signature) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
  return text;
}

}  // namespace tools
