// Damage, healing and shields of a cast: the caster's stat scaling, the
// bonuses of passives acting while the skill is played, critical hits, the
// status effects that change outgoing damage or protect a target, execute
// and instakill, and the three phase drivers.

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/condition_evaluation.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_amounts.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {

namespace {

// The values a damage, heal or shield phase reads of its skill.
struct PhaseValues {
  Decimal m_Value;
  // Stays 0 when the skill has no block at the phase, which makes the phase drivers return before
  // their first hit.
  int32_t m_Hits = 0;
  MultiplierType m_Multiplier = MultiplierType::NONE;
  Decimal m_MultiplierValue;
  bool m_TrueDamage = false;
  bool m_FullHeal = false;
};

// Copied when a phase starts: what its hits read stays as it was then.
PhaseValues ValuesOf(const Skill& s, SkillPhase phase) {
  // A phase without a block yields the defaults: no value, no hits, no multiplier and both flags
  // false.
  const auto block = CombatBlockAt(s, phase);
  if (!block) return {};
  // The two flags are pointers in the block, and a null one reads as false.
  return {block->m_Value,
          block->m_HitsAmount,
          block->m_Multiplier,
          block->m_MultiplierValue,
          block->m_TrueDamage != nullptr && *block->m_TrueDamage,
          block->m_FullHeal != nullptr && *block->m_FullHeal};
}

// Reads the flag from the skill at the moment of the hit, not from the copy that the phase driver
// took.
bool IsTrueDamage(const Skill& s, SkillPhase phase) {
  const auto block = CombatBlockAt(s, phase);
  return block && block->m_TrueDamage != nullptr && *block->m_TrueDamage;
}

// A missing passive, or one without passive data, counts as not having the effect, so callers may
// pass a character's passive slot unchecked.
bool HasPassiveEffect(const Skill* passive, PassiveEffect effect) {
  return passive != nullptr && passive->m_PassiveData && passive->m_PassiveData->m_Effect == effect;
}

// The share `factor` of `value`, rounded to a whole number; most hits have
// no share to add (a factor of 0), which needs no multiplying.
int32_t RoundedShare(Decimal value, Decimal factor) { return factor.IsZero() ? 0 : RoundDecimalToInt(value * factor); }

// A status amount read as a percentage, 0 when the character lacks it.
Decimal PercentOf(const Character& character, StatusEffectType kind) {
  if (!character.HasStatusEffect(kind)) return Decimal::Zero;
  // An amount of 25 becomes 0.25, ready to be used as a factor.
  return character.GetStatusEffectAmount(kind) / Decimal(100);
}

}  // namespace

// DealDamage does not go through here: it calls CalculateAttackAmount with stats it has already
// read for the critical chance.
Decimal SkillResolver::CalculateCasterAttackAmount(Decimal value, MultiplierType kind, Decimal extra,
                                                   bool factorOne) const {
  return CalculateAttackAmount(m_Caster->GetBaseStats(), m_Caster->GetTotalStatChanges(), value, kind, extra,
                               factorOne);
}

Decimal SkillResolver::CalculateCasterSupportAmount(Decimal value, MultiplierType kind, Decimal extra) const {
  return CalculateSupportAmount(m_Caster->GetBaseStats(), m_Caster->GetTotalStatChanges(), value, kind, extra);
}

// The character's own passive is held apart from its passive list, so both have to be searched.
bool SkillResolver::CasterHasPassiveWithEffect(PassiveEffect effect) const {
  if (HasPassiveEffect(m_Caster->m_PassiveSkill.get(), effect)) return true;
  return m_Caster->AnyPassiveSkill(
      m_SimBoard, [effect](const SkillPtr& passive) { return HasPassiveEffect(passive.get(), effect); });
}

// Only the IMPROVE_ effects return a number. The others act at once and return zero, so they leave
// the caller's sum unchanged.
Decimal SkillResolver::ApplyPassiveModifier(const SkillPtr& passive, const CharacterPtr& target) {
  if (!passive || !passive->m_PassiveData) return Decimal::Zero;
  const PassiveData& data = *passive->m_PassiveData;
  // Picks made for a passive stay in this local, so they cannot replace the random ally and enemy
  // that the cast keeps in m_Cast for its later phases.
  RandomPicks scratch;
  switch (data.m_Effect) {
    case PassiveEffect::IMPROVE_SKILL_VALUE:
    case PassiveEffect::IMPROVE_CRIT_CHANCE:
    case PassiveEffect::IMPROVE_CRIT_DAMAGE:
      return data.m_ValueChange;
    case PassiveEffect::APPLY_STATUS_EFFECT:
      // The entry's targets are worked out relative to the target of the hit, so without one
      // nothing is applied.
      if (target && data.m_StatusEffect) {
        ApplyStatusEffects(passive, GetTargetSet(data.m_StatusEffect->m_Target, target, scratch, false),
                           *data.m_StatusEffect, CombatBlockSource::PASSIVE_MODIFIER, false, SkillPhase::UNDEFINED,
                           false, true);
      }
      return Decimal::Zero;
    case PassiveEffect::APPLY_STAT_CHANGES:
      if (target && data.m_StatChanges) {
        ApplyStatChanges(passive, *data.m_StatChanges,
                         GetTargetSet(data.m_StatChanges->m_Target, target, scratch, false), false,
                         SkillPhase::UNDEFINED);
      }
      return Decimal::Zero;
    case PassiveEffect::SPECIAL:
      if (data.m_SpecialEffect) {
        const SpecialEffect& special = *data.m_SpecialEffect;
        bool first = true;
        for (const CharacterPtr& c : GetTargetSet(special.m_TargetSpecial, target, scratch, false)) {
          // The stats rule comes from the skill being cast, not from the passive. The pool is
          // passed as a pointer into the passive's data, null when it has none.
          ApplySpecialEffect(special.m_SpecialEffect, special.m_AmountSpecial, special.m_StatusEffectTypeSpecial,
                             special.m_StatusEffectSpecial,
                             special.m_PoolOfRandomStatus ? &*special.m_PoolOfRandomStatus : nullptr,
                             special.m_NumberOfRandomStatusApplied, first, c, m_Skill->m_IgnoreStats,
                             CombatBlockSource::PASSIVE_MODIFIER, true);
          // Only the first character of the set is announced as the first target, however many
          // follow.
          first = false;
        }
      }
      return Decimal::Zero;
    // Effects such as IGNORE_SHIELD and INSTAKILL add nothing here; DealDamage asks for them
    // itself.
    default:
      return Decimal::Zero;
  }
}

// Call it once per hit and reuse the sum: a second call would apply the passives' status effects,
// stat changes and specials again.
Decimal SkillResolver::GetDuringPlayPassiveBonus(const CharacterPtr& target, SkillPhase phase) {
  if (!Combat::HasPassiveWithTrigger(*m_Caster, m_SimBoard, PassiveTrigger::DURING_PLAY_SKILL)) return Decimal::Zero;
  SkillCastArgs args = CreateCastArgs(target);
  Decimal sum;
  // Gathered first, not walked in place: a modifier may attach a status
  // effect to the caster (a PASSIVE one adds a passive, which acts from the
  // next hit on) or take one away.
  for (const SkillPtr& passive : m_Caster->GetAllPassiveSkills(m_SimBoard)) {
    // One set of arguments serves all the questions, so a new aim set by one passive is seen by
    // the next. The modifier still gets the original target.
    if (m_Caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, phase, nullptr, args, passive.get())) {
      sum += ApplyPassiveModifier(passive, target);
    }
  }
  // A null passive in the question stands for the caster's own one, which is asked after the whole
  // list.
  if (m_Caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, phase, nullptr, args, nullptr)) {
    sum += ApplyPassiveModifier(m_Caster->m_PassiveSkill, target);
  }
  return sum;
}

