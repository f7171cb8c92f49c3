// The keys of skills and condition modifiers: the shape of their effects in
// the fields of a description template.
#include <string>

#include "content/describe/skill_descriptions.h"
#include "sim/combat/skill.h"
#include "sim/values/rounding.h"

using Raid::Skill;
using Template = SkillDescriptions::SkillDescriptionTemplateClass;

namespace {

// Reduces a change to its sign, so +5 and +50 give the same key. Zero becomes NONE, the value for
// a stat that the change leaves alone.
StatChangeDirection DirectionOf(int32_t value) {
  if (value > 0) return StatChangeDirection::UP;
  if (value < 0) return StatChangeDirection::DOWN;
  return StatChangeDirection::NONE;
}

// The Buffs group of one stat change block.
struct StatsKey {
  // The members refer into one Template, so a key must not outlive it. The brace lists in
  // StatsKeyOf fill them by position: the five directions share a type, and swapping two would
  // still compile but write to the wrong stat.
  bool& enabled;
  Raid::Expiration& expiration;
  Raid::TargetType& target;
  Raid::MultiplierType& multiplier;
  StatChangeDirection& health;
  StatChangeDirection& damage;
  StatChangeDirection& support;
  StatChangeDirection& crit;
  StatChangeDirection& critDamage;
};

StatsKey StatsKeyOf(Template& t, bool second) {
  if (second) {
    return {t.m_Stats2Enabled, t.m_Stats2Expiration, t.m_Stats2Target, t.m_Stats2Multiplier, t.m_Stats2Health,
            t.m_Stats2Damage,  t.m_Stats2Support,    t.m_Stats2Crit,   t.m_Stats2CritDamage};
  }
  return {t.m_Stats1Enabled, t.m_Stats1Expiration, t.m_Stats1Target, t.m_Stats1Multiplier, t.m_Stats1Health,
          t.m_Stats1Damage,  t.m_Stats1Support,    t.m_Stats1Crit,   t.m_Stats1CritDamage};
}

void FillStats(StatsKey key, const Raid::SkillStatChanges& changes) {
  key.enabled = true;
  key.expiration = changes.m_Expiration;
  key.target = changes.m_Target;
  key.multiplier = changes.m_Multiplier;
  const Raid::CharacterStats stats(changes.m_BuffsAndDebuffs ? &*changes.m_BuffsAndDebuffs : nullptr);
  key.health = DirectionOf(stats.m_Health);
  key.damage = DirectionOf(stats.m_Attack);
  key.support = DirectionOf(stats.m_Support);
  key.crit = DirectionOf(stats.m_CritChance);
  key.critDamage = DirectionOf(stats.m_CritDamage);
}

struct SpecialKey {
  // Filled by position like StatsKey. The five flags share a type, so their order here and in both
  // lists of SpecialKeyOf must agree.
  bool& enabled;
  Raid::SpecialEffectType& type;
  bool& all;
  Raid::TargetType& target;
  bool& resolveAfterExpirations;
  Raid::StatusEffectFilter& category;
  Raid::StatusEffectType& status;
  bool& poolIsSmall;
  bool& amountIsOne;
};

SpecialKey SpecialKeyOf(Template& t, bool second) {
  if (second) {
    return {t.m_Special2Enabled,
            t.m_Special2Type,
            t.m_Special2All,
            t.m_Special2Target,
            t.m_Special2ResolveAfterExpirations,
            t.m_StatusEffectTypeSpecial2,
            t.m_StatusEffectSpecial2,
            t.m_RandomPoolIsSmall2,
            t.m_RandomAmountIsOne2};
  }
  return {t.m_SpecialEnabled,
          t.m_SpecialType,
          t.m_SpecialAll,
          t.m_SpecialTarget,
          t.m_SpecialResolveAfterExpirations,
          t.m_StatusEffectTypeSpecial,
          t.m_StatusEffectSpecial,
          t.m_RandomPoolIsSmall,
          t.m_RandomAmountIsOne};
}

void FillSpecial(SpecialKey key, const Raid::SpecialBlockFields<const Raid::SkillEffectBlocks>& special) {
  key.enabled = true;
  key.type = special.m_Kind;
  key.target = special.m_Target;
  key.resolveAfterExpirations = special.m_ResolveAfterExpirations;
  // Neutral values go in first, and the switch then overwrites the ones its kind uses. A kind
  // without a case of its own keeps them, so values left in unused source fields of the special
  // cannot split one shape into several keys.
  key.all = false;
  key.status = Raid::StatusEffectType::UNDEFINED;
  key.category = Raid::StatusEffectFilter::ANY;
  key.poolIsSmall = false;
  key.amountIsOne = false;
  switch (special.m_Kind) {
    case Raid::SpecialEffectType::DISPEL:
      key.all = special.m_Amount > 9;
      break;
    case Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT:
      key.status = special.m_StatusEffect;
      key.category = special.m_StatusEffectFilter;
      break;
    case Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS:
      // A pool of 1 to 3 entries is small and one of 4 is not. The empty pool needs its own test,
      // as size 0 would pass the limit by itself.
      key.poolIsSmall = !special.m_PoolOfRandomStatus.empty() && special.m_PoolOfRandomStatus.size() < 4;
      key.amountIsOne = special.m_NumberOfRandomStatusApplied == 1;
      break;
    default:
      break;
  }
}

struct CombatKey {
  bool& enabled;
  bool& multipleHits;
  Raid::TargetType& target;
  Raid::MultiplierType& multiplier;
  bool& ignoresStat;
};

// Fills a damage, heal or shield group from the skill's block of that kind.
void FillCombat(CombatKey key, const Raid::CombatBlockFields<const Raid::SkillEffectBlocks>& block) {
  key.enabled = true;
  key.multipleHits = block.m_HitsAmount > 1;
  key.target = block.m_Target;
  key.multiplier = block.m_Multiplier;
  // Both conditions are needed: a multiplier of some kind, and a block value equal to a default
  // Decimal. With the multiplier NONE the flag stays false whatever the value is.
  key.ignoresStat = block.m_Multiplier != Raid::MultiplierType::NONE && block.m_Value == Raid::Decimal();
}

// An effect without a record counts as having no amount. The first test also guards the access
// behind it.
bool HasAmount(const Raid::StatusEffectData& status) {
  return status.m_StatusEffect && status.m_StatusEffect->m_HasAmount;
}

}  // namespace

