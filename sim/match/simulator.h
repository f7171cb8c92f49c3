// Raid::Simulator: the engine of one match. This header holds the state the
// match lives in (board, game database, generators, resolution context,
// visualisation callback, combat events, block targets, achievement flags)
// and the services that characters and skill resolution report to while a
// skill resolves: block targets, combat events, tracking, scores, gold,
// mana and achievement flags (simulator_services.cpp).
//
// The state machine, the round loop, action validation, match and stage
// set-up live in their own files of sim/match/, the computer's choices
// (enemy, autoplay, power offers, raid shop, tutorial scripts) in sim/ai/;
// each adds its members here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/combat/passive_skill_data.h"
#include "sim/log.h"
#include "sim/match/character_action.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/moveset_snapshot.h"
#include "sim/match/round_inputs.h"
#include "sim/match/shared_passive_marks.h"
#include "sim/records/achievement_data.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/loot_chest_drop.h"
#include "sim/records/perk.h"
#include "sim/records/power.h"
#include "sim/records/raid_scaling_tier.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/decimal.h"
#include "sim/values/rounding.h"
#include "sim/values/small_list.h"

class DeterministicRandom;

namespace Raid {

class GameDatabase;
class MatchData;
class Moveset;
class Replay;
class ServerActions;
class ServerRoundActions;
class SimConfig;
class Skill;
class TutorialConfig;
struct DecodedChoices;
using ServerRoundActionsPtr = std::shared_ptr<const ServerRoundActions>;
class SimBoard;
class SimulatorStateSnapshot;
struct SimulatorSpareParts;
class SkillResolutionContext;
class StatusEffectData;

class Simulator {
 public:
  using CharacterAction = Raid::CharacterAction;
  using PassiveSkillData = Raid::PassiveSkillData;
  using AchievementData = Raid::AchievementData;
  using RaidScalingTier = Raid::RaidScalingTier;
  using TutorialConfig = Raid::TutorialConfig;
  using VisualizationRequestCallback = std::function<void(const SimulatorStateSnapshot&)>;

  // An empty simulator over a game database; the match set-up fills it.
  explicit Simulator(const GameDatabase& database);
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;
  ~Simulator();

  static int32_t RoundDecimalToInt(Decimal value) { return Raid::RoundDecimalToInt(value); }
  static int32_t RoundFloatToInt(float value) { return Raid::RoundFloatToInt(value); }

  const GameDatabase& Database() const { return *m_Database; }

  // ==== The match: state machine, round loop, inputs and validation, match
  // ==== and stage set-up, state changes and match end, action order,
  // ==== replays (sim/match/: simulator_state_machine.cpp, replays included;
  // ==== simulator_match.cpp, simulator_round.cpp, simulator_round_end.cpp,
  // ==== action_validation.cpp, action_order.cpp, match_setup.cpp,
  // ==== match_end.cpp)

  using ActionResult = Raid::ActionResult;
  using Replay = Raid::Replay;

  static constexpr int32_t STARTING_MANA = 6;
  static constexpr int32_t EXTRA_MANA_TURN1 = 0;
  static constexpr int32_t EXTRA_MANA_TURN6 = 1;
  static constexpr int32_t MAX_MANA_PER_TURN = 12;
  static constexpr int32_t MAX_MANA = 12;
  static constexpr int32_t MANA_RAMP = 1;
  static constexpr int32_t DECK_SIZE = 6;
  static constexpr int32_t HAND_SIZE = 3;
  static constexpr int32_t START_HAND = 1;
  static constexpr int32_t MAX_CARD_PLAYED_PER_ROUND = 5;
  static constexpr int32_t FIRST_LONGER_ROUND = 4;
  static constexpr int32_t GRACE_PERIOD = 2;
  static constexpr int32_t START_LIVES = 3;
  static constexpr int32_t KILL_COUNT_LAST_ROUND = 6;
  static constexpr int32_t MAX_POWERS_PER_HERO = 3;
  static constexpr int32_t RAID_AREA_SIZE = 6;
  static constexpr int32_t RAID_GOLD_PER_ROUND_LEFT = 1;
  static constexpr int32_t RAID_SCORE_PER_ROUND_LEFT = 500;
  static constexpr int32_t RAID_SCORE_EXTRA_PER_AREA = 100;
  static const Decimal MAX_TIME_PER_ROUND;
  static const Decimal SECONDS_PER_SKILL;
  static const Decimal ADDITIONAL_TIME_IN_POWER_ROUND;
  static const Decimal ADDITIONAL_TIME_IN_LONGER_ROUNDS;
  // Per area of RAID_AREA_SIZE stages: the raid shop's UNCOMMON, RARE, EPIC
  // and LEGENDARY perk counts.
  static const std::array<std::array<int32_t, 4>, 7> RAID_SHOP_PERKS_PER_RARITY;