// Guards every call of Slay, which makes no checks of its own. Allies are exempt, so an execute or
// instakill that reaches a friendly target leaves it standing.
bool SkillResolver::CanBeSlain(const Character& target) const {
  return target.m_IsAlive && !IsAlly(target) && !target.HasStatusEffect(StatusEffectType::UNKILLABLE) &&
         !target.HasStatusEffect(StatusEffectType::INVINCIBLE) && !target.HasStatusEffect(StatusEffectType::ICE_BLOCK);
}

void SkillResolver::Slay(const CharacterPtr& target, bool& killed, const SkillCastArgs& args,
                         CombatBlockSource source) {
  // Health is set directly, without TakeDamage, so neither a shield nor a resistance has a say.
  // Health and the flag change before the simulator check, so a prediction sees the kill too.
  target->m_CurHP = 0;
  killed = true;
  if (m_Simulator == nullptr) return;
  // The snapshot goes out before Die, so the report of the blow precedes whatever the death sets
  // off.
  m_Simulator->EmitDamageSnapshot(0, *target, source, false, false, false, false, true, true, std::nullopt, nullptr);
  target->Die(args);
}

// The order inside matters: passives and the early condition act first, so their changes count in
// this hit; then come the critical roll, the scaling and the damage; then execute and instakill,
// which look at the health that is left; last the late condition and the kill count.
void SkillResolver::DealDamage(Decimal value, const SkillCastArgs& args, CombatBlockSource source, SkillPhase phase) {
  const CharacterPtr& target = args.m_Target;
  // A target that died to an earlier hit of the same phase is skipped here, before any passive,
  // condition or random draw, so the remaining hits on it have no side effects.
  if (!target || !target->m_IsAlive) return;
  Skill& skill = *m_Skill;
  const bool trueDamage = IsTrueDamage(skill, phase);
  // Once set, the flag stays set; a hit of true damage alone does not set it.
  skill.m_HasDoneDamage = skill.m_HasDoneDamage || !trueDamage;

  // Passives see a hit from the condition phase as one from DAMAGE_1. The conditions and the true
  // damage flag still go by the real phase.
  const SkillPhase passivePhase = phase == SkillPhase::CONDITION ? SkillPhase::DAMAGE_1 : phase;
  // The caster's passives can change during the hit (a modifier may attach
  // a passive status effect), so later uses ask afresh; until a passive is
  // asked nothing can give the caster one, so the first answer holds for
  // the bonus and the shield piercing.
  const auto duringPlayPassives = [this] {
    return Combat::HasPassiveWithTrigger(*m_Caster, m_SimBoard, PassiveTrigger::DURING_PLAY_SKILL);
  };
  const bool duringPlay = duringPlayPassives();
  // Has to run before the caster's stats are read below, since a passive may change them.
  const Decimal bonus = duringPlay ? GetDuringPlayPassiveBonus(target, passivePhase) : Decimal::Zero;
  // The bonus is one sum over all triggered passives. The caster's own passive decides whether it
  // counts towards the value, while for the critical bonuses a passive from the list is enough.
  const bool valuePassive = HasPassiveEffect(m_Caster->m_PassiveSkill.get(), PassiveEffect::IMPROVE_SKILL_VALUE);
  Decimal x0 = value + (valuePassive ? bonus : Decimal::Zero);
  // Built when a passive is first asked, then kept: asking may aim it at
  // the enemy in front, and the later questions see that.
  std::optional<SkillCastArgs> passiveArgs;
  const auto targetArgs = [&]() -> SkillCastArgs& {
    if (!passiveArgs) passiveArgs.emplace(CreateCastArgs(target));
    return *passiveArgs;
  };

  // The skill's own flag is tested first, so the passives are not asked, and no arguments are
  // built, when the answer is already known.
  const bool ignoreShield =
      skill.m_IgnoresShield ||
      (duringPlay && m_Caster->HasTriggeringPassiveEffect(PassiveTrigger::DURING_PLAY_SKILL, passivePhase, targetArgs(),
                                                          PassiveEffect::IGNORE_SHIELD));

  const bool improves = ConditionModifierIs(ConditionModifier::IMPROVES_SKILL);
  // Conditions that do not improve the skill apply their modifier before the hit if they can
  // already be judged; the others get their turn after it.
  if (skill.IsConditional() && !improves && IsConditionMetAtPhase(phase, target, true, false, false, false)) {
    ApplyConditionModifier(m_Skill, m_Caster, target);
  }

  // A zero bonus adds nothing whichever passives the caster has, and both
  // bonuses are only ever rounded to whole numbers: the passives are looked
  // up only for a bonus that counts.
  const bool countedBonus = !bonus.IsZero();
  Decimal critChanceBonus =
      countedBonus && CasterHasPassiveWithEffect(PassiveEffect::IMPROVE_CRIT_CHANCE) ? bonus : Decimal::Zero;
  Decimal critDamageBonus =
      countedBonus && CasterHasPassiveWithEffect(PassiveEffect::IMPROVE_CRIT_DAMAGE) ? bonus : Decimal::Zero;
  bool instakill = false;
  bool execute = false;
  if (improves && IsConditionMetAtPhase(phase, target, true, false, false, false)) {
    // Taken once, since computing it has side effects. They happen whichever attribute the
    // condition names, even one that the switch ignores.
    const Decimal m = ImprovementAmount();
    switch (skill.m_SkillCondition->m_ModifierCombatAttributes) {
      case CombatAttribute::DAMAGE:
        // Added before the scaling, so the caster's stats act on the improvement as well.
        x0 += m;
        break;
      case CombatAttribute::CRIT_CHANCE:
        critChanceBonus += m;
        break;
      case CombatAttribute::CRIT_DAMAGE:
        critDamageBonus += m;
        break;
      case CombatAttribute::INSTAKILL:
        // Handed to TakeDamage, and it also turns off the search for INSTAKILL passives after the
        // hit.
        instakill = true;
        break;
      case CombatAttribute::EXECUTE:
        // Only remembered here: the threshold is compared with the health left after the hit.
        execute = true;
        break;
      default:
        break;
    }
  }

  // Read only now, so that stat changes made by the passives and the early condition count in this
  // hit.
  const CharacterStats base = m_Caster->GetBaseStats();
  const CharacterStats changes = m_Caster->GetTotalStatChanges();
  const int32_t critStats = WrapAdd(WrapAdd(base.m_CritChance, changes.m_CritChance), skill.m_AdditionalCritChance);
  // A whole number plus nothing rounds to itself.
  const int32_t critChance =
      critChanceBonus.IsZero() ? critStats : RoundDecimalToInt(Decimal(critStats) + critChanceBonus);
  // A chance of 130 becomes 100. Without the cap, the roll of 100 that stands for "no critical"
  // would pass as one.
  const int32_t cap = std::min(critChance, 100);

  const bool lucky = m_Caster->HasStatusEffect(StatusEffectType::LUCKY_STRIKE);
  Element element = m_Caster->m_Element;
  // The hit is critical when the roll is below the cap. It stays 0 for a chance of 100 or more,
  // which then needs no draw; 100 can never be critical. The generator is shared by the match, so
  // drawing in more or fewer cases would shift the later random results.
  int32_t roll = 0;
  bool noModifiers = false;
  if (trueDamage || skill.m_IgnoreStats) {
    element = Element::NORMAL;
    roll = 100;
    // Switches off STRONG, WEAK, INFUSION and the halving by UNKILLABLE. LETHAL is not covered: it
    // still adds to true damage unless the skill ignores stats.
    noModifiers = true;
  } else if (target->HasStatusEffect(StatusEffectType::FORTIFY)) {
    // Tested before LUCKY_STRIKE, so a fortified target takes no critical even from a lucky
    // caster. The percentage modifiers still apply.
    roll = 100;
    element = Element::NORMAL;
  } else if (lucky) {
    roll = 0;
  } else if (critChance <= 99) {
    DeterministicRandom* generator = Generator();
    // With a chance of 35, a draw that leaves 34 is critical and one that leaves 35 is not.
    // Without a generator nothing is drawn and the hit is not critical.
    roll = generator != nullptr ? generator->Next() % 100 : 100;
  }

  MultiplierType kind = MultiplierType::NONE;
  Decimal extra;
  // Damage from any other source has no multiplier and no extra amount.
  if (source == CombatBlockSource::MAIN_BLOCK) {
    const PhaseValues values =
        ValuesOf(skill, phase == SkillPhase::DAMAGE_1 ? SkillPhase::DAMAGE_1 : SkillPhase::DAMAGE_2);
    kind = values.m_Multiplier;
    extra =
        skill.ApplyMultiplier(values.m_MultiplierValue, kind, m_Caster.get(), target.get(), m_SkillResolutionContext);
  }
  Decimal scaled;
  if (skill.m_IgnoreStats) {
    scaled = x0 + extra;
  } else {
    // The caster's stats as read above: nothing since has changed them.
    scaled = CalculateAttackAmount(base, changes, x0, kind, extra, trueDamage);
    // A flat amount added before the percentages, so STRONG, WEAK and a critical hit act on it
    // too.
    if (m_Caster->HasStatusEffect(StatusEffectType::LETHAL)) {
      scaled += m_Caster->GetStatusEffectAmount(StatusEffectType::LETHAL);
    }
  }

  Decimal strong;
  Decimal weak;
  if (!noModifiers) {
    strong = PercentOf(*m_Caster, StatusEffectType::STRONG);
    weak = PercentOf(*m_Caster, StatusEffectType::WEAK);
    // INFUSION strengthens damage only when it scales with SUPPORT, the mirror of STRONG for heals
    // and shields that scale with ATTACK.
    if (kind == MultiplierType::SUPPORT) strong += PercentOf(*m_Caster, StatusEffectType::INFUSION);
  }
  // Both shares are taken from the same scaled amount and rounded separately; they do not
  // compound. 200 with STRONG 25 and WEAK 10 gives 200 + 50 - 20 = 230.
  Decimal x = scaled + Decimal(RoundedShare(scaled, strong)) - Decimal(RoundedShare(scaled, weak));

  const bool critical = roll < cap;
  if (critical) {
    const Decimal luckyAmount = lucky ? m_Caster->GetStatusEffectAmount(StatusEffectType::LUCKY_STRIKE) : Decimal::Zero;
    const Decimal critDamage =
        Decimal(WrapAdd(WrapAdd(WrapAdd(base.m_CritDamage, changes.m_CritDamage), skill.m_AdditionalCritDamage),
                        RoundDecimalToInt(critDamageBonus))) +
        luckyAmount;
    // Critical damage is a percentage on top of the hit: with a total of 50, 230 becomes 230 * 1.5
    // = 345.
    x = x * (Decimal::One + critDamage / Decimal(100));
    ++skill.m_CriticalHits;
  }
  if (!noModifiers && m_Caster->HasStatusEffect(StatusEffectType::UNKILLABLE)) {
    // The factor is 5 with one decimal place, 0.5: a caster that is UNKILLABLE deals half damage,
    // 230 becoming 115.
    x = x * Decimal::FromParts(5, 0, 0, false, 1);
  }

  // The amount is rounded to a whole number only here, after the critical and UNKILLABLE factors.
  bool killed = target->TakeDamage(RoundDecimalToInt(x), element, Combat::ResistanceTable(args.Database()), source,
                                   ignoreShield, critical, std::nullopt, trueDamage, instakill, args, false);

  const bool executing = execute || skill.m_HasExecute || m_Caster->HasStatusEffect(StatusEffectType::EXECUTE);
  // The limit is a tenth of the target's health and is strict: at 500 health, 49 left qualifies
  // and 50 does not. A target under the limit that cannot be slain does not go on to the instakill
  // passives.
  if (executing && Decimal(target->m_CurHP) < Decimal(target->m_Health) * Decimal::FromParts(1, 0, 0, false, 1)) {
    if (CanBeSlain(*target)) {
      Slay(target, killed, args, source);
      // The status effect is credited whenever the caster has it, even if the skill or its
      // condition would have allowed the execution too.
      if (m_Simulator != nullptr && m_Caster->HasStatusEffect(StatusEffectType::EXECUTE)) {
        m_Simulator->TrackForCharacter(m_Caster->GetStatusEffectId(StatusEffectType::EXECUTE), m_Caster.get());
      }
    }
  } else if (!instakill && duringPlayPassives()) {
    // The caster's own passive goes first; if it triggers with INSTAKILL, the list is not asked at
    // all.
    if (m_Caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, passivePhase, nullptr, targetArgs(), nullptr) &&
        HasPassiveEffect(m_Caster->m_PassiveSkill.get(), PassiveEffect::INSTAKILL)) {
      if (CanBeSlain(*target)) Slay(target, killed, args, source);
    } else {
      // The passives are gathered afresh, since the hit may have changed them. CanBeSlain is asked
      // again for each one, as an earlier entry may have slain the target.
      for (const SkillPtr& passive : m_Caster->GetAllPassiveSkills(m_SimBoard)) {
        if (m_Caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, passivePhase, nullptr, targetArgs(),
                                        passive.get()) &&
            HasPassiveEffect(passive.get(), PassiveEffect::INSTAKILL) && CanBeSlain(*target)) {
          Slay(target, killed, args, source);
        }
      }
    }
  }

  if (skill.IsConditional()) {
    if (improves) {
      if (IsConditionMetAtPhase(phase, target, false, false, false, critical)) {
        // Called for its side effects: the damage has been dealt, so the amount is dropped. Of the
        // improvements, only INSTAKILL can still act at this point.
        ImprovementAmount();
        if (skill.m_SkillCondition->m_ModifierCombatAttributes == CombatAttribute::INSTAKILL && CanBeSlain(*target)) {
          Slay(target, killed, args, source);
        }
      }
    } else if (IsConditionMetAtPhase(phase, target, false, killed, false, critical)) {
      // This check is told whether the hit killed and whether it was critical, which the one
      // before the damage could not know.
      ApplyConditionModifier(m_Skill, m_Caster, target);
    }
  }
  // Counts a kill by damage and one by Slay alike, at most once per hit.
  if (killed && !IsAlly(*target)) ++skill.m_Kills;
}

