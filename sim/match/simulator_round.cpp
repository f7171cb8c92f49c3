// A round's resolution: its set-up from both sides' actions (validation,
// mulligans, powers, the computer's choices, order and mana), the start of
// the round, and each character's turn.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/int_math.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Makes the round's recording, which the match's has just taken over, an
// empty replay again for the next round. It is emptied in place so that its
// queues keep their room, unless something else still holds it or it is not
// empty after all; then it is a new one, as before.
void StartNextReplayCycle(std::shared_ptr<Replay>& cycle) {
  // A null pointer has a use count of zero, so the first test also catches it before the recording
  // is dereferenced.
  if (cycle.use_count() != 1 || cycle->GetRoundCount() != 0 || cycle->GetSeedCount() != 0) {
    cycle = std::make_shared<Replay>();
    return;
  }
  Replay& replay = *cycle;
  if (!replay.m_QueueInputs) replay.m_QueueInputs.emplace();
  if (!replay.m_QueueSeeds) replay.m_QueueSeeds.emplace();
  replay.m_Inputs.reset();
  replay.m_Seeds.reset();
  replay.m_SurrenderIndex = 0;
}

// Decides whether StepPlaySkill works out focus and redirects the target; skills with other target
// types keep the target they were queued with.
bool IsEnemyTargeting(TargetType kind) {
  return kind == TargetType::ENEMY || kind == TargetType::SELF_AND_ENEMY || kind == TargetType::ENEMY_IN_FRONT;
}

}  // namespace

// ---- the round's set-up --------------------------------------------------------

bool Simulator::StepProcessCharacterActions() {
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  EnsureResolutionContext();
  // The context starts the round from the board's mana; QueueAndPayRoundActions pays out of the
  // context and writes the result back to the board.
  m_SkillResolutionContext->ResetRoundState(true, board.m_ManaPlayer1, board.m_ManaPlayer2);
  // Asked before any choice is generated, recorded or paid. A played-back match skips the
  // question.
  if (!m_PlayReplay && SurrenderCheck()) return true;
  if (m_MatchIsAutoplay && !m_PlayReplay) GenerateAutoplayRoundActions();
  CreateGenerators();

  if (m_RecordReplay && !m_PlayReplay && m_ReplayCycle && m_ReplayFull) {
    // The round's recording passes everything it holds on to the match's;
    // an empty one would pass on just this round, which then goes there
    // directly.
    Replay& cycle = *m_ReplayCycle;
    // Each round is recorded as one set of actions and three seeds in a fixed order. If the cycle
    // still holds earlier entries, this round is added behind them and everything is appended
    // together, which keeps the rounds in order.
    const bool passOn = cycle.GetRoundCount() != 0 || cycle.GetSeedCount() != 0;
    Replay& recording = passOn ? cycle : *m_ReplayFull;
    recording.EnqueueRound(m_ServerActions);
    recording.EnqueueSeed(m_LastSeed);
    recording.EnqueueSeed(m_LastPlayer1DrawSeed);
    recording.EnqueueSeed(m_LastPlayer2DrawSeed);
    if (passOn) m_ReplayFull->AppendFrom(cycle, false);
    StartNextReplayCycle(m_ReplayCycle);
  }

  const bool firstRound = board.m_CurrentRound == 1;
  // A played-back or partial PvE run begins its first round with a fresh grid, so no assignment
  // left from before reaches the power steps. The grid is dropped again further down, once the
  // powers have been applied.
  if ((m_PartialRun || m_PlayReplay) && firstRound && config.IsPvE()) m_RaidPowersAssignation = RaidPowerGrid();

  DecodedChoices player1;
  DecodedChoices player2;
  ApplyServerActions(player1, player2);
  if (firstRound) ApplyRoundOneMulligans(player1, player2);

  // Tested before powers are granted and mana is paid below, so a refused round goes no further
  // than this point. Returning false leaves the state as it is.
  if (m_SimResult.m_EndState == EndState::ERROR) {
    // A played-back match cannot be surrendered: it ends here instead of
    // waiting for a round that will never be accepted.
    if (m_PlayReplay) return EndRefusedPlayback();
    return false;
  }

  ApplyRoundPowers(player1, player2);
  // Cleared only after ApplyRoundPowers has read it. A selection left in place would make the next
  // round grant powers again, because its presence is that method's only condition for running.
  board.m_RandomPowerSelection.reset();
  m_PowerChosen.reset();
  m_PowerTargetChosen = nullptr;
  m_RaidPowersAssignation.reset();

  // The computer's side has to choose before the queue is built, since ordering and paying happen
  // once for both sides together.
  ChooseEnemyActions();
  QueueAndPayRoundActions();
  SetState(SimulatorState::START_ROUND, true);
  return true;
}

