// The creation record of one skill card: everything a match needs to build a
// Raid::Skill at any level with any rune. Filled once from the game database
// and never changed; the skill factory copies it into each card. Its effect
// blocks (skill_effect_blocks.h) are the skill's own type, copied whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/passive_data.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_effect_blocks.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

class SkillCreationData : public SkillEffectBlocks {
 public:
  // One mastery a level or a rune grants (also the rune record's entries).
  struct MasteryProgressData {
    friend bool operator==(const MasteryProgressData&, const MasteryProgressData&) = default;

    std::optional<std::string> m_MasteryDefId;
    int32_t m_Quality = 0;
    Decimal m_Chance;
    bool m_GrowsThroughQualityTiers = false;
    bool m_IgnoreIfUltimate = false;
  };

  // What reaching one level adds; a read entry without a list has none (null).
  struct LevelProgressData {
    friend bool operator==(const LevelProgressData&, const LevelProgressData&) = default;

    int32_t m_Level = 0;
    std::optional<std::vector<MasteryProgressData>> m_MasteryProgressDataList;
  };

  static constexpr int kDefaultLevelCount = 10;

  // Ten level entries with empty (not null) mastery lists; everything else
  // zero, false or null.
  SkillCreationData();

  friend bool operator==(const SkillCreationData&, const SkillCreationData&) = default;

  std::string m_Name;
  std::optional<std::string> m_SkillDefId;
  std::optional<std::string> m_HeroDefId;
  int32_t m_ManaCost = 0;
  int32_t m_UltimateCost = 0;
  std::optional<std::vector<std::optional<StatusEffectData>>> m_RaidStatusEffects;
  std::optional<std::vector<std::optional<SkillStatChanges>>> m_StatChanges;
  bool m_Melee = false;
  std::optional<SkillCondition> m_SkillCondition;
  bool m_IsPrimary = false;
  bool m_IsUltimate = false;
  int32_t m_TotalCooldownTurns = 0;
  int32_t m_CastTurns = 0;
  int32_t m_UsesPerRaid = 0;
  bool m_Instant = false;
  bool m_IgnoreStats = false;
  bool m_LoseShieldAfterSkill = false;
  bool m_IsPassive = false;
  std::optional<PassiveData> m_PassiveData;

  RarityType m_Rarity = RarityType::STARTER;
  Element m_Element = Element::FIRE;
  // Entry i holds what level i + 1 adds; null for skills without levels.
  std::optional<std::vector<LevelProgressData>> m_LevelProgress;
};

}  // namespace Raid
