/*
 * Implements how a skill is copied, which values and targets it reports, and how its amounts are
 * scaled or overridden. Copies go through MarkAsCopy, which strips what a copy must not carry. The
 * value queries rank a skill's effects in a fixed order, and the target queries walk them in a
 * similar order through FirstConsideredTarget. MultiplyAmounts and OverrideAmounts visit the same
 * groups of fields, from blocks and status effects to stat changes, passive data and the
 * condition, so a new amount field usually concerns both.
 */
#include "sim/combat/skill.h"

#include <optional>
#include <utility>

#include "sim/combat/value_scaling.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {

namespace {

// The kinds of damage, heal and shield block, in the order that the target
// queries walk them.
constexpr CombatBlockKind kCountedBlockKinds[] = {CombatBlockKind::DAMAGE, CombatBlockKind::HEAL,
                                                  CombatBlockKind::SHIELD};

// Calls `visit` on every damage, heal and shield block that counts: a
// second block only with its first.
template <class Visit>
void ForEachCountedBlock(Skill& skill, Visit&& visit) {
  // The visitor gets views onto the skill's own fields, so what it assigns to a block changes the
  // skill.
  for (const CombatBlockKind kind : kCountedBlockKinds) {
    const auto first = CombatBlockAt(skill, kind, false);
    if (!first.m_Present) continue;
    visit(first);
    const auto second = CombatBlockAt(skill, kind, true);
    if (second.m_Present) visit(second);
  }
}

// The first target kind, among those of the effects that count and in the
// fixed order that the target queries walk them, for which `found` holds;
// nothing when none does. Asked on every target query, so it stops early
// and gathers nothing.
template <class Found>
std::optional<TargetType> FirstConsideredTarget(const Skill& skill, Found&& found) {
  // Walks the blocks by the same rule as ForEachCountedBlock, written out again because that
  // helper cannot stop at the first match.
  for (const CombatBlockKind kind : kCountedBlockKinds) {
    const auto first = CombatBlockAt(skill, kind, false);
    if (!first.m_Present) continue;
    if (found(first.m_Target)) return first.m_Target;
    const auto second = CombatBlockAt(skill, kind, true);
    if (second.m_Present && found(second.m_Target)) return second.m_Target;
  }
  if (skill.m_RaidStatusEffects) {
    const StatusEffectSlots& effects = *skill.m_RaidStatusEffects;
    // Only the first two slots are looked at. An empty slot is skipped but still uses up a place,
    // so in {empty, A, B} the target of B is never asked about.
    for (std::size_t i = 0; i < effects.size() && i < 2; ++i) {
      if (effects[i] && found(effects[i]->m_Target)) return effects[i]->m_Target;
    }
  }
  if (skill.m_StatChanges) {
    const StatChangeSlots& blocks = *skill.m_StatChanges;
    for (std::size_t i = 0; i < blocks.size() && i < 2; ++i) {
      if (blocks[i] && found(blocks[i]->m_Target)) return blocks[i]->m_Target;
    }
  }
  if (skill.m_HasSpecial) {
    if (found(skill.m_TargetSpecial)) return skill.m_TargetSpecial;
    // The second special counts only together with the first, as with the blocks above.
    if (skill.m_HasSecondSpecial && found(skill.m_TargetSpecial2)) return skill.m_TargetSpecial2;
  }
  return std::nullopt;
}

// False for an absent list and for an empty one, so a true result makes front() valid. The slot
// found there may still be empty and needs its own check.
bool HasEntries(const std::optional<StatusEffectSlots>& slots) { return slots && !slots->empty(); }
bool HasEntries(const std::optional<StatChangeSlots>& slots) { return slots && !slots->empty(); }

// The health of the first stat-change block, 0 when it or its stats are
// absent.
int32_t FirstBlockHealth(const Skill& skill) {
  if (!HasEntries(skill.m_StatChanges)) return 0;
  const std::optional<SkillStatChanges>& first = skill.m_StatChanges->front();
  if (!first || !first->m_BuffsAndDebuffs) return 0;
  return first->m_BuffsAndDebuffs->m_Health;
}

// The special kinds whose amount is a count that scales with the skill.
bool HasScalableSpecialAmount(SpecialEffectType kind) {
  // Other kinds keep their amount when a skill is multiplied or overridden.
  return kind == SpecialEffectType::GAIN_MANA_NEXT_TURN || kind == SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION ||
         kind == SpecialEffectType::NEXT_SKILL_COST_REDUCTION || kind == SpecialEffectType::INCREASE_STATUS_AMOUNT ||
         kind == SpecialEffectType::RANDOM_STATUS_EFFECTS;
}

// A block that is absent or has no stats stays that way; nothing is created for it.
void MultiplyStats(std::optional<SkillStatChanges>& block, Decimal factor) {
  if (block && block->m_BuffsAndDebuffs) block->m_BuffsAndDebuffs->Multiply(factor, true);
}

void SetNonZeroStats(std::optional<SkillStatChanges>& block, Decimal value) {
  if (block && block->m_BuffsAndDebuffs) block->m_BuffsAndDebuffs->SetNonZeroStats(value, false);
}

// Zero means the field is not in use, so it stays zero: with value 4, a field of 10 becomes 4 and
// a field of 0 remains 0.
void ReplaceWhenPositive(Decimal& field, Decimal value) {
  if (field > Decimal::Zero) field = value;
}

}  // namespace