// Groups whose m_Has flag is off keep the template's defaults, which is what lets the result be
// compared field by field with the stored templates. A second block is read only inside the branch
// of the first: a skill with m_HasSecondShield but without m_HasShield gets neither group.
Template SkillDescriptions::CreateSkillTemplate(const Skill& s) {
  Template t;
  t.m_Description = "[Skill template created for " + s.m_Name + "]";
  using Kind = Raid::CombatBlockKind;
  if (s.m_HasShield) {
    FillCombat({t.m_Shield1Enabled, t.m_Shield1MultipleHits, t.m_Shield1Target, t.m_Shield1Multiplier,
                t.m_Shield1IgnoreDefense},
               Raid::CombatBlockAt(s, Kind::SHIELD, false));
    if (s.m_HasSecondShield) {
      FillCombat({t.m_Shield2Enabled, t.m_Shield2MultipleHits, t.m_Shield2Target, t.m_Shield2Multiplier,
                  t.m_Shield2IgnoreDefense},
                 Raid::CombatBlockAt(s, Kind::SHIELD, true));
    }
  }
  if (s.m_HasSpecial) {
    FillSpecial(SpecialKeyOf(t, false), Raid::SpecialBlockAt(s, false));
    if (s.m_HasSecondSpecial) FillSpecial(SpecialKeyOf(t, true), Raid::SpecialBlockAt(s, true));
  }
  if (s.m_HasDamage) {
    FillCombat({t.m_Damage1Enabled, t.m_Damage1MultipleHits, t.m_Damage1Target, t.m_Damage1Multiplier,
                t.m_Damage1IgnoreAttack},
               Raid::CombatBlockAt(s, Kind::DAMAGE, false));
    // FillCombat covers what shield, damage and heal have in common. True damage, and the full
    // heal further down, exist for one kind only and are copied separately.
    t.m_Damage1IsTrueDamage = s.m_IsTrueDamage1;
    if (s.m_HasSecondDamage) {
      FillCombat({t.m_Damage2Enabled, t.m_Damage2MultipleHits, t.m_Damage2Target, t.m_Damage2Multiplier,
                  t.m_Damage2IgnoreAttack},
                 Raid::CombatBlockAt(s, Kind::DAMAGE, true));
      t.m_Damage2IsTrueDamage = s.m_IsTrueDamage2;
    }
  }
  if (s.m_HasHeal) {
    FillCombat({t.m_Heal1Enabled, t.m_Heal1MultipleHits, t.m_Heal1Target, t.m_Heal1Multiplier, t.m_Heal1IgnoreHealing},
               Raid::CombatBlockAt(s, Kind::HEAL, false));
    t.m_Heal1FullHeal = s.m_FullHeal1;
    if (s.m_HasSecondHeal) {
      FillCombat(
          {t.m_Heal2Enabled, t.m_Heal2MultipleHits, t.m_Heal2Target, t.m_Heal2Multiplier, t.m_Heal2IgnoreHealing},
          Raid::CombatBlockAt(s, Kind::HEAL, true));
      t.m_Heal2FullHeal = s.m_FullHeal2;
    }
  }
  // The list has to exist and be non-empty, because slot 0 is read right away. A slot may itself
  // be empty: that switches its own status group off but does not keep the next slot from being
  // read.
  if (s.m_RaidStatusEffects && !s.m_RaidStatusEffects->empty()) {
    const auto& effects = *s.m_RaidStatusEffects;
    const auto fill = [](const Raid::StatusEffectData& d, bool& guaranteed, bool& fast, bool& chance,
                         Raid::TargetType& target, bool& hits, Raid::MultiplierType& multiplier) {
      guaranteed = d.m_IsGuaranteed;
      fast = d.m_IsFast;
      // A chance of 100 is certain, so 99 sets the flag and 100 does not.
      chance = d.m_ChancePerHit < Raid::Decimal(100);
      target = d.m_Target;
      hits = d.m_HitsAmount > 1;
      // For a status without an amount the multiplier is cleared to NONE. Otherwise a value left
      // in the data would give two effects with the same wording different keys.
      multiplier = HasAmount(d) ? d.m_Multiplier : Raid::MultiplierType::NONE;
    };
    t.m_HasStatusEffect = effects[0].has_value();
    if (effects[0]) {
      fill(*effects[0], t.m_IsGuaranteed1, t.m_IsFast1, t.m_HasChance1, t.m_StatusEffectTarget1,
           t.m_MultipleHitsAmount1, t.m_Status1Multiplier);
    }
    if (effects.size() > 1) {
      t.m_HasSecondStatusEffect = effects[1].has_value();
      if (effects[1]) {
        fill(*effects[1], t.m_IsGuaranteed2, t.m_IsFast2, t.m_HasChance2, t.m_StatusEffectTarget2,
             t.m_MultipleHitsAmount2, t.m_Status2Multiplier);
        // Has to come after both fills. It compares how the effects are applied, not which
        // statuses they are: two guaranteed single hits on the same target match even if one is
        // poison and the other stun, provided speed, chance and multiplier agree too. If slot 0 is
        // empty, the second effect is compared with the defaults of the first group.
        t.m_StatusEffect2Matches =
            t.m_IsGuaranteed1 == t.m_IsGuaranteed2 && t.m_IsFast1 == t.m_IsFast2 && t.m_HasChance1 == t.m_HasChance2 &&
            t.m_StatusEffectTarget1 == t.m_StatusEffectTarget2 && t.m_MultipleHitsAmount1 == t.m_MultipleHitsAmount2 &&
            t.m_Status1Multiplier == t.m_Status2Multiplier;
      }
    }
  }
  t.m_LosesShield = s.m_LoseShieldAfterSkill;
  t.m_KeepRandomConsistent = s.m_KeepRandomConsistent;
  if (s.m_StatChanges && !s.m_StatChanges->empty()) {
    const auto& changes = *s.m_StatChanges;
    // An absent block still switches the group on, with no stats.
    FillStats(StatsKeyOf(t, false), changes[0].value_or(Raid::SkillStatChanges()));
    if (changes.size() > 1) FillStats(StatsKeyOf(t, true), changes[1].value_or(Raid::SkillStatChanges()));
  }
  return t;
}