// The targets are taken by value because later hits may replace them.
void SkillResolver::ResolveDamagePhase(TargetType kind, TargetSet targets, CombatBlockSource source, SkillPhase phase) {
  // Fixes the value and the number of hits for the whole phase. DealDamage reads the multiplier
  // again at each hit.
  const PhaseValues values = ValuesOf(*m_Skill, phase);
  if (m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, false);
  if (values.m_Hits < 1) return;
  // These kinds are chosen anew for each hit after the first: a random pick may change, and the
  // lowest health may belong to someone else once a hit has landed. Other kinds keep their list,
  // and DealDamage passes over the dead.
  const bool redraws = kind == TargetType::RANDOM_ALLY || kind == TargetType::RANDOM_ENEMY ||
                       kind == TargetType::LOWEST_HEALTH_ALLY || kind == TargetType::LOWEST_HEALTH_ENEMY;
  for (int32_t hit = 0; hit < values.m_Hits; ++hit) {
    if (hit >= 1 && redraws) {
      // Passes on the target lock and the picks of the cast, so a redraw respects what earlier
      // phases and hits have settled.
      targets = GetPhaseTargets(kind, m_SkillResolutionContext->m_SelectedTargetLocked, m_Cast.m_Focus, m_Cast.m_Picks,
                                phase);
      if (m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, true);
    }
    // DealDamage normally sets this flag, but with no targets it does not run; on a board without
    // a simulator the phase still counts as having done damage.
    if (targets.empty() && m_Simulator == nullptr) {
      m_Skill->m_HasDoneDamage = m_Skill->m_HasDoneDamage || !values.m_TrueDamage;
    }
    // Each target gets its own arguments, so nothing changed in one hit's arguments reaches the
    // next target.
    for (const CharacterPtr& target : targets) DealDamage(values.m_Value, CreateCastArgs(target), source, phase);
  }
}