// Decides for each side whether its mulligan is drawn here, fills in a missing choice at random
// and gives the card to that side's characters. A recorded match draws again even where a choice
// is present; in a live one the local side is handled here only if its choice is missing.
void Simulator::ApplyRoundOneMulligans(const DecodedChoices& player1, const DecodedChoices& player2) {
  const SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  m_RaidPerksAssignation.reset();
  const bool recorded = m_PlayReplay || m_PartialRun;
  bool apply1;
  bool apply2;
  if (board.m_Player1) {
    apply1 = m_MulliganOptionsPlayer1 && (recorded || !player1.m_Mulligan);
    // Against a live opponent BothSidesAreLocal() is false, so player 2's cards are not drawn
    // here. In a local match without an opposing player the last test is true, so player 2's
    // choice is applied whether or not it was made.
    apply2 = BothSidesAreLocal() && !config.IsPvE() && m_MulliganOptionsPlayer2 &&
             (recorded || !player2.m_Mulligan || !m_MatchData->m_AgainstPlayer);
  } else {
    apply1 = BothSidesAreLocal() && m_MulliganOptionsPlayer1 && (recorded || !player1.m_Mulligan);
    apply2 = m_MulliganOptionsPlayer2 && (recorded || !player2.m_Mulligan);
  }

  SkillPtr choice1 = player1.m_Mulligan;
  SkillPtr choice2 = player2.m_Mulligan;
  // The number of options is passed as the upper bound and the result is used as an index, so the
  // list must hold at least one option.
  const auto randomOption = [](const std::vector<SkillPtr>& options, DeterministicRandom& generator) {
    return options[static_cast<std::size_t>(generator.Next(0, static_cast<int32_t>(options.size())))];
  };
  // Each side draws from its own generator, and only when it has no choice yet. A choice that was
  // made leaves that side's generator where it was, and one side's draw does not disturb the
  // other's sequence.
  if (apply1 && !choice1) choice1 = randomOption(*m_MulliganOptionsPlayer1, *m_TolkRandomDrawPlayer1);
  if (apply2 && !choice2) choice2 = randomOption(*m_MulliganOptionsPlayer2, *m_TolkRandomDrawPlayer2);

  if (apply1 || apply2) {
    for (const CharacterPtr& character : m_StageCharacters) {
      // Choices are kept by player number and not by local side, so the character's side has to be
      // converted before it picks one.
      const bool ofPlayer1 = IsPlayer1Character(*character);
      if (!(ofPlayer1 ? apply1 : apply2)) continue;
      DrawMulliganCard(character, ofPlayer1 ? choice1 : choice2);
    }
  }
  if (recorded) ApplyStarterPowerGrid();
}