// The effect goes into the first group of its kind, and no second group is used. The modifier can
// therefore match the same template as a plain skill with an effect of that shape.
Template SkillDescriptions::CreateConditionModifierTemplate(const Skill& s) {
  Template t;
  t.m_Description = "[Skill template created for the condition modifier of " + s.m_Name + "]";
  if (!s.m_SkillCondition.has_value()) return t;
  const Raid::SkillCondition& k = *s.m_SkillCondition;
  const bool multipleHits = k.m_ModifierHitsAmount > 1;
  switch (k.m_Modifier) {
    case Raid::ConditionModifier::ADDITIONAL_EFFECT:
      switch (k.m_ModifierAdditionalEffects) {
        case Raid::AdditionalEffect::HEAL:
          t.m_Heal1Enabled = true;
          t.m_Heal1Target = k.m_ModifierTarget;
          t.m_Heal1MultipleHits = multipleHits;
          break;
        case Raid::AdditionalEffect::FULL_HEAL:
          // Uses the same flag as a skill block that heals fully. The hit count plays no part
          // here, so a modifier with 1 hit and one with 3 hits give the same key.
          t.m_Heal1Enabled = true;
          t.m_Heal1FullHeal = true;
          t.m_Heal1Target = k.m_ModifierTarget;
          break;
        case Raid::AdditionalEffect::DAMAGE:
          t.m_Damage1Enabled = true;
          t.m_Damage1Target = k.m_ModifierTarget;
          t.m_Damage1MultipleHits = multipleHits;
          break;
        case Raid::AdditionalEffect::SHIELD:
          t.m_Shield1Enabled = true;
          t.m_Shield1Target = k.m_ModifierTarget;
          t.m_Shield1MultipleHits = multipleHits;
          break;
        case Raid::AdditionalEffect::STAT_CHANGES:
          FillStats(StatsKeyOf(t, false), k.m_ModifierStatChanges.value_or(Raid::SkillStatChanges()));
          break;
        case Raid::AdditionalEffect::SPECIAL:
          t.m_SpecialEnabled = true;
          t.m_SpecialTarget = k.m_ModifierTarget;
          t.m_SpecialType = k.m_SpecialEffect;
          // The status itself is copied only under the SPECIFIC filter. With another filter, a
          // status left in the condition would otherwise end up in the key and keep it from
          // matching.
          if (k.m_SpecialEffect == Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT) {
            t.m_StatusEffectTypeSpecial = k.m_StatusEffectTypeSpecial;
            if (k.m_StatusEffectTypeSpecial == Raid::StatusEffectFilter::SPECIFIC) {
              t.m_StatusEffectSpecial = k.m_StatusEffectSpecial;
            }
          } else if (k.m_SpecialEffect == Raid::SpecialEffectType::DISPEL) {
            // Gives the same result as the limit in FillSpecial for whole numbers: 9 is false and
            // 10 is true.
            t.m_SpecialAll = k.m_ModifierAdditionalCombatValue >= Raid::Decimal(10);
          }
          break;
      }
      break;
    case Raid::ConditionModifier::IMPROVES_SKILL: {
      const Raid::ConditionType kind = k.m_ConditionData ? k.m_ConditionData->m_Condition : Raid::ConditionType::NONE;
      // Set before the attribute is examined, because the instakill case has to be able to clear
      // it again. Without condition data the kind is NONE and the flag is false.
      t.m_IsFullManaMelt =
          kind == Raid::ConditionType::FULL_MANA_MELT || kind == Raid::ConditionType::FULL_PREVIOUS_SKILL_COST;
      switch (k.m_ModifierCombatAttributes) {
        case Raid::CombatAttribute::DAMAGE:
          t.m_ImprovesDamage = true;
          break;
        case Raid::CombatAttribute::HEAL:
          t.m_ImprovesHeal = true;
          break;
        case Raid::CombatAttribute::SHIELD:
          t.m_ImprovesShield = true;
          break;
        case Raid::CombatAttribute::CRIT_CHANCE:
          t.m_ImprovesCritChance = true;
          break;
        case Raid::CombatAttribute::CRIT_DAMAGE:
          t.m_ImprovesCritDamage = true;
          break;
        case Raid::CombatAttribute::INSTAKILL:
        case Raid::CombatAttribute::EXECUTE:
          t.m_IsInstakill = true;
          // Instakill and execute end with the same key whatever the condition was, so one text
          // serves them with or without a full mana melt.
          t.m_IsFullManaMelt = false;
          break;
        case Raid::CombatAttribute::SPECIAL_AMOUNT:
          t.m_ImprovesSpecialAmount = true;
          // The improved amount belongs to the skill's own first special, so its kind joins the
          // key and different kinds can have different wording.
          t.m_SpecialEnabled = true;
          t.m_SpecialType = s.m_SpecialEffect;
          break;
        case Raid::CombatAttribute::NUMBER_OF_RANDOM_STATUS: {
          t.m_ImprovesNumberOfRandomStatus = true;
          // Adds in 64 bits, so the sum is not limited to the 32-bit range. With 1 status applied
          // and an extra of 1 the total is 2: a pool of 2 sets Both, a pool of 3 sets neither
          // flag. With an extra of 2 the total is 3, and a pool of 3 sets All. The braces of this
          // case keep total local, as the labels after it may not jump past its initialisation.
          const int64_t total = static_cast<int64_t>(Raid::RoundDecimalToInt(k.m_ModifierCombatExtraValue)) +
                                s.m_NumberOfRandomStatusApplied;
          if (total == static_cast<int64_t>(s.m_PoolOfRandomStatus.size())) {
            if (total == 2) {
              t.m_NumberOfRandomStatusIsBoth = true;
            } else {
              t.m_NumberOfRandomStatusIsAll = true;
            }
          }
          break;
        }
        case Raid::CombatAttribute::CONSISTENT_RANDOM:
          t.m_KeepRandomConsistent = true;
          break;
        case Raid::CombatAttribute::FOCUS:
          t.m_GivesFocus = true;
          break;
      }
      break;
    }
    case Raid::ConditionModifier::APPLY_STATUS_EFFECT:
      if (k.m_ModifierStatusEffect) {
        const Raid::StatusEffectData& d = *k.m_ModifierStatusEffect;
        t.m_HasStatusEffect = true;
        t.m_IsGuaranteed1 = d.m_IsGuaranteed;
        t.m_IsFast1 = d.m_IsFast;
        t.m_HasChance1 = d.m_ChancePerHit < Raid::Decimal(100);
        t.m_StatusEffectTarget1 = d.m_Target;
        t.m_MultipleHitsAmount1 = d.m_HitsAmount > 1;
      }
      break;
    // Nothing is switched on here, so the key holds only its label and defaults.
    case Raid::ConditionModifier::UNDEFINED:
      break;
  }
  return t;
}
