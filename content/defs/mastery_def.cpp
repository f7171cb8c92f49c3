/*
 * Reads a mastery from its catalogue entry, counts the qualities it has values for and checks the
 * status effects it names. The nested icon and effect records go through visitor templates, while
 * the mastery itself is read member by member. An effect stores the lists of the different kinds
 * side by side; its kind decides which one gives the length, and the tier count is the longest of
 * those. Link checking ignores the kind and walks the lists that can name a status effect.
 */
#include "content/defs/mastery_def.h"

#include <algorithm>

#include "sim/records/character_stats_json.h"
#include "sim/records/economy_json.h"

namespace {

template <class V, class R>
void MasteryIconFields(V& visit, R& r) {
  visit("m_Fire", r.m_Fire);
  visit("m_Nature", r.m_Nature);
  visit("m_Water", r.m_Water);
}

// Visits the members whatever the effect's kind, so an entry may fill lists that its kind ignores.
template <class V, class R>
void MasteryEffectFields(V& visit, R& r) {
  visit("m_TypeOfEffect", r.m_TypeOfEffect);
  visit("m_StatModified", r.m_StatModified);
  visit("m_ApplyToSecond", r.m_ApplyToSecond);
  visit("m_PassiveStatModified", r.m_PassiveStatModified);
  visit("m_QualityValues", r.m_QualityValues);
  visit("m_QualityRetargeting", r.m_QualityRetargeting);
  visit("m_PhaseToRemove", r.m_PhaseToRemove);
  visit("m_SpellAttribute", r.m_SpellAttribute);
  visit("m_QualityStatusEffectValues", r.m_QualityStatusEffectValues);
  visit("m_ModifySecondStatChanges", r.m_ModifySecondStatChanges);
  visit("m_StatChangesExpiration", r.m_StatChangesExpiration);
  visit("m_StatChangesTarget", r.m_StatChangesTarget);
  visit("m_QualityStatChangesValues", r.m_QualityStatChangesValues);
  visit("m_QualityConditionValues", r.m_QualityConditionValues);
  visit("m_QualitySpecialValues", r.m_QualitySpecialValues);
  visit("m_QualityCombatBlockValues", r.m_QualityCombatBlockValues);
}

// An absent list counts as 0, the same as an empty one, and so never raises the tier count.
template <class T>
std::size_t SizeOf(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

}  // namespace

CONTENT_JSON_RECORD(MasteryDef::MasteryIcon, MasteryIconFields)
CONTENT_JSON_RECORD(MasteryDef::MasteryEffect, MasteryEffectFields)

void ReadFields(Raid::Json::FieldReader& read, MasteryDef& def) {
  read("m_DescriptionQualityPreview", def.m_DescriptionQualityPreview);
  read("m_HasCustomDescription", def.m_HasCustomDescription);
  read("m_MasteryDescription", def.m_MasteryDescription);
  read("m_RawMasteryDescription", def.m_RawMasteryDescription);
  read("m_AutomaticMasteryDescription", def.m_AutomaticMasteryDescription);
  read("m_MasteryIcon", def.m_MasteryIcon);
  read("m_Major", def.m_Major);
  read("m_GrowsThroughQualityTiers", def.m_GrowsThroughQualityTiers);
  read("m_IgnoreIfUltimate", def.m_IgnoreIfUltimate);
  read("m_MasteryEffects", def.m_MasteryEffects);
}

std::optional<std::size_t> MasteryDef::MasteryEffect::QualityListSize() const {
  using Kind = Raid::MasteryEffectType;
  switch (m_TypeOfEffect) {
    case Kind::INCREASE_STAT:
    case Kind::PASSIVE_BONUS:
      return m_QualityValues.size();
    case Kind::APPLY_STATUS_EFFECT:
    case Kind::ADD_STATUS_TO_SPECIAL_POOL:
      return m_QualityStatusEffectValues.size();
    case Kind::CHANGE_TARGET:
      return m_QualityRetargeting.size();
    case Kind::ADD_CONDITION:
      return m_QualityConditionValues.size();
    case Kind::ADD_STAT_CHANGES:
    case Kind::MODIFY_STAT_CHANGES:
      return m_QualityStatChangesValues.size();
    case Kind::ADD_SPECIAL:
      return SizeOf(m_QualitySpecialValues);
    case Kind::ADD_COMBAT_BLOCK:
      return SizeOf(m_QualityCombatBlockValues);
    // These kinds have no per-quality list, which is told apart from a list of length 0.
    case Kind::REMOVE_COMBAT_BLOCK:
    case Kind::ADD_ATTRIBUTE:
    case Kind::REMOVE_ATTRIBUTE:
      return std::nullopt;
  }
  // Reached by a number outside the enumeration, which an enum variable can hold after a cast.
  return std::nullopt;
}

// Effects need not have lists of one length: 3 stat values beside 5 conditions give 5, so a
// quality within the count can still lie past the end of a shorter list.
int32_t MasteryDef::GetQualityTierCount() const {
  std::size_t count = 0;
  for (const MasteryEffect& effect : m_MasteryEffects) {
    const auto kind = static_cast<int32_t>(effect.m_TypeOfEffect);
    // An unknown kind voids the whole count, even after known effects were measured. The upper
    // bound names the last accepted kind, so adding a kind with a higher number means moving it
    // too.
    if (kind < 0 || kind > static_cast<int32_t>(Raid::MasteryEffectType::REMOVE_ATTRIBUTE)) return 0;
    if (const std::optional<std::size_t> size = effect.QualityListSize()) count = std::max(count, *size);
  }
  return static_cast<int32_t>(count);
}

void LinkFields(DefLinker& link, const MasteryDef& def) {
  const auto pool = [&](const char* field, const std::vector<RandomStatusEffectData>& entries) {
    for (const RandomStatusEffectData& entry : entries) link.Id<StatusEffectDef>(field, entry.m_StatusEffectDef);
  };
  for (const MasteryDef::MasteryEffect& effect : def.m_MasteryEffects) {
    for (const StatusEffectDataDef& status : effect.m_QualityStatusEffectValues) {
      link.Id<StatusEffectDef>("m_MasteryEffects.m_QualityStatusEffectValues", status.m_StatusEffectDef);
    }
    for (const SkillConditionData& condition : effect.m_QualityConditionValues) {
      // The modifier is optional and must be tested before it is read; the random pool below is
      // checked with or without it.
      if (condition.m_ModifierStatusEffect) {
        link.Id<StatusEffectDef>("m_MasteryEffects.m_QualityConditionValues.m_ModifierStatusEffect",
                                 condition.m_ModifierStatusEffect->m_StatusEffectDef);
      }
      pool("m_MasteryEffects.m_QualityConditionValues.m_PoolOfRandomStatus", condition.m_PoolOfRandomStatus);
    }
    if (effect.m_QualitySpecialValues) {
      for (const SpecialEffectData& special : *effect.m_QualitySpecialValues) {
        pool("m_MasteryEffects.m_QualitySpecialValues.m_PoolOfRandomStatus", special.m_PoolOfRandomStatus);
      }
    }
  }
}
