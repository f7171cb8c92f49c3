// The resolution pipeline of one cast: the phases in their fixed order, the
// condition's checks after each, the damage of status effects that react
// to casting, the caster's expirations, what waits for them, the end of the
// spell, the caster's passives, its ultimate and the round's record.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Entry `index` of the skill's status effects, or null. Applied in place:
// nothing in a cast changes the cast skill's own status effects (a skill
// scaled for its cast is a copy made before), and attaching copies them.
const StatusEffectData* StatusEntry(const Skill& skill, std::size_t index) {
  // The loops below ask for entries 0 and 1 whatever the length of the list, so a missing list, a
  // short list and an empty slot all have to give null.
  if (!skill.m_RaidStatusEffects || skill.m_RaidStatusEffects->size() <= index) return nullptr;
  const std::optional<StatusEffectData>& entry = (*skill.m_RaidStatusEffects)[index];
  // Points into the skill's own list, so it holds only while that list stays in place.
  return entry ? &*entry : nullptr;
}

// A passive without passive data counts as not being of this kind.
bool IsTargetedBySkillPassive(const Skill& passive) {
  return passive.m_PassiveData && passive.m_PassiveData->m_Trigger == PassiveTrigger::TARGETED_BY_SKILL;
}

}  // namespace

SkillResolver::SkillResolver(const SkillCastArgs& args)
    : m_Skill(args.m_Skill),
      m_Caster(args.m_Caster),
      m_Target(args.m_Target),
      m_Board(args.m_Board),
      m_SimBoard(args.m_SimBoard),
      m_SkillResolutionContext(args.m_SkillResolutionContext),
      m_Simulator(args.m_Simulator) {}

// Leaves the arguments without their skill, caster and target; the other members are copied as in
// the constructor above.
SkillResolver::SkillResolver(SkillCastArgs&& args)
    : m_Skill(std::move(args.m_Skill)),
      m_Caster(std::move(args.m_Caster)),
      m_Target(std::move(args.m_Target)),
      m_Board(args.m_Board),
      m_SimBoard(args.m_SimBoard),
      m_SkillResolutionContext(args.m_SkillResolutionContext),
      m_Simulator(args.m_Simulator) {}

// Made before any cast, so that reading it needs no guard.
const CharacterList SkillResolver::kNoBoard;

// Null when there is no simulator, so callers have to cope with having no generator. The simulator
// keeps ownership of the one returned.
DeterministicRandom* SkillResolver::Generator() const {
  if (m_Simulator == nullptr) return nullptr;
  if (!m_Simulator->m_TolkRandom) throw std::logic_error("a cast drew before the round's generators were created");
  return m_Simulator->m_TolkRandom.get();
}

void SkillResolver::TriggerPassivesNow(Character& character, PassiveTrigger trigger, SkillPhase phase) {
  character.TriggerPassives(trigger, phase, nullptr, CreateCastArgs(nullptr).ForPassiveTrigger(trigger));
}

// The condition is judged and its modifier applied with the cast's own m_Target, not with the
// targets the phase picked.
void SkillResolver::PostCheck(SkillPhase phase) {
  // Asked after every phase; most skills have no condition to check.
  if (m_Skill->IsConditional() && IsConditionMetAtPhase(phase, m_Target, false, false, true, false)) {
    ApplyConditionModifier(m_Skill, m_Caster, m_Target);
  }
}

// Holder and victims can differ: HAUNTED on the caster hurts its neighbours, while MADNESS and
// DECAY hurt the holder. The status is read once, before anybody is hurt, so every victim is given
// the same amount.
void SkillResolver::DamageFromCastingStatus(StatusEffectType kind, const CharacterPtr& holder,
                                            std::span<const CharacterPtr> victims) {
  const auto [amount, applier, id, element] = holder->GetStatusEffectInfo(kind, Board());
  for (const CharacterPtr& victim : victims) {
    // The applier takes the caster's place in these arguments, so the damage is dealt in the name
    // of whoever put the status on and not of its holder.
    const SkillCastArgs args(m_Skill, applier, victim, m_Board, m_SimBoard, m_SkillResolutionContext, m_Simulator);
    victim->TakeDamage(amount, element, Combat::ResistanceTable(args.Database()), CombatBlockSource::NONE, false, false,
                       id, false, false, args, true);
    if (m_Simulator != nullptr) m_Simulator->TrackForCharacter(id, applier.get());
  }
}