// A passive skill keeps its passive data because that is its effect; other skills lose theirs.
// Calling this twice has the same result as calling it once.
void Skill::MarkAsCopy() {
  m_Drawable = false;
  if (!m_IsPassive) m_PassiveData.reset();
}

Skill Skill::Clone() const {
  Skill copy(*this);
  copy.MarkAsCopy();
  return copy;
}

// Refreshes a caller's copy and reuses its object when possible. Overwriting is allowed only if
// the caller holds the sole reference; otherwise other holders would see their skill change, so a
// new object replaces the pointer. When the pointer already refers to this skill, nothing happens.
void Skill::CopyInto(SkillPtr& copy) const {
  if (copy == nullptr || copy.use_count() != 1) {
    copy = ClonePtr();
  } else if (copy.get() != this) {
    *copy = *this;
    // The assignment above brought back the source's drawable flag and passive data, so the
    // marking has to come after it.
    copy->MarkAsCopy();
  }
}

SkillPtr Skill::ClonePtr() const {
  // Copied straight into its shared block, not through a temporary.
  auto copy = std::make_shared<Skill>(*this);
  copy->MarkAsCopy();
  return copy;
}

// Turns the given skill into a copy without copying it, if nobody else holds it. The pointer must
// be moved in for that: a caller that keeps its own makes the count at least 2 and gets a clone,
// with the original left unmarked. Null gives null.
SkillPtr Skill::TakeAsCopy(SkillPtr skill) {
  if (skill == nullptr) return nullptr;
  if (skill.use_count() != 1) return skill->ClonePtr();
  skill->MarkAsCopy();
  return skill;
}

// Merges into the first block with the same expiration and target, and appends a new block
// otherwise. Two additions that agree on both therefore end up as one block with summed stats,
// while a different expiration keeps them apart.
void Skill::AddStatChanges(const SkillStatChanges& statChanges) {
  if (!m_StatChanges) m_StatChanges.emplace();
  for (std::optional<SkillStatChanges>& block : *m_StatChanges) {
    if (!block || block->m_Expiration != statChanges.m_Expiration || block->m_Target != statChanges.m_Target) {
      continue;
    }
    if (statChanges.m_BuffsAndDebuffs) {
      if (!block->m_BuffsAndDebuffs) block->m_BuffsAndDebuffs.emplace();
      block->m_BuffsAndDebuffs->Add(*statChanges.m_BuffsAndDebuffs);
    }
    // A matching block ends the search even when the incoming change has no stats, so no empty
    // duplicate is appended.
    return;
  }
  m_StatChanges->push_back(statChanges);
}

