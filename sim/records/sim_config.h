// What kind of match is simulated, with the stage data of a raid or an
// endless run. Part of the match data; read, never changed, during a match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/raid_chest.h"

namespace Raid {

class SimConfig {
 public:
  // Stage data of RAID_PVE and TRAINING matches.
  class RaidPVEConfig {
   public:
    class RaidStage {
     public:
      friend bool operator==(const RaidStage&, const RaidStage&) = default;
      // Character ids of the stage's enemies in board order.
      std::vector<std::string> m_EnemyIds;
    };

    struct ModifierData {
      friend bool operator==(const ModifierData&, const ModifierData&) = default;
      League m_League = League::BRONZE;
      std::vector<std::string> m_Powers;
    };

    // The first chest in array order whose range holds the damage, or null.
    const RaidChest* GetProgressChestForDamage(int32_t damage) const;

    friend bool operator==(const RaidPVEConfig&, const RaidPVEConfig&) = default;

    std::vector<RaidStage> m_Stages;
    std::optional<std::vector<RaidChest>> m_ProgressChests;
    std::vector<ModifierData> m_PlayerModifiers;
    std::vector<ModifierData> m_EnemyModifiers;
    std::vector<std::string> m_ShopPerks;
  };

  // Stage pools, floor size and stat growth of ENDLESS_PVE matches.
  class EndlessPVEConfig {
   public:
    class EndlessStage {
     public:
      friend bool operator==(const EndlessStage&, const EndlessStage&) = default;
      // First floor, counted from 1, on which the stage may be drawn.
      int32_t m_MinimumFloor = 0;
      std::vector<std::string> m_EnemyIds;
    };

    // stage / m_StagesPerFloor truncated toward zero; 0 when the floor size
    // is 0.
    int32_t GetFloor(int32_t stage) const;
    // (stage + 1) is a multiple of m_StagesPerFloor; never with a floor size
    // of 0, always with -1.
    bool IsLastStageOfFloor(int32_t stage) const;

    friend bool operator==(const EndlessPVEConfig&, const EndlessPVEConfig&) = default;

    int32_t m_StagesPerFloor = 0;
    std::vector<EndlessStage> m_PossibleStages;
    std::vector<EndlessStage> m_PossibleBossStages;
    float m_EnemiesStatsMultiplier = 0;
    float m_BossStatsMultiplier = 0;
    std::vector<std::string> m_RewardChestIds;
    int32_t m_Seed = 0;
  };

  // The number of stages of a block that ends a raid run.
  static constexpr int32_t RAID_AREA_SIZE = 6;

  SimConfig() = default;
  SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
            std::optional<std::string> mapId);
  SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
            std::optional<std::string> mapId, RaidPVEConfig raidConfig);
  SimConfig(SimulationType simulationType, std::optional<std::string> raidDefId, int32_t maxRounds,
            std::optional<std::string> mapId, EndlessPVEConfig endlessConfig);

  bool IsPvE() const;
  bool IsPvP() const;
  bool IsOnlinePvP() const;
  bool IsRemotePvP() const;
  bool IsRaidPvE() const { return m_SimulationType == SimulationType::RAID_PVE; }
  bool IsTraining() const { return m_SimulationType == SimulationType::TRAINING; }
  bool IsAnyTraining() const;
  bool IsSandbox() const { return m_SimulationType == SimulationType::SANDBOX; }
  bool IsEndlessPvE() const { return m_SimulationType == SimulationType::ENDLESS_PVE; }
  static bool IsEndlessPvEType(SimulationType type) { return type == SimulationType::ENDLESS_PVE; }
  static bool IsRaidPvEOrTrainingType(SimulationType type);
  static bool IsPlainPvPType(SimulationType type);

  int32_t GetMaxRounds() const { return m_MaxRounds; }
  // 2147483647 for endless runs, the raid's stage count for RAID_PVE and
  // TRAINING, 1 otherwise.
  int32_t GetStageCount() const;
  // Whether finishing `stage` ends a run that started at `initialStage`.
  bool IsLastStageOfRun(int32_t initialStage, int32_t stage) const;

  friend bool operator==(const SimConfig&, const SimConfig&) = default;

  SimulationType m_SimulationType = SimulationType::UNDEFINED;
  std::optional<std::string> m_RaidDefId;
  int32_t m_MaxRounds = 0;
  std::optional<std::string> m_MapId;
  std::optional<RaidPVEConfig> m_RaidPVEConfig;
  std::optional<EndlessPVEConfig> m_EndlessPVEConfig;
};

}  // namespace Raid