  // How the match ended. A refused round also names the side and the code
  // of the check that refused it.
  class SimulationResult {
   public:
    void SetEnd(EndState endState, bool localSideWon) {
      m_EndState = endState;
      m_LocalSideWon = localSideWon;
    }
    void SetError(bool player1, ActionResult code) {
      m_EndState = EndState::ERROR;
      m_Player1Error = player1;
      m_ErrorCode = code;
    }

    EndState m_EndState = EndState::UNDEFINED;
    bool m_LocalSideWon = false;
    bool m_Player1Error = false;
    ActionResult m_ErrorCode = ActionResult::UNKNOWN_ERROR;
  };

  // The simulator of one match from player 1's or player 2's point of view.
  // The client builds every match this way, always recording the replay.
  // Given the spare parts of an earlier match, the match is built into them
  // (they are left empty) and plays as on new ones.
  Simulator(const GameDatabase& database, std::shared_ptr<const MatchData> match, bool player1, bool recordReplay,
            SimulatorSpareParts* spares = nullptr);
  // At the end of the match: the match's characters (still on the board
  // too) and the simulator's working lists (emptied here) go to `spares`,
  // whose earlier contents are let go, for the next match to be built into.
  void GiveSpareParts(SimulatorSpareParts& spares);
  // A simulator that resumes on a given board at PROCESS_CHARACTER_ACTIONS.
  Simulator(const GameDatabase& database, std::shared_ptr<const MatchData> match, std::shared_ptr<SimBoard> board);

  // Performs the current state; false when the caller should wait for input
  // (or the match is over).
  bool Step();
  // Steps until an input point or the end of the match.
  void Run();
  // The three seeds of the match's start (at least 3 values); with reseed
  // the generators are created from them and, when recording, the whole
  // array is recorded.
  void SetSeedsAndRun(const std::vector<int32_t>& seeds, bool reseed);
  // The backend's answer to a round: both sides' actions and three seeds.
  // Afterwards m_SimResult says whether the round was refused (ERROR).
  void ApplyServerRoundActions(ServerRoundActionsPtr actions, const std::vector<int32_t>& seeds);
  // Plays a recorded match back; when its rounds run out the match goes on
  // live. A replay without three start seeds ends at once with ERROR.
  void StartReplay(std::shared_ptr<Replay> replay);
  void RequestSurrender(uint8_t player);
  void RunPartialRound(int32_t seed, int32_t player1DrawSeed, int32_t player2DrawSeed, ServerRoundActionsPtr actions,
                       uint8_t surrender, bool rebuildStage);

