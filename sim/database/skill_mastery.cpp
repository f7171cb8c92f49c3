// Applying one mastery at one quality to a skill. Every effect is applied in
// order and sees the results of the effects before it.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/combat/skill.h"
#include "sim/records/economy.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {

namespace {

using MasteryEffect = Mastery::MasteryEffect;

// Qualities count from 1: quality 2 of {1, 10} is 10. Quality 0, a negative one or one past the
// end throws, with the list's name in the message. The result refers into the mastery's own list,
// so whoever keeps the value has to copy it.
template <class T>
const T& AtQuality(const std::vector<T>& values, int32_t quality, const char* list) {
  if (quality < 1 || static_cast<std::size_t>(quality) > values.size()) {
    throw std::out_of_range(std::string("mastery quality ") + std::to_string(quality) + " is outside " + list + " (" +
                            std::to_string(values.size()) + " entries)");
  }
  return values[static_cast<std::size_t>(quality) - 1];
}

// An absent list counts as an empty one, so every quality throws instead of reading an empty
// optional. The empty vector is static so that the choice between the two lists copies nothing.
template <class T>
const T& AtQuality(const std::optional<std::vector<T>>& values, int32_t quality, const char* list) {
  static const std::vector<T> kNone;
  return AtQuality(values ? *values : kNone, quality, list);
}

// The floor is applied at each step and not to the final sum, so the order of effects can matter:
// 3 with -5 gives 0, and a later +4 gives 4, not 2.
void AddFloored(Decimal& field, Decimal amount) {
  field += amount;
  if (field < Decimal::Zero) field = Decimal::Zero;
}

// Entry `index` of a slot array, or null when the array, the entry or its
// slot is absent.
template <class T>
T* SlotAt(std::optional<std::vector<std::optional<T>>>& slots, std::size_t index) {
  if (!slots || slots->size() <= index || !(*slots)[index]) return nullptr;
  // Points into the vector, so it holds only until an entry is added or removed; the callers use
  // it at once.
  return &*(*slots)[index];
}

// False as well when the list is absent or empty or its first slot is empty. ChangeTarget then
// treats slot 0 as the slow one and slot 1 as the fast one.
bool FirstStatusIsFast(const Skill& skill) {
  return skill.m_RaidStatusEffects && !skill.m_RaidStatusEffects->empty() && skill.m_RaidStatusEffects->front() &&
         skill.m_RaidStatusEffects->front()->m_IsFast;
}

void IncreaseStat(Skill& skill, const MasteryEffect& effect, int32_t quality) {
  // Read before the stat is looked at, so a quality outside the list throws even where the stat
  // changes nothing, as for LEVEL or for a skill without a condition.
  const Decimal q = AtQuality(effect.m_QualityValues, quality, "the quality values");
  const bool second = effect.m_ApplyQualityValueToSecond;
  // The second slot of the status effects or stat changes goes with the same flag as the second
  // combat block.
  const std::size_t slot = second ? 1 : 0;
  switch (effect.m_StatModified) {
    case SkillValueType::DAMAGE:
      AddFloored(CombatBlockAt(skill, CombatBlockKind::DAMAGE, second).m_Value, q);
      break;
    case SkillValueType::HEAL:
      AddFloored(CombatBlockAt(skill, CombatBlockKind::HEAL, second).m_Value, q);
      break;
    case SkillValueType::SHIELD:
      AddFloored(CombatBlockAt(skill, CombatBlockKind::SHIELD, second).m_Value, q);
      break;
    case SkillValueType::LEVEL:
      // The factory adds the rune's level bonus to the level itself.
      break;
    // A positive value shortens the cooldown, a negative one lengthens it. The result stops at 0:
    // a total of 1 cut by 3 gives 0.
    case SkillValueType::COOLDOWN: {
      const int32_t lowered = WrapSub(skill.m_TotalCooldownTurns, RoundDecimalToInt(q));
      skill.m_TotalCooldownTurns = lowered < 0 ? 0 : lowered;
      break;
    }
    // The modifier decides which of two numbers grows: that of the additional effect or that of
    // the improvement to the skill itself. Without a condition, or with another modifier, nothing
    // happens.
    case SkillValueType::CONDITIONAL_VALUE:
      if (!skill.m_SkillCondition) break;
      if (skill.m_SkillCondition->m_Modifier == ConditionModifier::ADDITIONAL_EFFECT) {
        AddFloored(skill.m_SkillCondition->m_ModifierAdditionalCombatValue, q);
      } else if (skill.m_SkillCondition->m_Modifier == ConditionModifier::IMPROVES_SKILL) {
        AddFloored(skill.m_SkillCondition->m_ModifierCombatExtraValue, q);
      }
      break;
    case SkillValueType::CRIT_CHANCE:
      skill.m_AdditionalCritChance = WrapAdd(skill.m_AdditionalCritChance, RoundDecimalToInt(q));
      break;
    case SkillValueType::CRIT_DAMAGE:
      skill.m_AdditionalCritDamage = WrapAdd(skill.m_AdditionalCritDamage, RoundDecimalToInt(q));
      break;
    case SkillValueType::CAST:
      skill.m_CastTurns = WrapAdd(skill.m_CastTurns, RoundDecimalToInt(q));
      break;
    // Multiplier values are added as decimals, without rounding and without the floor that the
    // plain values above have.
    case SkillValueType::MULTIPLIER_DAMAGE:
      CombatBlockAt(skill, CombatBlockKind::DAMAGE, second).m_MultiplierValue += q;
      break;
    case SkillValueType::MULTIPLIER_HEAL:
      CombatBlockAt(skill, CombatBlockKind::HEAL, second).m_MultiplierValue += q;
      break;
    case SkillValueType::MULTIPLIER_SHIELD:
      CombatBlockAt(skill, CombatBlockKind::SHIELD, second).m_MultiplierValue += q;
      break;
    // A mastery may name a slot that this skill does not fill; the null from SlotAt turns that
    // into no change.
    case SkillValueType::MULTIPLIER_STATS:
      if (SkillStatChanges* block = SlotAt(skill.m_StatChanges, slot)) block->m_MultiplierValue += q;
      break;
    case SkillValueType::MULTIPLIER_STATUS_EFFECT:
      if (StatusEffectData* status = SlotAt(skill.m_RaidStatusEffects, slot)) status->m_MultiplierValue += q;
      break;
    case SkillValueType::SPECIAL_AMOUNT:
      skill.m_AmountSpecial = WrapAdd(skill.m_AmountSpecial, RoundDecimalToInt(q));
      break;
    // Subtracted, unlike most stats here: a higher value makes the condition ask for less, down to
    // 0. An amount of 3 with a value of 5 becomes 0.
    case SkillValueType::CONDITION_AMOUNT:
      if (skill.m_SkillCondition && skill.m_SkillCondition->m_ConditionData) {
        int32_t& amount = skill.m_SkillCondition->m_ConditionData->m_ConditionAmount;
        amount = WrapSub(amount, RoundDecimalToInt(q));
        if (amount < 0) amount = 0;
      }
      break;
    case SkillValueType::STATUS_EFFECT_AMOUNT:
      if (StatusEffectData* status = SlotAt(skill.m_RaidStatusEffects, slot)) status->m_Amount += q;
      break;
    case SkillValueType::CONDITION_MODIFIER_STATUS_EFFECT_AMOUNT:
      if (skill.m_SkillCondition && skill.m_SkillCondition->m_ModifierStatusEffect) {
        StatusEffectData& status = *skill.m_SkillCondition->m_ModifierStatusEffect;
        // Status effects that carry no amount are left alone.
        if (status.m_StatusEffect && status.m_StatusEffect->m_HasAmount) status.m_Amount += q;
      }
      break;
    case SkillValueType::SPECIAL_NUMBER_OF_STATUS_APPLIED:
      // The number belongs to the first special block, and it only grows when that block is
      // present and applies random status effects.
      if (skill.m_HasSpecial && skill.m_SpecialEffect == SpecialEffectType::RANDOM_STATUS_EFFECTS) {
        skill.m_NumberOfRandomStatusApplied = WrapAdd(skill.m_NumberOfRandomStatusApplied, RoundDecimalToInt(q));
      }
      break;
    case SkillValueType::ULTIMATE_CHARGES:
      // The value is a share of the present cost and not a number of charges: a cost of 5 with
      // -0.2 becomes 5 - 1 = 4. Rounding happens once, after the sum. A second such mastery works
      // on the already changed cost.
      if (skill.m_IsUltimate) {
        const Decimal cost(skill.m_UltimateCost);
        const Decimal grown = cost * q;
        skill.m_UltimateCost = RoundDecimalToInt(cost + grown);
      }
      break;
    default:
      break;
  }
}

// An entry matches only if both id and target are equal, so the same status on another target is
// added beside the first. Empty slots are passed over, neither matched nor filled. The loop does
// not stop at the first match: every matching entry is replaced.
void ApplyStatusEffect(Skill& skill, const StatusEffectData& status) {
  if (!skill.m_RaidStatusEffects) skill.m_RaidStatusEffects.emplace();
  bool replaced = false;
  for (std::optional<StatusEffectData>& entry : *skill.m_RaidStatusEffects) {
    if (entry && entry->m_Id == status.m_Id && entry->m_Target == status.m_Target) {
      entry = status.Clone();
      replaced = true;
    }
  }
  if (!replaced) skill.m_RaidStatusEffects->push_back(status.Clone());
}

// Sets the target of one phase. A phase whose slot is absent from the skill stays absent; nothing
// is created to carry the target.
void ChangeTarget(Skill& skill, const MasteryEffect::MasteryRetarget& retarget) {
  const TargetType target = retarget.m_NewTargetOfSkill;
  const auto setStatusTarget = [&skill, target](std::size_t index) {
    if (StatusEffectData* status = SlotAt(skill.m_RaidStatusEffects, index)) status->m_Target = target;
  };
  switch (retarget.m_PhaseOfNewTarget) {
    case SkillPhase::FAST_STATUS_EFFECTS:
      // With [slow, fast] the fast status is at index 1, with [fast, slow] at index 0. A single
      // slow status has nothing at index 1, so retargeting the fast phase leaves it unchanged.
      setStatusTarget(FirstStatusIsFast(skill) ? 0 : 1);
      break;
    case SkillPhase::SLOW_STATUS_EFFECTS:
      setStatusTarget(FirstStatusIsFast(skill) ? 1 : 0);
      break;
    case SkillPhase::SPECIAL:
    case SkillPhase::SPECIAL_2:
      SpecialBlockAt(skill, retarget.m_PhaseOfNewTarget == SkillPhase::SPECIAL_2).m_Target = target;
      break;
    case SkillPhase::STAT_CHANGES:
      // Retargeting reaches the first block of stat changes only.
      if (SkillStatChanges* block = SlotAt(skill.m_StatChanges, 0)) block->m_Target = target;
      break;
    default:
      // A shield, damage or heal phase; any other changes nothing.
      if (const auto block = CombatBlockAt(skill, retarget.m_PhaseOfNewTarget)) block->m_Target = target;
      break;
  }
}

// Collects the amount in a stat block where only the chosen stat is set, then merges it. Bonuses
// add up over masteries: 5 health and then 3 health give 8. A stat that is not listed adds
// nothing, but the skill's bonus field is still filled.
void PassiveBonus(Skill& skill, PassiveStatType stat, int32_t amount) {
  CharacterStats bonus;
  switch (stat) {
    case PassiveStatType::HEALTH:
      bonus.m_Health = amount;
      break;
    case PassiveStatType::ATTACK:
      bonus.m_Attack = amount;
      break;
    case PassiveStatType::SUPPORT:
      bonus.m_Support = amount;
      break;
    case PassiveStatType::CRIT_CHANCE:
      bonus.m_CritChance = amount;
      break;
    case PassiveStatType::CRIT_DAMAGE:
      bonus.m_CritDamage = amount;
      break;
    default:
      break;
  }
  if (!skill.m_MasteryPassiveStatChanges) {
    skill.m_MasteryPassiveStatChanges = bonus;
  } else {
    skill.m_MasteryPassiveStatChanges->Add(bonus);
  }
}

// Works on the first special's pool and matches by id alone, unlike ApplyStatusEffect, which also
// compares the target.
void AddStatusToSpecialPool(Skill& skill, const StatusEffectData& status) {
  bool replaced = false;
  for (StatusEffectData& entry : skill.m_PoolOfRandomStatus) {
    if (entry.m_Id != status.m_Id) continue;
    entry = status.Clone();
    // These three lines have to follow the clone, which would otherwise overwrite them with the
    // mastery's own values.
    entry.m_Target = TargetType::UNDEFINED;
    entry.m_HitsAmount = 1;
    entry.m_ChancePerHit = Decimal(100);
    replaced = true;
  }
  if (!replaced) skill.m_PoolOfRandomStatus.push_back(status.Clone());
}

// Keeps only the first two status effects, minus the fast (or slow) ones.
void RemoveStatusEffects(Skill& skill, bool fast) {
  if (!skill.m_RaidStatusEffects || skill.m_RaidStatusEffects->empty()) return;
  StatusEffectSlots& effects = *skill.m_RaidStatusEffects;
  // A null entry is neither fast nor slow: it is never removable.
  const auto removable = [fast](const std::optional<StatusEffectData>& entry) {
    return entry && entry->m_IsFast == fast;
  };
  // Taken before the list is rebuilt, because the assignments below change its size.
  const bool hasSecond = effects.size() > 1;
  // When removing fast ones, [fast, slow] becomes [slow], [fast, fast] becomes empty and [slow,
  // fast] becomes [slow]. If neither of the first two is removable, the list is not rebuilt at
  // all.
  if (removable(effects[0])) {
    if (hasSecond && !removable(effects[1])) {
      // The new list is built with its own copy of the entry before it replaces the old one, so
      // reading from the list being assigned is fine.
      effects = StatusEffectSlots{effects[1]};
    } else {
      effects = StatusEffectSlots();
    }
  } else if (hasSecond && removable(effects[1])) {
    effects = StatusEffectSlots{effects[0]};
  }
}

void RemoveCombatBlock(Skill& skill, SkillPhase phase) {
  switch (phase) {
    case SkillPhase::SPECIAL:
      // Clears only the flag that the special is present; its other fields keep their values.
      // AddSpecial then sees the first place as free and fills it again.
      skill.m_HasSpecial = false;
      break;
    case SkillPhase::FAST_STATUS_EFFECTS:
      RemoveStatusEffects(skill, true);
      break;
    case SkillPhase::SLOW_STATUS_EFFECTS:
      RemoveStatusEffects(skill, false);
      break;
    case SkillPhase::STAT_CHANGES:
      // The list stays present but empty, whereas a removed condition below becomes absent.
      skill.m_StatChanges = StatChangeSlots();
      break;
    case SkillPhase::CONDITION:
      skill.m_SkillCondition.reset();
      break;
    default:
      // A shield, damage or heal phase; any other (SPECIAL_2 among them)
      // changes nothing.
      if (const auto block = CombatBlockAt(skill, phase)) block->m_Present = false;
      break;
  }
}

// The slot's members refer to fields of the skill, so writing through a const slot, even a
// temporary one, changes the skill itself. Which fields are written depends on the kind of
// special; those that a kind does not name keep what they held before.
void FillSpecial(const SpecialBlockFields<SkillEffectBlocks>& slot, const SpecialEffect& special) {
  slot.m_Present = true;
  slot.m_Kind = special.m_SpecialEffect;
  slot.m_Target = special.m_TargetSpecial;
  slot.m_ResolveAfterExpirations = special.m_SpecialResolveAfterExpirations;
  // Emptied for every kind, so that the pool of a special that was here earlier does not carry
  // over to one without a pool.
  slot.m_PoolOfRandomStatus.clear();
  switch (special.m_SpecialEffect) {
    case SpecialEffectType::GAIN_MANA_NEXT_TURN:
    case SpecialEffectType::NEXT_SKILL_COST_REDUCTION:
      // Replaces the target set above: these two kinds work without one.
      slot.m_Target = TargetType::UNDEFINED;
      slot.m_Amount = special.m_AmountSpecial;
      break;
    case SpecialEffectType::DISPEL:
    case SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION:
    case SpecialEffectType::DRAW:
    case SpecialEffectType::DISCARD:
    case SpecialEffectType::GAIN_GOLD:
      slot.m_Amount = special.m_AmountSpecial;
      break;
    case SpecialEffectType::DETONATE_BOMBS:
      break;
    case SpecialEffectType::INCREASE_STATUS_AMOUNT:
      slot.m_Amount = special.m_AmountSpecial;
      slot.m_StatusEffect = special.m_StatusEffectSpecial;
      slot.m_StatusEffectFilter = special.m_StatusEffectTypeSpecial;
      break;
    case SpecialEffectType::RANDOM_STATUS_EFFECTS:
      slot.m_Amount = special.m_AmountSpecial;
      slot.m_NumberOfRandomStatusApplied = special.m_NumberOfRandomStatusApplied;
      // A copy: the mastery record stays untouched by what later masteries
      // do to this skill's pool.
      if (special.m_PoolOfRandomStatus) slot.m_PoolOfRandomStatus = *special.m_PoolOfRandomStatus;
      break;
    case SpecialEffectType::STEAL_BUFFS:
    case SpecialEffectType::UNDEFINED:
      slot.m_Target = TargetType::UNDEFINED;
      break;
    default:
      break;
  }
}

// The special goes to the first free place. If both are taken it is dropped and the skill stays as
// it was. After the first special has been removed, a new one takes its place even when a second
// is present.
void AddSpecial(Skill& skill, const SpecialEffect& special) {
  if (!skill.m_HasSpecial) {
    FillSpecial(SpecialBlockAt(skill, false), special);
  } else if (!skill.m_HasSecondSpecial) {
    FillSpecial(SpecialBlockAt(skill, true), special);
  }
}

// Overwrites the block of the given phase, whether it was present or not: a damage of 10 with a
// block of value 4 becomes 4, not 14. A phase that is not shield, damage or heal has no such block
// and changes nothing.
void AddCombatBlock(Skill& skill, const CombatBlock& block) {
  const auto slot = CombatBlockAt(skill, block.m_Phase);
  if (!slot) return;
  slot->m_Present = true;
  slot->m_Value = Decimal::FromFloat(block.m_Value);
  slot->m_HitsAmount = block.m_HitsAmount;
  slot->m_Target = block.m_Target;
  slot->m_Multiplier = block.m_Multiplier;
  slot->m_MultiplierValue = Decimal::FromFloat(block.m_MultiplierValue);
  // The pointer is null for blocks that have no true damage flag.
  if (slot->m_TrueDamage != nullptr) *slot->m_TrueDamage = block.m_TrueDamage;
}

// Serves both adding and removing an attribute, with `value` telling which. Setting an attribute
// twice is the same as setting it once.
void SetAttribute(Skill& skill, SpellAttribute attribute, bool value) {
  switch (attribute) {
    case SpellAttribute::FOCUS:
      skill.m_HasFocus = value;
      break;
    case SpellAttribute::EXECUTE:
      skill.m_HasExecute = value;
      break;
    case SpellAttribute::RANDOM_CONSISTENT:
      skill.m_KeepRandomConsistent = value;
      break;
    case SpellAttribute::PIERCE:
      skill.m_IgnoresShield = value;
      break;
    case SpellAttribute::IGNORE_STATS:
      skill.m_IgnoreStats = value;
      break;
    case SpellAttribute::LOSE_SHIELD:
      skill.m_LoseShieldAfterSkill = value;
      break;
    default:
      break;
  }
}

// Hands one effect to its helper. For most kinds the quality picks the entry to apply and throws
// when the list is too short; removing a block and setting or clearing an attribute do not look at
// the quality, so they work at any.
void ApplyEffect(Skill& skill, const MasteryEffect& effect, int32_t quality) {
  switch (effect.m_TypeOfEffect) {
    case MasteryEffectType::INCREASE_STAT:
      IncreaseStat(skill, effect, quality);
      break;
    case MasteryEffectType::APPLY_STATUS_EFFECT:
      ApplyStatusEffect(skill, AtQuality(effect.m_QualityStatusEffectEffectValues, quality, "the status effects"));
      break;
    case MasteryEffectType::CHANGE_TARGET:
      ChangeTarget(skill, AtQuality(effect.m_QualityRetargeting, quality, "the retargetings"));
      break;
    case MasteryEffectType::PASSIVE_BONUS:
      PassiveBonus(skill, effect.m_PassiveStatModified,
                   RoundDecimalToInt(AtQuality(effect.m_QualityValues, quality, "the quality values")));
      break;
    case MasteryEffectType::ADD_CONDITION:
      // The new condition replaces the old one entirely, including what earlier masteries added to
      // it. A CONDITIONAL_VALUE effect therefore has to come after this one to count.
      skill.m_SkillCondition = AtQuality(effect.m_QualityConditionValues, quality, "the conditions");
      break;
    case MasteryEffectType::ADD_STAT_CHANGES:
      // Only the stats vary with the quality; expiration and target are the same for all of them.
      skill.AddStatChanges(SkillStatChanges(AtQuality(effect.m_QualityStatChangesValues, quality, "the stat changes"),
                                            effect.m_StatChangesExpiration, effect.m_StatChangesTarget,
                                            MultiplierType::NONE, Decimal::Zero));
      break;
    case MasteryEffectType::MODIFY_STAT_CHANGES: {
      // Read before the block is looked for, so a bad quality throws even if the skill has no stat
      // changes to modify.
      const CharacterStats& stats = AtQuality(effect.m_QualityStatChangesValues, quality, "the stat changes");
      SkillStatChanges* block = SlotAt(skill.m_StatChanges, effect.m_ModifySecondStatChanges ? 1 : 0);
      if (block != nullptr) {
        // A block may have no stats yet; it gets an empty set first, so that there is something to
        // add to.
        if (!block->m_BuffsAndDebuffs) block->m_BuffsAndDebuffs.emplace();
        block->m_BuffsAndDebuffs->Add(stats);
      }
      break;
    }
    case MasteryEffectType::ADD_STATUS_TO_SPECIAL_POOL:
      AddStatusToSpecialPool(skill, AtQuality(effect.m_QualityStatusEffectEffectValues, quality, "the status effects"));
      break;
    case MasteryEffectType::REMOVE_COMBAT_BLOCK:
      RemoveCombatBlock(skill, effect.m_PhaseToRemove);
      break;
    case MasteryEffectType::ADD_SPECIAL:
      AddSpecial(skill, AtQuality(effect.m_QualitySpecialEffectValues, quality, "the special effects"));
      break;
    case MasteryEffectType::ADD_ATTRIBUTE:
      SetAttribute(skill, effect.m_SpellAttribute, true);
      break;
    case MasteryEffectType::ADD_COMBAT_BLOCK:
      AddCombatBlock(skill, AtQuality(effect.m_QualityCombatBlockValues, quality, "the combat blocks"));
      break;
    case MasteryEffectType::REMOVE_ATTRIBUTE:
      SetAttribute(skill, effect.m_SpellAttribute, false);
      break;
    default:
      break;
  }
}

}  // namespace

// Changes the skill in place, so an effect that throws leaves those before it applied. A skill
// whose creation failed this way is only partly built.
void Skill::ApplyMastery(const Mastery& mastery, int32_t quality) {
  for (const MasteryEffect& effect : mastery.m_MasteryEffects) ApplyEffect(*this, effect, quality);
}

void Skill::ApplyMasteryById(const OrderedDictionary<std::string, Mastery>& masteries, const std::string& masteryId,
                             int32_t quality) {
  // The lookup comes first, so an id that is not found throws before the skill has changed.
  ApplyMastery(masteries.At(masteryId), quality);
}

}  // namespace Raid
