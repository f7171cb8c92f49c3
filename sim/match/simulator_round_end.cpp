// The end of a round: end-of-round effects and passives, resting, the
// expirations of status effects and shields, the round's bookkeeping and
// the next cards; and the playing of queued passives between states.

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/target_set.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "sim/records/tracking_data.h"

namespace Raid {

namespace {

// The character's buffs or debuffs of the expiration expire; one without
// status effects has none to expire.
void ExpireIfAny(Character& character, Expiration expiration, bool buffs, const SkillCastArgs& args) {
  if (character.m_AttachedStatusEffects.empty()) return;
  if (buffs) {
    character.ExpireBuffs(expiration, args);
  } else {
    character.ExpireDebuffs(expiration, args);
  }
}

}  // namespace

bool Simulator::StepTriggerEndOfRoundPassives() {
  SimBoard& board = *m_SimBoard;
  SkillResolutionContext& context = *m_SkillResolutionContext;
  context.ResetRoundState(false, board.m_ManaPlayer1, board.m_ManaPlayer2);

  bool applied = false;
  // Three separate walks: regeneration reaches everybody before the first aftershock, and all
  // aftershocks come before the first poison. Life is tested again in each walk, so a character
  // who has died in between is passed over.
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_IsAlive || !character->HasStatusEffect(StatusEffectType::REGENERATION)) continue;
    character->ApplyRegeneration(m_StageCharacters, &board, &context, this);
    applied = true;
  }
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_IsAlive || !character->HasStatusEffect(StatusEffectType::AFTERSHOCK)) continue;
    character->ApplyAftershock(m_StageCharacters, &board, &context, this);
    applied = true;
  }
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_IsAlive || !character->HasStatusEffect(StatusEffectType::POISON)) continue;
    character->ApplyPoison(m_StageCharacters, &board, &context, this);
    applied = true;
  }
  bool played = false;
  for (const CharacterPtr& character : m_StageCharacters) {
    // The first call here empties the whole queue, so it also plays passives that the three walks
    // above have queued.
    if (character->m_IsAlive && TriggerPassivesAndResolve(PassiveTrigger::END_OF_ROUND, character)) played = true;
  }

  const bool handOver = applied || played;
  if (HasPendingPassives()) {
    // StepPlayPassive goes on to m_NextState once the queue is empty, so it has to be set before
    // the change to PLAY_PASSIVE.
    m_NextState = SimulatorState::RESTING;
    SetState(SimulatorState::PLAY_PASSIVE, handOver);
  } else {
    SetState(SimulatorState::RESTING, handOver);
  }
  return true;
}

bool Simulator::StepResting() {
  // The list is settled before anything expires or triggers, so a passive resolved below cannot
  // change who counts as resting.
  TargetSet resting;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_HasPlayedSkill) resting.push_back(character);
  }
  const SkillCastArgs args(*this);
  // Debuffs expire for all resting characters before any buff does, and both before the charges
  // and the ON_REST passives, which therefore see the remaining effects only.
  for (const CharacterPtr& character : resting) ExpireIfAny(*character, Expiration::REST, false, args);
  for (const CharacterPtr& character : resting) ExpireIfAny(*character, Expiration::REST, true, args);
  for (const CharacterPtr& character : resting) {
    // The charge is gained before this character's passives are resolved, and both are done for
    // one character before the next.
    character->GainUltimateCharge(this, m_SimBoard.get(), UltimateChargeEvent::RESTING, 0);
    TriggerPassivesAndResolve(PassiveTrigger::ON_REST, character);
  }
  return PendingPassivesThen(SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS);
}