  // Queries.
  bool PlayerHasPriority() const;
  int32_t GetMatchLevel() const;
  int32_t GetRoundsLeft() const;
  int32_t GetRaidScoreForRoundsLeft() const;
  int32_t GetRaidGoldForRoundsLeft() const { return GetRoundsLeft() * RAID_GOLD_PER_ROUND_LEFT; }
  int32_t GetChecksum() const;
  bool IsLivePvP() const;
  bool IsLiveRaidPvE() const;
  bool IsTrackedMatch() const { return IsLivePvP() || IsLiveRaidPvE(); }
  bool BothSidesAreLocal() const;
  bool HasPendingPassives() const;
  // The match's configuration; HasConfig is false on a simulator built
  // without match data (a test world of characters).
  const SimConfig& Config() const;
  bool HasConfig() const;
  // The tutorial script of the match's raid, or null.
  const TutorialConfig* FindTutorialConfig() const;
  // A status effect built from its record: aimed at SELF, guaranteed or
  // not, the amount as decimal. An unknown id throws KeyNotFoundError.
  static StatusEffectData CreateStatusEffectData(const GameDatabase& database, const std::string& statusEffectId,
                                                 bool guaranteed, int32_t amount);
  // Orders actions by m_Order, and characters by current health, ascending.
  static int32_t CompareActionsByOrder(const CharacterAction& a, const CharacterAction& b);
  static int32_t CompareCharactersByHealth(const CharacterPtr& a, const CharacterPtr& b);

  // Player inputs and action validation (action_validation.cpp).
  // Plans a local action: an instant goes first, any other skill last.
  void AddAttemptedAction(SkillPtr skill, CharacterPtr caster, CharacterPtr target);
  bool RemoveAttemptedAction(const Character& caster, const Skill& skill);
  bool SwapAttemptedActions(const Character& casterA, const Skill& skillA, const Character& casterB,
                            const Skill& skillB);
  // False when a tutorial skips the mulligan.
  bool OfferMulligans();
  void BuildMulliganOptions(bool forPlayer1);
  bool BothSidesGetMulligan() const;
  // Decodes and validates both players' actions of m_ServerActions into
  // m_AllActions; a refused side sets m_SimResult to ERROR with its code.
  void ApplyServerActions(DecodedChoices& player1, DecodedChoices& player2);
  ActionResult ValidateRoundActions(const std::optional<std::vector<Power>>& selection,
                                    const std::optional<std::vector<SkillPtr>>& options,
                                    const std::vector<CharacterAction>& actions, const std::optional<Power>& power,
                                    const CharacterPtr& powerTarget, const SkillPtr& mulligan, bool forPlayer1) const;
  void ApplyRaidPerksAssignation();
  void SettleRaidPerkInventory(const std::vector<Perk>& perks);

  // Match and stage set-up (match_setup.cpp).
  void BuildStageCharacters();
  void ApplyPerk(const std::optional<Perk>& perk, const CharacterPtr& character, bool fromRaidShop);
  void GrantPower(const Power& power, const CharacterPtr& character, bool forPlayer1);
  void ApplyPower(const Power& power, const CharacterPtr& character);
  void ApplyInstantPowerEffect(const CharacterPtr& character, const PowerEffect& effect);
  Decimal GetStatsMultiplier(const Character& character, StatsMultiplierType type) const;
  void RemovePowerFromPool(const std::optional<Power>& power);
  static void ReplaceSkillById(SkillList* skills, const SkillPtr& skill);
  static void ReplaceSkillById(std::optional<std::vector<SkillPtr>>& skills, const SkillPtr& skill);
  void SetPowerModificationType();

  // State changes, snapshots and match end (match_end.cpp).
  void SetState(SimulatorState state, bool handOver);
  SimulatorStateSnapshot BuildStateSnapshot();
  void PushChecksum(uint8_t value);
  void Surrender(uint8_t player);
  bool HasLocalSideWon(bool roundOver) const;
  bool HasLocalSideLost(bool roundOver) const;
  bool CheckMatchEnd(SimulatorState continueState, bool roundOver, bool handOver);
  bool IsMatchOver(bool roundOver) const;
  void RecordDeath(bool deadIsPlayer);
  static Decimal GetRoundTimeSeconds(int32_t round, const SimConfig& config, const SimBoard* board);
  Decimal GetCurrentRoundTimeSeconds() const;

  // Round action order and frozen casters (action_order.cpp).
  // Moves the actions, in their playing order, into `ordered` (emptied
  // first, keeping its buffer).
  void OrderRoundActions(std::vector<CharacterAction>& actions, std::vector<CharacterAction>& ordered) const;
  static void DeferFrozenActions(std::vector<CharacterAction>& actions);
  void ReorderQueuedActions();
  static void InsertActionByOrder(std::vector<CharacterAction>& actions, CharacterAction action);