void Simulator::ApplyRoundPowers(DecodedChoices& player1, DecodedChoices& player2) {
  SimBoard& board = *m_SimBoard;
  if (!board.m_RandomPowerSelection) return;
  const bool player1Board = board.m_Player1;
  DecodedChoices& local = player1Board ? player1 : player2;
  DecodedChoices& other = player1Board ? player2 : player1;
  // Read before the two calls below, which work on the same choices and may fill in a missing
  // power. Read afterwards, it could no longer tell a choice that was made from one that was
  // filled in.
  const bool localMissing = !local.m_Power;
  ChoosePowerAndTarget(player1.m_Power, player1.m_PowerTarget, true);
  ChoosePowerAndTarget(player2.m_Power, player2.m_PowerTarget, false);

  // The local side's power is granted here if its choice was missing, or if the match is played
  // back or a partial run. The other side's is granted whenever the match is PvP.
  const bool all = localMissing || m_PlayReplay || m_PartialRun;
  // A side none of whose characters can take an item gets no target; its
  // power then goes to nobody.
  if (all && local.m_Power && local.m_PowerTarget) GrantPower(*local.m_Power, local.m_PowerTarget, player1Board);
  if (Config().IsPvP() && other.m_Power && other.m_PowerTarget) {
    GrantPower(*other.m_Power, other.m_PowerTarget, !player1Board);
  }
  // Both powers are handed over for removal whether or not a grant took place, so a power that
  // found no target is included.
  RemovePowerFromPool(player1.m_Power);
  RemovePowerFromPool(player2.m_Power);
  // Follows the player number where the grants above follow the local side. Seen from player 1,
  // with a local choice present in a live match, all is false: this block is skipped and only
  // player 2's item is equipped below.
  if (player1.m_Power && player1.m_PowerTarget && (!player1Board || all)) {
    player1.m_PowerTarget->EquipItem(player1.m_Power->m_PowerDefId.value_or(""));
  }
  if (player2.m_Power && player2.m_PowerTarget && (player1Board || all)) {
    player2.m_PowerTarget->EquipItem(player2.m_Power->m_PowerDefId.value_or(""));
  }
}

// Picks one source for the computer's actions: a tutorial script, the PvE movesets or a choice
// from the hand. Matches against a player and sandbox matches get none, and neither does a side
// with nobody alive.
void Simulator::ChooseEnemyActions() {
  const SimConfig& config = Config();
  if (m_MatchData->m_AgainstPlayer || config.IsSandbox()) return;
  SmallList<CharacterPtr, 6> enemies;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsAlive && !character->m_IsPlayer) enemies.push_back(character);
  }
  if (enemies.empty()) return;
  if (config.IsAnyTraining()) {
    // A script can decline by returning false; the choice then falls through to the movesets or
    // the hand as if there were no tutorial.
    if (const TutorialConfig* tutorial = FindTutorialConfig(); tutorial && ChooseScriptedEnemyActions(*tutorial)) {
      return;
    }
  }
  if (config.IsPvE()) {
    ChooseEnemyMovesetActions({enemies.begin(), enemies.end()});
    return;
  }
  // Training is easy at any rating. Online PvP is easy below 400, so a rating of 399 gets the easy
  // choice and 400 does not; without player 1's information it is not easy.
  const bool easy = config.IsAnyTraining() ||
                    (config.IsOnlinePvP() && m_MatchData->m_Player1Info && m_MatchData->m_Player1Info->m_ELO < 400);
  ChooseHandActions({enemies.begin(), enemies.end()}, easy, true);
}

