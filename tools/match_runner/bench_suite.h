// The benchmark of skarnhold-sim: a fixed set of matches (each with its
// game database), played over and over with seeds of a fixed sequence, and
// a signature that folds every end state and checksum. A change that keeps
// the simulator's behaviour keeps the signature.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Raid {
class GameDatabase;
class MatchData;
}  // namespace Raid

namespace tools {

struct BenchMatch {
  std::string m_Name;
  std::shared_ptr<const Raid::GameDatabase> m_Database;
  std::shared_ptr<const Raid::MatchData> m_Match;
};

struct BenchResult {
  int32_t m_Matches = 0;
  double m_Seconds = 0;
  uint64_t m_Signature = 0;
};

// Plays `count` matches, going round the set; match i gets the i-th seeds
// of the fixed sequence.
BenchResult RunBench(const std::vector<BenchMatch>& set, int32_t count);

// The names of the match documents (in the assets' "matches" folder) that
// make up the set.
const std::vector<std::string>& BenchDocumentNames();

// 16 lower-case hex digits.
std::string SignatureText(uint64_t signature);

}  // namespace tools
