/*
 * Lists the JSON fields of a skill's creation record and of its level and mastery entries.
 * SkillCreationFields is the outermost list; it passes its visitor on to EffectBlockFields partway
 * through, and levels lead to the mastery lists within them. The visitor receives each member by
 * reference together with its name, and the macros at the end attach the lists to their types. A
 * member missing from its list is not visited, so additions to the records belong here too.
 */
#include "sim/records/skill_creation_data_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/skill_records_json.h"

namespace Raid {
namespace {

// m_Quality and the two flags are plain values, while the id is optional and may be absent.
template <class V, class R>
void MasteryProgressFields(V& visit, R& r) {
  visit("m_MasteryDefId", r.m_MasteryDefId);
  visit("m_Quality", r.m_Quality);
  visit("m_Chance", r.m_Chance);
  visit("m_GrowsThroughQualityTiers", r.m_GrowsThroughQualityTiers);
  visit("m_IgnoreIfUltimate", r.m_IgnoreIfUltimate);
}

template <class V, class R>
void LevelProgressFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  // An absent list and an empty one are different values here: the default record has empty lists,
  // while an entry read without one has none.
  visit("m_MasteryProgressDataList", r.m_MasteryProgressDataList);
}

// The effect blocks, in the order the record's form has them.
template <class V, class R>
void EffectBlockFields(V& visit, R& r) {
  // Fields of the first and second shield alternate, so each pair sits together rather than each
  // shield forming its own group.
  visit("m_HasShield", r.m_HasShield);
  visit("m_HasSecondShield", r.m_HasSecondShield);
  visit("m_Shield1", r.m_Shield1);
  visit("m_Shield2", r.m_Shield2);
  visit("m_HitsAmountShield1", r.m_HitsAmountShield1);
  visit("m_HitsAmountShield2", r.m_HitsAmountShield2);
  visit("m_TargetShield1", r.m_TargetShield1);
  visit("m_TargetShield2", r.m_TargetShield2);
  visit("m_MultiplierShield1", r.m_MultiplierShield1);
  visit("m_MultiplierShield2", r.m_MultiplierShield2);
  visit("m_MultiplierValueShield1", r.m_MultiplierValueShield1);
  visit("m_MultiplierValueShield2", r.m_MultiplierValueShield2);
  // In this group the first special has no suffix and only the second carries a 2, unlike the
  // shield, damage and heal fields, which use 1 and 2.
  visit("m_HasSpecial", r.m_HasSpecial);
  visit("m_HasSecondSpecial", r.m_HasSecondSpecial);
  visit("m_SpecialResolveAfterExpirations", r.m_SpecialResolveAfterExpirations);
  visit("m_SpecialResolveAfterExpirations2", r.m_SpecialResolveAfterExpirations2);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_SpecialEffect2", r.m_SpecialEffect2);
  visit("m_TargetSpecial", r.m_TargetSpecial);
  visit("m_TargetSpecial2", r.m_TargetSpecial2);
  visit("m_PoolOfRandomStatus", r.m_PoolOfRandomStatus);
  visit("m_PoolOfRandomStatus2", r.m_PoolOfRandomStatus2);
  visit("m_NumberOfRandomStatusApplied", r.m_NumberOfRandomStatusApplied);
  visit("m_NumberOfRandomStatusApplied2", r.m_NumberOfRandomStatusApplied2);
  visit("m_RandomStatusAmountMultiplier", r.m_RandomStatusAmountMultiplier);
  visit("m_RandomStatusAmountMultiplier2", r.m_RandomStatusAmountMultiplier2);
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectTypeSpecial2", r.m_StatusEffectTypeSpecial2);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_StatusEffectSpecial2", r.m_StatusEffectSpecial2);
  visit("m_AmountSpecial", r.m_AmountSpecial);
  visit("m_AmountSpecial2", r.m_AmountSpecial2);
  // The damage fields follow the shield pattern, but their true-damage flags come only after the
  // heal group.
  visit("m_HasDamage", r.m_HasDamage);
  visit("m_HasSecondDamage", r.m_HasSecondDamage);
  visit("m_Damage1", r.m_Damage1);
  visit("m_Damage2", r.m_Damage2);
  visit("m_HitsAmountDamage1", r.m_HitsAmountDamage1);
  visit("m_HitsAmountDamage2", r.m_HitsAmountDamage2);
  visit("m_TargetDamage1", r.m_TargetDamage1);
  visit("m_TargetDamage2", r.m_TargetDamage2);
  visit("m_MultiplierDamage1", r.m_MultiplierDamage1);
  visit("m_MultiplierDamage2", r.m_MultiplierDamage2);
  visit("m_MultiplierValueDamage1", r.m_MultiplierValueDamage1);
  visit("m_MultiplierValueDamage2", r.m_MultiplierValueDamage2);
  visit("m_HasHeal", r.m_HasHeal);
  visit("m_HasSecondHeal", r.m_HasSecondHeal);
  visit("m_Heal1", r.m_Heal1);
  visit("m_Heal2", r.m_Heal2);
  visit("m_FullHeal1", r.m_FullHeal1);
  visit("m_FullHeal2", r.m_FullHeal2);
  visit("m_HitsAmountHeal1", r.m_HitsAmountHeal1);
  visit("m_HitsAmountHeal2", r.m_HitsAmountHeal2);
  visit("m_TargetHeal1", r.m_TargetHeal1);
  visit("m_TargetHeal2", r.m_TargetHeal2);
  visit("m_MultiplierHeal1", r.m_MultiplierHeal1);
  visit("m_MultiplierHeal2", r.m_MultiplierHeal2);
  visit("m_MultiplierValueHeal1", r.m_MultiplierValueHeal1);
  visit("m_MultiplierValueHeal2", r.m_MultiplierValueHeal2);
  // These belong to the damage pair above, despite following the heals.
  visit("m_IsTrueDamage1", r.m_IsTrueDamage1);
  visit("m_IsTrueDamage2", r.m_IsTrueDamage2);
  // From here on the fields are single values with no second counterpart.
  visit("m_HasFocus", r.m_HasFocus);
  visit("m_HasExecute", r.m_HasExecute);
  visit("m_KeepRandomConsistent", r.m_KeepRandomConsistent);
  visit("m_IgnoresShield", r.m_IgnoresShield);
  visit("m_AdditionalCritChance", r.m_AdditionalCritChance);
  visit("m_AdditionalCritDamage", r.m_AdditionalCritDamage);
}

