// What the match runner prints about a match: the combat log of each state
// snapshot as text lines, each snapshot as one JSON line, and the summary of
// the end (end state, scores, checksum).
#pragma once

#include <ostream>
#include <string>

#include "sim/records/enums.h"

namespace Raid {
class Simulator;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace tools {

struct MatchOutcome;

std::string EndStateName(Raid::EndState state);
std::string SimulationTypeName(Raid::SimulationType type);

// Writes the log lines of one snapshot: a heading when a new round begins,
// the skill played and each combat event.
class CombatLog {
 public:
  explicit CombatLog(std::ostream& out) : out_(out) {}
  void Add(const Raid::SimulatorStateSnapshot& snapshot);

 private:
  std::ostream& out_;
  int32_t round_ = 0;
  int32_t stage_ = -1;
};

// One JSON object on one line.
std::string SnapshotJsonLine(const Raid::SimulatorStateSnapshot& snapshot);
std::string OutcomeJsonLine(const MatchOutcome& outcome);

void WriteSummary(std::ostream& out, const MatchOutcome& outcome);

}  // namespace tools
