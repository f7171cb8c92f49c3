// Judging conditions in a fight: ConditionData::IsConditionMet, the skill
// condition's check (which a caster carrying TRIGGER_CONDITIONS passes) and
// the value of an IMPROVES_SKILL modifier.
//
// These read characters and call the simulator, which live above the
// records. Rather than an interface that the character must inherit, they
// are templates over what they read: the character's own fields and queries
// (ConditionCharacterType) and the simulator's one call (StunComboMarker).
// Raid::Character and Raid::Simulator satisfy them by having those members;
// tests use small stand-ins with the same members.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/combat/skill_resolution_context.h"
#include "sim/records/condition_data.h"
#include "sim/records/enums.h"
#include "sim/records/skill_condition.h"
#include "sim/values/decimal.h"

namespace Raid {

// What a condition reads of a character.
template <class C>
concept ConditionCharacterType = requires(const C& c, StatusEffectFilter filter, StatusEffectType kind) {
  { c.m_IsPlayer } -> std::convertible_to<bool>;
  { c.m_HasPlayedSkill } -> std::convertible_to<bool>;
  { c.m_HasPlayedSkillThatDealsDamage } -> std::convertible_to<bool>;
  { c.m_HasLostHpThisRound } -> std::convertible_to<bool>;
  { c.m_HasResurrected } -> std::convertible_to<bool>;
  { c.m_Health } -> std::convertible_to<int32_t>;
  { c.m_CurHP } -> std::convertible_to<int32_t>;
  { c.m_CurShield } -> std::convertible_to<int32_t>;
  { c.m_BuffsGainedThisRound } -> std::convertible_to<int32_t>;
  { c.HasStatusEffect(kind) } -> std::convertible_to<bool>;
  { c.HasStatusEffectMatching(filter, kind) } -> std::convertible_to<bool>;
};

// The simulator's achievement hook that a failed COMBO may call.
template <class S>
concept StunComboMarker = requires(S& simulator) {
  simulator.MarkStunComboEnabler();
};

// For calls made without a simulator (the client's prediction board).
struct NoSimulator {
  void MarkStunComboEnabler() {}
};

namespace ConditionDetail {

inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The state a kind tests, before the conditional flag; `direct` tells the
// kinds whose state is returned as it is.
template <ConditionCharacterType CharacterT, StunComboMarker SimulatorT>
bool TestState(const ConditionData& data, const std::optional<std::string>& skillDefId, SkillResolutionContext& context,
               SimulatorT* simulator, const CharacterT* caster, const CharacterT* target, const CharacterT& subject,
               bool isKill, bool isCrit, bool& direct) {
  direct = true;
  // The kinds below read the caster's side; a caster is required for them
  // (the factories guarantee it, a hand-written record might not).
  switch (data.m_Condition) {
    case ConditionType::ON_KILL:
      return isKill && caster != nullptr && target != nullptr && caster->m_IsPlayer != target->m_IsPlayer;
    case ConditionType::TRIFORCE:
      return caster != nullptr && context.HasCastAllElements(caster->m_IsPlayer);
    case ConditionType::MANA_MELT:
      if (caster == nullptr || context.GetMana(caster->m_IsPlayer) < data.m_ConditionAmount) return false;
      context.SpendMana(caster->m_IsPlayer, data.m_ConditionAmount);
      return true;
    case ConditionType::FULL_MANA_MELT:
      return caster != nullptr && context.GetMana(caster->m_IsPlayer) > 0;
    case ConditionType::PREVIOUS_SKILL_COST:
      return caster != nullptr && context.GetLastSkillManaCost(caster->m_IsPlayer) >= data.m_ConditionAmount;
    case ConditionType::FULL_PREVIOUS_SKILL_COST:
      return caster != nullptr && context.GetLastSkillManaCost(caster->m_IsPlayer) > 0;
    case ConditionType::HAS_RECEIVED_BUFF_THIS_ROUND:
      return subject.m_BuffsGainedThisRound > 0;
    case ConditionType::CLOSER: {
      if (caster == nullptr || IsNullOrEmpty(skillDefId)) return false;
      const std::optional<std::string>& closer = context.GetCloserSkill(caster->m_IsPlayer);
      return !IsNullOrEmpty(closer) && *closer == *skillDefId;
    }
    default:
      break;
  }
  direct = false;
  switch (data.m_Condition) {
    case ConditionType::HAS_PLAYED_SKILL:
      return subject.m_HasPlayedSkill;
    case ConditionType::HAS_ATTACKED:
      return subject.m_HasPlayedSkillThatDealsDamage;
    case ConditionType::HAS_LOST_HP_THIS_ROUND:
      return subject.m_HasLostHpThisRound;
    case ConditionType::HAS_RESURRECTED:
      return subject.m_HasResurrected;
    case ConditionType::HAS_50_PERCENT_HP:
      return Decimal(subject.m_CurHP) < Decimal(subject.m_Health) * Decimal::FromParts(5, 0, 0, false, 1);
    case ConditionType::HAS_10_PERCENT_HP:
      return Decimal(subject.m_CurHP) < Decimal(subject.m_Health) * Decimal::FromParts(1, 0, 0, false, 1);
    case ConditionType::HAS_STATUS_EFFECT:
      return subject.HasStatusEffectMatching(data.m_ConditionalStatusEffectType, data.m_ConditionalStatusEffect);
    case ConditionType::HAS_SHIELD:
      return subject.m_CurShield > 0;
    case ConditionType::COMBO: {
      if (caster == nullptr) return false;
      const bool combo = data.m_ConditionalElement == context.GetLastElement(caster->m_IsPlayer);
      if (!combo && simulator != nullptr && !caster->m_IsPlayer &&
          data.m_ConditionalElement == context.GetStunnedElement(caster->m_IsPlayer)) {
        simulator->MarkStunComboEnabler();
      }
      return combo;
    }
    case ConditionType::ROUND_REACHED:
      return context.m_CurrentRound >= data.m_ConditionAmount;
    case ConditionType::ON_CRIT:
      return isCrit;
    default:
      // A kind no rule knows tests false, then the conditional flag applies.
      return false;
  }
}

}  // namespace ConditionDetail

// Whether `data` holds for this cast or passive trigger. The examined
// character is the target for ON_KILL and for OTHER, else the caster; an
// absent one gives false. Side effects: MANA_MELT spends mana from the
// context, a failed COMBO may mark the simulator's stun combo.
template <ConditionCharacterType CharacterT, StunComboMarker SimulatorT>
bool IsConditionMet(const ConditionData& data, const std::optional<std::string>& skillDefId,
                    SkillResolutionContext& context, SimulatorT* simulator, const CharacterT* caster,
                    const CharacterT* target, bool isKill, bool isCrit) {
  if (data.m_Condition == ConditionType::NONE) return true;
  const bool examineTarget =
      data.m_Condition == ConditionType::ON_KILL || data.m_ConditionCharacter == ConditionCharacter::OTHER;
  const CharacterT* subject = examineTarget ? target : caster;
  if (subject == nullptr) return false;
  bool direct = false;
  const bool state = ConditionDetail::TestState(data, skillDefId, context, simulator, caster, target, *subject, isKill,
                                                isCrit, direct);
  if (direct) return state;
  return data.m_Conditional == ConditionalFlag::TRUE ? state : !state;
}

// The skill condition's check: a caster carrying TRIGGER_CONDITIONS passes
// any condition without touching the context; otherwise the condition data
// decides (a condition without data is met by nobody).
template <ConditionCharacterType CharacterT, StunComboMarker SimulatorT>
bool IsFulfilled(const SkillCondition& condition, const std::optional<std::string>& skillDefId,
                 SkillResolutionContext& context, SimulatorT* simulator, const CharacterT* caster,
                 const CharacterT* target, bool isKill, bool isCrit) {
  if (caster != nullptr && caster->HasStatusEffect(StatusEffectType::TRIGGER_CONDITIONS)) return true;
  if (!condition.m_ConditionData) return false;
  return IsConditionMet(*condition.m_ConditionData, skillDefId, context, simulator, caster, target, isKill, isCrit);
}

// The same two checks for calls without a simulator.
template <ConditionCharacterType CharacterT>
bool IsConditionMet(const ConditionData& data, const std::optional<std::string>& skillDefId,
                    SkillResolutionContext& context, std::nullptr_t, const CharacterT* caster, const CharacterT* target,
                    bool isKill, bool isCrit) {
  return IsConditionMet<CharacterT, NoSimulator>(data, skillDefId, context, nullptr, caster, target, isKill, isCrit);
}

template <ConditionCharacterType CharacterT>
bool IsFulfilled(const SkillCondition& condition, const std::optional<std::string>& skillDefId,
                 SkillResolutionContext& context, std::nullptr_t, const CharacterT* caster, const CharacterT* target,
                 bool isKill, bool isCrit) {
  return IsFulfilled<CharacterT, NoSimulator>(condition, skillDefId, context, nullptr, caster, target, isKill, isCrit);
}

// The ultimate charge event that the first improvement of a cast feeds, by
// condition kind; nullopt for the kinds that feed none.
std::optional<UltimateChargeEvent> ImprovementChargeEvent(ConditionType condition);

// The value of an IMPROVES_SKILL modifier: the extra value, scaled by the
// side's last skill cost (FULL_PREVIOUS_SKILL_COST) or by its whole mana,
// which is then spent (FULL_MANA_MELT). The first call of a cast sets the
// latch and feeds the caster's ultimate charge once.
template <class CharacterT, class SimulatorT, class BoardT>
requires requires(CharacterT& c, SimulatorT* simulator, BoardT* board, UltimateChargeEvent event) {
  { c.m_IsPlayer } -> std::convertible_to<bool>;
  c.GainUltimateCharge(simulator, board, event, 0);
}
Decimal GetImprovementAmount(SkillCondition& condition, SkillResolutionContext& context, SimulatorT* simulator,
                             BoardT* board, CharacterT& caster) {
  Decimal factor = Decimal::One;
  if (!condition.m_ConditionData) return condition.m_ModifierCombatExtraValue * factor;
  ConditionData& data = *condition.m_ConditionData;
  const bool side = caster.m_IsPlayer;
  if (data.m_Condition == ConditionType::FULL_PREVIOUS_SKILL_COST) {
    factor = Decimal(context.GetLastSkillManaCost(side));
  }
  if (data.m_Condition == ConditionType::FULL_MANA_MELT) {
    const int32_t mana = context.GetMana(side);
    factor = Decimal(mana);
    context.SpendMana(side, mana);
  }
  if (!data.m_ConditionHasTriggered) {
    data.m_ConditionHasTriggered = true;
    if (const auto event = ImprovementChargeEvent(data.m_Condition)) {
      caster.GainUltimateCharge(simulator, board, *event, 0);
    }
  }
  return condition.m_ModifierCombatExtraValue * factor;
}

}  // namespace Raid