void Simulator::QueueAndPayRoundActions() {
  SkillResolutionContext& context = *m_SkillResolutionContext;
  // The last round's queue is emptied, keeping its buffer.
  if (m_CharacterActions) {
    m_CharacterActions->clear();
  } else {
    // The spare buffer may still hold old actions, so it is cleared right after it is moved in;
    // only its room is wanted.
    m_CharacterActions.emplace(std::move(m_CharacterActionsRoom));
    m_CharacterActions->clear();
  }
  m_CharacterActions->reserve(m_AllActions.size());

  int32_t nonInstants1 = 0;
  int32_t nonInstants2 = 0;
  for (const CharacterAction& action : m_AllActions) {
    // Instant skills do not count towards the closer. With an instant followed by A, B, C and D
    // from one side, D is the closer.
    if (action.m_Skill->m_Instant) continue;
    int32_t& count = action.m_Player1 ? nonInstants1 : nonInstants2;
    // Testing for exactly four keeps the fourth skill even if a fifth follows. The count runs over
    // m_AllActions, before the ordering below, so the closer does not depend on the order of play.
    if (++count == 4) {
      (action.m_Player1 ? context.m_CloserSkillPlayer1 : context.m_CloserSkillPlayer2) = action.m_Skill->m_SkillDefId;
    }
  }

  int32_t discount1 = 0;
  int32_t discount2 = 0;
  // Ordered straight into the queue; paying reads only each action itself.
  OrderRoundActions(m_AllActions, *m_CharacterActions);
  // Walks the ordered queue because a skill's discount goes to the same side's next action. Paying
  // in any other order would hand discounts to the wrong skills.
  for (const CharacterAction& action : *m_CharacterActions) {
    Character& caster = *action.m_Caster;
    const Skill& skill = *action.m_Skill;
    if (caster.m_IsHero && skill.m_SkillDefId) caster.RemoveFromHand(*skill.m_SkillDefId);
    const bool ofPlayer1 = IsPlayer1Character(caster);
    int32_t& discount = ofPlayer1 ? discount1 : discount2;
    int32_t& mana = ofPlayer1 ? context.m_ManaPlayer1 : context.m_ManaPlayer2;
    // With a cost of 3 and a discount of 1 the side pays 2. With a cost of 1 and a discount of 2
    // the floor makes it 0, so a discount cannot add mana.
    const int32_t cost = std::max(WrapSub(caster.GetSkillManaCost(skill), discount), 0);
    mana = WrapSub(mana, cost);
    // Assigned and not added: a discount lasts for one following action, and a skill without one
    // sets it back.
    discount = skill.GetSkillDiscount();
  }
  // Later resets of the context take their mana from the board, so the payment would be lost
  // without this.
  m_SimBoard->m_ManaPlayer1 = context.m_ManaPlayer1;
  m_SimBoard->m_ManaPlayer2 = context.m_ManaPlayer2;
}

// ---- the start of the round ----------------------------------------------------

bool Simulator::TriggerPassivesAndResolve(PassiveTrigger trigger, const CharacterPtr& character) {
  // Without a passive of the trigger nothing would be queued.
  if (Combat::HasPassiveWithTrigger(*character, m_SimBoard.get(), trigger)) {
    character->TriggerPassives(trigger, SkillPhase::UNDEFINED, nullptr, SkillCastArgs(*this));
  }
  // The loop runs until the queue is empty. It therefore also plays passives that others had
  // queued before this call and those queued while it resolves, even if the character has none of
  // the trigger.
  bool played = false;
  while (HasPendingPassives()) {
    PassiveSkillData entry = m_SkillResolutionContext->DequeuePassive();
    m_ActiveCharacter = entry.m_Caster;
    m_SkillToPlay = entry.m_Passive;
    m_SelectedTarget = entry.m_Target;
    // A dead caster's entry is dropped without counting as played, although the active character,
    // skill and target have already been set to it.
    if (!entry.m_Caster->m_IsAlive && !entry.m_CanBeCastedWhileDead) continue;
    entry.m_Caster->m_StatsAtBeginningOfTurn = entry.m_Caster->GetTotalStatChanges();
    m_SkillToPlayValidation = entry.m_Passive->GetCastValidity(true, entry.m_Passive->m_HasFocus, entry.m_Caster.get(),
                                                               entry.m_Target.get(), m_StageCharacters, this);
    if (m_SkillToPlayValidation == SkillToPlayValidation::VALID) {
      m_SkillResolutionContext->m_SelectedTargetLocked = false;
      ResolveSkill(entry.m_Passive, entry.m_Caster, entry.m_Target);
    }
    // Counts an entry whose cast was refused as well, so a true result does not prove that a
    // passive took effect.
    played = true;
  }
  return played;
}

// The resolver works on this simulator's own board, context and character list through pointers,
// and lives only for this one cast.
void Simulator::ResolveSkill(const SkillPtr& skill, const CharacterPtr& caster, const CharacterPtr& target) {
  SkillResolver resolver(
      SkillCastArgs(skill, caster, target, &m_StageCharacters, m_SimBoard.get(), m_SkillResolutionContext.get(), this));
  resolver.Resolve();
}

