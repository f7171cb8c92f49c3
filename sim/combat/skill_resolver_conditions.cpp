// The skill condition during a cast: whether it holds at a phase with given
// flags, the value of an improvement, and what a fulfilled condition adds
// (a status effect, or an additional heal, shield, damage, stat changes or
// special).

#include "sim/combat/character.h"
#include "sim/combat/condition_evaluation.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/match/simulator.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {

namespace {

// The heal or shield of an additional effect before its factor: the
// caster's support scaling of the value, plus INFUSION.
int32_t AdditionalSupportAmount(const SkillResolver& resolver, const Skill& skill, const Character& caster,
                                Decimal value) {
  // INFUSION is a percentage of the amount that has already been rounded: a value of 0.5 on
  // support 40 gives k = 20, and INFUSION 50 gives m = 10, so 30 in all. The two parts are rounded
  // separately, so adding the percentage to the value first could give a different number. A skill
  // that ignores stats gets no INFUSION part.
  Decimal factor;
  if (caster.HasStatusEffect(StatusEffectType::INFUSION) && !skill.m_IgnoreStats) {
    factor = caster.GetStatusEffectAmount(StatusEffectType::INFUSION) / Decimal(100);
  }
  const int32_t k =
      RoundDecimalToInt(resolver.CalculateCasterSupportAmount(value, MultiplierType::NONE, Decimal::Zero));
  const int32_t m = RoundDecimalToInt(Decimal(k) * factor);
  return WrapAdd(k, m);
}

}  // namespace

// Answers false for a missing or unconditional skill, so the condition is dereferenced only once
// it is known to exist.
bool SkillResolver::ConditionModifierIs(ConditionModifier modifier) const {
  return m_Skill && m_Skill->IsConditional() && m_Skill->m_SkillCondition->m_Modifier == modifier;
}

// Checks nothing itself: skill, condition, context and caster must all be there.
// ResolveSpecialPhase keeps to this by asking ConditionModifierIs and IsConditionMetAtPhase first.
Decimal SkillResolver::ImprovementAmount() {
  return GetImprovementAmount(*m_Skill->m_SkillCondition, *m_SkillResolutionContext, m_Simulator, m_SimBoard,
                              *m_Caster);
}

// The cheap comparisons of phase and flags come first; only when they all match is the condition
// itself evaluated. The target may be null and is then handed on as a null pointer.
bool SkillResolver::IsConditionMetAtPhase(SkillPhase phase, const CharacterPtr& target, bool fast, bool killed,
                                          bool afterPhase, bool critical) {
  if (!m_Skill || !m_Skill->IsConditional()) return false;
  const SkillCondition& condition = *m_Skill->m_SkillCondition;
  const ConditionData& data = *condition.m_ConditionData;
  // ON_KILL is answered in whatever phase the kill happens, whatever phase the condition names.
  // The exception is an ON_KILL set to END_OF_SPELL, which waits for that phase like any other
  // condition.
  const bool phaseMatches =
      phase == condition.m_ConditionPhase ||
      (data.m_Condition == ConditionType::ON_KILL && condition.m_ConditionPhase != SkillPhase::END_OF_SPELL);
  // The flags must be equal, not merely set. A caller that asks once with fast true before its
  // effects and once with false after them therefore gets a yes from at most one of the two.
  if (!phaseMatches || fast != data.m_IsFast || afterPhase != data.m_TriggerAfterPhase) return false;
  return IsFulfilled<Character, Simulator>(condition, m_Skill->m_SkillDefId, *m_SkillResolutionContext, m_Simulator,
                                           m_Caster.get(), target.get(), killed, critical);
}

