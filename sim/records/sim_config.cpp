/*
 * Answers questions about a match from its kind and its optional stage data: which chest a damage
 * total earns, how many stages there are and whether a stage ends the run. SimConfig branches on
 * m_SimulationType first and only then consults the raid or endless block, so a block that is
 * absent falls back to a neutral answer. Stage numbers count from 0 throughout, which is why the
 * end-of-block checks test stage + 1.
 */
#include "sim/records/sim_config.h"

#include <limits>
#include <utility>

#include "sim/values/int_math.h"

namespace Raid {
// The pointer refers into m_ProgressChests, so it dangles once that list is changed or destroyed.
const RaidChest* SimConfig::RaidPVEConfig::GetProgressChestForDamage(int32_t damage) const {
  if (!m_ProgressChests) return nullptr;
  for (const RaidChest& chest : *m_ProgressChests) {
    if (chest.m_MinDamage <= damage && damage <= chest.m_MaxDamage) return &chest;
  }
  return nullptr;
}

// Floors come out counted from 0, unlike m_MinimumFloor: with 5 stages per floor, stage 4 is on
// floor 0 and stage 14 on floor 2.
int32_t SimConfig::EndlessPVEConfig::GetFloor(int32_t stage) const {
  if (m_StagesPerFloor == 0) return 0;
  // Computed wide so the one overflowing quotient (smallest int / -1) wraps
  // instead of trapping.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(stage) / m_StagesPerFloor));
}

bool SimConfig::EndlessPVEConfig::IsLastStageOfFloor(int32_t stage) const {
  if (m_StagesPerFloor == 0) return false;
  // Every number is a multiple of -1, and answering early avoids the smallest int % -1, which is
  // undefined in C++.
  if (m_StagesPerFloor == -1) return true;
  return WrapAdd(stage, 1) % m_StagesPerFloor == 0;
}

SimConfig::SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
                     std::optional<std::string> mapId)
    : m_SimulationType(simulationType),
      m_RaidDefId(std::move(raidDefId)),
      m_MaxRounds(maxRounds),
      m_MapId(std::move(mapId)) {}

SimConfig::SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
                     std::optional<std::string> mapId, RaidPVEConfig raidConfig)
    : SimConfig(simulationType, std::move(raidDefId), maxRounds, std::move(mapId)) {
  // Only the raid block is filled; the endless one stays empty, and the simulation type is not
  // checked against it.
  m_RaidPVEConfig = std::move(raidConfig);
}

SimConfig::SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
                     std::optional<std::string> mapId, EndlessPVEConfig endlessConfig)
    : SimConfig(simulationType, std::move(raidDefId), maxRounds, std::move(mapId)) {
  m_EndlessPVEConfig = std::move(endlessConfig);
}

bool SimConfig::IsPvE() const {
  return m_SimulationType == SimulationType::RAID_PVE || m_SimulationType == SimulationType::TRAINING ||
         m_SimulationType == SimulationType::ENDLESS_PVE;
}

// TOURNAMENT is added here because IsPlainPvPType leaves it out.
bool SimConfig::IsPvP() const {
  return IsPlainPvPType(m_SimulationType) || m_SimulationType == SimulationType::TOURNAMENT;
}

// Narrower than IsPvP: SANDBOX is excluded.
bool SimConfig::IsOnlinePvP() const {
  return m_SimulationType == SimulationType::PVP || m_SimulationType == SimulationType::FRIENDLY_PVP ||
         m_SimulationType == SimulationType::TRAINING_ARENA || m_SimulationType == SimulationType::TOURNAMENT;
}

// Narrower again: TRAINING_ARENA is online but not remote.
bool SimConfig::IsRemotePvP() const {
  return m_SimulationType == SimulationType::PVP || m_SimulationType == SimulationType::FRIENDLY_PVP ||
         m_SimulationType == SimulationType::TOURNAMENT;
}

bool SimConfig::IsAnyTraining() const {
  return m_SimulationType == SimulationType::TRAINING || m_SimulationType == SimulationType::TRAINING_ARENA;
}

bool SimConfig::IsRaidPvEOrTrainingType(SimulationType type) {
  return type == SimulationType::RAID_PVE || type == SimulationType::TRAINING;
}

bool SimConfig::IsPlainPvPType(SimulationType type) {
  return type == SimulationType::PVP || type == SimulationType::SANDBOX || type == SimulationType::FRIENDLY_PVP ||
         type == SimulationType::TRAINING_ARENA;
}

int32_t SimConfig::GetStageCount() const {
  if (IsEndlessPvE()) return std::numeric_limits<int32_t>::max();
  if (IsRaidPvEOrTrainingType(m_SimulationType)) {
    // Without raid data the run has 0 stages.
    return m_RaidPVEConfig ? static_cast<int32_t>(m_RaidPVEConfig->m_Stages.size()) : 0;
  }
  return 1;
}

bool SimConfig::IsLastStageOfRun(int32_t initialStage, int32_t stage) const {
  if (IsEndlessPvE()) {
    // The starting stage does not end the run, so a run begun on a floor's last stage continues to
    // the end of the next floor.
    if (stage <= initialStage) return false;
    return m_EndlessPVEConfig && m_EndlessPVEConfig->IsLastStageOfFloor(stage);
  }
  if (IsRaidPvEOrTrainingType(m_SimulationType)) {
    // The end depends on blocks of six, not on the length of m_Stages: from stage 0 the run ends
    // at 5, from stage 5 at 11.
    return stage > initialStage && WrapAdd(stage, 1) % RAID_AREA_SIZE == 0;
  }
  // Other kinds are over as soon as their initial stage is finished.
  return stage >= initialStage;
}

}  // namespace Raid
