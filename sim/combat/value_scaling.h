// Scaling of skill values by stats: what a multiplier kind contributes for a
// caster and a target (EvaluateMultiplier), the skill-level wrapper that
// handles GROWING (GetScaledValue), and whether a skill's damage, heal or
// shield blocks scale with a kind (ScalesWith). The skill re-exports them as
// its members.
//
// Templates over what they read of skills and characters (ScalingSkillType,
// ScalingCharacterType), for the same reason as condition_evaluation.h.
#pragma once

#include <concepts>
#include <cstdint>

#include "sim/combat/skill_resolution_context.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

// Lists what the multiplier code reads from a character, so any type with these members will do.
// The object is const, so the member functions must be callable on a const character. The bool
// passed to CountVisibleStatusEffects picks buffs when true and debuffs when false.
template <class C>
concept ScalingCharacterType = requires(const C& c, StatusEffectType kind) {
  { c.m_IsPlayer } -> std::convertible_to<bool>;
  { c.m_Health } -> std::convertible_to<int32_t>;
  { c.m_CurHP } -> std::convertible_to<int32_t>;
  { c.m_CurShield } -> std::convertible_to<int32_t>;
  { c.m_BuffsGainedThisRound } -> std::convertible_to<int32_t>;
  { c.GetBaseStats() } -> std::convertible_to<CharacterStats>;
  { c.GetTotalStatChanges() } -> std::convertible_to<CharacterStats>;
  { c.CountVisibleStatusEffects(true) } -> std::convertible_to<int32_t>;
  { c.HasStatusEffect(kind) } -> std::convertible_to<bool>;
  { c.GetStatusEffectAmount(kind) } -> std::convertible_to<Decimal>;
};

// GetScaledValue reads only m_TurnsUnplayed; the other members are the flags and multiplier kinds
// that ScalesWith compares.
template <class S>
concept ScalingSkillType = requires(const S& s) {
  { s.m_TurnsUnplayed } -> std::convertible_to<int32_t>;
  { s.m_HasDamage } -> std::convertible_to<bool>;
  { s.m_HasSecondDamage } -> std::convertible_to<bool>;
  { s.m_MultiplierDamage1 } -> std::convertible_to<MultiplierType>;
  { s.m_MultiplierDamage2 } -> std::convertible_to<MultiplierType>;
  { s.m_HasHeal } -> std::convertible_to<bool>;
  { s.m_HasSecondHeal } -> std::convertible_to<bool>;
  { s.m_MultiplierHeal1 } -> std::convertible_to<MultiplierType>;
  { s.m_MultiplierHeal2 } -> std::convertible_to<MultiplierType>;
  { s.m_HasShield } -> std::convertible_to<bool>;
  { s.m_HasSecondShield } -> std::convertible_to<bool>;
  { s.m_MultiplierShield1 } -> std::convertible_to<MultiplierType>;
  { s.m_MultiplierShield2 } -> std::convertible_to<MultiplierType>;
};

namespace ScalingDetail {

// current / maximum, or 1 - that, times v, times 100: in this order.
inline Decimal HealthPercentage(Decimal v, int32_t current, int32_t maximum, bool missing) {
  // With 30 of 40 health and v = 2, the ratio is 0.75 and the result 150; for missing health it is
  // 0.25 and 50. The maximum is the divisor, so it must not be zero. A ratio such as 1/3 is
  // rounded by the division, so reordering these steps could change the last digits.
  Decimal ratio = Decimal(current) / Decimal(maximum);
  if (missing) ratio = Decimal::One - ratio;
  return v * ratio * Decimal(100);
}

// The amount is read only after the status is known to be present; an absent status counts as
// zero, which makes the whole contribution zero.
template <class C>
Decimal StatusAmount(const C& c, StatusEffectType kind) {
  return c.HasStatusEffect(kind) ? c.GetStatusEffectAmount(kind) : Decimal::Zero;
}

}  // namespace ScalingDetail

