/*
 * Defines the JSON form of the records declared in power_json.h. Each field template passes a
 * visitor the key and a reference to the member, and the lines at the end pair each template with
 * its record type. Because the record type is a template parameter, the same list can take a const
 * record or a mutable one.
 */
#include "sim/records/power_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/character_stats_json.h"
#include "sim/records/skill_records_json.h"

namespace Raid {
namespace {

// The key strings are the stored format: renaming a member in the record must leave its string
// alone, or existing documents no longer match.
template <class V, class R>
void PerkFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Type", r.m_Type);
  visit("m_PowerDefId", r.m_PowerDefId);
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_RuneDefId", r.m_RuneDefId);
  visit("m_ShowInRaids", r.m_ShowInRaids);
}

template <class V, class R>
void PowerEffectFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_PassiveSkillId", r.m_PassiveSkillId);
  visit("m_ApplyPassiveScaling", r.m_ApplyPassiveScaling);
  // The position in the list is the match level minus one, so the order of the elements carries
  // meaning.
  visit("m_PassiveSkillAmountPerLevel", r.m_PassiveSkillAmountPerLevel);
  visit("m_InstantEffect", r.m_InstantEffect);
  visit("m_StatChangesExpiration", r.m_StatChangesExpiration);
  visit("m_StatChangesPerLevel", r.m_StatChangesPerLevel);
  visit("m_StatsMultiplier", r.m_StatsMultiplier);
  visit("m_StatusEffect", r.m_StatusEffect);
  visit("m_StatusEffectAmountPerLevel", r.m_StatusEffectAmountPerLevel);
  visit("m_ManaAlterationSkillType", r.m_ManaAlterationSkillType);
  visit("m_ManaAlterationEffectType", r.m_ManaAlterationEffectType);
  visit("m_Amount", r.m_Amount);
}

template <class V, class R>
void PowerFields(V& visit, R& r) {
  visit("m_PowerDefId", r.m_PowerDefId);
  visit("m_Include", r.m_Include);
  visit("m_PowerModeFlag", r.m_PowerModeFlag);
  visit("m_ModificationType", r.m_ModificationType);
  visit("m_Filters", r.m_Filters);
  visit("m_Tags", r.m_Tags);
  // This member is a shared pointer to a const list and may be null, so new ids can only come in
  // by replacing the pointer, not by editing the list.
  visit("m_RaidIDs", r.m_RaidIDs);
  visit("m_MinimumEloRequired", r.m_MinimumEloRequired);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Effects", r.m_Effects);
}

template <class V, class R>
void MovesetFields(V& visit, R& r) {
  visit("m_Index", r.m_Index);
  visit("m_ManaCost", r.m_ManaCost);
  visit("m_SkillIds", r.m_SkillIds);
  visit("m_Cooldown", r.m_Cooldown);
  visit("m_CurrentCooldown", r.m_CurrentCooldown);
  visit("m_Filler", r.m_Filler);
  visit("m_Priority", r.m_Priority);
  visit("m_StartInCooldown", r.m_StartInCooldown);
  // m_HasBeenUsed and m_CurrentCooldown are visited like the other members, so the values they
  // hold take part in the JSON.
  visit("m_DisableAfterUse", r.m_DisableAfterUse);
  visit("m_HasBeenUsed", r.m_HasBeenUsed);
  visit("m_GoesFirst", r.m_GoesFirst);
  visit("m_RequiredLeague", r.m_RequiredLeague);
  visit("m_RequiredDivision", r.m_RequiredDivision);
  visit("m_RaidExclusive", r.m_RaidExclusive);
  visit("m_EndlessPVEExclusive", r.m_EndlessPVEExclusive);
  visit("m_MinimumFloor", r.m_MinimumFloor);
}

template <class V, class R>
void EnchantmentFields(V& visit, R& r) {
  // The keys are shorter than those of a power effect, which uses m_ManaAlterationSkillType and
  // m_ManaAlterationEffectType for the same two enums.
  visit("m_SkillType", r.m_SkillType);
  visit("m_EffectType", r.m_EffectType);
  visit("m_Amount", r.m_Amount);
}

}  // namespace

RAID_JSON_RECORD(Perk, PerkFields)
RAID_JSON_RECORD(PowerEffect, PowerEffectFields)
RAID_JSON_RECORD(Power, PowerFields)
RAID_JSON_RECORD(Moveset, MovesetFields)
RAID_JSON_RECORD(ManaAlterationEnchantment, EnchantmentFields)

}  // namespace Raid
