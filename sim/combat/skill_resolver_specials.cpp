// Special effects of a cast: dispelling, extra mana next round, permanent
// cost reductions, detonating bombs, drawing and discarding cards, raising
// attached status amounts, random status effects from a pool, and gold. A
// skill's special phases, a condition's additional effect, a passive and a
// power's full dispel all apply them one target at a time.

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/rounding.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// The parameters of one of the skill's two specials.
struct SpecialParameters {
  SpecialEffectType m_Kind;
  int32_t m_Amount;
  StatusEffectFilter m_Filter;
  StatusEffectType m_StatusKind;
  const std::vector<StatusEffectData>* m_Pool;
  int32_t m_Number;
};

// Every phase other than SPECIAL_2 reads the first special, so a caller has to pass SPECIAL_2 to
// reach the second.
SpecialParameters ParametersOf(const Skill& s, SkillPhase phase) {
  const auto special = SpecialBlockAt(s, phase == SkillPhase::SPECIAL_2);
  return {special.m_Kind,
          special.m_Amount,
          special.m_StatusEffectFilter,
          special.m_StatusEffect,
          &special.m_PoolOfRandomStatus,
          special.m_NumberOfRandomStatusApplied};
}

// Most pools of random status effects are short: their candidates stay
// inline.
constexpr std::size_t kInlineRandomStatusEffects = 16;

// The kind matters only for SPECIFIC; the other filters ignore it. A filter value outside the
// listed cases lets nothing pass.
bool PassesFilter(const StatusEffectRecord& record, StatusEffectFilter filter, StatusEffectType kind) {
  switch (filter) {
    case StatusEffectFilter::ANY:
      return true;
    case StatusEffectFilter::BUFF:
      return record.m_IsBuff;
    case StatusEffectFilter::DEBUFF:
      return !record.m_IsBuff;
    case StatusEffectFilter::SPECIFIC:
      return record.m_Effect == kind;
  }
  return false;
}

}  // namespace

// Runs in a fixed order: fast conditions, the special itself, the remaining conditions, and then
// the report of the targets. The targets are taken by value, so the caster appended below never
// shows up in the caller's list.
void SkillResolver::ResolveSpecialPhase(TargetSet targets, bool ignoreStats, CombatBlockSource source,
                                        SkillPhase phase) {
  Skill& skill = *m_Skill;
  const bool conditional = skill.IsConditional();
  const bool improves = ConditionModifierIs(ConditionModifier::IMPROVES_SKILL);
  for (const CharacterPtr& target : targets) {
    // A condition that improves the skill is left out of this loop and the one after the effects;
    // it changes the numbers in between and adds no effect of its own.
    if (conditional && !improves && IsConditionMetAtPhase(phase, target, true, false, false, false)) {
      ApplyConditionModifier(m_Skill, m_Caster, target);
    }
  }
  const SpecialParameters special = ParametersOf(skill, phase);
  // Mana goes to the caster's side whatever the skill targets. The extra entry guarantees at least
  // one pass through the loop even when the target list is empty, and the first flag keeps the
  // gain from being repeated. The caster also counts for the later conditions and the reported
  // targets.
  if (special.m_Kind == SpecialEffectType::GAIN_MANA_NEXT_TURN) targets.push_back(m_Caster);
  bool first = true;
  for (const CharacterPtr& target : targets) {
    // Fresh copies for each target: the condition may hold for one and not for the next, and an
    // improvement must not carry over. An amount of 2 improved by 1 is 3 for each target that
    // meets the condition, not 3 and then 4.
    int32_t amount = special.m_Amount;
    int32_t number = special.m_Number;
    if (improves && IsConditionMetAtPhase(phase, target, true, false, false, false)) {
      const Decimal m = ImprovementAmount();
      const CombatAttribute attribute = skill.m_SkillCondition->m_ModifierCombatAttributes;
      if (attribute == CombatAttribute::SPECIAL_AMOUNT) amount = RoundDecimalToInt(m) + amount;
      if (attribute == CombatAttribute::NUMBER_OF_RANDOM_STATUS) number = RoundDecimalToInt(m) + number;
    }
    ApplySpecialEffect(special.m_Kind, amount, special.m_Filter, special.m_StatusKind, special.m_Pool, number, first,
                       target, ignoreStats, source, number > 0);
    first = false;
  }
  // Asked after all targets have had the special, so these conditions see its results.
  for (const CharacterPtr& target : targets) {
    if (conditional && !improves && IsConditionMetAtPhase(phase, target, false, false, false, false)) {
      ApplyConditionModifier(m_Skill, m_Caster, target);
    }
  }
  if (m_Simulator != nullptr) m_Simulator->SetBlockTargets(targets, phase, false);
}

