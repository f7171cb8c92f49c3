// Passives and ultimate charge of a character: which passives act for it,
// how an event is matched against them, the queueing of those that fire,
// gaining passives, and charging the ultimate.

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/condition_evaluation.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/ultimate_charge.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/int_math.h"

namespace Raid {

namespace {

bool MatchesSkillType(TypeOfSkill type, const Skill* skill) {
  if (type == TypeOfSkill::ANY) return true;
  if (skill == nullptr) return false;
  switch (type) {
    case TypeOfSkill::DAMAGE:
      return skill->m_HasDoneDamage;
    case TypeOfSkill::HEAL:
      return skill->m_HasDoneHealing;
    case TypeOfSkill::SHIELD:
      return skill->m_HasDoneShield;
    case TypeOfSkill::ULTIMATE:
      return skill->m_IsUltimate;
    case TypeOfSkill::INSTANT:
      return skill->m_Instant;
    case TypeOfSkill::NON_INSTANT:
      return !skill->m_Instant;
    default:
      return true;
  }
}

// Only SHIELD, HEAL and DAMAGE narrow the phase, each to its own two. Other types, ULTIMATE or
// INSTANT for example, say nothing about a phase and so match in all of them.
bool MatchesPhase(TypeOfSkill type, SkillPhase phase) {
  switch (type) {
    case TypeOfSkill::SHIELD:
      return phase == SkillPhase::SHIELD_1 || phase == SkillPhase::SHIELD_2;
    case TypeOfSkill::HEAL:
      return phase == SkillPhase::HEAL_1 || phase == SkillPhase::HEAL_2;
    case TypeOfSkill::DAMAGE:
      return phase == SkillPhase::DAMAGE_1 || phase == SkillPhase::DAMAGE_2;
    default:
      return true;
  }
}

// The kind is read only for SPECIFIC. BUFF and DEBUFF split on IsBuff alone, so an effect matches
// exactly one of the two.
bool MatchesStatusFilter(StatusEffectFilter filter, StatusEffectType kind, const StatusEffectData& statusEffect) {
  switch (filter) {
    case StatusEffectFilter::ANY:
      return true;
    case StatusEffectFilter::BUFF:
      return Combat::IsBuff(statusEffect);
    case StatusEffectFilter::DEBUFF:
      return !Combat::IsBuff(statusEffect);
    case StatusEffectFilter::SPECIFIC:
      return Combat::KindOf(statusEffect) == kind;
  }
  return false;
}

// An index past the end is ignored, and FlagSet reads it as not set; neither call grows the
// vector.
void SetFlag(std::vector<bool>& flags, std::size_t index) {
  if (index < flags.size()) flags[index] = true;
}

bool FlagSet(const std::vector<bool>& flags, std::size_t index) { return index < flags.size() && flags[index]; }

}  // namespace

// The list holds shared pointers in visiting order, so powers in it are the same objects the board
// and the character hold. The character's own m_PassiveSkill is not among them.
SkillList Character::GetAllPassiveSkills(const SimBoard* simBoard) const {
  SkillList passives;
  // Room for all but the status effects' passives, which are rare.
  passives.reserve((simBoard != nullptr ? simBoard->GetPowerPassives(m_IsPlayer).size() : 0) + m_PassivePowers.size() +
                   m_PassivesGained.size());
  ForEachPassiveSkill(simBoard, [&passives](const SkillPtr& passive) { passives.push_back(passive); });
  return passives;
}

// The order is fixed: the side's board powers, the character's powers, gained passives, then
// passive status effects. TriggerPassives derives flag numbers from this order, so moving a group
// would shift them. The walk stops at the first test that answers true, and tester is handed
// through untouched as the test's state.
bool Character::VisitPassiveSkills(const SimBoard* simBoard, bool (*test)(void*, const SkillPtr&), void* tester) const {
  if (simBoard != nullptr) {
    for (const SkillPtr& passive : simBoard->GetPowerPassives(m_IsPlayer)) {
      if (test(tester, passive)) return true;
    }
  }
  for (const SkillPtr& passive : m_PassivePowers) {
    if (test(tester, passive)) return true;
  }
  for (const SkillPtr& passive : m_PassivesGained) {
    if (test(tester, passive)) return true;
  }
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    const StatusEffectRecord& record = Combat::RecordOf(entry);
    if (record.m_Effect != StatusEffectType::PASSIVE || !Combat::HasPassiveBehaviour(record)) continue;
    // The database of the board; a passive status effect on a character of
    // a board without one cannot occur in a match.
    if (simBoard == nullptr || simBoard->m_Database == nullptr) continue;
    // A record that carries no amount yields a passive built with zero, whatever the entry's own
    // amount says.
    const Decimal amount = record.m_HasAmount ? entry.m_Amount : Decimal::Zero;
    // This passive comes from the status effect's behaviour id and is stored nowhere on the
    // character, so a tester that wants it after the walk must keep a copy of the pointer.
    if (test(tester, Simulator::CreatePassiveSkill(*simBoard->m_Database, amount, record.m_PassiveBehaviourId, m_Id))) {
      return true;
    }
  }
  return false;
}

