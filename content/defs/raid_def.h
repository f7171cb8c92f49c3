// `RaidDef`: one playable raid or match mode: its mode, map and round
// limit; for raids against the environment the enemies of each stage, the
// modifier powers per league and the perks of the raid shop; the endless
// tower's stage pools and growth; the progress chests earned by damage; a
// fixed enemy team; and the dialogues and speech bubbles of the fight.
//
// A local match's simulator configuration is built from it (GetSimConfig).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "sim/records/enums.h"
#include "sim/records/sim_config.h"

namespace Raid::Json {
class FieldReader;
}

class MapDef;
class EnemyDef;
class PowerDef;
class PerkDef;

// A dialogue shown at a stage and turn of the fight.
class RaidDialogueData {
 public:
  // Counted from 1.
  int32_t m_Stage = 0;
  // Compared with the playback's turn counter of the stage.
  int32_t m_TurnInStage = 0;
  // Address of the dialogue asset.
  std::string m_DialogueData;
};
CONTENT_JSON_DECLARE(RaidDialogueData)

// A speech bubble over one of the player's characters.
class BubbleTextData {
 public:
  // Counted from 1.
  int32_t m_Stage = 0;
  int32_t m_TurnInStage = 0;
  // Index, from 0, of the player's character the bubble shows over.
  int32_t m_CharacterPosition = 0;
  // Text id, translated when shown.
  std::string m_Text;
};
CONTENT_JSON_DECLARE(BubbleTextData)

class RaidDef : public Def {
 public:
  class RaidVariants {
   public:
    DefLink<MapDef> m_MapDef;
    int32_t m_UnlockElo = 0;
  };

  // The powers of one league among which a side's modifier is drawn.
  class ModifierData {
   public:
    Raid::League m_League = Raid::League::BRONZE;
    std::vector<DefLink<PowerDef>> m_Powers;
  };

  class Stage {
   public:
    std::vector<DefLink<EnemyDef>> m_Enemies;
  };

  class EndlessPVEStage {
   public:
    // Floors counted from 1.
    int32_t m_MinimumFloor = 0;
    std::vector<DefLink<EnemyDef>> m_Enemies;
  };

  class EndlessConfig {
   public:
    std::optional<std::vector<EndlessPVEStage>> m_PossibleStages;
    int32_t m_StagesPerFloor = 0;
    std::optional<std::vector<EndlessPVEStage>> m_PossibleBosses;
    float m_EnemiesStatsMultiplierPerFloor = 0.0f;
    float m_BossStatsMultiplierPerFloor = 0.0f;
    std::optional<std::vector<DefLink<ChestDef>>> m_RewardPerFloor;
  };

  // The number of leagues, and of entries of each side's modifiers.
  static constexpr int32_t kLeagues = 4;

  bool m_ServerReady = false;
  DefLink<MapDef> m_Map;
  Raid::SimulationType m_TypeOfRaid = Raid::SimulationType::UNDEFINED;
  // These four travel with the asset; the client does not read them.
  std::vector<RaidVariants> m_MapVariants;
  bool m_RandomizeMaps = false;
  int32_t m_RandomizeMapsELO = 0;
  bool m_AcceptsExclusivePowers = false;
  int32_t m_MaxRounds = 0;
  // Address of the boss's picture.
  std::string m_BossIcon;
  int32_t m_Stages = 0;
  // Index = stage; at least m_Stages entries.
  std::vector<Stage> m_StageEnemyData;
  std::optional<std::vector<ModifierData>> m_PlayerModifiers;
  std::optional<std::vector<ModifierData>> m_EnemyModifiers;
  std::optional<std::vector<DefLink<PerkDef>>> m_ShopPerks;
  EndlessConfig m_EndlessPVEConfig;
  std::optional<std::vector<RaidChestsDef>> m_ProgressChests;
  bool m_UseCustomEnemies = false;
  // Hero ids of the fixed opponent line-up.
  std::vector<std::string> m_EnemiesIds;
  // In ascending stage order.
  std::vector<RaidDialogueData> m_DialogueConfig;
  // In ascending order of stage, then turn.
  std::vector<BubbleTextData> m_BubbleTextsConfig;

  // The configuration of a local match of this raid: mode, raid id, round
  // limit and map id, with the raid part for RAID_PVE and TRAINING and the
  // endless part for ENDLESS_PVE. Absent, with an error line, for a mode
  // that has none (UNDEFINED, TOURNAMENT) and for a definition whose data
  // breaks the rules of its mode (GetDataFaults).
  std::optional<Raid::SimConfig> GetSimConfig() const;
  // The stages with their enemy ids, both sides' modifiers by league (a
  // league outside 0 to 3 is skipped with an error line), the shop perks
  // and, except for TRAINING, the progress chests; never absent arrays.
  Raid::SimConfig::RaidPVEConfig GetRaidPVEConfig() const;
  // The floor size, both stage pools, the stat multipliers (at least 1.0)
  // and the reward chests per floor. The seed is left for the match.
  Raid::SimConfig::EndlessPVEConfig GetEndlessPVEConfig() const;

  // What the definition's data breaks of the rules its mode relies on, one
  // line each: a map for every mode; for RAID_PVE and TRAINING stage data
  // for every stage, four modifiers on each side and the shop perks; for
  // ENDLESS_PVE the three arrays of its configuration. Empty when sound.
  std::vector<std::string> GetDataFaults() const;

  // The dialogue at `stage` (counted from 1) and `turn`: the first entry of
  // both, looked for until the entries pass the stage; null when none.
  const RaidDialogueData* FindDialogue(int32_t stage, int32_t turn) const;
};
CONTENT_JSON_DECLARE(RaidDef::RaidVariants)
CONTENT_JSON_DECLARE(RaidDef::ModifierData)
CONTENT_JSON_DECLARE(RaidDef::Stage)
CONTENT_JSON_DECLARE(RaidDef::EndlessPVEStage)
CONTENT_JSON_DECLARE(RaidDef::EndlessConfig)

void ReadFields(Raid::Json::FieldReader& read, RaidDef& def);

// Names the definitions the raid refers to, for the database's linking;
// a field inside a list is named by its path ("m_StageEnemyData[0].m_Enemies").
void LinkFields(DefLinker& link, const RaidDef& def);
