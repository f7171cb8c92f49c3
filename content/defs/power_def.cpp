/*
 * Reads powers and their effects from JSON and names the definitions they refer to. An effect is a
 * record with its own member list, used for the entries of a power's m_Effects. LinkFields later
 * walks the effects that were read, so a new reference in PowerEffectData needs a line both in the
 * member list and there.
 */
#include "content/defs/power_def.h"

#include "content/defs/skill_def.h"
#include "sim/records/character_stats_json.h"

namespace {

template <class V, class R>
void PowerEffectDataFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_StatsMultiplier", r.m_StatsMultiplier);
  visit("m_PassiveSkill", r.m_PassiveSkill);
  visit("m_ApplyPassiveScaling", r.m_ApplyPassiveScaling);
  visit("m_PassiveSkillAmountPerLevel", r.m_PassiveSkillAmountPerLevel);
  visit("m_InstantEffect", r.m_InstantEffect);
  visit("m_StatChangesExpiration", r.m_StatChangesExpiration);
  visit("m_StatChangesPerLevel", r.m_StatChangesPerLevel);
  visit("m_StatusEffect", r.m_StatusEffect);
  visit("m_StatusEffectAmountPerLevel", r.m_StatusEffectAmountPerLevel);
  visit("m_ManaAlterationSkillType", r.m_ManaAlterationSkillType);
  visit("m_ManaAlterationEffectType", r.m_ManaAlterationEffectType);
  visit("m_Amount", r.m_Amount);
}

}  // namespace

CONTENT_JSON_RECORD(PowerEffectData, PowerEffectDataFields)

void ReadFields(Raid::Json::FieldReader& read, PowerDef& def) {
  read("m_RoundSprite", def.m_RoundSprite);
  read("m_SquareSprite", def.m_SquareSprite);
  read("m_LoreDescriptionTID", def.m_LoreDescriptionTID);
  read("m_Include", def.m_Include);
  read("m_Filters", def.m_Filters);
  read("m_Tags", def.m_Tags);
  read("m_PowerModeFlag", def.m_PowerModeFlag);
  read("m_ModificationType", def.m_ModificationType);
  read("m_RaidNames", def.m_RaidNames);
  read("m_RaidIDs", def.m_RaidIDs);
  read("m_MinimumEloRequired", def.m_MinimumEloRequired);
  read("m_Effects", def.m_Effects);
  read("m_DescriptionLevel", def.m_DescriptionLevel);
}

void LinkFields(DefLinker& link, const PowerDef& def) {
  // Raid ids are plain strings here and not DefLinks, so the template argument has to say which
  // kind of definition they name.
  link.Ids<RaidDef>("m_RaidIDs", def.m_RaidIDs);
  for (const PowerEffectData& effect : def.m_Effects) {
    // Passed on for each effect whatever its type. The label has no index, so all effects of a
    // power share one member name.
    link("m_Effects.m_PassiveSkill", effect.m_PassiveSkill);
    // The optional is empty when the asset holds no status effect, and dereferencing it then would
    // be undefined behaviour.
    if (effect.m_StatusEffect) {
      link.Id<StatusEffectDef>("m_Effects.m_StatusEffect.m_StatusEffectDef", effect.m_StatusEffect->m_StatusEffectDef);
    }
  }
}

bool PowerEffectData::IsValidPassiveSkill(const SkillDef& skill) { return skill.m_IsPassive && skill.m_IsPower; }
