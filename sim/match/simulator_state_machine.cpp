// The simulator's state machine: what drives it (seeds, the backend's round
// actions, a replay, a surrender), the dispatch of Step, and the states
// around a round: the start of the match and of each stage, the round's
// set-up, the input points and the replay's round input.

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_name.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/tracking_data.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/deterministic_random.h"

namespace Raid {

// The state's numeric value indexes the table, so the names have to stand in the order of the
// enum, and a state inserted in the middle needs its name at the same place. A value outside the
// table gives "UNKNOWN"; a negative one becomes a huge index in the cast and ends there too. Step
// uses the name for its debug log.
const char* SimulatorStateName(SimulatorState state) {
  static constexpr std::array<const char*, 26> kNames = {
      "START_RAID",
      "NEXT_STAGE",
      "PLAYER_GET_RAID_SHOP_INPUT",
      "PLAYER_GET_MULLIGAN_INPUT",
      "NEXT_ROUND",
      "PLAYER_GET_POWER_INPUT",
      "PLAYER_GET_INPUTS",
      "WAITING_FOR_ENEMY_INPUTS",
      "PROCESS_CHARACTER_ACTIONS",
      "START_ROUND",
      "REPLAY_INPUT",
      "START_CHARACTER_TURN",
      "PLAY_SKILL",
      "END_CHARACTER_TURN",
      "TRIGGER_END_OF_ROUND_PASSIVES",
      "EXPIRE_END_OF_ROUND_STATUS_EFFECTS",
      "EXPIRE_SHIELDS",
      "END_OF_ROUND",
      "RESTING",
      "PLAY_PASSIVE",
      "PLAYER_WINS",
      "PLAYER_LOSES",
      "OUT_OF_ROUNDS",
      "DRAW",
      "END_OF_GAME",
      "SIMULATION_COMPLETE",
  };
  const auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : "UNKNOWN";
}

namespace {

// A missing id and an empty one both mean "no modifier", which keeps an empty id from being looked
// up in the database.
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

// ---- driving the match ---------------------------------------------------------

bool Simulator::Step() {
  // Each call runs exactly one state. True means the next state can run at once; false hands
  // control back to the caller, either to wait for input or because the match is over. The board
  // has to be set before the first step, as it is read without a check.
  const SimBoard& board = *m_SimBoard;
  if (IsDebugLogged()) {
    LogDebug(std::string("State: ") + SimulatorStateName(m_State) + " on Stage " +
             std::to_string(board.m_CurrentStage + 1) + " Round " + std::to_string(board.m_CurrentRound) + " Score " +
             std::to_string(board.m_AllyScore) + " EnemyScore " + std::to_string(board.m_EnemyScore));
  }
  // Each step starts with a new snapshot, so nothing from the step before leaks into it. Without a
  // callback no one would receive it, and the allocation is spared.
  if (HasCallback()) m_SimulatorStateSnapshot = std::make_unique<SimulatorStateSnapshot>();

  switch (m_State) {
    case SimulatorState::START_RAID:
      return StepStartRaid();
    case SimulatorState::NEXT_STAGE:
      return StepNextStage();
    case SimulatorState::PLAYER_GET_RAID_SHOP_INPUT:
      return StepRaidShopInput();
    case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
      return StepMulliganInput();
    case SimulatorState::NEXT_ROUND:
      return StepNextRound();
    case SimulatorState::PLAYER_GET_POWER_INPUT:
      return StepPowerInput();
    case SimulatorState::PLAYER_GET_INPUTS:
      return StepPlayerInputs();
    case SimulatorState::WAITING_FOR_ENEMY_INPUTS:
      return StepWaitingForEnemyInputs();
    case SimulatorState::PROCESS_CHARACTER_ACTIONS:
      return StepProcessCharacterActions();
    case SimulatorState::START_ROUND:
      return StepStartRound();
    case SimulatorState::REPLAY_INPUT:
      return StepReplayInput();
    case SimulatorState::START_CHARACTER_TURN:
      return StepStartCharacterTurn();
    case SimulatorState::PLAY_SKILL:
      return StepPlaySkill();
    case SimulatorState::END_CHARACTER_TURN:
      return StepEndCharacterTurn();
    case SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES:
      return StepTriggerEndOfRoundPassives();
    case SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS:
      return StepExpireEndOfRoundStatusEffects();
    case SimulatorState::EXPIRE_SHIELDS:
      return StepExpireShields();
    case SimulatorState::END_OF_ROUND:
      return StepEndOfRound();
    case SimulatorState::RESTING:
      return StepResting();
    case SimulatorState::PLAY_PASSIVE:
      return StepPlayPassive();
    case SimulatorState::PLAYER_WINS:
    case SimulatorState::PLAYER_LOSES:
    case SimulatorState::OUT_OF_ROUNDS:
    case SimulatorState::DRAW:
      return StepEndState(m_State);
    case SimulatorState::END_OF_GAME:
      return StepEndOfGame();
    case SimulatorState::SIMULATION_COMPLETE:
    // The finished state, and any value without a case, stops Run instead of looping forever.
    default:
      return false;
  }
}

// Continues from whatever m_State holds, so the same call starts a match and resumes one that
// paused for input.
void Simulator::Run() {
  while (Step()) {
  }
}

// The seeds are, in order, the general one and the draw seeds of player 1 and player 2. With
// `reseed` false only the stored values change and the generators keep their place in their
// sequences. On a refusal the state is left alone and Run is not called.
void Simulator::SetSeedsAndRun(const std::vector<int32_t>& seeds, bool reseed) {
  // The seeds come from the backend: without three of them nothing can be
  // drawn, and the round is refused rather than played from stale seeds.
  if (seeds.size() < 3) {
    m_SimResult.SetError(false, ActionResult::UNKNOWN_ERROR);
    return;
  }
  m_LastSeed = seeds[0];
  m_LastPlayer1DrawSeed = seeds[1];
  m_LastPlayer2DrawSeed = seeds[2];
  if (reseed) {
    CreateGenerators();
    if (m_RecordReplay && m_ReplayFull) m_ReplayFull->EnqueueSeeds(seeds);
  }
  Run();
}

// The actions are stored before Run, which goes on until the next pause. StepNextRound swaps
// m_ServerActions for an empty set, so actions handed over before a round has been set up would be
// lost.
void Simulator::ApplyServerRoundActions(ServerRoundActionsPtr actions, const std::vector<int32_t>& seeds) {
  m_ServerActions = std::move(actions);
  SetSeedsAndRun(seeds, false);
}

// A null replay becomes an empty one and then fails the seed count below, so it ends as a refused
// match rather than a crash.
void Simulator::StartReplay(std::shared_ptr<Replay> replay) {
  m_ReplayCycle = replay ? std::move(replay) : std::make_shared<Replay>();
  // Copied before any seed is dequeued, so the full recording still holds the three start seeds.
  if (m_RecordReplay) m_ReplayFull = std::make_shared<Replay>(m_ReplayCycle->CopyQueues());
  if (m_ReplayCycle->GetSeedCount() < 3) {
    // Without its start seeds the recorded match cannot begin.
    m_SimResult.SetError(false, ActionResult::UNKNOWN_ERROR);
    SetState(SimulatorState::END_OF_GAME, false);
    Run();
    return;
  }
  m_LastSeed = m_ReplayCycle->DequeueSeed();
  m_LastPlayer1DrawSeed = m_ReplayCycle->DequeueSeed();
  m_LastPlayer2DrawSeed = m_ReplayCycle->DequeueSeed();
  CreateGenerators();
  // Set only once the start seeds are in place. From here on StepNextRound sends each round to
  // REPLAY_INPUT instead of the player's input points.
  m_PlayReplay = true;
  Run();
}

// Only notes the request. The surrender takes effect when Run reaches a state that calls
// SurrenderCheck, as the input points do before anything else.
void Simulator::RequestSurrender(uint8_t player) {
  m_Surrender = player;
  if (m_RecordReplay && m_ReplayFull) m_ReplayFull->m_SurrenderIndex = player;
  Run();
}

// Enters the machine in the middle, at the processing of a round's actions, and skips the raid,
// stage and round set-up. The seeds are only stored here; no generator is created or reseeded.
void Simulator::RunPartialRound(int32_t seed, int32_t player1DrawSeed, int32_t player2DrawSeed,
                                ServerRoundActionsPtr actions, uint8_t surrender, bool rebuildStage) {
  m_LastSeed = seed;
  m_LastPlayer1DrawSeed = player1DrawSeed;
  m_LastPlayer2DrawSeed = player2DrawSeed;
  m_State = SimulatorState::PROCESS_CHARACTER_ACTIONS;
  m_ServerActions = std::move(actions);
  m_Surrender = surrender;
  if (rebuildStage) {
    // StepNextRound normally provides this list. It is skipped here, so a rebuilt stage gets an
    // empty one.
    m_CharacterActions.emplace();
    BuildStageCharacters();
  }
  // Makes StepNextRound stop the run after its offers, so playing ends at the threshold of the
  // following round.
  m_PartialRun = true;
  Run();
}

// ---- shared steps ------------------------------------------------------------

bool Simulator::HasPendingPassives() const {
  // Without a resolution context there is nowhere for passives to queue, so the answer is no.
  return m_SkillResolutionContext && !m_SkillResolutionContext->m_CharacterPassivesToProcess.empty();
}

// Passives that are waiting get played first: PLAY_PASSIVE is entered and m_NextState remembers
// where to go afterwards. The result is always true, so a step can end by returning this call.
bool Simulator::PendingPassivesThen(SimulatorState next) {
  if (HasPendingPassives()) {
    m_NextState = next;
    SetState(SimulatorState::PLAY_PASSIVE, true);
  } else {
    SetState(next, true);
  }
  return true;
}

bool Simulator::SurrenderCheck() {
  // Only player 1 or 2 can surrender. Any other value (a stored replay's
  // index is outside input) would change no state and leave the match
  // stepping on the spot, so it counts as no surrender.
  if (m_Surrender != 1 && m_Surrender != 2) return false;
  // Callers return true as soon as this check does, without setting a state of their own, so the
  // state chosen by the surrender is the one that runs next.
  Surrender(m_Surrender);
  return true;
}

namespace {

// A plain generator is reseeded where it is, sparing three allocations a
// round; one of another kind (a test's recording generator) is replaced by a
// plain one, as a new round always did.
// Without a generator yet, the spare one (when there is) is reseeded in its
// place.
void Reseed(std::unique_ptr<DeterministicRandom>& generator, int32_t seed,
            std::unique_ptr<DeterministicRandom>& spare) {
  if (generator == nullptr) generator = std::move(spare);
  if (generator != nullptr) {
    // typeid on a reference gives the object's real type. The test for an exact match matters
    // because assigning through the base type would replace only the base part of a derived
    // generator and leave the rest of it in place.
    const DeterministicRandom& current = *generator;
    if (typeid(current) == typeid(DeterministicRandom)) {
      *generator = DeterministicRandom(seed);
      return;
    }
  }
  generator = std::make_unique<DeterministicRandom>(seed);
}

}  // namespace

// The general generator and each player's draws run on their own seeds. The spare slots 0, 1 and 2
// follow the same order as in GiveSpareParts.
void Simulator::CreateGenerators() {
  Reseed(m_TolkRandom, m_LastSeed, m_SpareGenerators[0]);
  Reseed(m_TolkRandomDrawPlayer1, m_LastPlayer1DrawSeed, m_SpareGenerators[1]);
  Reseed(m_TolkRandomDrawPlayer2, m_LastPlayer2DrawSeed, m_SpareGenerators[2]);
}

void Simulator::EnsureResolutionContext() {
  // An existing context is kept as it is, so callers that need a new round's values also call
  // ResetRoundState.
  if (m_SkillResolutionContext) return;
  const SimBoard& board = *m_SimBoard;
  // Takes the round and mana from the board as they are now, so both have to be set before this
  // call.
  SkillResolutionContext fresh(board.m_Player1, board.m_CurrentRound, board.m_ManaPlayer1, board.m_ManaPlayer2);
  if (m_SpareResolutionContext) {
    *m_SpareResolutionContext = std::move(fresh);
    // The move leaves the stash empty, so the spare context is used once and any later need
    // allocates a new one.
    m_SkillResolutionContext = std::move(m_SpareResolutionContext);
  } else {
    m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(std::move(fresh));
  }
}

// ---- the start of the match and of each stage --------------------------------

bool Simulator::StepStartRaid() {
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  BuildStageCharacters();
  m_CurrentRoundInStage = 0;
  board.m_RandomPowerSelection.reset();
  board.m_ManaPlayer1 = 0;
  board.m_ManaPlayer2 = 0;
  // Achievement data starts afresh only for a full PVP match. A partial run keeps what it was
  // given.
  if (config.m_SimulationType == SimulationType::PVP && !m_PartialRun) m_AchievementData = AchievementData();
  m_CombatStateSnapshots.clear();
  m_MovesetSnapshots.clear();
  m_RaidPowersAssignation.reset();
  EnsureResolutionContext();
  m_SkillResolutionContext->ResetRoundState(true, board.m_ManaPlayer1, board.m_ManaPlayer2);

  const TutorialConfig* tutorial = config.IsAnyTraining() ? FindTutorialConfig() : nullptr;
  if (tutorial != nullptr) {
    board.m_Player1GoesSecond = tutorial->m_Player1GoesSecond;
  } else if (config.IsOnlinePvP() && !m_MatchData->m_AgainstPlayer) {
    // This takes a number from the general generator, so making the draw under other conditions
    // would shift every later number and break the match with a recorded replay.
    board.m_Player1GoesSecond = m_TolkRandom->Next(0, 2) == 1;
  }

  const Power* modifier = nullptr;
  if (!IsEmpty(board.m_PlayerModifierPowerId)) modifier = &Database().Powers().At(*board.m_PlayerModifierPowerId);
  const bool tracked = IsLivePvP() || IsLiveRaidPvE();

  for (const CharacterPtr& character : m_StageCharacters) {
    character->m_ForcedDraws.clear();
    if (character->m_Ultimate) character->m_Ultimate->m_Drawable = true;
    int32_t cardsToDraw = START_HAND;
    // Runs before the deck is set up and dealt, because the tutorial may change the character and
    // the number of cards to draw.
    if (tutorial != nullptr) SetUpTutorialCharacter(*character, *tutorial, cardsToDraw);
    character->SetUpDeck(HAND_SIZE);
    character->DrawStartingCards(cardsToDraw, config.IsAnyTraining(), *this);
    if (tracked && character->m_IsHero) character->StartTracking();
    if (config.IsPvE()) {
      // In PvE only heroes get their statuses, modifier and perks here. Enemies change from stage
      // to stage and receive their deck, statuses and modifier in StepNextStage.
      if (!character->m_IsHero) continue;
      AttachStartingStatusEffects(character);
      if (modifier != nullptr) ApplyPower(*modifier, character);
    }
    if (character->m_IsHero) {
      // A copy: equipping a perk may grant powers that change the list's
      // owner.
      const std::vector<std::optional<Perk>> perks = character->m_Perks;
      for (const std::optional<Perk>& perk : perks) ApplyPerk(perk, character, false);
    }
  }

  SetPowerModificationType();
  BuildPowersPool();
  FillRaidPerkShop();
  if (config.IsTraining()) ApplyTrainingStartChanges();
  SetState(SimulatorState::NEXT_STAGE, true);
  // NEXT_STAGE raises it back to the initial stage.
  --board.m_CurrentStage;
  return true;
}

bool Simulator::StepNextStage() {
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  m_CurrentRoundInStage = 0;
  const int32_t oldStage = board.m_CurrentStage;
  ++board.m_CurrentStage;
  // The stage just finished is tested, not the one being entered. With an initial stage of 0,
  // StepStartRaid leaves -1, so the first pass has an old stage of -1 and a current stage of 0.
  // The test comes before the round limit, so clearing the final stage in the last allowed round
  // is a win.
  if (config.IsLastStageOfRun(board.m_InitialStage, oldStage)) {
    // Taken back so that the final state still shows the stage that was cleared, not one that does
    // not exist.
    --board.m_CurrentStage;
    SetState(SimulatorState::PLAYER_WINS, false);
    return true;
  }
  if (board.m_CurrentRound >= config.GetMaxRounds()) {
    SetState(SimulatorState::OUT_OF_ROUNDS, false);
    return true;
  }

  // Characters are rebuilt only when the enemies have changed. This has to come before the loops
  // below, which walk m_StageCharacters.
  if (board.AdvanceStageEnemies(config)) BuildStageCharacters();
  if (config.IsPvE()) {
    const Power* modifier = nullptr;
    if (!IsEmpty(board.m_EnemyModifierPowerId)) modifier = &Database().Powers().At(*board.m_EnemyModifierPowerId);
    for (const CharacterPtr& character : m_StageCharacters) {
      // Heroes carry their decks and statuses over from stage to stage, so only the enemies are
      // set up here.
      if (character->m_IsHero) continue;
      character->SetUpDeck(HAND_SIZE);
      for (int i = 0; i < 3; ++i) character->DrawCard(*this);
      AttachStartingStatusEffects(character);
      if (modifier != nullptr) ApplyPower(*modifier, character);
    }
  }
  if (board.m_GameplayAlteration) {
    const GameplayAlteration& alteration = *board.m_GameplayAlteration;
    switch (alteration.m_Type) {
      case GameplayAlterationType::POWERFUL_START:
        // The per-turn value is the one that lasts: StepNextRound works out both players' mana
        // from it again and overwrites the two set below.
        board.m_ManaPerTurn = MAX_MANA;
        board.m_ManaPlayer1 = MAX_MANA;
        board.m_ManaPlayer2 = MAX_MANA;
        for (const CharacterPtr& character : m_StageCharacters) character->DrawCard(*this);
        break;
      case GameplayAlterationType::ROUND_4:
        board.m_LastRoundPVP = 4;
        break;
      case GameplayAlterationType::POWER: {
        const Power& power = Database().Powers().At(alteration.m_Parameter.value_or(""));
        for (const CharacterPtr& character : m_StageCharacters) ApplyPower(power, character);
        break;
      }
      case GameplayAlterationType::ADD_ITEMS:
        break;
    }
  }

  // The round is raised later, in StepNextRound, so this is still the last round played: 0 when
  // the match starts, which keeps START_OF_STAGE passives from firing on the first stage.
  if (board.m_CurrentRound > 1) {
    for (const CharacterPtr& character : m_StageCharacters) {
      if (character->m_IsAlive) {
        character->TriggerPassives(PassiveTrigger::START_OF_STAGE, SkillPhase::UNDEFINED, nullptr,
                                   SkillCastArgs(*this));
      }
    }
  }
  // Has to be set with the jump to PLAY_PASSIVE, which uses it to find its way on. This step goes
  // there even when no passive is waiting.
  m_NextState = SimulatorState::NEXT_ROUND;
  SetState(SimulatorState::PLAY_PASSIVE, true);
  return true;
}

// ---- the start of a round ------------------------------------------------------

bool Simulator::StepNextRound() {
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  if (m_AchievementData) m_AchievementData->m_BombOfHope = false;
  ++board.m_CurrentRound;
  // The context outlives the round, so its counter is raised together with the board's. If there
  // is none yet, the one created below reads the board's raised number.
  if (m_SkillResolutionContext) ++m_SkillResolutionContext->m_CurrentRound;
  ++m_CurrentRoundInStage;

  const int32_t perTurn = board.m_ManaPerTurn;
  const int32_t extra = board.m_CurrentRound == 6 ? EXTRA_MANA_TURN6 : 0;
  // The extra of round 6 falls under the per-turn cap, but the mana that skills granted for this
  // round is added afterwards and can exceed it. It is read before the context is reset.
  const int32_t given = std::min(perTurn + extra, MAX_MANA_PER_TURN);
  const SkillResolutionContext* context = m_SkillResolutionContext.get();
  board.m_ManaPlayer1 = given + (context != nullptr ? context->m_ExtraManaNextRoundPlayer1 : 0);
  board.m_ManaPlayer2 = given + (context != nullptr ? context->m_ExtraManaNextRoundPlayer2 : 0);
  // Raised after this round's share has been worked out, so the ramp first shows in the next
  // round. It grows from the plain per-turn value, without the extra of round 6.
  board.m_ManaPerTurn = std::min(perTurn + MANA_RAMP, MAX_MANA);
  EnsureResolutionContext();
  m_SkillResolutionContext->ResetRoundState(true, board.m_ManaPlayer1, board.m_ManaPlayer2);

  // Emptied, keeping its buffer for the round's actions.
  if (m_CharacterActions) {
    m_CharacterActions->clear();
  } else {
    m_CharacterActions.emplace();
  }
  m_PlayerAttemptedActions.clear();
  m_AllActions.clear();
  // No actions yet: every round starts from one shared empty (and const) set.
  static const ServerRoundActionsPtr kNoActions = std::make_shared<const ServerRoundActions>();
  // Without this, the last round's actions would still be there if the new round were processed
  // before others arrive.
  m_ServerActions = kNoActions;

  for (const CharacterPtr& character : m_StageCharacters) {
    character->m_CooldownsUpdated = false;
    character->m_HasPlayedSkill = false;
    character->m_HasPlayedSkillThatDealsDamage = false;
    character->m_HasLostHpThisRound = false;
    // Dead heroes come back at full health at the start of each round, while other characters stay
    // dead. Training has its own way of reviving.
    if (character->m_IsHero && !character->m_IsAlive) {
      if (config.IsTraining()) {
        ReviveTrainingHero(*character);
      } else {
        character->m_IsAlive = true;
        character->m_HasResurrected = true;
        character->m_CurHP = character->m_Health;
      }
    }
    if (m_MulliganChoice && m_MulliganChoice->m_OwnerId == character->m_Id && m_MulliganChoice->m_SkillDefId) {
      character->DrawSkillById(*m_MulliganChoice->m_SkillDefId);
    }
  }

  // The recording has run out, so play goes on as a live match with the recorded surrender.
  // Outside a partial run, the SurrenderCheck further down then ends the match in this same step
  // if the index is 1 or 2.
  if (m_PlayReplay && m_ReplayCycle->GetSeedCount() < 1) {
    m_PlayReplay = false;
    m_Surrender = m_ReplayCycle->m_SurrenderIndex;
  }

  const bool firstRound = board.m_CurrentRound == 1;
  // Shared by the paths that never stop at an input point (partial run, replay, autoplay), so they
  // still make the round's offers.
  const auto offers = [this, firstRound] {
    OfferPowers();
    if (firstRound) OfferMulligans();
  };
  if (m_PartialRun && !m_PlayReplay) {
    offers();
    // The state is left at NEXT_ROUND, since nothing after this point has been chosen yet.
    return false;
  }
  if (m_PlayReplay) {
    offers();
    SetState(SimulatorState::REPLAY_INPUT, true);
    return true;
  }
  if (SurrenderCheck()) return true;
  if (m_MatchIsAutoplay) {
    offers();
    SetState(SimulatorState::PROCESS_CHARACTER_ACTIONS, true);
    return true;
  }
  if (firstRound) {
    // In a raid the perk shop comes first and StepRaidShopInput makes the mulligan offer. Other
    // modes make it here and go straight to the inputs when there is nothing to choose.
    if (config.IsRaidPvE()) {
      SetState(SimulatorState::PLAYER_GET_RAID_SHOP_INPUT, true);
    } else {
      SetState(OfferMulligans() ? SimulatorState::PLAYER_GET_MULLIGAN_INPUT : SimulatorState::PLAYER_GET_INPUTS, true);
    }
    return true;
  }
  SetState(OfferPowers() ? SimulatorState::PLAYER_GET_POWER_INPUT : SimulatorState::PLAYER_GET_INPUTS, true);
  return true;
}

// ---- input points --------------------------------------------------------------

bool Simulator::StepRaidShopInput() {
  if (SurrenderCheck()) return true;
  OfferMulligans();
  // The state is moved on before the pause, so the next Run enters the step that uses the input
  // given meanwhile. While the shop is open, m_State therefore already reads
  // PLAYER_GET_MULLIGAN_INPUT. The other input steps work the same way.
  SetState(SimulatorState::PLAYER_GET_MULLIGAN_INPUT, true);
  return false;
}

bool Simulator::StepMulliganInput() {
  if (SurrenderCheck()) return true;
  // The perks were chosen during the pause that has just ended, so they are applied before the
  // player is asked for the round's actions.
  if (Config().IsRaidPvE()) ApplyRaidPerksAssignation();
  SetState(SimulatorState::PLAYER_GET_INPUTS, true);
  return false;
}

bool Simulator::StepPowerInput() {
  if (SurrenderCheck()) return true;
  SetState(SimulatorState::PLAYER_GET_INPUTS, true);
  return false;
}

bool Simulator::StepPlayerInputs() {
  if (SurrenderCheck()) return true;
  SimBoard& board = *m_SimBoard;
  // The mulligan and the starter powers belong to the first round only; later rounds go straight
  // to the chosen power.
  if (board.m_CurrentRound == 1) {
    for (const CharacterPtr& character : m_StageCharacters) DrawMulliganCard(character, m_MulliganChoice);
    if (!board.m_StarterPowerIds.empty()) ApplyStarterPowerGrid();
  }
  // Both the power and its receiver are needed; with only one of them chosen, nothing is granted.
  if (m_PowerChosen && m_PowerTargetChosen) {
    GrantPower(*m_PowerChosen, m_PowerTargetChosen, board.m_Player1);
    m_PowerTargetChosen->EquipItem(m_PowerChosen->m_PowerDefId.value_or(""));
  }
  SetState(SimulatorState::WAITING_FOR_ENEMY_INPUTS, true);
  // The pause in which the round's actions arrive, usually through ApplyServerRoundActions, which
  // runs on from WAITING_FOR_ENEMY_INPUTS.
  return false;
}

bool Simulator::StepWaitingForEnemyInputs() {
  if (SurrenderCheck()) return true;
  // The waiting took place at the end of StepPlayerInputs, so this step only offers a last chance
  // to surrender before the actions are processed.
  SetState(SimulatorState::PROCESS_CHARACTER_ACTIONS, true);
  return true;
}

bool Simulator::StepReplayInput() {
  // A stored replay is outside input: one whose seeds or rounds run short
  // ends here rather than reading past its queues.
  if (m_ReplayCycle->GetSeedCount() < 3 || m_ReplayCycle->GetRoundCount() < 1) {
    m_SimResult.SetError(false, ActionResult::UNKNOWN_ERROR);
    return EndRefusedPlayback();
  }
  // Dequeued in the order StartReplay uses; swapping two of these would give a player the other's
  // draws.
  m_LastSeed = m_ReplayCycle->DequeueSeed();
  m_LastPlayer1DrawSeed = m_ReplayCycle->DequeueSeed();
  m_LastPlayer2DrawSeed = m_ReplayCycle->DequeueSeed();
  m_ServerActions = m_ReplayCycle->DequeueRound();
  SetState(SimulatorState::PROCESS_CHARACTER_ACTIONS, false);
  return true;
}

void Simulator::AttachStartingStatusEffects(const CharacterPtr& character) {
  SkillCastArgs args(*this);
  // The character counts as the caster of its own starting statuses. Heroes pass through here at
  // the start of the raid, enemies at each stage.
  args.m_Caster = character;
  for (const StatusEffectData& statusEffect : character->m_StartingStatusEffects) {
    character->AttachStatusEffect(statusEffect, false, CombatBlockSource::NONE, Decimal::Zero, args, true, true, false);
  }
}

void Simulator::DrawMulliganCard(const CharacterPtr& character, const SkillPtr& choice) {
  // A choice that belongs to another character is ignored, so the caller can offer the same choice
  // to everyone on the stage and only its owner draws.
  if (!choice || !choice->m_SkillDefId || choice->m_OwnerId != character->m_Id) return;
  character->DrawSkillById(*choice->m_SkillDefId);
  if (character->m_IsPlayer) EmitDrawSnapshot(*character, choice->m_SkillDefId, CombatBlockSource::NONE, true, false);
}

void Simulator::ApplyStarterPowerGrid() {
  // The grid is optional: without one, no starter power is handed out.
  if (!m_RaidPowersAssignation) return;
  for (std::size_t row = 0; row < m_RaidPowersAssignation->size(); ++row) {
    // The grid names heroes by position; a side with fewer heroes has no
    // one to receive a power in the missing rows.
    if (row >= m_StageCharacters.size()) break;
    // Row 0 goes to the first stage character, row 1 to the second and so on, which relies on the
    // heroes standing at the front of that list in the grid's order.
    const CharacterPtr& hero = m_StageCharacters[row];
    for (const std::optional<std::string>& id : (*m_RaidPowersAssignation)[row]) {
      if (!id) continue;
      const Power& power = Database().Powers().At(*id);
      GrantPower(power, hero, true);
      // Taken out of the pool once granted, so the same power is not drawn from it again in a
      // later offer.
      RemovePowerFromPool(power);
      hero->EquipItem(*id);
    }
  }
}

}  // namespace Raid
