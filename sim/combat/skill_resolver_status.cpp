// Applying a cast's status effects and stat changes: who receives them, how
// often, with which chance and scaling, how SILENCE blocks them, and what the
// cast records about them. Attaching and stacking on the character are the
// character's own (character_status_effects.cpp).

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/condition_evaluation.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/match/simulator.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/values/deterministic_random.h"

namespace Raid {

// Marks on the skill what the cast counts as, then applies the entry once per hit and target. The
// marks are set before any roll, so they stand even if every roll fails or no target is alive. A
// null skill skips them, and a hit count of 0 applies nothing.
void SkillResolver::ApplyStatusEffects(const SkillPtr& skill, std::span<const CharacterPtr> targets,
                                       const StatusEffectData& entry, CombatBlockSource source, bool setBlockTargets,
                                       SkillPhase phase, bool chainToPrevious, bool nextChained) {
  if (setBlockTargets && m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, false);
  if (skill != nullptr) {
    const StatusEffectRecord& record = Combat::RecordOf(entry);
    if (record.m_HasAmount && !Combat::IsIncreaseKind(record.m_Effect)) skill->m_HasCastedStatusAmount = true;
    if (record.m_IsConsideredDamage) skill->m_HasDoneDamage = true;
    if (record.m_IsConsideredHeal) skill->m_HasDoneHealing = true;
    if (record.m_IsConsideredShield) skill->m_HasDoneShield = true;
  }
  // Hits form the outer loop: two hits on t1 and t2 roll in the order t1, t2, t1, t2. Swapping the
  // loops would hand the seeded rolls to other targets.
  for (int32_t hit = 0; hit < entry.m_HitsAmount; ++hit) {
    for (const CharacterPtr& target : targets) {
      // Checked again on each pass, because an earlier hit may have killed the target.
      if (target && target->m_IsAlive) {
        ApplyStatusEffectToTarget(skill, entry, target, source, phase, chainToPrevious, nextChained);
      }
    }
  }
}

// Decides whether one hit lands and attaches it. The skill's condition is asked before and after,
// and the second check runs even when nothing was attached. Conditions that improve the skill are
// left out here.
void SkillResolver::ApplyStatusEffectToTarget(const SkillPtr& skill, const StatusEffectData& entry,
                                              const CharacterPtr& target, CombatBlockSource source, SkillPhase phase,
                                              bool chainToPrevious, bool nextChained) {
  const SkillCastArgs args(skill, m_Caster, target, m_Board, m_SimBoard, m_SkillResolutionContext, m_Simulator);
  const bool conditional = skill != nullptr && skill->IsConditional() &&
                           !(skill->m_SkillCondition->m_Modifier == ConditionModifier::IMPROVES_SKILL);
  if (conditional && IsConditionMetAtPhase(phase, target, true, false, false, false)) {
    ApplyConditionModifier(skill, m_Caster, target);
  }
  const Decimal extra = skill != nullptr
                            ? skill->ApplyMultiplier(entry.m_MultiplierValue, entry.m_Multiplier, m_Caster.get(),
                                                     target.get(), m_SkillResolutionContext)
                            : Decimal::Zero;
  bool apply = entry.m_IsGuaranteed;
  if (!apply) {
    const Decimal chance = entry.m_ChancePerHit;
    int32_t roll = 0;
    // A roll lies between 0 and 99, so a chance of 50 wins on 0 to 49. From 100 upwards nothing is
    // drawn and the roll stays 0, which wins. Without a simulator the roll counts as 100 and any
    // lower chance fails.
    if (chance < Decimal(100)) roll = m_Simulator != nullptr ? Generator()->Next(0, 100) : 100;
    if (Decimal(roll) < chance) {
      // Silence is looked at after the roll is won. A lost roll thus reports no block, and a
      // silenced caster uses up the same draws as any other.
      if (m_Caster->HasStatusEffect(StatusEffectType::SILENCE)) {
        if (m_Simulator != nullptr) {
          const std::optional<std::string> silence = m_Caster->GetStatusEffectId(StatusEffectType::SILENCE);
          m_Simulator->EmitBlockedStatusEffectSnapshot(entry, silence, *target, source, chainToPrevious, nextChained);
          m_Simulator->TrackForCharacter(silence,
                                         m_Caster->GetStatusEffectCaster(StatusEffectType::SILENCE, Board()).get());
        }
      } else {
        apply = true;
      }
    }
  }
  if (apply) {
    target->AttachStatusEffect(entry, skill != nullptr && skill->m_IgnoreStats, source, extra, args,
                               m_Simulator == nullptr, chainToPrevious, nextChained);
  }
  if (conditional && IsConditionMetAtPhase(phase, target, false, false, false, false)) {
    ApplyConditionModifier(skill, m_Caster, target);
  }
}

// Gives the block's stats to its receivers, which are worked out relative to the targets. The
// simulator records the targets themselves, so the two lists can differ.
void SkillResolver::ApplyStatChanges(const SkillPtr& skill, const SkillStatChanges& block,
                                     std::span<const CharacterPtr> targets, bool appendBlockTargets, SkillPhase phase) {
  const TargetSet receivers = GetTargetsRelativeTo(block.m_Target, targets);
  if (m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, appendBlockTargets);
  const CharacterStats stats = block.m_BuffsAndDebuffs.value_or(CharacterStats());
  // The caster is charged once, by the health before any multiplier and whatever the number of
  // receivers; each receiver is charged by its own final amount further down.
  if (stats.m_Health > 0) {
    m_Caster->GainUltimateCharge(m_Simulator, m_SimBoard, UltimateChargeEvent::MAX_HEALTH_DONE, stats.m_Health);
  }
  for (const CharacterPtr& receiver : receivers) {
    // A copy per receiver keeps the multiplier worked out for one from adding up on the next.
    CharacterStats change = stats.Clone();
    const Decimal m = skill != nullptr
                          ? skill->ApplyMultiplier(block.m_MultiplierValue, block.m_Multiplier, m_Caster.get(),
                                                   receiver.get(), m_SkillResolutionContext)
                          : Decimal::Zero;
    change.AddToNonZeroStats(m);
    receiver->AddStatChange(change, block.m_Expiration, false);
    if (change.m_Health > 0) {
      receiver->GainUltimateCharge(m_Simulator, m_SimBoard, UltimateChargeEvent::MAX_HEALTH_RECEIVED, change.m_Health);
    }
    if (m_Simulator != nullptr) {
      m_Simulator->EmitStatChangesSnapshot(change, *receiver, false, phase != SkillPhase::STAT_CHANGES);
      if (change.m_Health > 0) m_Simulator->AddMaxHealthGiven(m_Caster->m_IsPlayer, change.m_Health);
    }
    // Unlike for status effects, the condition is asked once per receiver, after the change is in
    // place, and just in the phase it names.
    if (skill != nullptr && skill->IsConditional() &&
        skill->m_SkillCondition->m_Modifier != ConditionModifier::IMPROVES_SKILL &&
        skill->m_SkillCondition->m_ConditionPhase == phase && m_SkillResolutionContext != nullptr &&
        IsFulfilled<Character, Simulator>(*skill->m_SkillCondition, skill->m_SkillDefId, *m_SkillResolutionContext,
                                          m_Simulator, m_Caster.get(), receiver.get(), false, false)) {
      ApplyConditionModifier(skill, m_Caster, receiver);
    }
  }
}

}  // namespace Raid