bool Skill::UsesMultiplierType(MultiplierType kind) const { return ScalesWith(*this, kind); }

// The first special wins and the two are not added: reductions of 2 and 3 give 2.
int32_t Skill::GetSkillDiscount() const {
  if (m_HasSpecial && m_SpecialEffect == SpecialEffectType::NEXT_SKILL_COST_REDUCTION) return m_AmountSpecial;
  if (m_HasSecondSpecial && m_SpecialEffect2 == SpecialEffectType::NEXT_SKILL_COST_REDUCTION) return m_AmountSpecial2;
  return 0;
}

// The order of the checks is the ranking. A skill with both a heal and a status effect reports
// HEAL, and being conditional counts only when nothing above applies.
COMBAT_VALUE Skill::GetMainCombatValue() const {
  if (m_HasDamage) return COMBAT_VALUE::DAMAGE;
  if (m_HasHeal) return COMBAT_VALUE::HEAL;
  if (m_HasShield) return COMBAT_VALUE::SHIELD;
  // Only a positive health change ranks here; a block that lowers health or changes just other
  // stats is passed over.
  if (FirstBlockHealth(*this) > 0) return COMBAT_VALUE::MAX_HEALTH;
  if (HasEntries(m_RaidStatusEffects)) return COMBAT_VALUE::STATUS_1;
  if (m_HasSpecial) return COMBAT_VALUE::SPECIAL;
  if (IsConditional()) return COMBAT_VALUE::CONDITION;
  return COMBAT_VALUE::NONE;
}

// Continues down the ranking of GetMainCombatValue past the value found there. A skill with
// damage, a shield and one status effect has DAMAGE as main and SHIELD as secondary value.
COMBAT_VALUE Skill::GetSecondaryCombatValue() const {
  const COMBAT_VALUE main = GetMainCombatValue();
  bool checkHeal = true;
  if (m_HasDamage) {
    if (main != COMBAT_VALUE::DAMAGE) return COMBAT_VALUE::DAMAGE;
  } else if (main == COMBAT_VALUE::HEAL) {
    // Heal is already the main value and must not be reported a second time.
    checkHeal = false;
  }
  if (checkHeal && m_HasHeal) return COMBAT_VALUE::HEAL;
  if (main != COMBAT_VALUE::SHIELD && m_HasShield) return COMBAT_VALUE::SHIELD;
  if (HasEntries(m_StatChanges) && main != COMBAT_VALUE::MAX_HEALTH && FirstBlockHealth(*this) > 0) {
    return COMBAT_VALUE::MAX_HEALTH;
  }
  if (m_RaidStatusEffects) {
    const std::size_t count = m_RaidStatusEffects->size();
    if (main != COMBAT_VALUE::STATUS_1 && count >= 1) return COMBAT_VALUE::STATUS_1;
    // Reached with entries only when the first status is the main value, so two statuses on a
    // skill with nothing ranked higher give STATUS_1 and then STATUS_2.
    if (count > 1) return COMBAT_VALUE::STATUS_2;
  }
  if (m_HasSpecial) {
    if (main != COMBAT_VALUE::SPECIAL) return COMBAT_VALUE::SPECIAL;
  } else if (main == COMBAT_VALUE::CONDITION) {
    // The condition is already the main value, so the final return must not name it again.
    return COMBAT_VALUE::NONE;
  }
  return IsConditional() ? COMBAT_VALUE::CONDITION : COMBAT_VALUE::NONE;
}

