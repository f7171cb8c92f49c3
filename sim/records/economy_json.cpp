/*
 * Maps the economy records to JSON by naming, in one visitor template per record, each key beside
 * its field. The RAID_JSON_RECORD lines at the end bind the templates to their types and pair with
 * the declarations in economy_json.h. Nested records and lists are handed to visit like plain
 * fields, so their types need a JSON form of their own, from this file or from the included JSON
 * headers. The keys are the stored format: a changed key no longer matches documents already
 * written.
 */
#include "sim/records/economy_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/character_stats_json.h"
#include "sim/records/loot_json.h"
#include "sim/records/skill_creation_data_json.h"
#include "sim/records/skill_records_json.h"

namespace Raid {
namespace {

// R is deduced, so the same list of fields can serve a const record and a changeable one. The
// templates below are built alike.
template <class V, class R>
void CostFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_SoftCurrency", r.m_SoftCurrency);
  visit("m_HardCurrency", r.m_HardCurrency);
  visit("m_Money", r.m_Money);
  visit("m_UsdTolk", r.m_UsdTolk);
}

template <class V, class R>
void LevelCostsFields(V& visit, R& r) {
  visit("m_Amount", r.m_Amount);
  visit("m_SoftCost", r.m_SoftCost);
  visit("m_ExpGained", r.m_ExpGained);
}

template <class V, class R>
void AmountPerEloFields(V& visit, R& r) {
  visit("m_MinELO", r.m_MinELO);
  visit("m_Amount", r.m_Amount);
}

// Only the two stored prices are visited; the -1 that GetCost gives for other currencies is not
// part of the document.
template <class V, class R>
void CostPerUnitFields(V& visit, R& r) {
  visit("m_SoftCurrency", r.m_SoftCurrency);
  visit("m_HardCurrency", r.m_HardCurrency);
}

template <class V, class R>
void RerollFields(V& visit, R& r) {
  visit("m_InitialCost", r.m_InitialCost);
  visit("m_ExtraCostPerReroll", r.m_ExtraCostPerReroll);
  visit("m_MaxTotalCost", r.m_MaxTotalCost);
}

// m_SoftCurrency and m_HardCurrency are also keys of CostPerUnit. They do not clash, because that
// record sits under a key of its own, such as m_EmoteCost.
template <class V, class R>
void RarityFields(V& visit, R& r) {
  visit("m_Rarity", r.m_Rarity);
  visit("m_MinSoftCurrency", r.m_MinSoftCurrency);
  visit("m_MinSoftCurrencyShop", r.m_MinSoftCurrencyShop);
  visit("m_MinHardCurrencyShop", r.m_MinHardCurrencyShop);
  visit("m_MinHeroOrbCurrencyShop", r.m_MinHeroOrbCurrencyShop);
  visit("m_SoftCurrency", r.m_SoftCurrency);
  visit("m_HardCurrency", r.m_HardCurrency);
  visit("m_PerkRaidCost", r.m_PerkRaidCost);
  visit("m_AspectFragments", r.m_AspectFragments);
  visit("m_SkillCopies", r.m_SkillCopies);
  visit("m_InitialLevel", r.m_InitialLevel);
  visit("m_MaxLevel", r.m_MaxLevel);
  // The position in this list carries the level: entry 0 is the step from m_InitialLevel, so
  // entries must keep their order and none may be left out.
  visit("m_LevelProgression", r.m_LevelProgression);
  visit("m_HeroLevelProgression", r.m_HeroLevelProgression);
  visit("m_CosmeticLvlUpVanityCost", r.m_CosmeticLvlUpVanityCost);
  visit("m_MintExperience", r.m_MintExperience);
  visit("m_SkillAmountPerELO", r.m_SkillAmountPerELO);
  visit("m_SkillCostPerUnit", r.m_SkillCostPerUnit);
  visit("m_EmoteCost", r.m_EmoteCost);
  visit("m_SkillCostDefId", r.m_SkillCostDefId);
  visit("m_SkinCostDefId", r.m_SkinCostDefId);
  visit("m_ChestCostDefId", r.m_ChestCostDefId);
  visit("m_BundleCostDefId", r.m_BundleCostDefId);
  visit("m_HeroVariantRerollCosts", r.m_HeroVariantRerollCosts);
}

template <class V, class R>
void EmoteFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Initial", r.m_Initial);
  visit("m_Source", r.m_Source);
  // The key repeats the member's spelling because stored documents use it; a respelled key would
  // miss the value in them.
  visit("m_ValidCurreny", r.m_ValidCurreny);
}

template <class V, class R>
void AvatarFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Blocked", r.m_Blocked);
  // Milliseconds outgrow 32 bits after about 25 days, so the value must stay 64 bits wide on its
  // way through JSON.
  visit("m_RequiredRegistrationDate", r.m_RequiredRegistrationDate);
}

template <class V, class R>
void RuneFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_HasProgression", r.m_HasProgression);
  visit("m_IsUltimate", r.m_IsUltimate);
  // The entries are MasteryProgressData, so MasteryFields below plays no part in them.
  visit("m_Masteries", r.m_Masteries);
}

template <class V, class R>
void RetargetFields(V& visit, R& r) {
  visit("m_NewTargetOfSkill", r.m_NewTargetOfSkill);
  visit("m_PhaseOfNewTarget", r.m_PhaseOfNewTarget);
}

