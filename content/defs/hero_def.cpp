/*
 * Reads a hero from its catalogue record, names its references to other definitions for linking,
 * and works out its stats at a level. Reading and linking list their members separately and use
 * the same key text for the single references. The stat methods work on copies, so the shared
 * definition keeps its base stats and steps unchanged however often they are called.
 */
#include "content/defs/hero_def.h"

#include <algorithm>
#include <cstddef>

#include "sim/records/character_stats_json.h"

namespace {

template <class V, class R>
void VoicelinesRefArrayFields(V& visit, R& r) {
  visit("m_Voiceline", r.m_Voiceline);
  visit("m_VoicelinesRefArray", r.m_VoicelinesRefArray);
}

template <class V, class R>
void HeroStatUpgradesFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_Stats", r.m_Stats);
}

template <class V, class R>
void HeroPerkLevelUnlocksFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_Perks", r.m_Perks);
}

}  // namespace

CONTENT_JSON_RECORD(HeroDef::VoicelinesRefArray, VoicelinesRefArrayFields)
CONTENT_JSON_RECORD(HeroDef::HeroStatUpgrades, HeroStatUpgradesFields)
CONTENT_JSON_RECORD(HeroDef::HeroPerkLevelUnlocks, HeroPerkLevelUnlocksFields)

void ReadFields(Raid::Json::FieldReader& read, HeroDef& def) {
  read("m_CurrencySprite", def.m_CurrencySprite);
  read("m_CurrencyName", def.m_CurrencyName);
  read("m_VersusScreenImageRef", def.m_VersusScreenImageRef);
  read("m_SceneHeroDetails", def.m_SceneHeroDetails);
  read("m_UnlockTimeline", def.m_UnlockTimeline);
  read("m_UnlockTimelineRef", def.m_UnlockTimelineRef);
  read("m_CollectionTimeline", def.m_CollectionTimeline);
  read("m_CollectionTimelineRef", def.m_CollectionTimelineRef);
  read("m_DefaultVariant", def.m_DefaultVariant);
  read("m_UnlockELO", def.m_UnlockELO);
  read("m_MaxLevel", def.m_MaxLevel);
  read("m_ItemFilters", def.m_ItemFilters);
  read("m_DefaultSkill1", def.m_DefaultSkill1);
  read("m_DefaultSkill2", def.m_DefaultSkill2);
  read("m_DefaultSkill3", def.m_DefaultSkill3);
  read("m_DefaultSkill4", def.m_DefaultSkill4);
  read("m_DefaultSkill5", def.m_DefaultSkill5);
  read("m_DefaultSkill6", def.m_DefaultSkill6);
  read("m_VoicelineRefsDictionary", def.m_VoicelineRefsDictionary);
  read("m_Stats", def.m_Stats);
  read("m_Progression", def.m_Progression);
  read("m_LevelPerks", def.m_LevelPerks);
  read("m_TitleTID", def.m_TitleTID);
  read("m_QuoteTID", def.m_QuoteTID);
  read("m_LoreDescriptionTID", def.m_LoreDescriptionTID);
}

// Hands the linker each DefLink member with the name it is stored under. A new DefLink member
// needs a line here as well as in ReadFields, or the linker is not given it.
void LinkFields(DefLinker& link, const HeroDef& def) {
  link("m_DefaultVariant", def.m_DefaultVariant);
  link("m_DefaultSkill1", def.m_DefaultSkill1);
  link("m_DefaultSkill2", def.m_DefaultSkill2);
  link("m_DefaultSkill3", def.m_DefaultSkill3);
  link("m_DefaultSkill4", def.m_DefaultSkill4);
  link("m_DefaultSkill5", def.m_DefaultSkill5);
  link("m_DefaultSkill6", def.m_DefaultSkill6);
  // Every unlock entry passes its perks under the same label, so the label alone does not tell
  // which level's entry a perk came from.
  for (const HeroDef::HeroPerkLevelUnlocks& unlocks : def.m_LevelPerks) link("m_LevelPerks.m_Perks", unlocks.m_Perks);
}

// Steps are taken by position and their m_Level is not consulted, so the list has to be in level
// order already. The steps add up: level 2 applies the first and the second, not just the second.
void AddProgressionSteps(Raid::CharacterStats& stats, const std::vector<HeroDef::HeroStatUpgrades>& steps,
                         int32_t level) {
  // Must come before the cast below: a level of -1 turned into std::size_t is a huge number, and
  // std::min would then pick every step.
  if (level <= 0) return;
  // Caps the level at the steps there are: level 7 with three steps adds three, and an empty list
  // adds none.
  const std::size_t count = std::min(static_cast<std::size_t>(level), steps.size());
  for (std::size_t i = 0; i < count; ++i) stats.Add(steps[i].m_Stats);
}

Raid::CharacterStats HeroDef::GetStatsAtLevel(int32_t level) const {
  // The steps are added to a clone; adding to m_Stats would make the hero stronger with each call.
  Raid::CharacterStats stats = m_Stats.Clone();
  AddProgressionSteps(stats, m_Progression, level);
  return stats;
}

// Gives each step's own gain, not running totals; GetStatsAtLevel does the summing.
std::vector<Raid::CharacterStats> HeroDef::GetProgressionStats() const {
  std::vector<Raid::CharacterStats> stats;
  stats.reserve(m_Progression.size());
  for (const HeroStatUpgrades& step : m_Progression) stats.push_back(step.m_Stats.Clone());
  return stats;
}