bool Simulator::StepStartRound() {
  // This walk finishes for everybody before the first START_OF_ROUND passive is triggered, so
  // those passives meet the attached effects.
  for (const CharacterPtr& character : m_StageCharacters) {
    if (!character->m_IsAlive || !character->HasStatusEffect(StatusEffectType::BAIT)) continue;
    character->AttachStatusEffect(CreateStatusEffectData(Database(), "status_effect_0037", false, 0), false,
                                  CombatBlockSource::NONE, Decimal::Zero, SkillCastArgs(*this), false, true, false);
  }
  bool played = false;
  for (const CharacterPtr& character : m_StageCharacters) {
    // Life is tested at each character's turn in the walk, since passives resolved for an earlier
    // character may have changed it.
    if (character->m_IsAlive && TriggerPassivesAndResolve(PassiveTrigger::START_OF_ROUND, character)) played = true;
  }
  // Passives may have changed what the order depends on, so the queue is sorted again before the
  // first turn, but only if one was played.
  if (played) ReorderQueuedActions();
  return PendingPassivesThen(SimulatorState::START_CHARACTER_TURN);
}

// ---- a character's turn ----------------------------------------------------------

bool Simulator::StepStartCharacterTurn() {
  // No queue and an empty queue both mean that nobody has anything left to play, and the round
  // moves on to its end.
  if (!m_CharacterActions || m_CharacterActions->empty()) {
    SetState(SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES, false);
    return true;
  }
  // Moved out before the erase, which destroys the front element. The caster is copied further
  // down and not moved, because the action is still read for it.
  CharacterAction action = std::move(m_CharacterActions->front());
  m_CharacterActions->erase(m_CharacterActions->begin());
  m_ActiveCharacter = action.m_Caster;
  // Passives overwrite m_ActiveCharacter and m_SkillToPlay while they play. The NoPassive members
  // keep the turn's own character and skill for StepEndCharacterTurn.
  m_ActiveCharacterNoPassive = action.m_Caster;
  m_SkillToPlay = std::move(action.m_Skill);
  m_SelectedTarget = std::move(action.m_Target);
  // A caster who died while waiting starts no turn, but the action still goes on to StepPlaySkill,
  // where the cast's validity is decided.
  if (action.m_Caster->m_IsAlive) {
    action.m_Caster->StartTurn(*this);
    m_TurnIsSkipped = false;
    if (Config().IsPvE()) DropLoot();
  }
  SetState(SimulatorState::PLAY_SKILL, true);
  return true;
}