// Applies one special to one target; a null target is ignored. Mana, drawing, discarding and gold
// need a simulator and do nothing without one, while dispelling, cost reductions, bombs and status
// effects also work without it. The meaning of amount depends on the kind: a count, a percentage
// or a multiplier.
void SkillResolver::ApplySpecialEffect(SpecialEffectType kind, int32_t amount, StatusEffectFilter filter,
                                       StatusEffectType statusKind, const std::vector<StatusEffectData>* pool,
                                       int32_t number, bool firstTarget, const CharacterPtr& target, bool ignoreStats,
                                       CombatBlockSource source, bool chained) {
  if (!target) return;
  Simulator* const simulator = m_Simulator;
  // With both sides local every card is known here. Otherwise only the hand of the side marked
  // m_IsPlayer can be acted on.
  const bool local = simulator != nullptr && simulator->BothSidesAreLocal();
  switch (kind) {
    case SpecialEffectType::DISPEL: {
      // Enemies lose buffs, allies lose debuffs. The loop ends as soon as nothing suitable is
      // left, so an amount of 3 on a target with one matching effect removes and counts one.
      const bool buffs = !IsAlly(*target);
      for (int32_t i = 0; i < amount && !target->m_AttachedStatusEffects.empty(); ++i) {
        if (!target->DispelOneStatusEffect(buffs, source, CreateCastArgs(nullptr), chained)) break;
        if (simulator != nullptr) {
          simulator->TrackStat(IsAlly(*target) ? TrackingStat::DEBUFF_DISPELLED : TrackingStat::BUFFS_PURGED, 1,
                               m_Caster.get());
        }
      }
      break;
    }
    case SpecialEffectType::GAIN_MANA_NEXT_TURN:
      if (simulator != nullptr && firstTarget) {
        simulator->AddExtraManaNextRound(m_Caster->m_IsPlayer, amount);
        simulator->EmitManaGainSnapshot(amount, *m_Caster, source, chained);
      }
      break;
    case SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION:
      // The list is created on first use. Every reduction is added as an entry of its own, so
      // repeated ones do not replace each other.
      if (!target->m_ManaAlterationEnchantments) target->m_ManaAlterationEnchantments.emplace();
      target->m_ManaAlterationEnchantments->emplace_back(ManaAlterationSkillType::ANY,
                                                         ManaAlterationEffectType::DECREASE, amount);
      break;
    case SpecialEffectType::DETONATE_BOMBS:
      DetonateBombs(target, source);
      break;
    case SpecialEffectType::DRAW:
      if (simulator == nullptr) break;
      for (int32_t i = 0; i < amount; ++i) {
        if (local || target->m_IsPlayer) {
          const std::string card = target->DrawCard(*simulator);
          simulator->EmitDrawSnapshot(*target, card, source, chained, false);
        } else {
          // The card of a remote opponent is unknown, so nothing is drawn from its deck here; the
          // event still reports that a draw took place.
          simulator->EmitDrawSnapshot(*target, std::string("hidden"), source, chained, false);
        }
      }
      break;
    case SpecialEffectType::DISCARD: {
      // Unlike a draw, a discard by a remote opponent is skipped altogether, without even an
      // event.
      if (simulator == nullptr || !(local || target->m_IsPlayer)) break;
      // Caps the loop at the cards that can be discarded: an amount of 3 with two such cards gives
      // two discards. It is counted once and lowered with each pass.
      int32_t count = target->CountHandSkills(true);
      // Each side discards with its own generator, so a discard by one leaves the other's sequence
      // where it was. Swapping the two would change the cards chosen.
      const bool player1 = simulator->m_SimBoard && target->m_IsPlayer == simulator->m_SimBoard->m_Player1;
      DeterministicRandom* generator =
          (player1 ? simulator->m_TolkRandomDrawPlayer1 : simulator->m_TolkRandomDrawPlayer2).get();
      if (generator == nullptr) break;
      for (int32_t i = 0; i < amount && count > 0; ++i, --count) {
        const SkillPtr card = target->GetRandomHandSkill(true, *generator);
        // A card without a definition id cannot be removed by id. The event is still sent then,
        // with no id in it, and the pass counts.
        const SkillPtr removed = card && card->m_SkillDefId ? target->RemoveFromHand(*card->m_SkillDefId) : nullptr;
        simulator->EmitDiscardSnapshot(*target, removed ? removed->m_SkillDefId : std::nullopt, source, chained);
      }
      break;
    }
    // The amount is a percentage here; for the random status effects below it multiplies the
    // amounts, and number says how many effects to apply.
    case SpecialEffectType::INCREASE_STATUS_AMOUNT:
      IncreaseStatusAmounts(target, amount, filter, statusKind, source, chained);
      break;
    case SpecialEffectType::RANDOM_STATUS_EFFECTS:
      ApplyRandomStatusEffects(target, pool, number, amount, ignoreStats, source, chained);
      break;
    case SpecialEffectType::GAIN_GOLD:
      if (simulator != nullptr) {
        simulator->AddGold(amount);
        simulator->AddDeltaGold(amount);
      }
      break;
    default:
      // NEXT_SKILL_COST_REDUCTION acts through the cost of the side's next
      // card; STEAL_BUFFS does nothing.
      break;
  }
}