bool Simulator::StepExpireEndOfRoundStatusEffects() {
  // The simulator's arguments, the same for every expiration.
  const SkillCastArgs args(*this);
  const auto expire = [&args](Character& character, Expiration expiration, bool buffs) {
    ExpireIfAny(character, expiration, buffs, args);
  };
  // The first of three walks: debuffs go, then STEELSKIN heals, then buffs go. The heal thus
  // happens without the expired debuffs but while the buffs are still attached.
  for (const CharacterPtr& character : m_StageCharacters) {
    // The flag is still false for a character whose cooldowns were not updated this round. Its
    // start-of-turn effects are expired here instead, so they do not outlast the round.
    if (!character->m_CooldownsUpdated) expire(*character, Expiration::START_OF_CHARACTER_TURN, false);
    expire(*character, Expiration::END_OF_ROUND, false);
    expire(*character, Expiration::TWO_ROUNDS, false);
  }
  for (const CharacterPtr& character : m_StageCharacters) {
    // A shield of 30 asks for a heal of 30 and is not used up by it. The shield is reduced in
    // StepExpireShields, which has to come later or there would be nothing left to heal from.
    if (!character->HasStatusEffect(StatusEffectType::STEELSKIN) || character->m_CurShield <= 0) continue;
    // The simulator's own arguments: the heal is reported (the client plays
    // the STEELSKIN heal from its snapshot), scored, and charges the
    // ultimate at the match's level.
    character->Heal(character->m_CurShield, CombatBlockSource::NONE, SkillCastArgs(*this),
                    character->GetStatusEffectId(StatusEffectType::STEELSKIN), true);
  }
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_CooldownsUpdated) expire(*character, Expiration::START_OF_CHARACTER_TURN, true);
    expire(*character, Expiration::END_OF_ROUND, true);
    expire(*character, Expiration::TWO_ROUNDS, true);
  }
  return PendingPassivesThen(SimulatorState::EXPIRE_SHIELDS);
}

bool Simulator::StepExpireShields() {
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->HasStatusEffect(StatusEffectType::BASTION)) {
      // BASTION keeps half of the shield: 30 becomes 15. An odd value such as 15 gives 7.5, which
      // is then rounded to a whole number. Everyone else loses the shield entirely.
      character->m_CurShield = RoundDecimalToInt(Decimal(character->m_CurShield) * Decimal(50) / Decimal(100));
    } else {
      character->m_CurShield = 0;
    }
  }
  return PendingPassivesThen(SimulatorState::END_OF_ROUND);
}

bool Simulator::StepEndOfRound() {
  // Comes before the draws, so the next cards are dealt after the old choices, targets and queue
  // have gone.
  ClearRoundState();
  // No cards are drawn once the match is decided, which also leaves the generators alone.
  if (!IsMatchOver(true)) {
    if (Config().IsTraining()) {
      DrawTrainingRoundCards();
    } else {
      DrawRoundCards();
    }
  }
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsAlive) {
      // Makes up the tick for a living character whose cooldowns were not updated during the
      // round; the flag keeps the others from ticking twice. Moveset cooldowns of characters that
      // are not heroes tick regardless of it.
      if (!character->m_CooldownsUpdated) character->TickCooldowns(nullptr);
      if (!character->m_IsHero) character->TickMovesetCooldowns();
    }
    character->EndRound(this);
    if (character->IsTracked()) {
      // Converted to Decimal before dividing, as whole numbers would lose the fraction: 45 of 60
      // gives 75.
      character->m_Tracking->AddHealthPercentage(Decimal(character->m_CurHP) / Decimal(character->m_Health) *
                                                 Decimal(100));
    }
  }
  if (CheckMatchEnd(SimulatorState::NEXT_STAGE, true, true)) return true;
  // The last round itself is played in full: with a maximum of 10, round 9 leads to another round
  // and round 10 to OUT_OF_ROUNDS.
  if (m_SimBoard->m_CurrentRound < Config().GetMaxRounds()) {
    SetState(SimulatorState::NEXT_ROUND, true);
  } else {
    SetState(SimulatorState::OUT_OF_ROUNDS, false);
  }
  return true;
}

// Drops the round's references to characters and skills and empties its lists. The stage's
// characters, the board and the mana stay, since the next round starts from them.
void Simulator::ClearRoundState() {
  m_ActiveCharacter = nullptr;
  m_ActiveCharacterNoPassive = nullptr;
  m_SkillToPlay = nullptr;
  m_SkillToPlayNoPassive = nullptr;
  m_SelectedTarget = nullptr;
  m_PowerChosen.reset();
  m_PowerTargetChosen = nullptr;
  m_MulliganChoice = nullptr;
  m_MulliganOptionsPlayer1.reset();
  m_MulliganOptionsPlayer2.reset();
  for (CharacterList* list : {&m_TargetsShield1, &m_TargetsShield2, &m_TargetsDamage1, &m_TargetsDamage2,
                              &m_TargetsSpecial, &m_TargetsSpecial2, &m_TargetsHeal1, &m_TargetsHeal2,
                              &m_TargetsStatChanges, &m_TargetsStatusFast, &m_TargetsStatusSlow}) {
    list->clear();
  }
  m_SkillToPlayValidation = SkillToPlayValidation::UNDEFINED;
  m_RetargetValidation = RetargetValidation::UNCHANGED;
  m_SkillIsFrozen = false;
  m_TurnIsSkipped = false;
  // Emptied and not reset, so QueueAndPayRoundActions finds the queue in place and can fill the
  // same buffer again.
  if (m_CharacterActions) m_CharacterActions->clear();
  m_PlayerAttemptedActions.clear();
  m_AllActions.clear();
  m_SkillResolutionContext->ResetRoundState(false, m_SimBoard->m_ManaPlayer1, m_SimBoard->m_ManaPlayer2);
}