// m_TypeOfEffect is plain data here and does not choose which fields are visited.
template <class V, class R>
void MasteryEffectFields(V& visit, R& r) {
  visit("m_TypeOfEffect", r.m_TypeOfEffect);
  visit("m_StatModified", r.m_StatModified);
  visit("m_PassiveStatModified", r.m_PassiveStatModified);
  visit("m_ApplyQualityValueToSecond", r.m_ApplyQualityValueToSecond);
  // Each quality list is visited by itself, with no check that the lengths agree. Only position
  // ties an entry to its quality, so quality 2 must stay at entry 1.
  visit("m_QualityValues", r.m_QualityValues);
  visit("m_QualityStatusEffectEffectValues", r.m_QualityStatusEffectEffectValues);
  visit("m_QualityConditionValues", r.m_QualityConditionValues);
  visit("m_QualityRetargeting", r.m_QualityRetargeting);
  visit("m_PhaseToRemove", r.m_PhaseToRemove);
  visit("m_SpellAttribute", r.m_SpellAttribute);
  visit("m_ModifySecondStatChanges", r.m_ModifySecondStatChanges);
  visit("m_StatChangesExpiration", r.m_StatChangesExpiration);
  visit("m_StatChangesTarget", r.m_StatChangesTarget);
  // Each entry is a whole CharacterStats, with the keys given in character_stats_json.cpp.
  visit("m_QualityStatChangesValues", r.m_QualityStatChangesValues);
  visit("m_QualitySpecialEffectValues", r.m_QualitySpecialEffectValues);
  visit("m_QualityCombatBlockValues", r.m_QualityCombatBlockValues);
}

template <class V, class R>
void MasteryFields(V& visit, R& r) {
  visit("m_MasteryDefId", r.m_MasteryDefId);
  visit("m_Major", r.m_Major);
  visit("m_GrowsThroughQualityTiers", r.m_GrowsThroughQualityTiers);
  visit("m_IgnoreIfUltimate", r.m_IgnoreIfUltimate);
  visit("m_MasteryEffects", r.m_MasteryEffects);
}

// Every field of Quest is visited whatever m_QuestType says, so a filter still at its default goes
// through as well.
template <class V, class R>
void QuestFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Category", r.m_Category);
  visit("m_Rarity", r.m_Rarity);
  visit("m_AccountProgression", r.m_AccountProgression);
  visit("m_UnlockRating", r.m_UnlockRating);
  visit("m_CaplockRating", r.m_CaplockRating);
  visit("m_XpGranted", r.m_XpGranted);
  visit("m_Rewards", r.m_Rewards);
  visit("m_IsWeekly", r.m_IsWeekly);
  visit("m_Amount", r.m_Amount);
  visit("m_RequiresVictory", r.m_RequiresVictory);
  visit("m_Gamemode", r.m_Gamemode);
  visit("m_QuestType", r.m_QuestType);
  visit("m_StatusFilter", r.m_StatusFilter);
  visit("m_StatusEffect", r.m_StatusEffect);
  visit("m_SkillFilter", r.m_SkillFilter);
  visit("m_ManaFilter", r.m_ManaFilter);
  visit("m_GameFilter", r.m_GameFilter);
  visit("m_ElementFilter", r.m_ElementFilter);
  visit("m_DamageFilter", r.m_DamageFilter);
  visit("m_ManaAmount", r.m_ManaAmount);
  visit("m_HeroFilter", r.m_HeroFilter);
  visit("m_AmountFilter", r.m_AmountFilter);
  visit("m_ProgressOnlySelf", r.m_ProgressOnlySelf);
  visit("m_RoundFilter", r.m_RoundFilter);
  visit("m_Round", r.m_Round);
  visit("m_ProgressIsAmount", r.m_ProgressIsAmount);
  visit("m_OverPercentage", r.m_OverPercentage);
  visit("m_HealthPercentage", r.m_HealthPercentage);
  visit("m_Skill", r.m_Skill);
  visit("m_MinimumLevel", r.m_MinimumLevel);
}

// The parent hero appears as an id, not as a nested record.
template <class V, class R>
void HeroVariantFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Name", r.m_Name);
  visit("m_ParentHeroId", r.m_ParentHeroId);
  visit("m_IsDefaultVariant", r.m_IsDefaultVariant);
}

}  // namespace

// These lines stand after the unnamed namespace, directly in Raid, where the header declares the
// same types. Both lists keep the same order, which makes a missing entry easy to spot. Nested
// types are written with their full scope, since the lines are outside the classes.
RAID_JSON_RECORD(Cost, CostFields)
RAID_JSON_RECORD(Rarity::LevelCosts, LevelCostsFields)
RAID_JSON_RECORD(Rarity::AmountPerELO, AmountPerEloFields)
RAID_JSON_RECORD(Rarity::CostPerUnit, CostPerUnitFields)
RAID_JSON_RECORD(Rarity::MasteryRerollData, RerollFields)
RAID_JSON_RECORD(Rarity, RarityFields)
RAID_JSON_RECORD(Emote, EmoteFields)
RAID_JSON_RECORD(Avatar, AvatarFields)
RAID_JSON_RECORD(Rune, RuneFields)
RAID_JSON_RECORD(Mastery::MasteryEffect::MasteryRetarget, RetargetFields)
RAID_JSON_RECORD(Mastery::MasteryEffect, MasteryEffectFields)
RAID_JSON_RECORD(Mastery, MasteryFields)
RAID_JSON_RECORD(Quest, QuestFields)
RAID_JSON_RECORD(HeroVariantData, HeroVariantFields)

}  // namespace Raid
