// A skill definition into a simulator skill, and the small records a skill,
// a passive, a condition and a mastery share: status effect applications
// and their kinds, random status pools, conditions, special effects and
// combat blocks.
#include <memory>

#include "content/convert/loaded_definitions.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/mastery_combat_block_data.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_condition_data.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_passive_data.h"
#include "content/defs/special_effect_data.h"
#include "content/defs/stat_changes_data.h"
#include "content/defs/status_effect_data_def.h"
#include "content/defs/status_effect_def.h"
#include "sim/combat/skill.h"
#include "sim/values/decimal.h"

namespace SimDataConverter {

namespace {

using Raid::Decimal;
using Raid::SpecialEffectType;
using Raid::TargetType;

// What one special block of a definition holds, whichever record it is in.
struct SpecialSource {
  // FirstSpecialOf, SecondSpecialOf and CreateSpecialEffect fill this struct by position, so the
  // order of members is part of the contract. Several neighbours are all int32_t: after a reorder
  // here the three lists would still compile and hand, say, the mana amount to the cards amount.
  SpecialEffectType kind = SpecialEffectType::UNDEFINED;
  TargetType target = TargetType::UNDEFINED;
  // Borrowed from the definition the source is built from, not owned, so a source must not outlive
  // that definition.
  const std::vector<RandomStatusEffectData>* pool = nullptr;
  int32_t numberApplied = 0;
  int32_t randomMultiplier = 0;
  bool dispelAll = false;
  int32_t dispelAmount = 0;
  int32_t manaAmount = 0;
  int32_t cardsAmount = 0;
  int32_t goldAmount = 0;
  Raid::StatusEffectFilter filter = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType status = Raid::StatusEffectType::UNDEFINED;
  int32_t statusAmount = 0;
};

// What the simulator gets of a special block by its kind.
struct SpecialValues {
  // Whatever a kind does not set in ResolveSpecial keeps these defaults, so a kind without an
  // amount reports 0 and one without a pool an empty vector.
  TargetType target = TargetType::UNDEFINED;
  int32_t amount = 0;
  // Set for INCREASE_STATUS_AMOUNT alone. Callers copy filter and status only when it is true and
  // otherwise leave the receiving record's own values untouched.
  bool carriesStatus = false;
  Raid::StatusEffectFilter filter = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType status = Raid::StatusEffectType::UNDEFINED;
  int32_t numberApplied = 0;
  std::vector<Raid::StatusEffectData> pool;
};

// `goldCarried`: a skill's block has a gold amount; a passive's or a
// mastery's special has none and treats gold as a kind without target.
SpecialValues ResolveSpecial(const SpecialSource& s, bool goldCarried) {
  SpecialValues v;
  // The target is kept unless a case clears it, so a kind that has no target must reset it
  // explicitly below.
  v.target = s.target;
  switch (s.kind) {
    case SpecialEffectType::DISPEL:
      // The dispel-all flag wins over the amount: with the flag set and an amount of 2 the result
      // is 100, without the flag it is 2.
      v.amount = s.dispelAll ? 100 : s.dispelAmount;
      break;
    case SpecialEffectType::GAIN_MANA_NEXT_TURN:
    case SpecialEffectType::NEXT_SKILL_COST_REDUCTION:
      v.amount = s.manaAmount;
      v.target = TargetType::UNDEFINED;
      break;
    // Reads the same mana amount as the two kinds above but keeps its target, which is why it
    // cannot share their case.
    case SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION:
      v.amount = s.manaAmount;
      break;
    // Has no amount, yet needs its own case: falling to the default would clear its target.
    case SpecialEffectType::DETONATE_BOMBS:
      break;
    case SpecialEffectType::DRAW:
    case SpecialEffectType::DISCARD:
      v.amount = s.cardsAmount;
      break;
    case SpecialEffectType::INCREASE_STATUS_AMOUNT:
      v.amount = s.statusAmount;
      v.carriesStatus = true;
      v.filter = s.filter;
      v.status = s.status;
      break;
    case SpecialEffectType::RANDOM_STATUS_EFFECTS:
      // The multiplier travels in the general amount field, while the number of effects to apply
      // has a field of its own. The pool entries are given the block's target here, since an entry
      // names none itself.
      v.amount = s.randomMultiplier;
      v.numberApplied = s.numberApplied;
      v.pool = CreateRandomStatusPool(s.pool, s.target);
      break;
    case SpecialEffectType::GAIN_GOLD:
      if (goldCarried) {
        v.amount = s.goldAmount;
        break;
      }
      // Reached only when the caller's record has no gold: the amount stays 0 and the target is
      // dropped, the same result as the default case.
      v.target = TargetType::UNDEFINED;
      break;
    default:
      v.target = TargetType::UNDEFINED;
      break;
  }
  return v;
}

void FillSkillSpecial(Raid::Skill& skill, bool second, const SpecialSource& source) {
  // The block is a local that is never copied back. Its members stand for the skill's own fields,
  // the first or the second set as `second` tells, so each assignment below writes straight into
  // the skill.
  Raid::SpecialBlockFields<Raid::SkillEffectBlocks> block = Raid::SpecialBlockAt(skill, second);
  block.m_Kind = source.kind;
  SpecialValues values = ResolveSpecial(source, true);
  block.m_Target = values.target;
  block.m_Amount = values.amount;
  block.m_NumberOfRandomStatusApplied = values.numberApplied;
  block.m_PoolOfRandomStatus = std::move(values.pool);
  // Without this check a DRAW block, for instance, would overwrite the skill's status fields with
  // the defaults of SpecialValues.
  if (values.carriesStatus) {
    block.m_StatusEffectFilter = values.filter;
    block.m_StatusEffect = values.status;
  }
}

// Must stay in step with SecondSpecialOf and with the member order of SpecialSource. The pool is
// passed by address, so the result is meant to be used while `d` is alive, as CreateSkill does
// within one call.
SpecialSource FirstSpecialOf(const SkillDef& d) {
  return {d.m_SpecialEffect,
          d.m_TargetSpecial,
          &d.m_PoolOfRandomStatus,
          d.m_NumberOfRandomStatusApplied,
          d.m_RandomStatusAmountMultiplier,
          d.m_DispelAll,
          d.m_DispelAmount,
          d.m_ManaAmount,
          d.m_CardsAmount,
          d.m_GoldAmount,
          d.m_StatusEffectTypeSpecial,
          d.m_StatusEffectSpecial,
          d.m_StatusEffectAmountSpecial};
}

SpecialSource SecondSpecialOf(const SkillDef& d) {
  return {d.m_SpecialEffect2,
          d.m_TargetSpecial2,
          &d.m_PoolOfRandomStatus2,
          d.m_NumberOfRandomStatusApplied2,
          d.m_RandomStatusAmountMultiplier2,
          d.m_DispelAll2,
          d.m_DispelAmount2,
          d.m_ManaAmount2,
          d.m_CardsAmount2,
          d.m_GoldAmount2,
          d.m_StatusEffectTypeSpecial2,
          d.m_StatusEffectSpecial2,
          d.m_StatusEffectAmountSpecial2};
}

// The condition character of a passive: the subject the trigger names.
Raid::ConditionCharacter PassiveConditionCharacter(const SkillPassiveData& p) {
  if (p.m_Trigger == Raid::PassiveTrigger::DURING_PLAY_SKILL) {
    // The cast keeps the number and changes only the type, so the enumerators of the definition's
    // enum have to line up with those of ConditionCharacter. The same holds for the cast below.
    return static_cast<Raid::ConditionCharacter>(p.m_ConditionCharacterSelfTarget);
  }
  if (p.m_Trigger == Raid::PassiveTrigger::TARGETED_BY_SKILL) {
    return static_cast<Raid::ConditionCharacter>(p.m_ConditionCharacterSelfCaster);
  }
  // For any other trigger both character fields of the definition are ignored.
  return Raid::ConditionCharacter::SELF;
}

Raid::PassiveData CreatePassiveData(const SkillPassiveData& p) {
  // A condition left in the definition under a trigger that does not read one is replaced by NONE.
  // An ON_KILL passive therefore arrives with NONE whatever its condition field holds. Only the
  // kind is replaced: the conditional and its amount are still passed on below.
  const Raid::ConditionType condition = p.TriggerReadsCondition() ? p.m_Condition : Raid::ConditionType::NONE;
  // The element counts only for a COMBO condition, judged on the condition
  // as carried.
  const Raid::Element element =
      condition == Raid::ConditionType::COMBO ? p.m_ConditionalElement : Raid::Element::UNDEFINED;
  // Stays null when the passive has no special effect, so readers have to test it first.
  std::shared_ptr<const Raid::SpecialEffect> special;
  if (p.m_SpecialEffect) special = std::make_shared<const Raid::SpecialEffect>(CreateSpecialEffect(*p.m_SpecialEffect));
  return Raid::PassiveData(p.m_Trigger, condition, p.m_Conditional, p.m_ConditionAmount, PassiveConditionCharacter(p),
                           p.m_TypeOfSkill, p.m_ConditionalStatusEffectType, p.m_ConditionalStatusEffect, element,
                           false, p.m_Effect, CreateStatusEffectData(p.m_StatusEffect), p.m_StatChanges, special,
                           Decimal::FromFloat(p.m_ValueChange));
}

// Keeps "no data" as an empty optional. CreateSkill still pushes that as a slot, so the second
// stat change stays at index 1 even when the first has no data.
std::optional<Raid::SkillStatChanges> StatChangesOf(const std::optional<StatChangesData>& data) {
  if (!data) return std::nullopt;
  return data->ToSkillStatChanges();
}

}  // namespace

// Builds a new skill on each call. Optional parts follow one pattern: the flag is always written,
// the values only when the flag is set, so numbers left behind in a definition under a cleared
// flag do not reach the simulator. A second part also needs its first part.
Raid::SkillPtr CreateSkill(const SkillDef& d) {
  auto skill = std::make_shared<Raid::Skill>();
  Raid::Skill& s = *skill;

  s.m_Name = d.Name;
  // The owner is set only when the skill is marked as owned and the hero reference resolves.
  // Otherwise m_OwnerId keeps its initial value.
  if (d.m_OwnedByHero && d.m_ParentHero.Get() != nullptr) s.m_OwnerId = d.m_ParentHero->m_Id;
  s.m_SkillDefId = d.m_Id;

  // Passive is tested before ultimate because a definition may be marked as both. Such a skill
  // costs nothing but still carries both flags, which are copied after this chain.
  if (d.m_IsPassive) {
    s.m_ManaCost = 0;
    s.m_UltimateCost = 0;
  } else if (d.m_IsUltimate) {
    s.m_ManaCost = 0;
    s.m_UltimateCost = d.m_UltimateCharges;
  } else {
    s.m_ManaCost = d.m_ManaCost;
    s.m_UltimateCost = 0;
  }
  s.m_IsUltimate = d.m_IsUltimate;
  s.m_IsPassive = d.m_IsPassive;

  s.m_Melee = d.m_ApplySliding;
  s.m_IgnoresShield = d.m_IgnoreShield;
  s.m_HasFocus = d.m_HasFocus;
  s.m_HasExecute = d.m_HasExecute;
  s.m_KeepRandomConsistent = d.m_KeepRandomConsistent;
  s.m_Instant = d.m_Instant;
  s.m_IgnoreStats = d.m_IgnoreStats;
  s.m_LoseShieldAfterSkill = d.m_LoseShieldAfterSkill;
  s.m_AdditionalCritChance = d.m_AdditionalCritChance;
  s.m_AdditionalCritDamage = d.m_AdditionalCritDamage;
  s.m_TotalCooldownTurns = d.m_CooldownTurns;
  s.m_CastTurns = d.m_TurnsToCast;
  // The running counter starts at the cast time, not at the full cooldown: a skill with 1 cast
  // turn and a cooldown of 4 begins with the counter at 1 and the total at 4.
  s.m_CooldownTurns = d.m_TurnsToCast;
  // The same for every skill; the definition has no say in it.
  s.m_UsesPerRaid = 1000;
  s.m_IsPrimary = d.m_Type == SkillDef::SkillType::PRIMARY;
  s.m_TurnsUnplayed = 0;
  s.m_Drawable = true;
  s.m_HasCastedStatusAmount = false;
  // Without a rarity the level keeps the value a new Skill has.
  if (const RarityDef* rarity = d.GetRarityDef()) s.m_Level = rarity->m_InitialLevel;
  s.m_ExtraLevels = 0;

  // The passive block of a definition is read only for passive skills. For others m_PassiveData
  // stays unset, even if the definition has the block filled in.
  if (d.m_IsPassive) s.m_PassiveData = CreatePassiveData(d.m_SkillPassive);

  s.m_HasDamage = d.m_HasDamage;
  // A second damage flagged without a first is dropped, flag and values alike. Heals, shields and
  // specials follow the same rule.
  s.m_HasSecondDamage = d.m_HasDamage && d.m_HasSecondDamage;
  s.m_HasDoneDamage = false;
  s.m_CriticalHits = 0;
  s.m_Kills = 0;
  if (d.m_HasDamage) {
    s.m_Damage1 = Decimal::FromFloat(d.m_Damage1);
    s.m_HitsAmountDamage1 = d.m_HitsAmountDamage1;
    s.m_TargetDamage1 = d.m_TargetDamage1;
    s.m_MultiplierDamage1 = d.m_MultiplierDamage1;
    s.m_MultiplierValueDamage1 = Decimal::FromFloat(d.m_MultiplierValueDamage1);
    s.m_IsTrueDamage1 = d.m_IsTrueDamage1;
    if (d.m_HasSecondDamage) {
      s.m_Damage2 = Decimal::FromFloat(d.m_Damage2);
      s.m_HitsAmountDamage2 = d.m_HitsAmountDamage2;
      s.m_TargetDamage2 = d.m_TargetDamage2;
      s.m_MultiplierDamage2 = d.m_MultiplierDamage2;
      s.m_MultiplierValueDamage2 = Decimal::FromFloat(d.m_MultiplierValueDamage2);
      s.m_IsTrueDamage2 = d.m_IsTrueDamage2;
    }
  }

  s.m_HasSpecial = d.m_HasSpecial;
  s.m_SpecialResolveAfterExpirations = d.m_SpecialResolveAfterExpirations;
  s.m_SpecialResolveAfterExpirations2 = d.m_SpecialResolveAfterExpirations2;
  s.m_HasSecondSpecial = d.m_HasSpecial && d.m_HasSecondSpecial;
  s.m_PoolOfRandomStatus.clear();
  s.m_PoolOfRandomStatus2.clear();
  // FillSkillSpecial does not look at these flags itself, so they must be written before this
  // point and tested here.
  if (s.m_HasSpecial) FillSkillSpecial(s, false, FirstSpecialOf(d));
  if (s.m_HasSecondSpecial) FillSkillSpecial(s, true, SecondSpecialOf(d));

  s.m_HasHeal = d.m_HasHeal;
  s.m_HasSecondHeal = d.m_HasHeal && d.m_HasSecondHeal;
  s.m_HasDoneHealing = false;
  if (d.m_HasHeal) {
    s.m_Heal1 = Decimal::FromFloat(d.m_Heal1);
    s.m_FullHeal1 = d.m_FullHeal1;
    s.m_HitsAmountHeal1 = d.m_HitsAmountHeal1;
    s.m_TargetHeal1 = d.m_TargetHeal1;
    s.m_MultiplierHeal1 = d.m_MultiplierHeal1;
    s.m_MultiplierValueHeal1 = Decimal::FromFloat(d.m_MultiplierValueHeal1);
    // If this flag is off the second heal stays at its initial values, although the definition may
    // hold numbers for it.
    if (d.m_HasSecondHeal) {
      s.m_Heal2 = Decimal::FromFloat(d.m_Heal2);
      s.m_FullHeal2 = d.m_FullHeal2;
      s.m_HitsAmountHeal2 = d.m_HitsAmountHeal2;
      s.m_TargetHeal2 = d.m_TargetHeal2;
      s.m_MultiplierHeal2 = d.m_MultiplierHeal2;
      s.m_MultiplierValueHeal2 = Decimal::FromFloat(d.m_MultiplierValueHeal2);
    }
  }

  s.m_HasShield = d.m_HasShield;
  s.m_HasSecondShield = d.m_HasShield && d.m_HasSecondShield;
  s.m_HasDoneShield = false;
  if (d.m_HasShield) {
    s.m_Shield1 = Decimal::FromFloat(d.m_Shield1);
    s.m_HitsAmountShield1 = d.m_HitsAmountShield1;
    s.m_TargetShield1 = d.m_TargetShield1;
    s.m_MultiplierShield1 = d.m_MultiplierShield1;
    s.m_MultiplierValueShield1 = Decimal::FromFloat(d.m_MultiplierValueShield1);
    if (d.m_HasSecondShield) {
      s.m_Shield2 = Decimal::FromFloat(d.m_Shield2);
      s.m_HitsAmountShield2 = d.m_HitsAmountShield2;
      s.m_TargetShield2 = d.m_TargetShield2;
      s.m_MultiplierShield2 = d.m_MultiplierShield2;
      s.m_MultiplierValueShield2 = Decimal::FromFloat(d.m_MultiplierValueShield2);
    }
  }

  // Assigned even when nothing is pushed, so a skill without stat changes has an empty list and
  // not a missing one. The status effects below work the same way.
  Raid::StatChangeSlots statChanges;
  if (d.m_HasStatChanges) {
    statChanges.push_back(StatChangesOf(d.m_FirstStatChanges));
    if (d.m_HasSecondStatChanges) statChanges.push_back(StatChangesOf(d.m_SecondStatChanges));
  }
  s.m_StatChanges = std::move(statChanges);

  Raid::StatusEffectSlots statusEffects;
  if (d.m_HasStatusEffect) {
    // The result is pushed even when it is empty. An effect whose definition is not found thus
    // leaves an empty slot and the other one keeps its index, so readers must test each slot.
    // CreateRandomStatusPool, by contrast, leaves such entries out.
    statusEffects.push_back(CreateStatusEffectData(d.m_StatusEffect1));
    if (d.m_HasSecondStatusEffect) statusEffects.push_back(CreateStatusEffectData(d.m_StatusEffect2));
  }
  s.m_RaidStatusEffects = std::move(statusEffects);

  // A definition whose condition is of kind NONE leaves m_SkillCondition unset.
  if (d.m_SkillCondition.HasCondition()) s.m_SkillCondition = CreateSkillCondition(&d.m_SkillCondition);
  return skill;
}

// Combines two sources: the application says who is hit, how often and how strongly, while the
// status effect definition decides whether an amount counts at all. Null data and an id without a
// loaded definition both give an empty optional, so the definitions must be loaded before anything
// is converted.
std::optional<Raid::StatusEffectData> CreateStatusEffectData(const StatusEffectDataDef* data) {
  if (data == nullptr) return std::nullopt;
  const StatusEffectDef* def = FindStatusEffectDef(data->m_StatusEffectDef);
  if (def == nullptr) return std::nullopt;
  Raid::StatusEffectData out;
  out.m_IsGuaranteed = data->m_IsGuaranteed;
  // A guaranteed effect gets 100 whatever chance is written beside the flag; only an unguaranteed
  // one, say with 30, keeps its own number.
  out.m_ChancePerHit = data->m_IsGuaranteed ? Decimal(100) : Decimal::FromFloat(data->m_ChancePerHit);
  out.m_Target = data->m_Target;
  out.m_HitsAmount = data->m_HitsAmount;
  out.m_IsFast = data->m_IsFast;
  out.m_ResolveAfterExpirations = data->m_ResolveAfterExpirations;
  // Judged on the status effect's definition, not on the application. An application with amount 3
  // of an effect without amount ends up with amount 0, multiplier NONE and multiplier value 0.
  if (def->m_HasAmount) {
    out.m_Amount = Decimal::FromFloat(data->m_Amount);
    out.m_Multiplier = data->m_Multiplier;
    out.m_MultiplierValue = Decimal::FromFloat(data->m_MultiplierValue);
  } else {
    out.m_Amount = Decimal();
    out.m_Multiplier = Raid::MultiplierType::NONE;
    out.m_MultiplierValue = Decimal();
  }
  out.m_Id = def->m_Id;
  out.m_StatusEffect = CreateStatusEffectRecord(def);
  return out;
}

std::optional<Raid::StatusEffectData> CreateStatusEffectData(const std::optional<StatusEffectDataDef>& data) {
  // The pointer handed on is used only during this call, so a temporary optional is fine as an
  // argument.
  return CreateStatusEffectData(data ? &*data : nullptr);
}

std::optional<Raid::StatusEffectRecord> CreateStatusEffectRecord(const StatusEffectDef* def) {
  if (def == nullptr) return std::nullopt;
  Raid::StatusEffectRecord r;
  r.m_Id = def->m_Id;
  r.m_Effect = def->m_Effect;
  r.m_KeywordIdentifier = def->m_KeywordIdentifier;
  r.m_HasAmount = def->m_HasAmount;
  // The scaling stat goes with the amount: an effect without one reports NONE even if its
  // definition names a stat.
  r.m_ScalingStat = def->m_HasAmount ? def->m_ScalingStat : Raid::StatusEffectScalingStat::NONE;
  r.m_Expiration = def->m_Expiration;
  r.m_IsBuff = def->m_IsBuff;
  r.m_IsConsideredDamage = def->m_IsConsideredDamage;
  r.m_IsConsideredHeal = def->m_IsConsideredHeal;
  r.m_IsConsideredShield = def->m_IsConsideredShield;
  r.m_IsInvisible = def->m_IsInvisible;
  r.m_PersistsThroughDeath = def->m_PersistsThroughDeath;
  // The simulator tells no behaviour id from an empty one; only a PASSIVE
  // kind naming its behaviour carries one.
  r.m_PassiveBehaviourId = def->GetSimPassiveBehaviourId();
  return r;
}

// Turns each pool entry into a plain application and sends it through CreateStatusEffectData, so
// the rules for amounts and guaranteed effects hold here too. A null pool gives an empty vector.
std::vector<Raid::StatusEffectData> CreateRandomStatusPool(const std::vector<RandomStatusEffectData>* pool,
                                                           Raid::TargetType target) {
  std::vector<Raid::StatusEffectData> out;
  if (pool == nullptr) return out;
  for (const RandomStatusEffectData& entry : *pool) {
    StatusEffectDataDef application;
    // An entry has no chance of its own, so 100 is used even when it is not guaranteed. The
    // difference between the two survives only in m_IsGuaranteed.
    application.m_ChancePerHit = 100.0f;
    application.m_HitsAmount = 1;
    application.m_Amount = entry.m_BaseAmount;
    application.m_IsGuaranteed = entry.m_IsGuaranteed;
    application.m_StatusEffectDef = entry.m_StatusEffectDef;
    application.m_Target = target;
    // Entries naming an unknown status effect are skipped, so the result can be shorter than the
    // pool and an index into one is not valid for the other.
    if (std::optional<Raid::StatusEffectData> converted = CreateStatusEffectData(&application)) {
      out.push_back(std::move(*converted));
    }
  }
  return out;
}

std::optional<Raid::SkillCondition> CreateSkillCondition(const SkillConditionData* data) {
  // Null and a condition of kind NONE are treated alike, so an engaged result always holds a real
  // condition.
  if (data == nullptr || !data->HasCondition()) return std::nullopt;
  // Translated by comparison and not by a cast as for passives: TARGET becomes OTHER, and every
  // other value becomes SELF.
  const Raid::ConditionCharacter character =
      data->m_ConditionCharacterSelfTarget == Raid::ConditionCharacterSelfTarget::TARGET
          ? Raid::ConditionCharacter::OTHER
          : Raid::ConditionCharacter::SELF;
  // This definition record supplies no type of skill, so the condition is built with ANY.
  Raid::SkillCondition c(data->m_Condition, Raid::TypeOfSkill::ANY, data->m_Conditional, data->m_ConditionAmount,
                         character, data->m_ConditionalStatusEffectType, data->m_ConditionalStatusEffect,
                         data->m_ConditionalElement, data->m_IsFast, data->m_TriggerAfterPhase);
  c.m_ConditionPhase = data->m_ConditionPhase;
  c.m_Modifier = data->m_Modifier;
  c.m_ModifierCombatAttributes = data->m_ModifierCombatAttributes;
  c.m_ModifierAdditionalEffects = data->m_ModifierAdditionalEffects;
  c.m_ModifierTarget = data->m_ModifierTarget;
  c.m_SpecialEffect = data->m_SpecialEffect;
  c.m_ModifierHitsAmount = data->m_ModifierHitsAmount;
  // Empty when the condition has no modifier effect or names one that is not loaded.
  c.m_ModifierStatusEffect = CreateStatusEffectData(data->m_ModifierStatusEffect);
  c.m_ModifierCombatExtraValue = Decimal::FromFloat(data->m_ModifierCombatExtraValue);
  c.m_ModifierAdditionalCombatValue = Decimal::FromFloat(data->m_ModifierAdditionalCombatValue);
  c.m_NumberOfRandomStatusApplied = data->m_NumberOfRandomStatus;
  // Built whatever the condition's special effect is, with the modifier's target on each entry. An
  // empty pool in the definition gives a pool that is present but empty.
  c.m_PoolOfRandomStatus = CreateRandomStatusPool(&data->m_PoolOfRandomStatus, data->m_ModifierTarget);
  c.m_ModifierStatChanges = data->m_ModifierStatChanges;
  // Taken through accessors and not from the raw fields: a filter or status left in the data under
  // another special effect, such as DRAW, comes out as ANY and UNDEFINED.
  c.m_StatusEffectTypeSpecial = data->CarriedStatusEffectTypeSpecial();
  c.m_StatusEffectSpecial = data->CarriedStatusEffectSpecial();
  return c;
}

Raid::SpecialEffect CreateSpecialEffect(const SpecialEffectData& data) {
  Raid::SpecialEffect e;
  e.m_SpecialResolveAfterExpirations = data.m_SpecialResolveAfterExpirations;
  e.m_SpecialEffect = data.m_SpecialEffect;
  // Listed by position like the skill sources. The literal 0 fills the gold slot, for which this
  // record has no field, and the `false` given to ResolveSpecial below keeps GAIN_GOLD from being
  // treated as having an amount.
  const SpecialSource source{data.m_SpecialEffect,
                             data.m_TargetSpecial,
                             &data.m_PoolOfRandomStatus,
                             data.m_NumberOfRandomStatusApplied,
                             data.m_RandomStatusAmountMultiplier,
                             data.m_DispelAll,
                             data.m_DispelAmount,
                             data.m_ManaAmount,
                             data.m_CardsAmount,
                             0,
                             data.m_StatusEffectTypeSpecial,
                             data.m_StatusEffectSpecial,
                             data.m_StatusEffectAmountSpecial};
  SpecialValues values = ResolveSpecial(source, false);
  e.m_TargetSpecial = values.target;
  e.m_AmountSpecial = values.amount;
  e.m_NumberOfRandomStatusApplied = values.numberApplied;
  e.m_PoolOfRandomStatus = std::move(values.pool);
  // The same guard as in FillSkillSpecial: for other kinds the record keeps its initial filter and
  // status.
  if (values.carriesStatus) {
    e.m_StatusEffectTypeSpecial = values.filter;
    e.m_StatusEffectSpecial = values.status;
  }
  return e;
}

// A field-by-field copy: no value depends on another, and the numbers are assigned as they are,
// without the Decimal::FromFloat step used for skills.
Raid::CombatBlock CreateCombatBlock(const CombatBlockData& data) {
  Raid::CombatBlock b;
  b.m_Phase = data.m_Phase;
  b.m_Value = data.m_Value;
  b.m_HitsAmount = data.m_HitsAmount;
  b.m_Target = data.m_Target;
  b.m_Multiplier = data.m_Multiplier;
  b.m_MultiplierValue = data.m_MultiplierValue;
  b.m_TrueDamage = data.m_TrueDamage;
  return b;
}

}  // namespace SimDataConverter
