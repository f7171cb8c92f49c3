// The enemy's moveset choice in the matches where the game drives the enemy
// team: which of its scripted movesets each enemy may use this round, and
// which one it picks.

#include <algorithm>
#include <stdexcept>

#include "sim/character.h"
#include "sim/deterministic_random.h"
#include "sim/match_data.h"
#include "sim/moveset.h"
#include "sim/sim_board.h"
#include "sim/simulator.h"
#include "sim/skill.h"

namespace Raid {

namespace {

// Most skills one side's choice holds in a round.
constexpr int32_t kMostSkillsPerRound = 4;

}  // namespace

// Returns -1 outside endless matches, so callers must check the mode before comparing the result
// with a floor.
int32_t Simulator::GetEndlessFloor() const {
  const SimConfig& config = Config();
  if (!config.IsEndlessPvE()) return -1;
  if (!config.m_EndlessPVEConfig) throw std::invalid_argument("an endless match needs its endless configuration");
  return config.m_EndlessPVEConfig->GetFloor(m_SimBoard->m_CurrentStage);
}

// Keeps ties in their given order, so costs 3, 5, 5 return the two fives. An empty list gives an
// empty result.
std::vector<Moveset*> Simulator::GetHighestCostMovesets(const std::vector<Moveset*>& movesets) {
  int32_t highest = 0;
  for (const Moveset* moveset : movesets) highest = std::max(highest, moveset->m_ManaCost);
  std::vector<Moveset*> dearest;
  for (Moveset* moveset : movesets) {
    if (moveset->m_ManaCost == highest) dearest.push_back(moveset);
  }
  return dearest;
}

// Returns a pointer into the enemy's own moveset list, valid only while that list is not resized,
// or null when no candidate is left.
Moveset* Simulator::ChooseMoveset(Character& enemy, int32_t manaAvailable, int32_t skillsChosen, bool notLast) {
  const MatchData& match = *m_MatchData;
  const SimConfig& config = Config();
  const bool raid = config.IsRaidPvE();
  const bool endless = config.IsEndlessPvE();
  const League league = match.m_Player1Info ? match.m_Player1Info->m_League : League::BRONZE;
  const Division division = match.m_Player1Info ? match.m_Player1Info->m_Division : Division::NONE;
  const int32_t floor = endless ? GetEndlessFloor() : -1;

  std::vector<Moveset*> fillers;
  std::vector<Moveset*> normal;
  for (Moveset& moveset : enemy.m_Movesets) {
    // A higher division value is a lower rank within the same league. A required division of NONE
    // admits the whole league.
    if (raid && (moveset.m_EndlessPVEExclusive || league < moveset.m_RequiredLeague ||
                 (league == moveset.m_RequiredLeague && moveset.m_RequiredDivision != Division::NONE &&
                  division > moveset.m_RequiredDivision))) {
      continue;
    }
    // The floor counts from 0 and the minimum from 1: a minimum of 5 admits floor 4 and up.
    if (endless && (moveset.m_RaidExclusive || floor < moveset.m_MinimumFloor - 1)) continue;
    // The skill limit counts what the side has already chosen: with 3 chosen, a moveset of 2
    // skills would make 5 and is passed over.
    if (moveset.m_CurrentCooldown > 0 || (moveset.m_DisableAfterUse && moveset.m_HasBeenUsed) ||
        moveset.m_ManaCost > manaAvailable ||
        static_cast<int32_t>(moveset.m_SkillIds.size()) + skillsChosen > kMostSkillsPerRound) {
      continue;
    }
    (moveset.m_Filler ? fillers : normal).push_back(&moveset);
  }

  // An enemy that is not last gets fillers or nothing, even if normal movesets are usable; the
  // last one falls back to fillers only when it has no normal moveset.
  const std::vector<Moveset*>& candidates = (notLast || normal.empty()) ? fillers : normal;
  std::vector<Moveset*> priority;
  std::vector<Moveset*> others;
  for (Moveset* moveset : candidates) (moveset->m_Priority ? priority : others).push_back(moveset);

  // A draw advances the shared generator, so adding or skipping one shifts the results of later
  // draws.
  const auto drawFrom = [this](const std::vector<Moveset*>& movesets) {
    return movesets.at(static_cast<std::size_t>(m_TolkRandom->Next(0, static_cast<int32_t>(movesets.size()))));
  };
  if (!priority.empty()) {
    // A single choice is returned without a draw.
    if (priority.size() == 1) return priority.front();
    const std::vector<Moveset*> dearest = GetHighestCostMovesets(priority);
    return dearest.size() == 1 ? dearest.front() : drawFrom(dearest);
  }
  if (others.empty()) return nullptr;
  if (others.size() == 1) return others.front();
  // Cost plays no part here; any remaining filler may come up.
  if (notLast) return drawFrom(others);
  // The last enemy draws even when a single moveset has the highest cost.
  return drawFrom(GetHighestCostMovesets(others));
}

void Simulator::AddMovesetSnapshot(const Character& enemy, const Moveset& moveset) {
  if (!m_VisualizationRequestCallback) return;
  MovesetSnapshot snapshot;
  snapshot.m_EnemyDefId = enemy.m_DefId;
  snapshot.m_MovesetIndex = moveset.m_Index;
  m_MovesetSnapshots.push_back(std::move(snapshot));
}

// Reorders the caller's list in place and keeps the order within both groups. Actions without a
// skill count as not instant.
std::vector<CharacterAction>& Simulator::MoveInstantsFirst(std::vector<CharacterAction>& actions) {
  std::stable_partition(actions.begin(), actions.end(),
                        [](const CharacterAction& action) { return action.m_Skill && action.m_Skill->m_Instant; });
  return actions;
}

}  // namespace Raid
