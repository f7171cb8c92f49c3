/*
 * Answers definition look-ups by optional id through one shared helper, and builds the quest
 * amount and the rune search on top of them. Nothing is cached: each call asks the game data anew.
 * The pointers may be null, so callers check them before reading.
 */
#include "model/player/definition_finders.h"

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"

namespace Model {
namespace {

// The member pointer picks the look-up for the kind of definition; Def is named at each call.
template <class Def>
const Def* Find(const std::optional<std::string>& id, const Def* (GameDataLookup::*find)(const std::string&) const) {
  // An absent id gives null without touching the game data.
  return id ? (GameUtils::GameData().*find)(*id) : nullptr;
}

}  // namespace

const SkillDef* FindSkillDef(const std::optional<std::string>& id) {
  return Find<SkillDef>(id, &GameDataLookup::FindSkillById);
}

const HeroDef* FindHeroDef(const std::optional<std::string>& id) {
  return Find<HeroDef>(id, &GameDataLookup::FindHeroById);
}

const HeroVariantDef* FindHeroVariantDef(const std::optional<std::string>& id) {
  return Find<HeroVariantDef>(id, &GameDataLookup::FindHeroVariantById);
}

const PerkDef* FindPerkDef(const std::optional<std::string>& id) {
  return Find<PerkDef>(id, &GameDataLookup::FindPerkById);
}

const QuestDef* FindQuestDef(const std::optional<std::string>& id) {
  return Find<QuestDef>(id, &GameDataLookup::FindQuestById);
}

const ChestDef* FindChestDef(const std::optional<std::string>& id) {
  return Find<ChestDef>(id, &GameDataLookup::FindChestById);
}

std::optional<int32_t> QuestAmount(const std::string& questId) {
  const QuestDef* quest = FindQuestDef(questId);
  if (quest == nullptr) return std::nullopt;
  return quest->m_Amount;
}

std::optional<std::string> RuneOfPerks(const std::vector<std::string>& perkIds, const std::string& skillId) {
  for (const std::string& perkId : perkIds) {
    const PerkDef* perk = FindPerkDef(perkId);
    // The null check has to come first. All three conditions must hold: with perks for skills A, B
    // and B, asking for B returns the second perk's rune, provided it is a rune perk, and the
    // third is never looked at.
    if (perk != nullptr && perk->m_Type == Raid::PerkType::RUNE && perk->m_Skill.m_Id == skillId) {
      return perk->m_Rune.m_Id;
    }
  }
  return std::nullopt;
}

}  // namespace Model
