// Raid::CharacterCreationData: the creation record of one hero variant or
// one enemy, and the factory that puts it on the board as a Raid::Character.
// Filled once from the game database and never changed; every character it
// builds is independent of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/moveset.h"
#include "sim/records/perk.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

class CharacterCreationData {
 public:
  // The stats at a level: base stats plus the first `level` entries of each
  // progression list (each list bounded by its own length).
  CharacterStats GetStatsAtLevel(int32_t level) const;

  // A new character for a match. The skills, perks and status effects are
  // resolved by the caller; the passive and the ultimate become the
  // character's as copies (Skill::TakeAsCopy: one the caller still holds is
  // cloned), and so do the perks, slot for slot. Heroes get max(1, level) as
  // their level and the stats of `level`; every other character is level 1.
  // A record without base stats, a hero without item filters or an enemy
  // without movesets throws std::invalid_argument; a repeated quest perk id
  // throws DuplicateKeyError. Given `reuse`, a character nothing else
  // holds, the new one is built into it (Character::ResetForReuse), as if
  // it were new.
  CharacterPtr CreateCharacter(const std::string& id, int32_t level, std::vector<std::optional<Perk>> perks,
                               SkillList skills, SkillPtr passiveSkill, SkillPtr ultimate,
                               const std::vector<StatusEffectData>& startingStatusEffects,
                               const std::optional<std::vector<std::string>>& questPerkIds, bool isPlayer,
                               CharacterPtr reuse = nullptr) const;

  std::optional<CharacterStats> m_BaseStats;
  std::optional<std::vector<CharacterStats>> m_StatsProgression;
  std::optional<std::vector<CharacterStats>> m_ExtraProgression;
  std::vector<std::string> m_SkillDefaultIds;
  std::optional<std::vector<Moveset>> m_Movesets;
  std::optional<std::string> m_PassiveSkillId;
  std::optional<std::string> m_UltimateSkillId;
  std::vector<StatusEffectData> m_StartingStatusEffects;
  std::string m_Name;
  std::optional<std::string> m_DefId;
  std::optional<std::string> m_HeroVariantDefId;
  bool m_IsHero = false;
  BossIdName m_BossIdName = BossIdName::NONE;
  bool m_IsImmortal = false;
  Element m_Element = Element::FIRE;
  CharacterAI m_CharacterAI = CharacterAI::HIGH;
  int32_t m_DropGold = 0;
  std::vector<int32_t> m_DropChance;
  std::vector<std::string> m_DropChest;
  std::optional<std::vector<ItemFilter>> m_ItemFilters;
  std::optional<std::vector<std::vector<std::string>>> m_LevelPerks;
  std::optional<OrderedDictionary<std::string, std::string>> m_QuestPerks;
};

}  // namespace Raid