// Sets off every bomb on the target and splashes the living neighbours. The target's own share is
// not dealt in this method, which only detaches the bomb and deals the splash.
void SkillResolver::DetonateBombs(const CharacterPtr& target, CombatBlockSource source) {
  std::vector<StatusEffectData>& list = target->m_AttachedStatusEffects;
  bool first = true;
  // The index moves on only past entries that are not bombs. Detaching a bomb shifts the following
  // entries down, so the same index already names the next one; increasing it would skip an entry.
  for (std::size_t i = 0; i < list.size();) {
    if (Combat::KindOf(list[i]) != StatusEffectType::BOMB) {
      ++i;
      continue;
    }
    // A copy, because the entry is gone from the list after the detach while its id is still
    // needed for the splash.
    const StatusEffectData bomb = list[i];
    // Amount, element and neighbours must be read while the bomb is still attached, since the
    // detach changes the state they are taken from.
    const Decimal total = target->GetStatusEffectAmount(StatusEffectType::BOMB);
    const Element element = target->GetStatusEffectElement(StatusEffectType::BOMB);
    const CharacterPtr owner = Combat::FindById(Board(), bomb.m_CasterId);
    const TargetSet neighbours = GetAdjacentAllies(*target, Board());
    // Names the bomb's own caster, not the one detonating it, as the source of the damage.
    const SkillCastArgs args(m_Skill, owner, target, m_Board, m_SimBoard, m_SkillResolutionContext, m_Simulator);
    target->DetachStatusEffect(i, false, source, args, !first);
    first = false;
    // One fifth of the total: 30 splashes 6 to each living neighbour.
    const int32_t splash = RoundDecimalToInt(total * Decimal::FromParts(2, 0, 0, false, 1));
    for (const CharacterPtr& neighbour : neighbours) {
      if (!neighbour->m_IsAlive) continue;
      neighbour->TakeDamage(splash, element, Combat::ResistanceTable(args.Database()), source, false, false, bomb.m_Id,
                            false, false, args, true);
    }
  }
}

// Raises each matching amount by a percentage of its present value, without rounding. At 50
// percent an amount of 4 becomes 6, and a second use makes it 9.
void SkillResolver::IncreaseStatusAmounts(const CharacterPtr& target, int32_t percent, StatusEffectFilter filter,
                                          StatusEffectType statusKind, CombatBlockSource source, bool chained) {
  bool first = true;
  for (StatusEffectData& entry : target->m_AttachedStatusEffects) {
    const StatusEffectRecord& record = Combat::RecordOf(entry);
    // Invisible effects and effects without an amount are passed over before the filter is asked,
    // even when SPECIFIC names them.
    if (record.m_IsInvisible || !record.m_HasAmount || !PassesFilter(record, filter, statusKind)) continue;
    const Decimal delta = entry.m_Amount * (Decimal(percent) / Decimal(100));
    entry.m_Amount += delta;
    if (m_Simulator != nullptr) {
      // The change alone, for the event; nothing else reads it.
      StatusEffectData change = entry.Clone();
      change.m_Amount = delta;
      m_Simulator->EmitStatusEffectSnapshot(change, *target, source, StatusEffectContext::AMOUNT_CHANGED,
                                            !first || record.m_IsInvisible, chained, false);
    }
    first = false;
  }
}

