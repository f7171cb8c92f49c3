// Reading of the skill description templates and their translations.
#include <string>

#include "content/describe/skill_descriptions.h"
#include "core/text_ids/text_id_lookup.h"

namespace {

// Pairs field after field with the key it is stored under and hands both to whatever visitor is
// passed in, in a fixed order. R is deduced from the argument, so the same list can serve a const
// record as well as a mutable one. The key is a separate string literal: renaming the C++ member
// leaves it as it was, while editing the literal changes which entry of the data the field belongs
// to. A field that takes part in matching also needs a term in AreTemplatesEqual.
template <class V, class R>
void TemplateFields(V& visit, R& r) {
  // The text is what a match yields and is not part of the key. LoadTranslations replaces whatever
  // was read here with the text for the template's index.
  visit("m_Description", r.m_Description);
  visit("m_Shield1Enabled", r.m_Shield1Enabled);
  // Hit counts are kept as a flag, not a number: 1 hit gives false, while 2 and 5 hits both give
  // true and so share a text.
  visit("m_Shield1MultipleHits", r.m_Shield1MultipleHits);
  visit("m_Shield1Target", r.m_Shield1Target);
  visit("m_Shield1Multiplier", r.m_Shield1Multiplier);
  // FillCombat sets this when the block has a multiplier other than NONE and its own value equals
  // a default Decimal. Either condition alone leaves it false.
  visit("m_Shield1IgnoreDefense", r.m_Shield1IgnoreDefense);
  visit("m_Shield2Enabled", r.m_Shield2Enabled);
  visit("m_Shield2MultipleHits", r.m_Shield2MultipleHits);
  visit("m_Shield2Target", r.m_Shield2Target);
  visit("m_Shield2Multiplier", r.m_Shield2Multiplier);
  visit("m_Shield2IgnoreDefense", r.m_Shield2IgnoreDefense);
  visit("m_SpecialEnabled", r.m_SpecialEnabled);
  visit("m_SpecialType", r.m_SpecialType);
  // For a dispel this is true from an amount of 10 upward, while 9 still counts as a limited
  // number. For the other kinds of special a skill's key holds false, so a template with true
  // there finds no skill.
  visit("m_SpecialAll", r.m_SpecialAll);
  visit("m_SpecialTarget", r.m_SpecialTarget);
  visit("m_SpecialResolveAfterExpirations", r.m_SpecialResolveAfterExpirations);
  // In a skill's key this and the next field are taken over only for INCREASE_STATUS_AMOUNT. Other
  // specials get the filter ANY and the status UNDEFINED, and a stored template has to hold those
  // same values to match.
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_RandomPoolIsSmall", r.m_RandomPoolIsSmall);
  visit("m_RandomAmountIsOne", r.m_RandomAmountIsOne);
  visit("m_Special2Enabled", r.m_Special2Enabled);
  visit("m_Special2Type", r.m_Special2Type);
  visit("m_Special2All", r.m_Special2All);
  visit("m_Special2Target", r.m_Special2Target);
  visit("m_Special2ResolveAfterExpirations", r.m_Special2ResolveAfterExpirations);
  visit("m_StatusEffectTypeSpecial2", r.m_StatusEffectTypeSpecial2);
  visit("m_StatusEffectSpecial2", r.m_StatusEffectSpecial2);
  visit("m_RandomPoolIsSmall2", r.m_RandomPoolIsSmall2);
  visit("m_RandomAmountIsOne2", r.m_RandomAmountIsOne2);
  visit("m_Damage1Enabled", r.m_Damage1Enabled);
  visit("m_Damage1MultipleHits", r.m_Damage1MultipleHits);
  visit("m_Damage1Target", r.m_Damage1Target);
  visit("m_Damage1Multiplier", r.m_Damage1Multiplier);
  visit("m_Damage1IsTrueDamage", r.m_Damage1IsTrueDamage);
  visit("m_Damage1IgnoreAttack", r.m_Damage1IgnoreAttack);
  visit("m_Damage2Enabled", r.m_Damage2Enabled);
  visit("m_Damage2MultipleHits", r.m_Damage2MultipleHits);
  visit("m_Damage2Target", r.m_Damage2Target);
  visit("m_Damage2Multiplier", r.m_Damage2Multiplier);
  visit("m_Damage2IsTrueDamage", r.m_Damage2IsTrueDamage);
  visit("m_Damage2IgnoreAttack", r.m_Damage2IgnoreAttack);
  visit("m_Heal1Enabled", r.m_Heal1Enabled);
  visit("m_Heal1MultipleHits", r.m_Heal1MultipleHits);
  visit("m_Heal1Target", r.m_Heal1Target);
  visit("m_Heal1FullHeal", r.m_Heal1FullHeal);
  visit("m_Heal1Multiplier", r.m_Heal1Multiplier);
  visit("m_Heal1IgnoreHealing", r.m_Heal1IgnoreHealing);
  visit("m_Heal2Enabled", r.m_Heal2Enabled);
  visit("m_Heal2MultipleHits", r.m_Heal2MultipleHits);
  visit("m_Heal2Target", r.m_Heal2Target);
  visit("m_Heal2FullHeal", r.m_Heal2FullHeal);
  visit("m_Heal2Multiplier", r.m_Heal2Multiplier);
  visit("m_Heal2IgnoreHealing", r.m_Heal2IgnoreHealing);
  visit("m_Stats1Enabled", r.m_Stats1Enabled);
  visit("m_Stats1Expiration", r.m_Stats1Expiration);
  visit("m_Stats1Target", r.m_Stats1Target);
  visit("m_Stats1Multiplier", r.m_Stats1Multiplier);
  visit("m_Stats1Health", r.m_Stats1Health);
  visit("m_Stats1Damage", r.m_Stats1Damage);
  visit("m_Stats1Support", r.m_Stats1Support);
  visit("m_Stats1Speed", r.m_Stats1Speed);
  visit("m_Stats1Defense", r.m_Stats1Defense);
  visit("m_Stats1Crit", r.m_Stats1Crit);
  visit("m_Stats1CritDamage", r.m_Stats1CritDamage);
  visit("m_Stats2Enabled", r.m_Stats2Enabled);
  visit("m_Stats2Expiration", r.m_Stats2Expiration);
  visit("m_Stats2Target", r.m_Stats2Target);
  visit("m_Stats2Multiplier", r.m_Stats2Multiplier);
  visit("m_Stats2Health", r.m_Stats2Health);
  visit("m_Stats2Damage", r.m_Stats2Damage);
  visit("m_Stats2Support", r.m_Stats2Support);
  visit("m_Stats2Speed", r.m_Stats2Speed);
  visit("m_Stats2Defense", r.m_Stats2Defense);
  visit("m_Stats2Crit", r.m_Stats2Crit);
  visit("m_Stats2CritDamage", r.m_Stats2CritDamage);
  visit("m_HasStatusEffect", r.m_HasStatusEffect);
  visit("m_IsGuaranteed1", r.m_IsGuaranteed1);
  visit("m_IsFast1", r.m_IsFast1);
  visit("m_HasChance1", r.m_HasChance1);
  visit("m_StatusEffectTarget1", r.m_StatusEffectTarget1);
  visit("m_MultipleHitsAmount1", r.m_MultipleHitsAmount1);
  visit("m_Status1Multiplier", r.m_Status1Multiplier);
  visit("m_HasSecondStatusEffect", r.m_HasSecondStatusEffect);
  // Derived from the two status groups around it, so an edited template must keep it in step: when
  // both effects are present and their fields agree, this has to be true or the key of a skill
  // will not equal it.
  visit("m_StatusEffect2Matches", r.m_StatusEffect2Matches);
  visit("m_IsGuaranteed2", r.m_IsGuaranteed2);
  visit("m_IsFast2", r.m_IsFast2);
  visit("m_HasChance2", r.m_HasChance2);
  visit("m_StatusEffectTarget2", r.m_StatusEffectTarget2);
  visit("m_MultipleHitsAmount2", r.m_MultipleHitsAmount2);
  visit("m_Status2Multiplier", r.m_Status2Multiplier);
  // A flag that AreTemplatesEqual leaves out. Two templates that differ only here count as the
  // same key, so the earlier one in the list is used and the later one is hidden.
  visit("m_IgnoreMissingKeywords", r.m_IgnoreMissingKeywords);
  visit("m_IsInstakill", r.m_IsInstakill);
  visit("m_LosesShield", r.m_LosesShield);
  visit("m_KeepRandomConsistent", r.m_KeepRandomConsistent);
  // This flag and those down to m_GivesFocus are set by CreateConditionModifierTemplate alone. In
  // the key of a skill itself they stay at their defaults, so a template that switches one on
  // answers to modifiers and not to skills.
  visit("m_IsFullManaMelt", r.m_IsFullManaMelt);
  visit("m_ImprovesDamage", r.m_ImprovesDamage);
  visit("m_ImprovesHeal", r.m_ImprovesHeal);
  visit("m_ImprovesShield", r.m_ImprovesShield);
  visit("m_ImprovesCritChance", r.m_ImprovesCritChance);
  visit("m_ImprovesCritDamage", r.m_ImprovesCritDamage);
  visit("m_ImprovesSpecialAmount", r.m_ImprovesSpecialAmount);
  visit("m_ImprovesNumberOfRandomStatus", r.m_ImprovesNumberOfRandomStatus);
  visit("m_NumberOfRandomStatusIsAll", r.m_NumberOfRandomStatusIsAll);
  visit("m_NumberOfRandomStatusIsBoth", r.m_NumberOfRandomStatusIsBoth);
  visit("m_GivesFocus", r.m_GivesFocus);
  visit("m_GivesPierce", r.m_GivesPierce);
}

template <class V, class R>
void SkillDescriptionsFields(V& visit, R& r) {
  // The order of this array carries meaning twice: the first equal template is the one used, and
  // the index of a template is also the number in its text id.
  visit("m_Descriptions", r.m_Descriptions);
}

}  // namespace