// A null passive stands for the character's own m_PassiveSkill. The trigger must match first, then
// a needed target must exist, and only then do the trigger's own filters run. The call can write
// args.m_Target, so callers that reuse args see that change.
bool Character::CanTriggerPassive(PassiveTrigger trigger, SkillPhase phase, const StatusEffectData* statusEffect,
                                  SkillCastArgs& args, const Skill* passive) {
  const Skill* skill = passive != nullptr ? passive : m_PassiveSkill.get();
  if (skill == nullptr || !skill->m_IsPassive || !skill->m_PassiveData || skill->m_PassiveData->m_Trigger != trigger) {
    return false;
  }
  const TargetType targetType = skill->GetSelectableTargetType();
  if (targetType == TargetType::ENEMY_IN_FRONT) {
    // The target is replaced even if the caller gave one. It is written into args because
    // TriggerPassives queues the passive with args.m_Target after this check.
    args.m_Target = SkillResolver::GetEnemyInFront(*this, args.BoardCharacters());
  }
  if (targetType != TargetType::UNDEFINED && !args.m_Target) return false;

  const PassiveData& data = *skill->m_PassiveData;
  // A passive without condition data has nothing to fail; the factories
  // always give it one.
  const auto conditionHolds = [&](const Character* target) {
    // Without a resolution context there is nothing to evaluate the condition in, so it counts as
    // met.
    if (!data.m_ConditionData || args.m_SkillResolutionContext == nullptr) return true;
    return IsConditionMet<Character, Simulator>(*data.m_ConditionData, std::nullopt, *args.m_SkillResolutionContext,
                                                args.m_Simulator, this, target, false, false);
  };
  // ANY is the fallback that lets both the skill type and the phase checks pass.
  const TypeOfSkill typeOfSkill = data.m_ConditionData ? data.m_ConditionData->m_TypeOfSkill : TypeOfSkill::ANY;
  switch (trigger) {
    case PassiveTrigger::NONE:
      return false;
    case PassiveTrigger::START_OF_ROUND:
    case PassiveTrigger::END_OF_ROUND:
      // Round triggers have no other character involved, so the condition is evaluated with a null
      // target.
      return conditionHolds(nullptr);
    case PassiveTrigger::PLAY_SKILL:
      return MatchesSkillType(typeOfSkill, args.m_Skill.get()) && conditionHolds(nullptr);
    case PassiveTrigger::TARGETED_BY_SKILL:
      // Here this character is the one being targeted, so the condition looks at the caster;
      // DURING_PLAY_SKILL looks at the target instead.
      return MatchesPhase(typeOfSkill, phase) && conditionHolds(args.m_Caster.get());
    case PassiveTrigger::DURING_PLAY_SKILL:
      return MatchesPhase(typeOfSkill, phase) && conditionHolds(args.m_Target.get());
    case PassiveTrigger::ON_RECEIVE_STATUS_EFFECT:
    case PassiveTrigger::ON_LOSE_STATUS_EFFECT: {
      // Invisible effects never fire these triggers, even with the filter ANY.
      if (statusEffect == nullptr || !Combat::IsVisible(*statusEffect)) return false;
      const StatusEffectFilter filter =
          data.m_ConditionData ? data.m_ConditionData->m_ConditionalStatusEffectType : StatusEffectFilter::ANY;
      const StatusEffectType kind =
          data.m_ConditionData ? data.m_ConditionData->m_ConditionalStatusEffect : StatusEffectType::UNDEFINED;
      return MatchesStatusFilter(filter, kind, *statusEffect);
    }
    // For the remaining triggers, such as ON_KILL, the matching trigger and the target check above
    // are enough.
    default:
      return true;
  }
}