// Takes up the entries and specials that steps 7 and 11 of Resolve passed over. No PostCheck
// follows these phases; the next look at the condition is in ResolveEndOfSpell.
void SkillResolver::ResolveAfterExpirations() {
  Skill& skill = *m_Skill;
  // A reference to the context's flag, so a lock set during one phase is seen when the next one
  // picks its targets.
  bool& lock = m_SkillResolutionContext->m_SelectedTargetLocked;
  for (std::size_t index = 0; index < 2; ++index) {
    const StatusEffectData* entry = StatusEntry(skill, index);
    // Being fast wins over waiting: an entry with both flags was already applied in step 5.
    if (entry == nullptr || entry->m_IsFast || !entry->m_ResolveAfterExpirations) continue;
    const StatusEffectData& applied = *entry;
    const TargetSet targets =
        GetPhaseTargets(applied.m_Target, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SLOW_STATUS_EFFECTS);
    ApplyStatusEffects(m_Skill, targets, applied, CombatBlockSource::MAIN_BLOCK, index == 0,
                       SkillPhase::SLOW_STATUS_EFFECTS, false, false);
  }
  if (skill.m_HasSpecial && skill.m_SpecialResolveAfterExpirations) {
    ResolveSpecialPhase(
        GetPhaseTargets(skill.m_TargetSpecial, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SPECIAL),
        skill.m_IgnoreStats, CombatBlockSource::SPECIAL, SkillPhase::SPECIAL);
  }
  // Tested apart from the first special, so a skill whose first special ran in step 7 can still
  // have its second one run here.
  if (skill.m_HasSecondSpecial && skill.m_SpecialResolveAfterExpirations2) {
    ResolveSpecialPhase(
        GetPhaseTargets(skill.m_TargetSpecial2, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SPECIAL_2),
        skill.m_IgnoreStats, CombatBlockSource::SPECIAL, SkillPhase::SPECIAL_2);
  }
}

void SkillResolver::ResolveEndOfSpell() {
  Skill& skill = *m_Skill;
  // Only a condition acts at the end of the spell.
  if (!skill.IsConditional()) return;
  if (skill.HasCondition(ConditionType::ON_KILL) &&
      skill.m_SkillCondition->m_ConditionPhase == SkillPhase::END_OF_SPELL) {
    // Two kills apply the modifier twice and no kill applies it not at all. The return keeps the
    // general check below from adding one more.
    for (int32_t kill = 0; kill < skill.m_Kills; ++kill) ApplyConditionModifier(m_Skill, m_Caster, m_Target);
    return;
  }
  if (!IsConditionMetAtPhase(SkillPhase::END_OF_SPELL, m_Target, false, false, false, skill.m_CriticalHits > 0)) {
    return;
  }
  ApplyConditionModifier(m_Skill, m_Caster, m_Target);
  if (skill.HasCondition(ConditionType::ON_CRIT)) {
    // Starts at 1 because the line above the test has already applied the modifier once: three
    // critical hits give 1 + 2 = 3.
    for (int32_t crit = 1; crit < skill.m_CriticalHits; ++crit) ApplyConditionModifier(m_Skill, m_Caster, m_Target);
  }
}

namespace {

// These marks live on the skill object, which outlasts the cast. Resolve clears them at both ends
// of a cast that is not a passive's, so old marks cannot count in a new cast.
void ResetCastCounters(Skill& skill) {
  skill.m_HasDoneDamage = false;
  skill.m_HasDoneHealing = false;
  skill.m_HasDoneShield = false;
  skill.m_CriticalHits = 0;
  skill.m_Kills = 0;
  skill.m_HasCastedStatusAmount = false;
}

}  // namespace

