/*
 * Reads a hero variant from its catalogue entry, reports its references to the linker, and answers
 * questions about its stats, names and reward-track picture. Reading fills the fields first;
 * linking then resolves the references, and the getters depend on that, since hero stats and the
 * hero's name come through the parent link. Without a linked hero they fall back to empty values.
 * The picture is the only state that changes afterwards, through a load and an unload that are
 * const because the definition is shared.
 */
#include "content/defs/hero_variant_def.h"

#include "content/defs/rarity_def.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "sim/records/character_stats_json.h"

namespace {

// The record type is a template parameter, so one field list can serve both a const and a mutable
// record.
template <class V, class R>
void HeroCosmeticsFields(V& visit, R& r) {
  visit("m_ImageRound", r.m_ImageRound);
  visit("m_ImageHeroBackground", r.m_ImageHeroBackground);
}

template <class V, class R>
void HeroPerkQuestUnlocksFields(V& visit, R& r) {
  visit("m_PerkDef", r.m_PerkDef);
  visit("m_QuestDef", r.m_QuestDef);
}

}  // namespace

CONTENT_JSON_RECORD(HeroVariantDef::HeroCosmetics, HeroCosmeticsFields)
CONTENT_JSON_RECORD(HeroVariantDef::HeroPerkQuestUnlocks, HeroPerkQuestUnlocksFields)

void ReadFields(Raid::Json::FieldReader& read, HeroVariantDef& def) {
  read("m_VisualEdition", def.m_VisualEdition);
  read("m_DoNotShow", def.m_DoNotShow);
  read("m_ParentHero", def.m_ParentHero);
  read("m_HasLootCriteria", def.m_HasLootCriteria);
  read("m_LootCriteria", def.m_LootCriteria);
  read("m_Cosmetics", def.m_Cosmetics);
  read("m_RewardTrackSpriteRef", def.m_RewardTrackSpriteRef);
  read("m_UltimatePlayedSprite", def.m_UltimatePlayedSprite);
  read("m_HasStartingStatusEffects", def.m_HasStartingStatusEffects);
  read("m_StartingStatusEffects", def.m_StartingStatusEffects);
  // This member is private, which is why the reader is a friend of the class.
  read("m_ExtraProgression", def.m_ExtraProgression);
  read("m_Ultimate", def.m_Ultimate);
  read("m_LevelPerks", def.m_LevelPerks);
  read("m_QuestPerks", def.m_QuestPerks);
}

void LinkFields(DefLinker& link, const HeroVariantDef& def) {
  link("m_VisualEdition", def.m_VisualEdition);
  link("m_ParentHero", def.m_ParentHero);
  link("m_Ultimate", def.m_Ultimate);
  for (const StatusEffectDataDef& effect : def.m_StartingStatusEffects) {
    // The effect is stored as a plain id and not as a link, so it is checked by type and id here.
    // The text names the path to the field, as it appears in the error line for an unknown id.
    link.Id<StatusEffectDef>("m_StartingStatusEffects.m_StatusEffectDef", effect.m_StatusEffectDef);
  }
  for (const HeroDef::HeroPerkLevelUnlocks& unlocks : def.m_LevelPerks) link("m_LevelPerks.m_Perks", unlocks.m_Perks);
  for (const HeroVariantDef::HeroPerkQuestUnlocks& unlock : def.m_QuestPerks) {
    link("m_QuestPerks.m_PerkDef", unlock.m_PerkDef);
    link("m_QuestPerks.m_QuestDef", unlock.m_QuestDef);
  }
}

Raid::CharacterStats HeroVariantDef::GetStatsAtLevel(int32_t level) const {
  // Without a linked hero the sum starts from default stats, and the variant's extra steps are
  // still added.
  Raid::CharacterStats stats = m_ParentHero ? m_ParentHero->GetStatsAtLevel(level) : Raid::CharacterStats();
  AddProgressionSteps(stats, m_ExtraProgression, level);
  return stats;
}

std::vector<Raid::CharacterStats> HeroVariantDef::GetProgressionStats() const {
  return m_ParentHero ? m_ParentHero->GetProgressionStats() : std::vector<Raid::CharacterStats>();
}

std::vector<Raid::CharacterStats> HeroVariantDef::GetExtraProgressionStats() const {
  std::vector<Raid::CharacterStats> stats;
  stats.reserve(m_ExtraProgression.size());
  // Cloned so that a caller who changes the returned stats does not change the shared definition.
  for (const HeroDef::HeroStatUpgrades& step : m_ExtraProgression) stats.push_back(step.m_Stats.Clone());
  return stats;
}

std::string HeroVariantDef::GetHeroName() const {
  return m_ParentHero ? GameUtils::GetTranslation(m_ParentHero->m_NameTID) : std::string();
}

std::string HeroVariantDef::GetFullName() const { return GetHeroName() + ", " + GameUtils::GetTranslation(m_NameTID); }

std::string HeroVariantDef::GetColoredName() const {
  const RarityDef* rarity = GetRarityDef();
  if (rarity == nullptr) {
    GameUtils::GameLog::LogError("HeroVariantDef " + m_Id + " has no loaded rarity definition for its name colour");
  }
  // A missing rarity costs only the colour: the name is still returned, in white, after the error
  // line.
  const std::string code = rarity != nullptr ? rarity->GetTextColorCode() : std::string("FFFFFF");
  return "<size=75%><color=#" + code + ">" + GameUtils::GetTranslation(m_NameTID) + "</size></color>";
}

std::string HeroVariantDef::GetFullColoredName() const { return GetHeroName() + ", " + GetColoredName(); }

void HeroVariantDef::LoadRewardTrackSprite() const {
  // Checked first so that a variant without a usable address starts no load.
  if (!CountedLoads<engine::Sprite>::IsValidKey(m_RewardTrackSpriteRef)) return;
  rewardTrackLoads_.StartInto(m_RewardTrackSpriteRef, m_RewardTrackSprite,
                              "Error loading addressable reward track sprite");
}

void HeroVariantDef::UnloadRewardTrackSprite() const {
  // A null picture means there is nothing loaded to give back, so a repeated unload has no effect.
  if (m_RewardTrackSprite == nullptr) return;
  m_RewardTrackSprite = nullptr;
  // Releases every load at once, since calling the loader twice before an unload starts two of
  // them.
  rewardTrackLoads_.ReleaseAll();
}