// Picks up to number entries from the pool and attaches them to the target. With a simulator the
// choice is random and without repeats; without one a neutral placeholder stands in for each pick
// that would have needed chance.
void SkillResolver::ApplyRandomStatusEffects(const CharacterPtr& target, const std::vector<StatusEffectData>* pool,
                                             int32_t number, int32_t amount, bool ignoreStats, CombatBlockSource source,
                                             bool chained) {
  if (pool == nullptr || number < 1) return;
  // The entries are chosen by their place in the pool and applied from
  // there: only an amount scaled for this cast needs a copy of its own.
  using Places = SmallList<std::size_t, kInlineRandomStatusEffects>;
  Places candidates;
  for (std::size_t i = 0; i < pool->size(); ++i) {
    const StatusEffectData& entry = (*pool)[i];
    const StatusEffectRecord& record = Combat::RecordOf(entry);
    // An effect the target already has is worth choosing again only if it carries an amount, or if
    // the entry is guaranteed and the one in place is not.
    if (!target->HasStatusEffect(record.m_Effect) || record.m_HasAmount ||
        (entry.m_IsGuaranteed && !target->HasGuaranteedStatusEffect(record.m_Effect))) {
      candidates.push_back(i);
    }
  }
  Places chosen;
  StatusEffectData placeholder;
  bool placeholders = false;
  std::size_t count = 0;
  // When the candidates do not exceed the number, all are taken in pool order and the generator is
  // not touched. An empty list ends up here too, because number is at least 1, so the branches
  // below always have a candidate.
  if (number >= static_cast<int32_t>(candidates.size())) {
    chosen = std::move(candidates);
    count = chosen.size();
  } else if (m_Simulator != nullptr) {
    DeterministicRandom& generator = *Generator();
    // The first `left` candidates are those not yet chosen, in their order.
    std::size_t left = candidates.size();
    while (static_cast<int32_t>(chosen.size()) < number) {
      // One draw per pick, over the candidates that remain. From places 0, 1, 2, 3 an index of 1
      // takes place 1 and leaves 0, 2, 3; the next draw is over three.
      const auto index = static_cast<std::size_t>(generator.Next(0, static_cast<int32_t>(left)));
      chosen.push_back(candidates[index]);
      // Closes the gap and keeps the order. Moving the last candidate into the gap would be
      // shorter, but the same draws would then choose different effects.
      for (std::size_t j = index + 1; j < left; ++j) candidates[j - 1] = candidates[j];
      --left;
    }
    count = chosen.size();
  } else {
    // Without a generator no choice can be made, so the first candidate decides for all of them
    // whether the placeholder is a buff and whether it is guaranteed.
    const StatusEffectData& sample = (*pool)[candidates.front()];
    const char* id = Combat::IsBuff(sample) ? "status_effect_0169" : "status_effect_0170";
    placeholder.m_StatusEffect = CreateCastArgs(nullptr).Database().StatusEffects().At(id);
    placeholder.m_IsGuaranteed = sample.m_IsGuaranteed;
    placeholder.m_ChancePerHit = Decimal(100);
    placeholder.m_Id = id;
    placeholder.m_Amount = Decimal::One;
    placeholder.m_CasterId = m_Caster->m_Id;
    placeholder.m_Element = m_Caster->m_Element;
    placeholder.m_Multiplier = MultiplierType::NONE;
    placeholder.m_MultiplierValue = Decimal::Zero;
    placeholder.m_FirstRound = true;
    placeholders = true;
    // The same placeholder is attached this many times; chosen stays empty and must not be
    // indexed.
    count = static_cast<std::size_t>(number);
  }
  // Kept outside the loop for reuse and overwritten from the pool entry before each scaling, so no
  // amount carries over. An entry of 2 with an amount of 3 is attached as 6, and the pool itself
  // keeps its 2.
  StatusEffectData scaled;
  for (std::size_t i = 0; i < count; ++i) {
    const StatusEffectData& entry = placeholders ? placeholder : (*pool)[chosen[i]];
    const StatusEffectRecord& record = Combat::RecordOf(entry);
    const StatusEffectData* effect = &entry;
    if (m_Simulator != nullptr && record.m_HasAmount) {
      scaled = entry;
      scaled.m_Amount = entry.m_Amount * Decimal(amount);
      effect = &scaled;
      if (m_Skill && !Combat::IsIncreaseKind(record.m_Effect)) m_Skill->m_HasCastedStatusAmount = true;
    }
    // A status effect can count as damage, healing or shield done by the skill. The skill may be
    // absent, so it is checked first.
    if (m_Skill) {
      if (record.m_IsConsideredDamage) m_Skill->m_HasDoneDamage = true;
      if (record.m_IsConsideredHeal) m_Skill->m_HasDoneHealing = true;
      if (record.m_IsConsideredShield) m_Skill->m_HasDoneShield = true;
    }
    // The first effect is never marked as chained; later ones are, if the caller asked for
    // chaining.
    const bool chainedOn = chained && i > 0;
    // SILENCE on the caster stops everything that is not guaranteed. With a simulator the block is
    // reported and credited to whoever put the SILENCE there; without one the effect is simply
    // dropped.
    if (effect->m_IsGuaranteed || !m_Caster->HasStatusEffect(StatusEffectType::SILENCE)) {
      target->AttachStatusEffect(*effect, ignoreStats, source, Decimal::Zero, CreateCastArgs(nullptr), false, false,
                                 chainedOn);
    } else if (m_Simulator != nullptr) {
      const std::optional<std::string> silence = m_Caster->GetStatusEffectId(StatusEffectType::SILENCE);
      m_Simulator->EmitBlockedStatusEffectSnapshot(*effect, silence, *target, source, chainedOn, false);
      m_Simulator->TrackForCharacter(silence,
                                     m_Caster->GetStatusEffectCaster(StatusEffectType::SILENCE, Board()).get());
    }
  }
}

}  // namespace Raid