void Simulator::DrawRoundCards() {
  for (const CharacterPtr& hero : m_StageCharacters) {
    if (!hero->m_IsHero) continue;
    const SkillPtr& ultimate = hero->m_Ultimate;
    // The ultimate waits for a place if it is drawable and its charges have reached its cost;
    // equal is enough.
    const bool pending = ultimate && ultimate->m_Drawable && hero->m_UltimateCharges >= ultimate->m_UltimateCost;
    const auto handLength = static_cast<int32_t>(hero->m_Hand.size());
    // With a hand length of 4 and a count of 3, the one remaining place goes to the ultimate and
    // nothing is drawn. With a count of 2 there is room for a draw as well.
    if (pending && hero->CountHandSkills(false) + 1 >= handLength) {
      hero->PutUltimateInHand(*this);
      continue;
    }
    const auto draw = [this, &hero] {
      const std::string drawn = hero->DrawCard(*this);
      // Only the local side's draws are shown in a snapshot; the opposing heroes draw without one.
      if (hero->m_IsPlayer) EmitDrawSnapshot(*hero, drawn, CombatBlockSource::NONE, false, true);
    };
    draw();
    // BLESSED gives a second draw unless it would take the ultimate's place. With a length of 4
    // and a count that has reached 3 after the first draw, a pending ultimate prevents it; without
    // one the draw goes ahead.
    if (hero->HasStatusEffect(StatusEffectType::BLESSED) &&
        (!pending || hero->CountHandSkills(false) + 1 < handLength)) {
      draw();
    }
    // Put in last, into the place that the two conditions above have kept free.
    if (pending) hero->PutUltimateInHand(*this);
  }
}

// ---- passives between states --------------------------------------------------------

bool Simulator::StepPlayPassive() {
  m_RetargetValidation = RetargetValidation::UNCHANGED;
  m_SkillIsFrozen = false;
  bool played = false;
  // Takes one entry per step, unlike TriggerPassivesAndResolve, which empties the queue in one
  // call. An empty queue goes straight on to m_NextState.
  if (HasPendingPassives()) {
    PassiveSkillData entry = m_SkillResolutionContext->DequeuePassive();
    m_ActiveCharacter = entry.m_Caster;
    m_SkillToPlay = entry.m_Passive;
    m_SelectedTarget = entry.m_Target;
    // An entry whose caster has died is dropped unless it may be cast while dead; played then
    // stays false.
    if (entry.m_Caster->m_IsAlive || entry.m_CanBeCastedWhileDead) {
      entry.m_Caster->m_StatsAtBeginningOfTurn = entry.m_Caster->GetTotalStatChanges();
      m_SkillToPlayValidation = entry.m_Passive->GetCastValidity(
          true, entry.m_Passive->m_HasFocus, entry.m_Caster.get(), entry.m_Target.get(), m_StageCharacters, this);
      if (m_SkillToPlayValidation == SkillToPlayValidation::VALID) {
        ResolveSkill(entry.m_Passive, entry.m_Caster, entry.m_Target);
      }
      // Set for a refused cast too, as the entry has still been taken up.
      played = true;
    }
    if (HasPendingPassives()) {
      // One passive per step, each with its own snapshot.
      SetState(SimulatorState::PLAY_PASSIVE, played);
      return true;
    }
    // Done once, after the last passive, so the remaining turns are sorted by what all the
    // passives together have left.
    ReorderQueuedActions();
  }
  // The end of the match takes precedence over the state that was waiting; only if the match goes
  // on does the round continue with m_NextState.
  if (CheckMatchEnd(m_NextState, false, played)) return true;
  SetState(m_NextState, played);
  return true;
}

}  // namespace Raid