// Does not test the condition; the caller must have found it fulfilled. It may run once for each
// target of a phase, so whatever should happen once per skill has to be guarded by state kept on
// the skill.
void SkillResolver::ApplyConditionModifier(const SkillPtr& skill, const CharacterPtr& caster,
                                           const CharacterPtr& target) {
  if (!skill || !skill->IsConditional() || !caster) return;
  SkillCondition& condition = *skill->m_SkillCondition;
  ConditionData& data = *condition.m_ConditionData;
  const SkillCastArgs args(skill, caster, target, m_Board, m_SimBoard, m_SkillResolutionContext, m_Simulator);
  // The mark lives in the skill's condition data, so the ultimate charge is granted at the first
  // fulfilment and not again for further targets. It is set even when the condition has no charge
  // event.
  if (!data.m_ConditionHasTriggered) {
    data.m_ConditionHasTriggered = true;
    if (const auto event = ImprovementChargeEvent(data.m_Condition)) {
      caster->GainUltimateCharge(m_Simulator, m_SimBoard, *event, 0);
    }
  }
  SkillResolutionContext& context = *m_SkillResolutionContext;
  const bool side = caster->m_IsPlayer;
  // Multiplies the amounts of the status effect, heal and shield below. With a previous skill cost
  // of 3, a status amount of 2 becomes 6; a cost of 0 reduces it to nothing.
  Decimal factor = Decimal::One;
  if (data.m_Condition == ConditionType::FULL_PREVIOUS_SKILL_COST) {
    factor = Decimal(context.GetLastSkillManaCost(side));
  } else if (data.m_Condition == ConditionType::FULL_MANA_MELT) {
    // Read before it is spent, because the factor is the amount of mana melted.
    const int32_t mana = context.GetMana(side);
    factor = Decimal(mana);
    context.SpendMana(side, mana);
  }
  // Set before the modifier is looked at, so the target is marked even if the modifier then has
  // nothing to apply.
  if (target) target->m_ConditionApplied = true;

  switch (condition.m_Modifier) {
    case ConditionModifier::APPLY_STATUS_EFFECT: {
      if (!condition.m_ModifierStatusEffect || !condition.m_ModifierStatusEffect->m_Id ||
          condition.m_ModifierStatusEffect->m_Id->empty()) {
        break;
      }
      const TargetSet receivers =
          GetTargetsRelativeTo(condition.m_ModifierStatusEffect->m_Target, std::span<const CharacterPtr>(&target, 1));
      // Works on a copy. Scaling the skill's stored effect would compound: an amount of 2 with
      // factor 3 would be 6 for the first target and 18 for the second.
      StatusEffectData effect = *condition.m_ModifierStatusEffect;
      effect.m_Amount = effect.m_Amount * factor;
      ApplyStatusEffects(skill, receivers, effect, CombatBlockSource::CONDITION_MODIFIER, false, SkillPhase::UNDEFINED,
                         true, false);
      break;
    }
    case ConditionModifier::ADDITIONAL_EFFECT: {
      // Starts with no earlier picks, so a random target kind here chooses for itself and does not
      // take over a choice made for the skill's own phases. The receivers are chosen once and then
      // serve all hits.
      RandomPicks fresh;
      const TargetSet receivers = GetTargetSet(condition.m_ModifierTarget, target, fresh, false);
      const int32_t hits = condition.m_ModifierHitsAmount;
      switch (condition.m_ModifierAdditionalEffects) {
        case AdditionalEffect::HEAL:
        case AdditionalEffect::FULL_HEAL: {
          skill->m_HasDoneHealing = true;
          const bool full = condition.m_ModifierAdditionalEffects == AdditionalEffect::FULL_HEAL;
          for (int32_t hit = 0; hit < hits; ++hit) {
            const int32_t amount =
                AdditionalSupportAmount(*this, *skill, *caster, condition.m_ModifierAdditionalCombatValue);
            for (const CharacterPtr& receiver : receivers) {
              // Asked again at every hit, not once for the list, so a receiver's state at that
              // moment decides.
              if (!receiver->m_IsAlive) continue;
              receiver->Heal(full ? caster->m_Health : RoundDecimalToInt(factor * Decimal(amount)),
                             CombatBlockSource::CONDITION_MODIFIER, args, std::nullopt, true);
            }
          }
          break;
        }
        case AdditionalEffect::SHIELD:
          skill->m_HasDoneShield = true;
          for (int32_t hit = 0; hit < hits; ++hit) {
            const int32_t amount =
                AdditionalSupportAmount(*this, *skill, *caster, condition.m_ModifierAdditionalCombatValue);
            for (const CharacterPtr& receiver : receivers) {
              // The dead are skipped here, unlike in the skill's own shield phase, which can
              // shield a dead ally that the target list names.
              if (!receiver->m_IsAlive) continue;
              receiver->GainShield(RoundDecimalToInt(factor * Decimal(amount)), CombatBlockSource::CONDITION_MODIFIER,
                                   args, true);
            }
          }
          break;
        case AdditionalEffect::DAMAGE:
          for (int32_t hit = 0; hit < hits; ++hit) {
            for (const CharacterPtr& receiver : receivers) {
              // The raw value goes in and DealDamage does the scaling, whereas heal and shield
              // above are computed first. The cast arguments carry the target, so each receiver
              // needs its own.
              DealDamage(condition.m_ModifierAdditionalCombatValue, CreateCastArgs(receiver),
                         CombatBlockSource::CONDITION_MODIFIER, SkillPhase::CONDITION);
            }
          }
          break;
        case AdditionalEffect::STAT_CHANGES: {
          if (!condition.m_ModifierStatChanges) break;
          const SkillStatChanges& block = *condition.m_ModifierStatChanges;
          const CharacterStats stats = block.m_BuffsAndDebuffs.value_or(CharacterStats());
          RandomPicks statPicks;
          // Stat changes bring their own target kind; the receivers and the number of hits worked
          // out above are not used for them.
          const TargetSet statReceivers = GetTargetSet(block.m_Target, target, statPicks, false);
          // The caster is charged once, however many receivers there are, while each receiver is
          // charged for itself in the loop. Lost or unchanged maximum health charges nobody.
          if (stats.m_Health > 0) {
            caster->GainUltimateCharge(m_Simulator, m_SimBoard, UltimateChargeEvent::MAX_HEALTH_DONE, stats.m_Health);
          }
          for (const CharacterPtr& receiver : statReceivers) {
            // Applied before the event is sent, so the receiver passed along already carries the
            // change.
            receiver->AddStatChange(stats, block.m_Expiration, false);
            if (m_Simulator != nullptr) m_Simulator->EmitStatChangesSnapshot(stats, *receiver, false, true);
            if (stats.m_Health > 0) {
              receiver->GainUltimateCharge(m_Simulator, m_SimBoard, UltimateChargeEvent::MAX_HEALTH_RECEIVED,
                                           stats.m_Health);
            }
          }
          break;
        }
        case AdditionalEffect::SPECIAL: {
          // Some specials act once per cast and not per target; mana for the next round is given
          // only while this is true. The number of hits plays no part for specials.
          bool first = true;
          for (const CharacterPtr& receiver : receivers) {
            // A missing pool is passed as null, which ApplyRandomStatusEffects accepts and treats
            // as nothing to do.
            ApplySpecialEffect(condition.m_SpecialEffect, RoundDecimalToInt(condition.m_ModifierAdditionalCombatValue),
                               condition.m_StatusEffectTypeSpecial, condition.m_StatusEffectSpecial,
                               condition.m_PoolOfRandomStatus ? &*condition.m_PoolOfRandomStatus : nullptr,
                               condition.m_NumberOfRandomStatusApplied, first, receiver, skill->m_IgnoreStats,
                               CombatBlockSource::CONDITION_MODIFIER, true);
            first = false;
          }
          break;
        }
      }
      break;
    }
    default:
      // IMPROVES_SKILL acts where its value is computed.
      break;
  }
}

}  // namespace Raid