// Damage, heal, shield and special return their target field without checking that the skill has
// that effect, so ask with a value the skill reports. Status and health targets are checked and
// give UNDEFINED when missing.
TargetType Skill::GetCombatValueTarget(COMBAT_VALUE value) const {
  const auto statusTarget = [this](std::size_t index) {
    if (!m_RaidStatusEffects || m_RaidStatusEffects->size() <= index || !(*m_RaidStatusEffects)[index]) {
      return TargetType::UNDEFINED;
    }
    return (*m_RaidStatusEffects)[index]->m_Target;
  };
  switch (value) {
    case COMBAT_VALUE::DAMAGE:
      return m_TargetDamage1;
    case COMBAT_VALUE::HEAL:
      return m_TargetHeal1;
    case COMBAT_VALUE::SHIELD:
      return m_TargetShield1;
    case COMBAT_VALUE::STATUS_1:
      return statusTarget(0);
    case COMBAT_VALUE::STATUS_2:
      return statusTarget(1);
    case COMBAT_VALUE::MAX_HEALTH:
      if (!HasEntries(m_StatChanges) || !m_StatChanges->front()) return TargetType::UNDEFINED;
      return m_StatChanges->front()->m_Target;
    case COMBAT_VALUE::SPECIAL:
      return m_TargetSpecial;
    default:
      return TargetType::UNDEFINED;
  }
}

bool Skill::HasTargetType(TargetType target) const {
  return FirstConsideredTarget(*this, [target](TargetType considered) { return considered == target; }).has_value();
}

// UNDEFINED is an unambiguous "none" here, because IsSelectableTargetType rejects it as a target.
TargetType Skill::GetSelectableTargetType() const {
  return FirstConsideredTarget(*this, IsSelectableTargetType).value_or(TargetType::UNDEFINED);
}

bool Skill::IsSelectableTargetType(TargetType target) {
  switch (target) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
    case TargetType::OTHER_ALLY:
    case TargetType::ENEMY_IN_FRONT:
      return true;
    default:
      return false;
  }
}

// Judges by the first selectable target alone. A skill that damages an ENEMY and heals an ALLY
// gives false here, although HasTargetType(ALLY) is true for it.
bool Skill::TargetsAlly() const {
  const TargetType target = GetSelectableTargetType();
  return target == TargetType::ALLY || target == TargetType::SELF_AND_ALLY || target == TargetType::OTHER_ALLY;
}

// Decimal amounts take the exact factor, while whole counts and the stat changes of the skill and
// its passive take a rounded one. The factor is rounded, not the product: a count of 3 with factor
// 2.5 becomes 6 or 9, depending on the rounding, never 7 or 8.
void Skill::MultiplyAmounts(Decimal factor) {
  const Decimal rounded(RoundDecimalToInt(factor));
  const int32_t count = RoundDecimalToInt(factor);
  // Goes through WrapMul because an overflow in a plain signed multiplication would be undefined
  // behaviour.
  const auto scaleCount = [count](int32_t& value) { value = WrapMul(value, count); };
  if (m_RaidStatusEffects) {
    for (std::optional<StatusEffectData>& effect : *m_RaidStatusEffects) {
      if (!effect) continue;
      effect->m_Amount *= factor;
      effect->m_MultiplierValue *= factor;
    }
  }
  if (m_StatChanges) {
    for (std::optional<SkillStatChanges>& block : *m_StatChanges) MultiplyStats(block, rounded);
  }
  if (m_PassiveData) {
    MultiplyStats(m_PassiveData->m_StatChanges, rounded);
    if (m_PassiveData->m_StatusEffect) m_PassiveData->m_StatusEffect->m_Amount *= factor;
    if (m_PassiveData->m_SpecialEffect && HasScalableSpecialAmount(m_SpecialEffect)) {
      // The special effect is shared with every copy of the passive data, so
      // the scaled one is a new object for this skill alone.
      SpecialEffect special = *m_PassiveData->m_SpecialEffect;
      scaleCount(special.m_AmountSpecial);
      m_PassiveData->m_SpecialEffect = std::make_shared<const SpecialEffect>(std::move(special));
    }
    m_PassiveData->m_ValueChange *= factor;
  }
  // Blocks that do not count are left unscaled, unlike in OverrideAmounts, which also reaches
  // their multiplier values.
  ForEachCountedBlock(*this, [factor](const CombatBlockFields<SkillEffectBlocks>& block) {
    block.m_Value *= factor;
    block.m_MultiplierValue *= factor;
  });
  if (m_HasSpecial && HasScalableSpecialAmount(m_SpecialEffect)) scaleCount(m_AmountSpecial);
  if (IsConditional()) {
    SkillCondition& condition = *m_SkillCondition;
    condition.m_ModifierAdditionalCombatValue *= factor;
    condition.m_ModifierCombatExtraValue *= factor;
    if (condition.m_ModifierStatusEffect) condition.m_ModifierStatusEffect->m_Amount *= factor;
    MultiplyStats(condition.m_ModifierStatChanges, factor);
  }
}