bool Simulator::StepPlaySkill() {
  SkillResolutionContext& context = *m_SkillResolutionContext;
  // Held as copies because resolving passives reassigns both members; the rest of this step must
  // stay with the queued caster and skill.
  const CharacterPtr caster = m_ActiveCharacter;
  const SkillPtr skill = m_SkillToPlay;
  if (m_AchievementData) m_AchievementData->m_BombOfHope = false;
  // One by one rather than in a loop over the lists: most are empty, and
  // then a clear is a compare.
  m_TargetsShield1.clear();
  m_TargetsShield2.clear();
  m_TargetsDamage1.clear();
  m_TargetsDamage2.clear();
  m_TargetsSpecial.clear();
  m_TargetsSpecial2.clear();
  m_TargetsHeal1.clear();
  m_TargetsHeal2.clear();
  m_TargetsStatusFast.clear();
  m_TargetsStatusSlow.clear();
  m_RetargetValidation = RetargetValidation::UNCHANGED;
  m_SkillIsFrozen = caster->HasStatusEffect(StatusEffectType::FREEZE);
  context.m_SelectedTargetLocked = false;
  // Focus can come from the skill itself, from one of the caster's passives or from the skill's
  // condition. They are asked in that order, and the later ones only while the answer is still no.
  bool focus = skill->m_HasFocus;

  if (caster->m_IsAlive && IsEnemyTargeting(skill->GetSelectableTargetType())) {
    // Only a passive that fires during play can give focus; without one
    // none is asked.
    if (!focus && Combat::HasPassiveWithTrigger(*caster, m_SimBoard.get(), PassiveTrigger::DURING_PLAY_SKILL)) {
      SkillCastArgs args(nullptr, caster, m_SelectedTarget, &m_StageCharacters, m_SimBoard.get(), &context, this);
      const auto isFocus = [](const Skill* passive) {
        return passive != nullptr && passive->m_PassiveData && passive->m_PassiveData->m_Effect == PassiveEffect::FOCUS;
      };
      // The caster's own passive is asked first, with a null passive argument; the others are
      // asked afterwards, each with its own pointer.
      if (caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, SkillPhase::UNDEFINED, nullptr, args, nullptr) &&
          isFocus(caster->m_PassiveSkill.get())) {
        focus = true;
      } else {
        focus = caster->AnyPassiveSkill(m_SimBoard.get(), [&](const SkillPtr& passive) {
          return caster->CanTriggerPassive(PassiveTrigger::DURING_PLAY_SKILL, SkillPhase::UNDEFINED, nullptr, args,
                                           passive.get()) &&
                 isFocus(passive.get());
        });
      }
    }
    SkillResolver resolver(
        SkillCastArgs(skill, caster, m_SelectedTarget, &m_StageCharacters, m_SimBoard.get(), &context, this));
    if (!focus && skill->IsConditional()) {
      const SkillCondition& condition = *skill->m_SkillCondition;
      if (condition.m_Modifier == ConditionModifier::IMPROVES_SKILL &&
          condition.m_ModifierCombatAttributes == CombatAttribute::FOCUS) {
        // Judged against the target as it was chosen, since the redirection further down depends
        // on the answer.
        focus = resolver.IsConditionMetAtPhase(condition.m_ConditionPhase, m_SelectedTarget,
                                               condition.m_ConditionData->m_IsFast, false, false, false);
      }
    }
    // Actions that no check reads the target of (sandbox and training
    // matches) may come without one; such a cast finds no target to
    // redirect and is then refused as a cast. A focused cast still locks
    // its (missing) target, as it would any other.
    if (m_SelectedTarget || focus || caster->HasStatusEffect(StatusEffectType::FOCUS)) {
      // The target and its lock are handed over to be changed. The resolver above was built with
      // the old target, which is why the cast goes through ResolveSkill and gets a new one.
      m_RetargetValidation =
          resolver.RedirectTarget(m_SelectedTarget, context.m_SelectedTargetLocked, focus, skill->TargetsAlly());
    }
  }

  // Only notes what the cast cost, for example 3 for a cost of 4 with a discount of 1. The mana
  // itself was taken when the round was queued.
  context.m_ManaPaid =
      std::max(WrapSub(caster->GetSkillManaCost(*skill), context.GetSkillDiscount(caster->m_IsPlayer)), 0);
  // Used up before the cast resolves, so a discount set during the resolution remains for the
  // side's next skill.
  context.SetSkillDiscount(caster->m_IsPlayer, 0);
  m_SkillToPlayNoPassive = skill;
  caster->m_StatsAtBeginningOfTurn = caster->GetTotalStatChanges();
  // Comes after the redirection so that the final target and focus are what is judged.
  m_SkillToPlayValidation =
      skill->GetCastValidity(false, focus, caster.get(), m_SelectedTarget.get(), m_StageCharacters, this);

  if (m_SkillToPlayValidation == SkillToPlayValidation::VALID) {
    ResolveSkill(skill, caster, m_SelectedTarget);
    // The resolution works on the context's mana, so the board has to be brought up to date
    // afterwards.
    m_SimBoard->m_ManaPlayer1 = context.m_ManaPlayer1;
    m_SimBoard->m_ManaPlayer2 = context.m_ManaPlayer2;
    if (Config().IsPvE()) DropLoot();
  } else {
    // Tells StepEndCharacterTurn to tick the cooldowns and not to start one for a skill that was
    // not cast.
    m_TurnIsSkipped = true;
    if (caster->HasStatusEffect(StatusEffectType::STUN)) {
      // By index, re-reading the count: a detached entry's successor moves
      // into its place and the walk has already passed it.
      for (std::size_t i = 0; i < caster->m_AttachedStatusEffects.size(); ++i) {
        const StatusEffectData& entry = caster->m_AttachedStatusEffects[i];
        if (!entry.m_StatusEffect || entry.m_StatusEffect->m_Effect != StatusEffectType::STUN) continue;
        // Must precede the detach: entry refers into the list that the detach changes, and its ids
        // could not be read afterwards.
        TrackForCharacterId(entry.m_Id, entry.m_CasterId);
        // With the simulator's arguments: the loss is reported and the
        // caster's ON_LOSE_STATUS_EFFECT passives are queued in the round.
        caster->DetachStatusEffect(i, false, CombatBlockSource::NONE, SkillCastArgs(*this), true);
      }
      (IsPlayer1Character(*caster) ? context.m_StunnedElementPlayer1 : context.m_StunnedElementPlayer2) =
          caster->m_Element;
    } else {
      // A refusal for any other reason than a stun clears the element on both sides, not just the
      // caster's.
      context.m_StunnedElementPlayer1 = Element::UNDEFINED;
      context.m_StunnedElementPlayer2 = Element::UNDEFINED;
    }
    // A refused ultimate still costs its charges: they drop to zero and the skill becomes drawable
    // again, so it has to be charged anew.
    if (skill->m_IsUltimate && caster->m_Ultimate) {
      caster->m_Ultimate->m_Drawable = true;
      caster->m_UltimateCharges = 0;
    }
  }
  return PendingPassivesThen(SimulatorState::END_CHARACTER_TURN);
}

