/*
 * Turns a creation record into a character ready for a match. The stats are worked out from the
 * base and two progression lists, then every field is filled from the record, the caller's
 * arguments or a fixed starting value. A character handed in for reuse is reset first, with some
 * of its buffers set aside so they can be refilled. Heroes and enemies part ways over item
 * filters, movesets and level, and a record lacking what its kind needs is refused with an
 * exception.
 */
#include "sim/database/character_creation_data.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace Raid {

namespace {

// Leaves the stats alone when the list is absent or the level is not positive. That test has to
// come before the cast, since -1 as std::size_t would be huge and std::min would then pick the
// whole list. Level 3 on a list of two entries adds two.
void AddSteps(CharacterStats& stats, const std::optional<std::vector<CharacterStats>>& steps, int32_t level) {
  if (!steps || level <= 0) return;
  const std::size_t count = std::min(static_cast<std::size_t>(level), steps->size());
  for (std::size_t i = 0; i < count; ++i) stats.Add((*steps)[i]);
}

// Names the record in error messages. The id is optional, so a record without one still gets a
// readable message.
std::string Describe(const CharacterCreationData& record) {
  return record.m_HeroVariantDefId ? "\"" + *record.m_HeroVariantDefId + "\"" : std::string("without id");
}

}  // namespace

CharacterStats CharacterCreationData::GetStatsAtLevel(int32_t level) const {
  if (!m_BaseStats) throw std::invalid_argument("character record " + Describe(*this) + " has no base stats");
  // The steps are added to a clone, because the record is shared by every character built from it.
  CharacterStats stats = m_BaseStats->Clone();
  AddSteps(stats, m_StatsProgression, level);
  // Each list is cut off at its own length, so a short extra list does not hold back the longer
  // one.
  AddSteps(stats, m_ExtraProgression, level);
  return stats;
}

CharacterPtr CharacterCreationData::CreateCharacter(const std::string& id, int32_t level,
                                                    std::vector<std::optional<Perk>> perks, SkillList skills,
                                                    SkillPtr passiveSkill, SkillPtr ultimate,
                                                    const std::vector<StatusEffectData>& startingStatusEffects,
                                                    const std::optional<std::vector<std::string>>& questPerkIds,
                                                    bool isPlayer, CharacterPtr reuse) const {
  CharacterPtr character = std::move(reuse);
  // The lists copied from the record whole are copied over the reused
  // ones element by element, keeping the elements' own buffers too; so are
  // the definition ids, which a reset lets go.
  std::vector<Moveset> movesets;
  std::vector<std::string> dropChest;
  std::optional<std::string> defId;
  std::optional<std::string> variantDefId;
  // A use count other than 1 means someone else still holds the character, and resetting it would
  // change it under them; a fresh one is made instead.
  if (character == nullptr || character.use_count() != 1) {
    character = std::make_shared<Character>();
  } else {
    // These must be taken out before ResetForReuse, which would otherwise drop the buffers they
    // carry.
    movesets = std::move(character->m_Movesets);
    dropChest = std::move(character->m_DropChest);
    defId = std::move(character->m_DefId);
    variantDefId = std::move(character->m_VariantDefId);
    character->ResetForReuse();
  }
  Character& c = *character;
  c.m_Skills = std::move(skills);
  c.m_UltimateCharges = 0;
  if (m_IsHero) {
    if (!m_ItemFilters) throw std::invalid_argument("hero record " + Describe(*this) + " has no item filters");
    c.m_ItemFilters = *m_ItemFilters;
    // The level shown is at least 1, but the stats below use the raw level: a hero at 0 is level 1
    // with bare base stats.
    c.m_Level = std::max(1, level);
  } else {
    if (!m_Movesets) throw std::invalid_argument("enemy record " + Describe(*this) + " has no movesets");
    movesets = *m_Movesets;
    c.m_Movesets = std::move(movesets);
    // An enemy stays at level 1 whatever is asked for; the requested level still raises its stats.
    c.m_Level = 1;
  }
  c.m_PassiveSkill = Skill::TakeAsCopy(std::move(passiveSkill));
  c.m_Ultimate = Skill::TakeAsCopy(std::move(ultimate));
  c.m_StartingStatusEffects = startingStatusEffects;
  c.m_TargetedBySkillFlags.clear();
  c.m_TargetedBySkillFlags.push_back(false);
  c.m_StatChanges.assign(static_cast<std::size_t>(Character::STAT_CHANGE_SLOTS), std::nullopt);
  c.m_Name = m_Name;
  c.m_Id = id;
  defId = m_DefId;
  c.m_DefId = std::move(defId);
  variantDefId = m_HeroVariantDefId;
  c.m_VariantDefId = std::move(variantDefId);
  c.m_CurShield = 0;
  c.m_IsAlive = true;
  c.m_IsPlayer = isPlayer;
  c.m_IsHero = m_IsHero;
  c.m_BossIdName = m_BossIdName;
  c.m_IsImmortal = m_IsImmortal;
  c.m_Element = m_Element;
  c.m_CharacterAI = m_CharacterAI;
  c.m_DropGold = m_DropGold;
  c.m_CooldownsUpdated = false;
  c.m_ConditionApplied = false;
  c.m_DropChance = m_DropChance;
  dropChest = m_DropChest;
  c.m_DropChest = std::move(dropChest);
  // Heroes begin with the flag already set, enemies with it clear.
  c.m_LootDropped = m_IsHero;
  c.m_BaseStats = GetStatsAtLevel(level);
  // Every stat-change slot was emptied above: the health is the base's.
  c.m_Health = c.m_CurHP = c.m_BaseStats.m_Health;
  c.m_Perks = std::move(perks);
  if (questPerkIds) {
    // Counts start at 0, and Add throws DuplicateKeyError on a repeated id, so the list must hold
    // distinct ids.
    for (const std::string& perkId : *questPerkIds) c.m_PerkQuests.Add(perkId, 0);
  }
  return character;
}

}  // namespace Raid