// Sets amounts to one value instead of scaling them. Block and condition values change only if
// they were positive, so the override does not switch on an unused part, whereas status amounts
// and the passive's value change are set even from zero.
void Skill::OverrideAmounts(Decimal value) {
  const int32_t count = RoundDecimalToInt(value);
  const Decimal rounded(count);
  // Every block's multiplier value, whether or not the block counts.
  for (const CombatBlockKind kind : kCountedBlockKinds) {
    ReplaceWhenPositive(CombatBlockAt(*this, kind, false).m_MultiplierValue, value);
    ReplaceWhenPositive(CombatBlockAt(*this, kind, true).m_MultiplierValue, value);
  }
  if (m_RaidStatusEffects) {
    for (std::optional<StatusEffectData>& effect : *m_RaidStatusEffects) {
      if (effect) effect->m_Amount = value;
    }
  }
  if (m_StatChanges) {
    for (std::optional<SkillStatChanges>& block : *m_StatChanges) SetNonZeroStats(block, rounded);
  }
  if (m_PassiveData) {
    SetNonZeroStats(m_PassiveData->m_StatChanges, rounded);
    if (m_PassiveData->m_StatusEffect) m_PassiveData->m_StatusEffect->m_Amount = value;
    if (m_PassiveData->m_SpecialEffect && HasScalableSpecialAmount(m_SpecialEffect)) {
      SpecialEffect special = *m_PassiveData->m_SpecialEffect;
      // Written to a private copy, since the shared object is const and other holders keep the old
      // amount.
      special.m_AmountSpecial = count;
      m_PassiveData->m_SpecialEffect = std::make_shared<const SpecialEffect>(std::move(special));
    }
    m_PassiveData->m_ValueChange = value;
  }
  ForEachCountedBlock(*this, [value](const CombatBlockFields<SkillEffectBlocks>& block) {
    // The plain value changes only in blocks that count, so an inactive block keeps its own.
    ReplaceWhenPositive(block.m_Value, value);
    ReplaceWhenPositive(block.m_MultiplierValue, value);
  });
  if (m_HasSpecial && HasScalableSpecialAmount(m_SpecialEffect)) m_AmountSpecial = count;
  if (IsConditional()) {
    SkillCondition& condition = *m_SkillCondition;
    ReplaceWhenPositive(condition.m_ModifierAdditionalCombatValue, value);
    ReplaceWhenPositive(condition.m_ModifierCombatExtraValue, value);
    if (condition.m_ModifierStatusEffect) condition.m_ModifierStatusEffect->m_Amount = value;
    if (condition.m_ModifierStatChanges && condition.m_ModifierStatChanges->m_BuffsAndDebuffs) {
      condition.m_ModifierStatChanges->m_BuffsAndDebuffs->SetNonZeroStats(value, false);
    }
  }
}

}  // namespace Raid