CONTENT_JSON_RECORD(SkillDescriptions::SkillDescriptionTemplateClass, TemplateFields)
CONTENT_JSON_RECORD(SkillDescriptions, SkillDescriptionsFields)

void SkillDescriptions::LoadTranslations() {
  // Needs the templates to be loaded already, since it walks the elements present; an empty table
  // makes no lookups. The text id is the tag followed by the plain index without padding, so
  // element 0 ends in 0 and element 12 in 12. Inserting or moving a template shifts the ids of
  // those behind it, and the translations have to move along with them.
  for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
    m_Descriptions[i].m_Description = core::ReadTextId(std::string(m_TidTag) + std::to_string(i));
  }
}

// Compares keys, not whole templates. A key built from a skill carries only a label in
// m_Description, so comparing the text as well would keep it from ever matching a stored template.
bool SkillDescriptions::AreTemplatesEqual(const SkillDescriptionTemplateClass& a,
                                          const SkillDescriptionTemplateClass& b) {
  // Every term has to hold, and the chain stops at the first difference. Fields of a group that is
  // switched off are compared too: two templates with m_Shield1Enabled false but different
  // m_Shield1Target values are unequal. Unused fields of a stored template must therefore hold the
  // same defaults that the key builders leave behind.
  return a.m_Shield1Enabled == b.m_Shield1Enabled && a.m_Shield1MultipleHits == b.m_Shield1MultipleHits &&
         a.m_Shield1Target == b.m_Shield1Target && a.m_Shield1Multiplier == b.m_Shield1Multiplier &&
         a.m_Shield1IgnoreDefense == b.m_Shield1IgnoreDefense && a.m_Shield2Enabled == b.m_Shield2Enabled &&
         a.m_Shield2MultipleHits == b.m_Shield2MultipleHits && a.m_Shield2Target == b.m_Shield2Target &&
         a.m_Shield2Multiplier == b.m_Shield2Multiplier && a.m_Shield2IgnoreDefense == b.m_Shield2IgnoreDefense &&
         a.m_SpecialEnabled == b.m_SpecialEnabled && a.m_SpecialType == b.m_SpecialType &&
         a.m_SpecialAll == b.m_SpecialAll && a.m_SpecialTarget == b.m_SpecialTarget &&
         a.m_SpecialResolveAfterExpirations == b.m_SpecialResolveAfterExpirations &&
         a.m_StatusEffectTypeSpecial == b.m_StatusEffectTypeSpecial &&
         a.m_StatusEffectSpecial == b.m_StatusEffectSpecial && a.m_RandomPoolIsSmall == b.m_RandomPoolIsSmall &&
         a.m_RandomAmountIsOne == b.m_RandomAmountIsOne && a.m_Special2Enabled == b.m_Special2Enabled &&
         a.m_Special2Type == b.m_Special2Type && a.m_Special2All == b.m_Special2All &&
         a.m_Special2Target == b.m_Special2Target &&
         a.m_Special2ResolveAfterExpirations == b.m_Special2ResolveAfterExpirations &&
         a.m_StatusEffectTypeSpecial2 == b.m_StatusEffectTypeSpecial2 &&
         a.m_StatusEffectSpecial2 == b.m_StatusEffectSpecial2 && a.m_RandomPoolIsSmall2 == b.m_RandomPoolIsSmall2 &&
         a.m_RandomAmountIsOne2 == b.m_RandomAmountIsOne2 && a.m_Damage1Enabled == b.m_Damage1Enabled &&
         a.m_Damage1MultipleHits == b.m_Damage1MultipleHits && a.m_Damage1Target == b.m_Damage1Target &&
         a.m_Damage1Multiplier == b.m_Damage1Multiplier && a.m_Damage1IsTrueDamage == b.m_Damage1IsTrueDamage &&
         a.m_Damage1IgnoreAttack == b.m_Damage1IgnoreAttack && a.m_Damage2Enabled == b.m_Damage2Enabled &&
         a.m_Damage2MultipleHits == b.m_Damage2MultipleHits && a.m_Damage2Target == b.m_Damage2Target &&
         a.m_Damage2Multiplier == b.m_Damage2Multiplier && a.m_Damage2IsTrueDamage == b.m_Damage2IsTrueDamage &&
         a.m_Damage2IgnoreAttack == b.m_Damage2IgnoreAttack && a.m_Heal1Enabled == b.m_Heal1Enabled &&
         a.m_Heal1MultipleHits == b.m_Heal1MultipleHits && a.m_Heal1Target == b.m_Heal1Target &&
         a.m_Heal1FullHeal == b.m_Heal1FullHeal && a.m_Heal1Multiplier == b.m_Heal1Multiplier &&
         a.m_Heal1IgnoreHealing == b.m_Heal1IgnoreHealing && a.m_Heal2Enabled == b.m_Heal2Enabled &&
         a.m_Heal2MultipleHits == b.m_Heal2MultipleHits && a.m_Heal2Target == b.m_Heal2Target &&
         a.m_Heal2FullHeal == b.m_Heal2FullHeal && a.m_Heal2Multiplier == b.m_Heal2Multiplier &&
         a.m_Heal2IgnoreHealing == b.m_Heal2IgnoreHealing && a.m_Stats1Enabled == b.m_Stats1Enabled &&
         a.m_Stats1Expiration == b.m_Stats1Expiration && a.m_Stats1Target == b.m_Stats1Target &&
         a.m_Stats1Multiplier == b.m_Stats1Multiplier && a.m_Stats1Health == b.m_Stats1Health &&
         a.m_Stats1Damage == b.m_Stats1Damage && a.m_Stats1Support == b.m_Stats1Support &&
         a.m_Stats1Speed == b.m_Stats1Speed && a.m_Stats1Defense == b.m_Stats1Defense &&
         a.m_Stats1Crit == b.m_Stats1Crit && a.m_Stats1CritDamage == b.m_Stats1CritDamage &&
         a.m_Stats2Enabled == b.m_Stats2Enabled && a.m_Stats2Expiration == b.m_Stats2Expiration &&
         a.m_Stats2Target == b.m_Stats2Target && a.m_Stats2Multiplier == b.m_Stats2Multiplier &&
         a.m_Stats2Health == b.m_Stats2Health && a.m_Stats2Damage == b.m_Stats2Damage &&
         a.m_Stats2Support == b.m_Stats2Support && a.m_Stats2Speed == b.m_Stats2Speed &&
         a.m_Stats2Defense == b.m_Stats2Defense && a.m_Stats2Crit == b.m_Stats2Crit &&
         a.m_Stats2CritDamage == b.m_Stats2CritDamage && a.m_HasStatusEffect == b.m_HasStatusEffect &&
         a.m_IsGuaranteed1 == b.m_IsGuaranteed1 && a.m_IsFast1 == b.m_IsFast1 && a.m_HasChance1 == b.m_HasChance1 &&
         a.m_StatusEffectTarget1 == b.m_StatusEffectTarget1 && a.m_MultipleHitsAmount1 == b.m_MultipleHitsAmount1 &&
         a.m_Status1Multiplier == b.m_Status1Multiplier && a.m_HasSecondStatusEffect == b.m_HasSecondStatusEffect &&
         a.m_StatusEffect2Matches == b.m_StatusEffect2Matches && a.m_IsGuaranteed2 == b.m_IsGuaranteed2 &&
         a.m_IsFast2 == b.m_IsFast2 && a.m_HasChance2 == b.m_HasChance2 &&
         a.m_StatusEffectTarget2 == b.m_StatusEffectTarget2 && a.m_MultipleHitsAmount2 == b.m_MultipleHitsAmount2 &&
         a.m_Status2Multiplier == b.m_Status2Multiplier && a.m_IsInstakill == b.m_IsInstakill &&
         a.m_LosesShield == b.m_LosesShield && a.m_KeepRandomConsistent == b.m_KeepRandomConsistent &&
         a.m_IsFullManaMelt == b.m_IsFullManaMelt && a.m_ImprovesDamage == b.m_ImprovesDamage &&
         a.m_ImprovesHeal == b.m_ImprovesHeal && a.m_ImprovesShield == b.m_ImprovesShield &&
         a.m_ImprovesCritChance == b.m_ImprovesCritChance && a.m_ImprovesCritDamage == b.m_ImprovesCritDamage &&
         a.m_ImprovesSpecialAmount == b.m_ImprovesSpecialAmount &&
         a.m_ImprovesNumberOfRandomStatus == b.m_ImprovesNumberOfRandomStatus &&
         a.m_NumberOfRandomStatusIsAll == b.m_NumberOfRandomStatusIsAll &&
         a.m_NumberOfRandomStatusIsBoth == b.m_NumberOfRandomStatusIsBoth && a.m_GivesFocus == b.m_GivesFocus &&
         a.m_GivesPierce == b.m_GivesPierce;
}