  // The state the rounds keep between steps (the state shared with the
  // services is below).
  bool m_PartialRun = false;
  bool m_RecordReplay = false;
  std::shared_ptr<Replay> m_ReplayCycle;
  std::shared_ptr<Replay> m_ReplayFull;
  bool m_AutoplayOneTurn = false;
  int32_t m_LastSeed = 0;
  int32_t m_LastPlayer1DrawSeed = 0;
  int32_t m_LastPlayer2DrawSeed = 0;
  // Written by the client between steps: the local side's choices.
  std::optional<Power> m_PowerChosen;
  CharacterPtr m_PowerTargetChosen;
  std::optional<std::vector<SkillPtr>> m_MulliganOptionsPlayer1;
  std::optional<std::vector<SkillPtr>> m_MulliganOptionsPlayer2;
  SkillPtr m_MulliganChoice;
  // Absent until the first round begins. Taken from the front; a vector, so
  // that reordering sorts it in place.
  std::optional<std::vector<CharacterAction>> m_CharacterActions;
  std::vector<CharacterAction> m_PlayerAttemptedActions;
  std::vector<CharacterAction> m_AllActions;
  ServerRoundActionsPtr m_ServerActions;
  SimulatorState m_NextState = SimulatorState::START_RAID;
  std::optional<RaidPowerGrid> m_RaidPowersAssignation;
  std::optional<RaidPerkAssignment> m_RaidPerksAssignation;
  SimulationResult m_SimResult;
  uint8_t m_Surrender = 0;
  int32_t m_CurrentRoundInStage = 0;
  std::optional<std::string> m_CheatForcedItemId;
  std::optional<std::string> m_CheatForcedSkillId;

  // ==== Tutorial scripting, enemy action choice, autoplay, power offers and
  // ==== the raid shop: the state machine calls these (sim/ai/:
  // ==== tutorial_scripting.cpp, enemy_ai.cpp, autoplay.cpp, power_offer.cpp,
  // ==== raid_shop.cpp).

  // Training and tutorials.
  // A tutorial character's stats, element, draw order and opening cards.
  void SetUpTutorialCharacter(Character& character, const TutorialConfig& config, int32_t& cardsToDraw);
  // The scripted changes of a TRAINING match after its set-up.
  void ApplyTrainingStartChanges();
  // A dead hero at the start of a round of a TRAINING match.
  void ReviveTrainingHero(Character& character);
  void DrawTrainingRoundCards();
  // The scripted enemy actions of this round; false when the script has no
  // entry for it.
  bool ChooseScriptedEnemyActions(const TutorialConfig& config);

  // The computer's choices.
  void ChooseEnemyMovesetActions(std::span<const CharacterPtr> enemies);
  void ChooseHandActions(std::span<const CharacterPtr> characters, bool easy, bool forPlayer2);
  void GenerateAutoplayRoundActions();

  // Power offers and the raid shop.
  void BuildPowersPool();
  // The board (when given) reaches the game database for the tutorial
  // script.
  static bool IsPowerOfferRound(int32_t round, const SimConfig& config, const SimBoard* board);
  bool OfferPowers();
  void ChoosePowerAndTarget(std::optional<Power>& power, CharacterPtr& target, bool forPlayer1);
  void FillRaidPerkShop();

  // -- what these build on (sim/ai/: enemy_ai.cpp, enemy_ai_targets.cpp,
  // -- autoplay.cpp, power_offer.cpp, raid_shop.cpp, tutorial_scripting.cpp) --

  // A power the computer could equip, with the character it would go to.
  struct PowerOffer {
    Power m_Power;
    CharacterPtr m_Character;
  };
  // The raid perk pool grouped by rarity: UNCOMMON, RARE, EPIC, LEGENDARY.
  using RaidPerkPools = std::map<RarityType, std::vector<Perk>>;