// What `kind` contributes for v; 0 for NONE, GROWING (the skill's wrapper
// handles it) and unknown kinds. A kind whose character is absent gives 0.
template <ScalingCharacterType CharacterT>
Decimal EvaluateMultiplier(Decimal v, MultiplierType kind, const CharacterT* caster, const CharacterT* target,
                           const SkillResolutionContext* context) {
  using ScalingDetail::HealthPercentage;
  using ScalingDetail::StatusAmount;
  // This list must name every kind whose case below uses target. A target kind left out would be
  // checked against caster instead, and its case could then dereference a null target.
  const bool readsTarget =
      kind == MultiplierType::TARGET_BUFFS || kind == MultiplierType::TARGET_DEBUFFS ||
      kind == MultiplierType::TARGET_MISSING_HEALTH || kind == MultiplierType::AMOUNT_OF_BOMBS_TARGET ||
      kind == MultiplierType::TARGET_MAX_HEALTH || kind == MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE ||
      kind == MultiplierType::TARGET_CURRENT_HEALTH || kind == MultiplierType::TARGET_CURRENT_HEALTH_PERCENTAGE ||
      kind == MultiplierType::AMOUNT_OF_POISON_TARGET;
  // Only the character that the kind reads has to exist: TARGET_BUFFS works without a caster, and
  // ATTACK works without a target. After this line the cases can dereference their character
  // without further checks.
  if (readsTarget ? target == nullptr : caster == nullptr) return Decimal::Zero;
  switch (kind) {
    case MultiplierType::ATTACK:
      // The attack and support kinds use GetBaseStats alone; GetTotalStatChanges is added only for
      // MAX_HEALTH.
      return v * Decimal(caster->GetBaseStats().m_Attack);
    case MultiplierType::SUPPORT:
      return v * Decimal(caster->GetBaseStats().m_Support);
    case MultiplierType::CASTER_BUFFS:
      return v * Decimal(caster->CountVisibleStatusEffects(true));
    case MultiplierType::TARGET_BUFFS:
      return v * Decimal(target->CountVisibleStatusEffects(true));
    case MultiplierType::CASTER_DEBUFFS:
      return v * Decimal(caster->CountVisibleStatusEffects(false));
    case MultiplierType::TARGET_DEBUFFS:
      return v * Decimal(target->CountVisibleStatusEffects(false));
    case MultiplierType::MAX_HEALTH:
      // Maximum health is put together here from base stats plus stat changes, while the target
      // and missing-health kinds read m_Health directly. Both parts become Decimal before the
      // addition, so the sum cannot overflow 32 bits.
      return v * (Decimal(caster->GetBaseStats().m_Health) + Decimal(caster->GetTotalStatChanges().m_Health));
    case MultiplierType::SHIELD:
      return v * Decimal(caster->m_CurShield);
    case MultiplierType::TARGET_MISSING_HEALTH:
      // Converting before subtracting keeps the difference out of 32-bit arithmetic. With 40
      // maximum, 30 current and v = 0.5 the result is 5. Nothing is clamped, so current health
      // above the maximum gives a negative contribution for a positive v.
      return v * (Decimal(target->m_Health) - Decimal(target->m_CurHP));
    case MultiplierType::AMOUNT_OF_BUFFS_GAINED_ROUND:
      return v * Decimal(caster->m_BuffsGainedThisRound);
    case MultiplierType::AMOUNT_OF_BOMBS_TARGET:
      // This scales with the amount stored in the status, not with the number of statuses, so a
      // BOMB amount of 3 and v = 4 give 12.
      return v * StatusAmount(*target, StatusEffectType::BOMB);
    case MultiplierType::TARGET_MAX_HEALTH:
      return v * Decimal(target->m_Health);
    case MultiplierType::CASTER_MISSING_HEALTH:
      return v * (Decimal(caster->m_Health) - Decimal(caster->m_CurHP));
    case MultiplierType::SPELLS_PLAYED_THIS_ROUND:
      // Only this kind needs the context, so callers may pass null for all the others. The count
      // is taken for the caster's side, chosen by m_IsPlayer.
      if (context == nullptr) return Decimal::Zero;
      return v * Decimal(context->GetSpellsPlayedThisRound(caster->m_IsPlayer));
    case MultiplierType::CASTER_CURRENT_HEALTH:
      return v * Decimal(caster->m_CurHP);
    case MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE:
      return HealthPercentage(v, caster->m_CurHP, caster->m_Health, false);
    case MultiplierType::CASTER_MISSING_HEALTH_PERCENTAGE:
      return HealthPercentage(v, caster->m_CurHP, caster->m_Health, true);
    case MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE:
      return HealthPercentage(v, target->m_CurHP, target->m_Health, true);
    case MultiplierType::TARGET_CURRENT_HEALTH:
      return v * Decimal(target->m_CurHP);
    case MultiplierType::TARGET_CURRENT_HEALTH_PERCENTAGE:
      return HealthPercentage(v, target->m_CurHP, target->m_Health, false);
    case MultiplierType::AMOUNT_OF_POISON_TARGET:
      return v * StatusAmount(*target, StatusEffectType::POISON);
    default:
      return Decimal::Zero;
  }
}

// GROWING: v x the skill's turns unplayed; every other kind through
// EvaluateMultiplier.
template <ScalingSkillType SkillT, ScalingCharacterType CharacterT>
Decimal GetScaledValue(const SkillT& skill, Decimal v, MultiplierType kind, const CharacterT* caster,
                       const CharacterT* target, const SkillResolutionContext* context) {
  // GROWING is settled before EvaluateMultiplier, which has no access to the skill and would
  // return 0 for it. It needs neither character nor context: v = 3 after 4 unplayed turns gives
  // 12, even with null pointers.
  if (kind == MultiplierType::GROWING) return v * Decimal(skill.m_TurnsUnplayed);
  return EvaluateMultiplier(v, kind, caster, target, context);
}

// A second block counts only when its first block exists.
template <ScalingSkillType SkillT>
bool ScalesWith(const SkillT& skill, MultiplierType kind) {
  // The first flag guards both comparisons. With hasFirst false and a second block that is set and
  // matches, the result is still false; with both flags set, a match in either block is enough.
  const auto pair = [kind](bool hasFirst, bool hasSecond, MultiplierType first, MultiplierType second) {
    return hasFirst && (first == kind || (hasSecond && second == kind));
  };
  // Only damage, heal and shield blocks are asked. A stat-change block that uses the same
  // multiplier kind does not make this true.
  return pair(skill.m_HasDamage, skill.m_HasSecondDamage, skill.m_MultiplierDamage1, skill.m_MultiplierDamage2) ||
         pair(skill.m_HasHeal, skill.m_HasSecondHeal, skill.m_MultiplierHeal1, skill.m_MultiplierHeal2) ||
         pair(skill.m_HasShield, skill.m_HasSecondShield, skill.m_MultiplierShield1, skill.m_MultiplierShield2);
}

}  // namespace Raid
