// `EnemyDef`: a non-hero opponent of matches against the environment: the
// combat data the simulator fights with, its drops and its look. Skills,
// the passive, status effects and chests are named by their ids; pictures
// by their addresses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/character_def.h"
#include "content/defs/def_reader.h"
#include "content/defs/moveset_data.h"
#include "content/defs/status_effect_data_def.h"
#include "content/defs/tolk_color_id.h"
#include "sim/records/character_stats.h"
#include "sim/records/character_stats_json.h"
#include "sim/records/enums.h"

class CombatEnemyData {
 public:
  // The passive's skill id: empty when m_HasPassive is off or none is named.
  const std::string& PassiveSkillId() const;
  // The effects the enemy starts with: none when m_HasStartingStatusEffects
  // is off.
  std::vector<StatusEffectDataDef> StartingStatusEffects() const;

  Raid::CharacterAI m_CharacterAI = Raid::CharacterAI::HIGH;
  // Enemies have no stat progression.
  Raid::CharacterStats m_Stats;
  bool m_HasStartingStatusEffects = false;
  std::vector<StatusEffectDataDef> m_StartingStatusEffects;
  bool m_HasPassive = false;
  std::string m_Passive;
  std::vector<std::string> m_Skills;
  // A moveset's index here identifies it in the simulator and the playback.
  std::vector<MovesetData> m_Movesets;
};

// A chest the enemy may drop: rolled on its own with a fresh integer from 0
// to 99 that must be below the chance.
class ChestDrop {
 public:
  bool DropsOnRoll(int32_t roll) const { return roll < m_Chance; }

  friend bool operator==(const ChestDrop&, const ChestDrop&) = default;

  int32_t m_Chance = 0;
  std::string m_Chest;
};

class EnemyDef : public CharacterDef {
 public:
  EnemyDef() = default;

  // The chest drops; none when the asset leaves them out.
  const std::vector<ChestDrop>& ChestDrops() const;

  std::string m_Stats_Sprite;
  // Stored; nothing reads it.
  std::string m_BossHUD_Sprite;
  CombatEnemyData m_CombatData;
  Raid::BossIdName m_BossIdName = Raid::BossIdName::NONE;
  bool m_IsImmortal = false;
  int32_t m_Gold = 1;
  std::optional<std::vector<ChestDrop>> m_ChestDrops;
  // NO_COLOR leaves the model's tint alone.
  TolkColorId m_ShaderColor = TolkColorId::NO_COLOR;
  // 1.0 leaves the model's scale alone.
  float m_Scale = 1.0f;
};

void ReadFields(Raid::Json::FieldReader& read, EnemyDef& def);
CONTENT_JSON_DECLARE(CombatEnemyData)
CONTENT_JSON_DECLARE(ChestDrop)