template <class V, class R>
void SkillCreationFields(V& visit, R& r) {
  visit("m_Name", r.m_Name);
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_HeroDefId", r.m_HeroDefId);
  visit("m_ManaCost", r.m_ManaCost);
  visit("m_UltimateCost", r.m_UltimateCost);
  // Both the list and each entry in it are optional, so a null entry can hold a position in the
  // list. The same goes for m_StatChanges.
  visit("m_RaidStatusEffects", r.m_RaidStatusEffects);
  visit("m_StatChanges", r.m_StatChanges);
  visit("m_Melee", r.m_Melee);
  // Absent for a skill without a condition.
  visit("m_SkillCondition", r.m_SkillCondition);
  visit("m_IsPrimary", r.m_IsPrimary);
  visit("m_IsUltimate", r.m_IsUltimate);
  visit("m_TotalCooldownTurns", r.m_TotalCooldownTurns);
  visit("m_CastTurns", r.m_CastTurns);
  visit("m_UsesPerRaid", r.m_UsesPerRaid);
  visit("m_Instant", r.m_Instant);
  visit("m_IgnoreStats", r.m_IgnoreStats);
  visit("m_LoseShieldAfterSkill", r.m_LoseShieldAfterSkill);
  visit("m_IsPassive", r.m_IsPassive);
  visit("m_PassiveData", r.m_PassiveData);
  // SkillCreationData inherits the effect blocks, so the same record is passed on. No name is
  // given for them as a group: their fields go to the same visitor, between m_PassiveData and
  // m_Rarity, beside the skill's own. Moving this call would change the order in which the fields
  // are visited.
  EffectBlockFields(visit, r);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Element", r.m_Element);
  // Position carries meaning: entry 0 holds what level 1 adds, so the order of the list matters.
  visit("m_LevelProgress", r.m_LevelProgress);
}

}  // namespace

// The entry types nested in the skill record get their own registrations, the innermost first.
RAID_JSON_RECORD(SkillCreationData::MasteryProgressData, MasteryProgressFields)
RAID_JSON_RECORD(SkillCreationData::LevelProgressData, LevelProgressFields)
RAID_JSON_RECORD(SkillCreationData, SkillCreationFields)

}  // namespace Raid