bool Simulator::StepEndCharacterTurn() {
  Character& character = *m_ActiveCharacterNoPassive;
  // A skipped turn ticks the cooldowns; a played one starts the cooldown of the turn's own skill,
  // taken from the NoPassive member since a passive may have replaced m_SkillToPlay.
  if (m_TurnIsSkipped) {
    character.TickCooldowns(nullptr);
  } else {
    character.StartSkillCooldown(*m_SkillToPlayNoPassive);
  }
  m_TurnIsSkipped = false;
  m_RetargetValidation = RetargetValidation::UNCHANGED;
  m_SkillIsFrozen = false;
  // The turn may have changed what the order depends on, so the remaining actions are sorted again
  // before the next one is taken from the front.
  ReorderQueuedActions();
  if (Config().IsRaidPvE()) DropLoot();
  // When the match ends, the check has already dealt with the state, so the normal transition
  // below must not run.
  if (CheckMatchEnd(SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES, false, true)) return true;
  SetState(m_CharacterActions->empty() ? SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES
                                       : SimulatorState::START_CHARACTER_TURN,
           true);
  return true;
}

// Called at several points of a PvE round, so deaths are picked up soon after they happen. The
// flag set before the rolls gives each dead enemy one set of rolls, even if nothing drops.
void Simulator::DropLoot() {
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsPlayer || character->m_IsAlive || character->m_LootDropped) continue;
    character->m_LootDropped = true;
    for (std::size_t i = 0; i < character->m_DropChance.size(); ++i) {
      // Rolled before the chest list is checked, so the generator advances once per chance even
      // where no chest matches; the draws after it then stay in step.
      const int32_t roll = m_TolkRandom->Next(0, 100);
      // With a chance of 30 a roll of 29 drops the chest and a roll of 30 does not; a chance of 0
      // drops nothing.
      if (roll < character->m_DropChance[i] && i < character->m_DropChest.size()) {
        m_LootChests.push_back(m_SimBoard->AddLootChest(character->m_DropChest[i], character->m_Id));
      }
    }
  }
}

}  // namespace Raid