  // Resolves the skills in order on copies of the stage characters and
  // picks each target from the predicted health; one draw.
  std::vector<CharacterAction> PredictActionTargets(const std::vector<CharacterAction>& actions,
                                                    DeterministicRandom& generator);
  // The same actions appended to `out` (what it held stays in front).
  void AppendPredictedActionTargets(const std::vector<CharacterAction>& actions, DeterministicRandom& generator,
                                    std::vector<CharacterAction>& out);
  static CharacterPtr ChooseAITarget(TargetType kind, const CharacterPtr& caster, const CharacterList& characters,
                                     bool secondWeakest);
  // Null when no moveset is usable; may draw from the match generator.
  Moveset* ChooseMoveset(Character& enemy, int32_t manaAvailable, int32_t skillsChosen, bool notLast);
  // Instants to the front, both parts keeping their order.
  static std::vector<CharacterAction>& MoveInstantsFirst(std::vector<CharacterAction>& actions);
  static CharacterPtr FindLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                const Character& caster, const CharacterList& characters);
  static CharacterPtr FindSecondLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                      const Character& caster, const CharacterList& characters);
  // The member with the same m_Id; null for a null character or none.
  static CharacterPtr FindCharacterById(const Character* character, const CharacterList& characters);
  // An enemy's usable movesets of one kind; a few at most.
  using MovesetChoices = SmallList<Moveset*, 8>;
  static MovesetChoices GetHighestCostMovesets(std::span<Moveset* const> movesets);
  // The floor of the current stage in ENDLESS_PVE, else -1.
  int32_t GetEndlessFloor() const;
  void AddMovesetSnapshot(const Character& enemy, const Moveset& moveset);

  RarityType DrawPowerRarity(int32_t roundThreshold);
  int32_t GetPowerOfferNumber() const;
  int32_t GetPowerOfferElo() const;
  std::vector<PowerOffer> BuildPowerOffers(bool forPlayer1) const;

  RaidPerkPools BuildRaidPerkPool();
  int32_t PlaceShopPerks(std::vector<Perk>& perks, int32_t count, int32_t firstPosition,
                         std::vector<std::optional<std::string>>& usedSkillIds);
  std::optional<Perk> DrawShopPerk(std::vector<Perk>& perks, std::vector<std::optional<std::string>>& usedSkillIds);
  static int32_t ComparePerks(const Perk& a, const Perk& b);
  // Checks purchases against the shop, the inventory and the gold; the raid
  // shop screen asks it before the purchases are sent.
  ActionResult ValidateRaidShopPurchases(const RaidPerkAssignment* purchases, int32_t gold,
                                         const std::vector<std::string>& inventoryIds,
                                         const std::vector<Perk>* shopPerks) const;

  // The tutorial script of the match's raid, only in the training kinds.
  const TutorialConfig* FindTrainingTutorialConfig() const;

  // One side's round record (skills against the stage characters, the
  // local side's mulligan, power or starter power grid, raid purchases).
  ServerActions BuildServerActions(const std::vector<CharacterAction>& actions, bool leaveOutPowerChoice) const;
  // The same built into `record`, whatever it held, keeping its buffers.
  void BuildServerActionsInto(const std::vector<CharacterAction>& actions, bool leaveOutPowerChoice,
                              ServerActions& record) const;
  // When set, autoplay takes its round seeds from it instead of a new
  // clock-seeded generator, so that tools and tests replay a run exactly.
  std::shared_ptr<DeterministicRandom> m_AutoplaySeedSource;

 private:
  // The work of each state (simulator_state_machine.cpp, simulator_round.cpp,
  // simulator_round_end.cpp, match_end.cpp); each returns what Step returns.
  bool StepStartRaid();
  bool StepNextStage();
  bool StepNextRound();
  bool StepRaidShopInput();
  bool StepMulliganInput();
  bool StepPowerInput();
  bool StepPlayerInputs();
  bool StepWaitingForEnemyInputs();
  bool StepReplayInput();
  bool StepProcessCharacterActions();
  bool StepStartRound();
  bool StepStartCharacterTurn();
  bool StepPlaySkill();
  bool StepEndCharacterTurn();
  bool StepTriggerEndOfRoundPassives();
  bool StepResting();
  bool StepExpireEndOfRoundStatusEffects();
  bool StepExpireShields();
  bool StepEndOfRound();
  bool StepPlayPassive();
  bool StepEndState(SimulatorState state);
  bool StepEndOfGame();

  // When passives wait: m_NextState = next and go to PLAY_PASSIVE; else go
  // to next. Returns true.
  bool PendingPassivesThen(SimulatorState next);
  // A requested surrender ends the match now; true when it did.
  bool SurrenderCheck();
  void CreateGenerators();
  void EnsureResolutionContext();
  // Trades each working list, emptied, for its emptied spare, and the
  // look-ahead's copies for the spare ones.
  void SwapWorkingLists(SimulatorSpareParts& spares);
  bool TriggerPassivesAndResolve(PassiveTrigger trigger, const CharacterPtr& character);
  void ResolveSkill(const SkillPtr& skill, const CharacterPtr& caster, const CharacterPtr& target);
  void ClearRoundState();
  void DrawRoundCards();
  void ApplyStarterPowerGrid();
  // The character's starting status effects, the character as caster.
  void AttachStartingStatusEffects(const CharacterPtr& character);
  // The chosen mulligan card into its owner's hand, shown on the local side.
  void DrawMulliganCard(const CharacterPtr& character, const SkillPtr& choice);
  void ApplyRoundOneMulligans(const DecodedChoices& player1, const DecodedChoices& player2);
  void ApplyRoundPowers(DecodedChoices& player1, DecodedChoices& player2);
  void ChooseEnemyActions();
  void QueueAndPayRoundActions();
  void DropLoot();
  void EvaluateVictoryAchievements();
  void EvaluateEndOfMatchAchievements();
  // Ends a played-back match whose recorded round was refused.
  bool EndRefusedPlayback();
  // The side flag (m_IsPlayer) of player 1 or player 2.
  bool SideOf(bool player1) const;
  bool IsPlayer1Character(const Character& character) const;

 public:
  // ==== end of the match's members

  // ---- block targets --------------------------------------------------------

  // Without append the phase's list becomes the characters; with append
  // they are added behind it (duplicates kept). Phases without a list:
  // nothing.
  void SetBlockTargets(std::span<const CharacterPtr> characters, SkillPhase phase, bool append);
  // The list of a phase, or null for UNDEFINED, END_OF_SPELL and CONDITION.
  CharacterList* BlockTargets(SkillPhase phase);

  // ---- combat events --------------------------------------------------------
  // Each maker does nothing without a visualisation callback.

  void EmitDamageSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool ignoreShield,
                          bool effective, bool critical, bool targetUnkillable, bool instakill, bool chain,
                          const std::optional<std::string>& sourceStatusEffectId, const Character* statusEffectOwner);
  void EmitHealSnapshot(int32_t amount, const Character& target, CombatBlockSource source,
                        const std::optional<std::string>& sourceStatusEffectId, bool chain);
  void EmitShieldSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain);
  void EmitStatusEffectSnapshot(const StatusEffectData& statusEffect, const Character& target, CombatBlockSource source,
                                StatusEffectContext context, bool noFloatingText, bool chain, bool nextIsChained);
  void EmitBlockedStatusEffectSnapshot(const StatusEffectData& statusEffect,
                                       const std::optional<std::string>& blockerStatusId, const Character& target,
                                       CombatBlockSource source, bool chain, bool nextIsChained);
  void EmitStatChangesSnapshot(const CharacterStats& statChanges, const Character& target, bool noFloatingText,
                               bool chain);
  void EmitShieldLostSnapshot(const Character& target, bool chain);
  void EmitManaGainSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain);
  void EmitDrawSnapshot(const Character& target, const std::optional<std::string>& cardId, CombatBlockSource source,
                        bool chain, bool noFloatingText);
  void EmitDiscardSnapshot(const Character& target, const std::optional<std::string>& cardId, CombatBlockSource source,
                           bool chain);
  void EmitItemEquippedSnapshot(const std::optional<std::string>& itemId, const Character& target, bool chain,
                                bool nextIsChained);
  void EmitTextSnapshot(CombatEffectType kind, const std::optional<std::string>& customText, const Character& target,
                        CombatBlockSource source, bool chain);
  // With chain, the last event already listed (or the new one when the list
  // is empty) plays together with the next; then the event is appended.
  void AddCombatSnapshot(CombatStateSnapshot snapshot, bool chain);

  // ---- tracking ---------------------------------------------------------------
  // Each does nothing for a null or untracked character.

  void TrackStat(TrackingStat stat, int32_t amount, Character* character);
  void TrackDamage(int32_t damage, bool critical, bool effective, bool killed,
                   const std::optional<std::string>& skillDefId, StatusEffectType statusEffectType,
                   const std::optional<std::string>& statusEffectId, Character* attacker, const Character* target);
  void TrackOneshot(Character* attacker);
  void TrackShield(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster);
  void TrackHeal(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster);
  void TrackSkillPlayed(const Skill& skill, int32_t manaSpent, Character* caster);
  void TrackStatusEffectApplied(const std::optional<std::string>& statusEffectId, Character* character);
  void TrackStatusEffectAmount(const std::optional<std::string>& statusEffectId, int32_t amount, Character* character);
  void TrackForCharacter(const std::optional<std::string>& statusEffectId, Character* character);
  void TrackForCharacterId(const std::optional<std::string>& statusEffectId,
                           const std::optional<std::string>& characterId);
  // Live PVP and RAID_PVE matches only: RAID_BOSSES + 1 for every tracked
  // stage character.
  void TrackRaidBossKilled();
  void TrackMatchPlayed(Character* character, bool won);

  // ---- scores -----------------------------------------------------------------
  // `side` is the m_IsPlayer of the character concerned: player 1's scores
  // when it equals the board's m_Player1, player 2's otherwise.

  void AddScore(int32_t amount, bool forEnemySide);
  void AddTotalDamage(bool side, int32_t amount, const std::string& skillDefId);
  void RecordHighestDamage(bool side, int32_t amount, const std::string& skillDefId);
  void AddShieldGiven(bool side, int32_t amount);
  void AddTotalHealing(bool side, int32_t amount);
  void AddDamageDealt(bool side, int32_t amount);
  void AddHealingDone(bool side, int32_t amount);
  void AddBuffsReceived(bool side, int32_t amount);
  void AddDebuffsReceived(bool side, int32_t amount);
  void AddMaxHealthGiven(bool side, int32_t amount);
  void AddCritsDealt(bool side, int32_t amount);
  void AddVulnerableHits(bool side, int32_t amount);

  // ---- achievement flags, gold, mana ------------------------------------------
  // The flags change only in matches that keep achievement data.

  void MarkStunComboEnabler();
  void MarkTripleKill();
  void MarkReflectKill();
  void MarkKillR1();
  void SetBombOfHope(bool value);
  void AddGold(int32_t amount);
  void AddDeltaGold(int32_t amount);
  void AddExtraManaNextRound(bool side, int32_t amount);

  // ---- passive skills, visibility, logs ---------------------------------------

  // The passive skill of a definition id for an owner, at level 1; its
  // amounts overridden when `amount` is not 0. Null for an empty id; an
  // unknown id throws KeyNotFoundError.
  static SkillPtr CreatePassiveSkill(const GameDatabase& database, Decimal amount,
                                     const std::optional<std::string>& skillDefId,
                                     const std::optional<std::string>& ownerId);
  // True when no character of the other side than `side` is alive without
  // INVISIBILITY.
  static bool HasNoVisibleEnemy(const CharacterList& characters, bool side);
  static void LogDebug(const std::string& text);
  // Whether a debug text is seen by anyone; texts built only for the log
  // are built only then. Inline: every hit asks.
  static bool IsDebugLogged() { return Log::HasSink(); }
  static void LogError(const std::string& text);

  // ---- state -------------------------------------------------------------------

  SimulatorState m_State = SimulatorState::START_RAID;
  CharacterList m_StageCharacters;
  CharacterPtr m_ActiveCharacter;
  CharacterPtr m_ActiveCharacterNoPassive;
  SkillPtr m_SkillToPlay;
  SkillToPlayValidation m_SkillToPlayValidation = SkillToPlayValidation::UNDEFINED;
  RetargetValidation m_RetargetValidation = RetargetValidation::UNCHANGED;
  bool m_SkillIsFrozen = false;
  SkillPtr m_SkillToPlayNoPassive;
  CharacterPtr m_SelectedTarget;
  bool m_TurnIsSkipped = false;
  VisualizationRequestCallback m_VisualizationRequestCallback;
  std::unique_ptr<DeterministicRandom> m_TolkRandom;
  std::unique_ptr<DeterministicRandom> m_TolkRandomDrawPlayer1;
  std::unique_ptr<DeterministicRandom> m_TolkRandomDrawPlayer2;
  bool m_PlayReplay = false;
  bool m_MatchIsAutoplay = false;
  std::unique_ptr<SimulatorStateSnapshot> m_SimulatorStateSnapshot;
  std::vector<LootChestDrop> m_LootChests;
  std::vector<CombatStateSnapshot> m_CombatStateSnapshots;
  std::vector<MovesetSnapshot> m_MovesetSnapshots;
  CharacterList m_TargetsShield1;
  CharacterList m_TargetsShield2;
  CharacterList m_TargetsDamage1;
  CharacterList m_TargetsDamage2;
  CharacterList m_TargetsSpecial;
  CharacterList m_TargetsSpecial2;
  CharacterList m_TargetsHeal1;
  CharacterList m_TargetsHeal2;
  CharacterList m_TargetsStatChanges;
  CharacterList m_TargetsStatusFast;
  CharacterList m_TargetsStatusSlow;
  std::shared_ptr<const MatchData> m_MatchData;
  std::shared_ptr<SimBoard> m_SimBoard;
  std::unique_ptr<SkillResolutionContext> m_SkillResolutionContext;
  std::optional<AchievementData> m_AchievementData;

 private:
  // A new event of a kind for a character: target id, maximum and current
  // health and shield taken from it.
  static CombatStateSnapshot EventFor(CombatEffectType kind, const Character& target);
  bool HasCallback() const { return static_cast<bool>(m_VisualizationRequestCallback); }
  bool IsLiveTrackedKind() const;

  const GameDatabase* m_Database;
  // The copies the computer's look-ahead resolves on, kept from one
  // prediction to the next so that refilling them reuses their buffers.
  CharacterList m_LookAheadCharacters;
  // The copy of the skill a look-ahead casts, reused in the same way.
  SkillPtr m_LookAheadSkill;
  // The actions and the cards left out of a hand or moveset choice, kept from
  // one round to the next for their buffers; empty between choices.
  std::vector<CharacterAction> m_HandChoice;
  std::vector<std::string> m_HandChoiceExclusions;
  // Each side's decoded round actions, kept for their buffers in the same
  // way; empty between rounds.
  std::vector<CharacterAction> m_DecodedActions1;
  std::vector<CharacterAction> m_DecodedActions2;
  // The marks of the passives a look-ahead shares with the live match.
  SharedPassiveMarks m_LookAheadPassiveMarks;
  // What an earlier match left for this one's first round: the buffer of
  // the round's action queue, the generators and the resolution context,
  // taken when the round first needs them.
  std::vector<CharacterAction> m_CharacterActionsRoom;
  std::array<std::unique_ptr<DeterministicRandom>, 3> m_SpareGenerators;
  std::unique_ptr<SkillResolutionContext> m_SpareResolutionContext;
  // The round records autoplay made, this match's and those an earlier
  // match left: one that nothing else holds any more is rebuilt for a later
  // round instead of a new one.
  std::vector<std::shared_ptr<ServerRoundActions>> m_OwnRounds;
};

}  // namespace Raid
