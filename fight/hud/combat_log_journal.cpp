/*
 * Turns combat log entries into journal lines and combat events into the short texts those lines
 * carry. The skill and custom writers build their targets through CardTargets, which drops the
 * events ShownOnCard refuses and words the rest with CombatEventText. The words are fixed and not
 * translated, so a line reads the same in any game language.
 */
#include "fight/hud/combat_log_journal.h"

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

const char* ValidationName(Raid::SkillToPlayValidation validity) {
  using V = Raid::SkillToPlayValidation;
  // Has no default, so a compiler can warn when a new value is left out; a number outside the enum
  // falls through to UNKNOWN.
  switch (validity) {
    case V::UNDEFINED:
      return "UNDEFINED";
    case V::VALID:
      return "VALID";
    case V::CASTER_IS_DEAD:
      return "CASTER_IS_DEAD";
    case V::CASTER_IS_STUNNED:
      return "CASTER_IS_STUNNED";
    case V::CASTER_IS_EXHAUSTED:
      return "CASTER_IS_EXHAUSTED";
    case V::CASTER_IS_ICEBLOCK:
      return "CASTER_IS_ICEBLOCK";
    case V::TARGET_IS_DEAD:
      return "TARGET_IS_DEAD";
    case V::INVALID_TARGET:
      return "INVALID_TARGET";
  }
  return "UNKNOWN";
}

std::string CombatEventText(const Raid::CombatStateSnapshot& snapshot) {
  const std::string value = std::to_string(snapshot.m_Value);
  using Type = Raid::CombatEffectType;
  switch (snapshot.m_EffectType) {
    case Type::DAMAGE:
      // The sign comes from the kind of effect and not from the value: DAMAGE with 25 reads -25,
      // HEAL with 25 reads +25.
      return "-" + value;
    case Type::SHIELD:
      return "+" + value + " shield";
    case Type::HEAL:
      return "+" + value;
    case Type::STATUS_EFFECT: {
      // Only these two contexts give a minus; every other one, BLOCKED and TRIGGERED included,
      // reads as status+ID.
      const bool lost = snapshot.m_StatusEffectContext == Raid::StatusEffectContext::LOST ||
                        snapshot.m_StatusEffectContext == Raid::StatusEffectContext::DISPELLED;
      return std::string("status") + (lost ? "-" : "+") + snapshot.m_StatusEffect.m_Id.value_or("");
    }
    case Type::STAT_CHANGES:
      return "stats";
    case Type::SHIELD_LOST:
      return "shield-lost";
    case Type::GAIN_MANA:
      return "+" + value + " mana";
    case Type::PASSIVE_GAINED:
      return "passive";
    case Type::DRAW:
      return "draw";
    case Type::DISCARD:
      return "discard";
    default:
      return "other";
  }
}

std::string CardTargets(const Raid::SimulatorStateSnapshot& snapshot, bool bombOnly, bool steelskinOnly) {
  std::string targets;
  if (!snapshot.m_CombatStateSnapshots) return targets;
  for (const Raid::CombatStateSnapshot& combat : *snapshot.m_CombatStateSnapshots) {
    if (!ShownOnCard(combat, bombOnly, steelskinOnly)) continue;
    // Goes by the text so far and not by an index, so skipped events leave no stray comma: with
    // the first of three refused, the result is like a:-25,b:+10.
    if (!targets.empty()) targets += ",";
    targets += combat.m_TargetId.value_or("") + ":" + CombatEventText(combat);
  }
  return targets;
}

void JournalRoundEntry(engine::Journal& journal, int round) {
  journal.Info(kCombatLogChannel, "round", {{"n", std::to_string(round)}});
}

void JournalSkillEntry(engine::Journal& journal, const Raid::Skill* skill,
                       const Raid::SimulatorStateSnapshot& snapshot) {
  // Without an active character the line is still written, with an empty caster.
  const Raid::Character* caster = snapshot.GetActiveCharacter().get();
  journal.Info(kCombatLogChannel, "skill",
               {{"caster", caster != nullptr ? caster->m_Id : std::string()},
                {"skill", skill != nullptr ? skill->m_SkillDefId.value_or("") : std::string()},
                {"validity", ValidationName(snapshot.m_SkillToPlayValidation)},
                {"targets", CardTargets(snapshot, false, false)}});
}

void JournalCustomEntry(engine::Journal& journal, CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) {
  // Each flag narrows the targets for its own kind; any other kind passes false twice, as a skill
  // entry does.
  journal.Info(kCombatLogChannel, "custom",
               {{"kind", CustomLogKindName(kind)},
                {"targets", CardTargets(snapshot, kind == CustomLogKind::BOMB, kind == CustomLogKind::STEELSKIN)}});
}

}  // namespace fight