// The order of the steps matters beyond the phases themselves. The marks cleared in step 1 are
// read in steps 13, 15, 16 and 19, so whatever sets them has to run in between.
void SkillResolver::Resolve() {
  SkillResolutionContext& context = *m_SkillResolutionContext;
  const bool side = m_Caster->m_IsPlayer;
  const bool passive = m_Skill->m_IsPassive;

  // 1. Start of the cast.
  if (!passive) {
    // Set before the phases, so this caster's element already counts for HasTriforce: after FIRE
    // and NATURE, a WATER caster completes the set within its own cast.
    context.SetElementCaster(side, m_Caster->m_Element);
    ResetCastCounters(*m_Skill);
  } else if (m_Skill->m_PassiveData && m_Skill->m_PassiveData->m_ConditionData &&
             m_Skill->m_PassiveData->m_ConditionData->m_Condition == ConditionType::FULL_PREVIOUS_SKILL_COST) {
    // Scaled on a copy, because the character's own passive has to keep its base amounts. With a
    // last cost of 3, an amount of 2 would otherwise become 6 on one cast and 18 on the next.
    m_Skill = m_Skill->ClonePtr();
    m_Skill->MultiplyAmounts(Decimal(context.GetLastSkillManaCost(side)));
  }
  // Bound after the possible clone; taken earlier, it would name the unscaled skill.
  Skill& skill = *m_Skill;

  // 2. The cast's own state.
  const SkillCastArgs castArgs = CreateCastArgs(nullptr);
  // Starts empty, so no picks are left from before. The picks are then handed to each phase of
  // this cast.
  m_Cast = CastState();
  m_Cast.m_Focus = skill.m_HasFocus;
  bool& lock = context.m_SelectedTargetLocked;

  // 3. The condition's latch.
  if (skill.IsConditional()) skill.m_SkillCondition->m_ConditionData->m_ConditionHasTriggered = false;

  // 4. TARGETED_BY_SKILL passives fire at most once per cast.
  for (const CharacterPtr& character : Board()) {
    if (!character || !character->m_IsAlive) continue;
    // The flags grow to one more than the passive list.
    std::vector<bool>& flags = character->m_TargetedBySkillFlags;
    // Slot 0 belongs to m_PassiveSkill and the later slots to the passive list. False means that
    // the passive may still fire in this cast; passives of other kinds are set to true at once. A
    // TARGETED_BY_SKILL main passive with one other passive in the list gives false, true.
    if (flags.empty()) flags.push_back(false);
    if (character->m_PassiveSkill && character->m_PassiveSkill->m_PassiveData) {
      flags[0] = !IsTargetedBySkillPassive(*character->m_PassiveSkill);
    }
    // Most characters have no passive list at all: nothing to walk.
    if (!Combat::HasPassiveList(*character, m_SimBoard)) continue;
    std::size_t flag = 0;
    character->ForEachPassiveSkill(m_SimBoard, [&](const SkillPtr& entry) {
      // The index is raised before it is used, so the first list entry gets slot 1. The pushed
      // value is only a placeholder, overwritten on the next line.
      if (++flag == flags.size()) flags.push_back(false);
      flags[flag] = !IsTargetedBySkillPassive(*entry);
    });
  }

  // 5. Fast status effects.
  for (std::size_t index = 0; index < 2; ++index) {
    const StatusEffectData* entry = StatusEntry(skill, index);
    if (entry == nullptr || !entry->m_IsFast) continue;
    const StatusEffectData& applied = *entry;
    const TargetSet targets =
        GetPhaseTargets(applied.m_Target, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::FAST_STATUS_EFFECTS);
    ApplyStatusEffects(m_Skill, targets, applied, CombatBlockSource::MAIN_BLOCK, index == 0,
                       SkillPhase::FAST_STATUS_EFFECTS, false, false);
  }
  // Stands outside any test, so the condition is checked even when the skill has no fast effect.
  // The stat change and slow effect checks work the same way, while shields, specials, damage and
  // heals are checked only when they ran.
  PostCheck(SkillPhase::FAST_STATUS_EFFECTS);

  // 6. Shields.
  if (skill.m_HasShield) {
    ResolveShieldPhase(
        GetPhaseTargets(skill.m_TargetShield1, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SHIELD_1),
        CombatBlockSource::MAIN_BLOCK, SkillPhase::SHIELD_1);
    PostCheck(SkillPhase::SHIELD_1);
    // A second shield is reached only through the first: without m_HasShield this flag has no
    // effect. Second damage and second heals are nested alike.
    if (skill.m_HasSecondShield) {
      ResolveShieldPhase(
          GetPhaseTargets(skill.m_TargetShield2, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SHIELD_2),
          CombatBlockSource::MAIN_BLOCK, SkillPhase::SHIELD_2);
      PostCheck(SkillPhase::SHIELD_2);
    }
  }

  // 7. Specials before the expirations.
  if (skill.m_HasSpecial && !skill.m_SpecialResolveAfterExpirations) {
    ResolveSpecialPhase(
        GetPhaseTargets(skill.m_TargetSpecial, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SPECIAL),
        skill.m_IgnoreStats, CombatBlockSource::SPECIAL, SkillPhase::SPECIAL);
    PostCheck(SkillPhase::SPECIAL);
    if (skill.m_HasSecondSpecial && !skill.m_SpecialResolveAfterExpirations2) {
      ResolveSpecialPhase(
          GetPhaseTargets(skill.m_TargetSpecial2, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SPECIAL_2),
          skill.m_IgnoreStats, CombatBlockSource::SPECIAL, SkillPhase::SPECIAL_2);
      PostCheck(SkillPhase::SPECIAL_2);
    }
  }

  // 8. Damage.
  if (skill.m_HasDamage) {
    ResolveDamagePhase(
        skill.m_TargetDamage1,
        GetPhaseTargets(skill.m_TargetDamage1, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::DAMAGE_1),
        CombatBlockSource::MAIN_BLOCK, SkillPhase::DAMAGE_1);
    PostCheck(SkillPhase::DAMAGE_1);
    if (skill.m_HasSecondDamage) {
      // Targets are picked only now, after the first hit and its condition check, so characters
      // killed by that hit are already dead when the choice is made.
      ResolveDamagePhase(
          skill.m_TargetDamage2,
          GetPhaseTargets(skill.m_TargetDamage2, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::DAMAGE_2),
          CombatBlockSource::MAIN_BLOCK, SkillPhase::DAMAGE_2);
      PostCheck(SkillPhase::DAMAGE_2);
    }
  }

  // 9. Heals.
  if (skill.m_HasHeal) {
    ResolveHealPhase(GetPhaseTargets(skill.m_TargetHeal1, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::HEAL_1),
                     CombatBlockSource::MAIN_BLOCK, SkillPhase::HEAL_1);
    PostCheck(SkillPhase::HEAL_1);
    if (skill.m_HasSecondHeal) {
      ResolveHealPhase(GetPhaseTargets(skill.m_TargetHeal2, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::HEAL_2),
                       CombatBlockSource::MAIN_BLOCK, SkillPhase::HEAL_2);
      PostCheck(SkillPhase::HEAL_2);
    }
  }

  // 10. Stat changes, before the slow status effects.
  if (skill.m_StatChanges) {
    // A copy: a block's own effects never change the skill's list.
    const StatChangeSlots blocks = *skill.m_StatChanges;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      // An empty slot is passed over, so the second block can be present without the first.
      if (!blocks[i]) continue;
      const TargetSet targets =
          GetPhaseTargets(blocks[i]->m_Target, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::STAT_CHANGES);
      // The flag here marks the second block, whereas ApplyStatusEffects is passed index == 0,
      // which marks the first entry.
      ApplyStatChanges(m_Skill, *blocks[i], targets, i == 1, SkillPhase::STAT_CHANGES);
    }
  }
  PostCheck(SkillPhase::STAT_CHANGES);

  // 11. Slow status effects.
  for (std::size_t index = 0; index < 2; ++index) {
    const StatusEffectData* entry = StatusEntry(skill, index);
    // With step 5 and ResolveAfterExpirations this splits the entries without overlap: fast ones
    // go first, waiting ones last and the rest here.
    if (entry == nullptr || entry->m_IsFast || entry->m_ResolveAfterExpirations) continue;
    const StatusEffectData& applied = *entry;
    const TargetSet targets =
        GetPhaseTargets(applied.m_Target, lock, m_Cast.m_Focus, m_Cast.m_Picks, SkillPhase::SLOW_STATUS_EFFECTS);
    ApplyStatusEffects(m_Skill, targets, applied, CombatBlockSource::MAIN_BLOCK, index == 0,
                       SkillPhase::SLOW_STATUS_EFFECTS, false, false);
  }
  PostCheck(SkillPhase::SLOW_STATUS_EFFECTS);

  // 12. LOSE_SHIELD.
  if (skill.m_LoseShieldAfterSkill) {
    // Also removes shield that this same cast gave in step 6. It is gone before the casting
    // statuses below deal their damage.
    m_Caster->m_CurShield = 0;
    if (m_Simulator != nullptr) m_Simulator->EmitShieldLostSnapshot(*m_Caster, true);
  }

  // 13. Status effects that react to casting, then the caster's expirations.
  if (!passive) {
    // The damage comes before the expirations, so a status that ends with this cast still hurts
    // once more.
    if (m_Caster->HasStatusEffect(StatusEffectType::MADNESS)) {
      DamageFromCastingStatus(StatusEffectType::MADNESS, m_Caster, std::span<const CharacterPtr>(&m_Caster, 1));
    }
    if (m_Caster->HasStatusEffect(StatusEffectType::HAUNTED)) {
      DamageFromCastingStatus(StatusEffectType::HAUNTED, m_Caster, GetAdjacentAllies(*m_Caster, Board()));
    }
    const CharacterList& live = Board();
    const auto decaying = [](const CharacterPtr& c) {
      return c && c->m_IsAlive && c->HasStatusEffect(StatusEffectType::DECAY);
    };
    // Without a decaying character nothing reacts, and nothing changes
    // while the board is walked: the walk is skipped.
    if ((skill.m_HasDoneShield || skill.m_HasDoneHealing) && std::any_of(live.begin(), live.end(), decaying)) {
      // The board as it stands now (a reaction may change the live list); it
      // holds at most six characters.
      SmallList<CharacterPtr, 8> board;
      for (const CharacterPtr& character : live) board.push_back(character);
      for (const CharacterPtr& character : board) {
        // Asked again for each character, because damage to an earlier one may have killed a later
        // one or ended its DECAY.
        if (decaying(character)) {
          DamageFromCastingStatus(StatusEffectType::DECAY, character, std::span<const CharacterPtr>(&character, 1));
        }
      }
    }
    m_Caster->ApplyExpiration(Expiration::SKILL_CASTED, castArgs);
    // A skill scaled by SUPPORT uses these effects up even if it neither healed nor shielded,
    // unless it ignores stats.
    if (skill.m_HasDoneShield || skill.m_HasDoneHealing ||
        (skill.UsesMultiplierType(MultiplierType::SUPPORT) && !skill.m_IgnoreStats)) {
      m_Caster->ApplyExpiration(Expiration::SUPPORT_SKILL_CASTED, castArgs);
    }
    // Here m_IgnoreStats rules out both halves of the test, while above it rules out only the
    // multiplier half. A skill that ignores stats and has both healed and dealt damage ends
    // SUPPORT_SKILL_CASTED effects but not DAMAGE_SKILL_CASTED ones.
    if (!skill.m_IgnoreStats && (skill.m_HasDoneDamage || skill.UsesMultiplierType(MultiplierType::ATTACK))) {
      m_Caster->ApplyExpiration(Expiration::DAMAGE_SKILL_CASTED, castArgs);
    }
  }

  // 14. What waits for the expirations, also for passives.
  ResolveAfterExpirations();

  // 15. The end of the spell.
  ResolveEndOfSpell();

  // 16. STATUS_AMOUNT_SKILL_CASTED.
  if (!passive) {
    // The mark left during the cast is enough. Otherwise the skill's own list decides by what it
    // contains, whether or not the effect was put on anybody.
    bool castAmount = skill.m_HasCastedStatusAmount;
    if (!castAmount && skill.m_RaidStatusEffects) {
      castAmount = std::any_of(skill.m_RaidStatusEffects->begin(), skill.m_RaidStatusEffects->end(),
                               [](const std::optional<StatusEffectData>& entry) {
                                 if (!entry || !entry->m_StatusEffect) return false;
                                 return entry->m_StatusEffect->m_HasAmount &&
                                        !Combat::IsIncreaseKind(entry->m_StatusEffect->m_Effect);
                               });
    }
    // Comes after step 14, so the waiting status effects are applied while the caster's effects
    // with this expiration still hold.
    if (castAmount) m_Caster->ApplyExpiration(Expiration::STATUS_AMOUNT_SKILL_CASTED, castArgs);
  }

  // 17. A fulfilled condition fires TRIGGER_CONDITION passives.
  if (skill.IsConditional()) {
    ConditionData& data = *skill.m_SkillCondition->m_ConditionData;
    // Lowered in step 3, so true means that the condition was fulfilled during this cast. Only
    // COMBO is counted as a statistic, but the passives fire for every kind of condition.
    if (data.m_ConditionHasTriggered) {
      if (m_Simulator != nullptr && data.m_Condition == ConditionType::COMBO) {
        m_Simulator->TrackStat(TrackingStat::COMBOS, 1, m_Caster.get());
      }
      FirePassives(*m_Caster, PassiveTrigger::TRIGGER_CONDITION, SkillPhase::UNDEFINED);
    }
    // Cleared after the passives, which still find it true while they run.
    data.m_ConditionHasTriggered = false;
  }

  // 18. The simulator's record of the cast.
  if (m_Simulator != nullptr) {
    // The simulator's board decides which side is player 1 when there is one, otherwise the
    // context does. Passive casts reach this step too and clear the stunned element as well.
    const bool player1 = m_SimBoard != nullptr ? side == m_SimBoard->m_Player1 : side == context.m_Player1;
    (player1 ? context.m_StunnedElementPlayer1 : context.m_StunnedElementPlayer2) = Element::UNDEFINED;
    const CharacterList& board = Board();
    const bool enemyAlive = std::any_of(board.begin(), board.end(), [side](const CharacterPtr& c) {
      return c && c->m_IsPlayer != side && c->m_IsAlive;
    });
    // Only the side whose flag is true can mark this. Empty slots count as nobody, so a board
    // without any enemy gives the same answer as one whose enemies are all dead.
    if (side && !enemyAlive) m_Simulator->MarkTripleKill();
    m_Simulator->TrackSkillPlayed(skill, context.m_ManaPaid, m_Caster.get());
  }

  // 19. The round's record, passives and ultimate of a played card.
  if (!passive) {
    // Written only now, so during the phases GetLastElement and GetLastSkillManaCost still
    // described the spell before this one. The passives fired below see the new values.
    context.SetLastElement(side, m_Caster->m_Element);
    context.SetLastSkillManaCost(side, context.m_ManaPaid);
    // A spell does not count itself in its own phases: the third spell of a round finds 2 there,
    // while its PLAY_SKILL passives find 3.
    context.AddSpellPlayedThisRound(side);
    // Once per cast, however many critical hits there were.
    if (skill.m_CriticalHits >= 1) {
      FirePassives(*m_Caster, PassiveTrigger::ON_CRIT_DONE, SkillPhase::UNDEFINED);
      m_Caster->ApplyExpiration(Expiration::CRIT_DONE, castArgs);
    }
    FirePassives(*m_Caster, PassiveTrigger::PLAY_SKILL, SkillPhase::UNDEFINED);
    if (m_Caster->m_Ultimate) {
      // Playing the ultimate sets the charges back to 0 and makes it drawable again; any other
      // played skill adds charge instead. The charge is given the skill's m_ManaCost, not the mana
      // paid that is recorded above.
      if (skill.m_IsUltimate) {
        m_Caster->m_UltimateCharges = 0;
        m_Caster->m_Ultimate->m_Drawable = true;
      } else {
        m_Caster->GainUltimateCharge(m_Simulator, m_SimBoard, UltimateChargeEvent::SPELL_PLAYED, skill.m_ManaCost);
      }
    }
    m_Caster->m_HasPlayedSkill = true;
    // Having a damage block is enough, even if no damage was done.
    if (skill.m_HasDamage || skill.m_HasDoneDamage) m_Caster->m_HasPlayedSkillThatDealsDamage = true;
    // Has to come last in this step, because the lines above still read the critical hits and the
    // damage mark.
    ResetCastCounters(skill);
  }

  // 20. The target lock ends with the cast.
  context.m_SelectedTargetLocked = false;
}

}  // namespace Raid