// Queues passives without resolving them: the listed ones in visiting order, then the character's
// own. For TARGETED_BY_SKILL, a flag set when a passive fires keeps it from being queued again
// while the flag stays set. args is taken by value, so a target chosen during matching does not
// reach the caller.
void Character::TriggerPassives(PassiveTrigger trigger, SkillPhase phase, const StatusEffectData* statusEffect,
                                SkillCastArgs args) {
  const bool targeted = trigger == PassiveTrigger::TARGETED_BY_SKILL;
  const bool afterDeath = trigger == PassiveTrigger::ON_DEATH;
  const auto enqueue = [&](const SkillPtr& passive) {
    if (args.m_SkillResolutionContext != nullptr) {
      args.m_SkillResolutionContext->EnqueuePassive(passive, shared_from_this(), args.m_Target, afterDeath);
    }
  };
  // Queueing changes neither the passives nor what they come from.
  std::size_t i = 0;
  ForEachPassiveSkill(args.m_SimBoard, [&](const SkillPtr& passive) {
    // Counting starts at 1 because flag 0 belongs to m_PassiveSkill. The count advances before any
    // return, so a passive that does not fire still uses up its number.
    const std::size_t flag = ++i;
    // This return leaves only the lambda and moves on to the next passive; the same check on flag
    // 0 below ends the whole method, which is why the own passive comes last.
    if (targeted && FlagSet(m_TargetedBySkillFlags, flag)) return;
    if (!CanTriggerPassive(trigger, phase, statusEffect, args, passive.get())) return;
    if (targeted) SetFlag(m_TargetedBySkillFlags, flag);
    enqueue(passive);
  });
  if (targeted && FlagSet(m_TargetedBySkillFlags, 0)) return;
  if (!CanTriggerPassive(trigger, phase, statusEffect, args, nullptr)) return;
  if (targeted) SetFlag(m_TargetedBySkillFlags, 0);
  // CanTriggerPassive has just accepted a null passive, which proves m_PassiveSkill is set.
  enqueue(m_PassiveSkill);
}

// Asks the same question as TriggerPassives but queues nothing and neither reads nor sets the
// targeted flags. The own passive is tried first, and args may come back with a changed target.
bool Character::HasTriggeringPassiveEffect(PassiveTrigger trigger, SkillPhase phase, SkillCastArgs& args,
                                           PassiveEffect effect) {
  const auto hasEffect = [effect](const Skill& passive) {
    return passive.m_PassiveData && passive.m_PassiveData->m_Effect == effect;
  };
  // The order of the two operands matters: m_PassiveSkill may be null, and only a true answer from
  // CanTriggerPassive makes it fit to dereference.
  if (CanTriggerPassive(trigger, phase, nullptr, args, nullptr) && hasEffect(*m_PassiveSkill)) return true;
  return AnyPassiveSkill(args.m_SimBoard, [&](const SkillPtr& passive) {
    return CanTriggerPassive(trigger, phase, nullptr, args, passive.get()) && hasEffect(*passive);
  });
}

void Character::GainPassive(const Skill& skill) {
  // A clone keeps the gained passive independent of the skill it came from, which the caller may
  // drop right away.
  m_PassivesGained.push_back(skill.ClonePtr());
  // Each gained passive adds a flag, just as attaching a status effect with a passive behaviour
  // does; detaching such an effect takes one off the end.
  m_TargetedBySkillFlags.push_back(false);
}

void Character::GainUltimateCharge(Simulator* simulator, const SimBoard* simBoard, UltimateChargeEvent event,
                                   int32_t amount) {
  // A full ultimate returns before the sum, so further events cannot push the charge past the cost
  // or wrap it.
  if (!m_Ultimate || m_UltimateCharges >= m_Ultimate->m_UltimateCost) return;
  // In a match an ultimate charges only while it is drawable. Without a simulator, as on the
  // prediction board, this check is skipped.
  if (simulator != nullptr && !m_Ultimate->m_Drawable) return;
  const int32_t level = simBoard != nullptr ? simBoard->m_MatchLevel : 0;
  // A 32-bit sum that wraps as the backend's does, then the cap.
  m_UltimateCharges =
      std::min(WrapAdd(m_UltimateCharges, UltimateChargeGain(event, amount, level)), m_Ultimate->m_UltimateCost);
}

Decimal Character::GetUltimateChargeLevelFactor(int32_t matchLevel) {
  // The Raid:: qualifier is needed: an unqualified call would find this member first and recurse.
  return Raid::GetUltimateChargeLevelFactor(matchLevel);
}

}  // namespace Raid