void SkillResolver::ResolveShieldPhase(std::span<const CharacterPtr> targets, CombatBlockSource source,
                                       SkillPhase phase) {
  ResolveSupportPhase(targets, source, phase, false);
}

void SkillResolver::ResolveHealPhase(std::span<const CharacterPtr> targets, CombatBlockSource source,
                                     SkillPhase phase) {
  ResolveSupportPhase(targets, source, phase, true);
}

// Shields and heals run alike; a heal skips dead targets, improves by HEAL
// instead of SHIELD, may heal to full, and ends in Heal instead of
// GainShield.
void SkillResolver::ResolveSupportPhase(std::span<const CharacterPtr> targets, CombatBlockSource source,
                                        SkillPhase phase, bool heal) {
  Skill& skill = *m_Skill;
  const PhaseValues values = ValuesOf(skill, phase);
  (heal ? skill.m_HasDoneHealing : skill.m_HasDoneShield) = true;
  if (m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, false);
  if (values.m_Hits < 1) return;
  const bool valuePassive = HasPassiveEffect(m_Caster->m_PassiveSkill.get(), PassiveEffect::IMPROVE_SKILL_VALUE);
  const bool improves = ConditionModifierIs(ConditionModifier::IMPROVES_SKILL);
  const CombatAttribute improved = heal ? CombatAttribute::HEAL : CombatAttribute::SHIELD;
  // What each heal or shield travels with: nothing in this phase aims the
  // cast anew (only choosing a phase's targets does), so they stay as made.
  const SkillCastArgs castArgs = CreateCastArgs(nullptr);
  for (int32_t hit = 0; hit < values.m_Hits; ++hit) {
    for (const CharacterPtr& target : targets) {
      // Skipped before the passives are asked, so a dead target does not set off their actions.
      if (heal && !target->m_IsAlive) continue;
      // Asked for every hit and target even when the sum goes unused, because the passives'
      // actions happen inside the call.
      const Decimal bonus = GetDuringPlayPassiveBonus(target, phase);
      Decimal value = values.m_Value + (valuePassive ? bonus : Decimal::Zero);
      if (skill.IsConditional()) {
        if (improves) {
          // The early and the late check are both made before the amount is worked out, since an
          // improvement has to be part of it. Damage makes the late check after the hit instead.
          // Improvements tied to ON_KILL are left out.
          if ((IsConditionMetAtPhase(phase, target, true, false, false, false) ||
               IsConditionMetAtPhase(phase, target, false, false, false, false)) &&
              !skill.HasCondition(ConditionType::ON_KILL)) {
            const Decimal m = ImprovementAmount();
            // The side effects of the improvement have happened by now, even when it is meant for
            // another attribute and adds nothing.
            if (skill.m_SkillCondition->m_ModifierCombatAttributes == improved) value += m;
          }
        } else if (IsConditionMetAtPhase(phase, target, true, false, false, false)) {
          ApplyConditionModifier(m_Skill, m_Caster, target);
        }
      }
      const Decimal extra = skill.ApplyMultiplier(values.m_MultiplierValue, values.m_Multiplier, m_Caster.get(),
                                                  target.get(), m_SkillResolutionContext);
      Decimal amount =
          skill.m_IgnoreStats ? value + extra : CalculateCasterSupportAmount(value, values.m_Multiplier, extra);
      // Replaces everything computed so far by the missing health: 500 with 320 left gives 180.
      // The caster's percentages below still come on top.
      if (heal && values.m_FullHeal) amount = Decimal(WrapSub(target->m_Health, target->m_CurHP));
      Decimal factor;
      if (!skill.m_IgnoreStats) {
        factor = PercentOf(*m_Caster, StatusEffectType::INFUSION);
        if (values.m_Multiplier == MultiplierType::ATTACK) factor += PercentOf(*m_Caster, StatusEffectType::STRONG);
      }
      // The percentages are added together and rounded as one share, and WEAK does not count. 200
      // scaling with ATTACK, with INFUSION 20 and STRONG 10, gives 200 + 60 = 260.
      const int32_t given = RoundDecimalToInt(amount + Decimal(RoundedShare(amount, factor)));
      if (heal) {
        target->Heal(given, source, castArgs, std::nullopt, false);
      } else {
        target->GainShield(given, source, castArgs, false);
      }
      // The late check runs after the heal or shield has landed, so it sees its result.
      // Improvements are excluded, having been settled before the amount.
      if (skill.IsConditional() && !improves && IsConditionMetAtPhase(phase, target, false, false, false, false)) {
        ApplyConditionModifier(m_Skill, m_Caster, target);
      }
    }
  }
}

}  // namespace Raid
