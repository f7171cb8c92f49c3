// The simulator of one match: its construction for a player's point of
// view, and the queries about the match that the rounds and the client ask.

#include <stdexcept>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_spare_parts.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/status_effect_data.h"
#include "sim/records/tutorial_config.h"

namespace Raid {

namespace {

// The spare recording emptied, keeping its queues' room, when nothing else
// holds it; a new one otherwise. Either is what a new replay is.
std::shared_ptr<Replay> EmptiedOrNewReplay(std::shared_ptr<Replay>* spare) {
  // A use count of one means that the spare's own slot is the only holder, so clearing the queues
  // below cannot empty a recording that someone else still reads.
  if (spare == nullptr || *spare == nullptr || spare->use_count() != 1) return std::make_shared<Replay>();
  // The move leaves the slot null, so a second request on the same slot makes a new recording.
  std::shared_ptr<Replay> replay = std::move(*spare);
  if (replay->m_QueueInputs) {
    replay->m_QueueInputs->clear();
  } else {
    replay->m_QueueInputs.emplace();
  }
  if (replay->m_QueueSeeds) {
    replay->m_QueueSeeds->clear();
  } else {
    replay->m_QueueSeeds.emplace();
  }
  replay->m_Inputs.reset();
  replay->m_Seeds.reset();
  replay->m_SurrenderIndex = 0;
  return replay;
}

}  // namespace

// Each row adds up to six: the first is 2 + 2 + 2 + 0 and the last 0 + 0 + 4 + 2. Down the rows
// the counts shift towards the right-hand columns while the sum stays the same.
const std::array<std::array<int32_t, 4>, 7> Simulator::RAID_SHOP_PERKS_PER_RARITY = {{
    {2, 2, 2, 0},
    {2, 2, 2, 0},
    {1, 2, 2, 1},
    {0, 3, 2, 1},
    {0, 2, 3, 1},
    {0, 1, 3, 2},
    {0, 0, 4, 2},
}};

Simulator::Simulator(const GameDatabase& database, std::shared_ptr<const MatchData> match, bool player1,
                     bool recordReplay, SimulatorSpareParts* spares)
    : Simulator(database) {
  // Checked before anything else is set up, since Config() dereferences both pointers without a
  // test of its own.
  if (!match || !match->m_SimConfig) throw std::invalid_argument("a match needs match data with a configuration");
  m_RecordReplay = recordReplay;
  if (recordReplay) {
    m_ReplayCycle = EmptiedOrNewReplay(spares != nullptr ? &spares->m_ReplayCycle : nullptr);
    m_ReplayFull = EmptiedOrNewReplay(spares != nullptr ? &spares->m_ReplayFull : nullptr);
  }
  m_State = SimulatorState::START_RAID;
  m_MatchData = match;
  // The pointer is moved away here, so m_MatchData has to take its copy first; the two lines
  // cannot change places.
  m_SimBoard = std::make_shared<SimBoard>(database, std::move(match), player1,
                                          spares != nullptr ? &spares->m_Characters : nullptr);
  if (spares != nullptr) {
    // The swap has to come before the pruning, which then works on the rounds that came over from
    // the spares.
    SwapWorkingLists(*spares);
    // The rounds something still holds (an earlier match's record) are let
    // go: they would only pile up.
    std::erase_if(m_OwnRounds, [](const std::shared_ptr<ServerRoundActions>& round) {
      return round == nullptr || round.use_count() != 1;
    });
  }
}

// Takes up a match on a board that already exists: the state starts at PROCESS_CHARACTER_ACTIONS
// instead of START_RAID, and the stage's characters are listed at once. Nothing is built from
// spares here.
Simulator::Simulator(const GameDatabase& database, std::shared_ptr<const MatchData> match,
                     std::shared_ptr<SimBoard> board)
    : Simulator(database) {
  if (!match || !match->m_SimConfig || !board) throw std::invalid_argument("a match needs match data and a board");
  m_State = SimulatorState::PROCESS_CHARACTER_ACTIONS;
  m_MatchData = std::move(match);
  m_SimBoard = std::move(board);
  BuildStageCharacters();
}

const SimConfig& Simulator::Config() const { return *m_MatchData->m_SimConfig; }

// The test to make before Config() wherever the match data may be absent, as the two queries for
// live matches do.
bool Simulator::HasConfig() const { return m_MatchData && m_MatchData->m_SimConfig; }

int32_t Simulator::GetMatchLevel() const { return m_SimBoard->m_MatchLevel; }

bool Simulator::IsLivePvP() const {
  return HasConfig() && Config().m_SimulationType == SimulationType::PVP && !m_PlayReplay && !m_MatchIsAutoplay;
}

bool Simulator::IsLiveRaidPvE() const {
  return HasConfig() && Config().IsRaidPvE() && !m_PlayReplay && !m_MatchIsAutoplay;
}

// Without match data there is no opposing player, so the answer is true. Against a player it is
// true only for playback, a partial run or autoplay.
bool Simulator::BothSidesAreLocal() const {
  const bool againstPlayer = m_MatchData && m_MatchData->m_AgainstPlayer;
  return !againstPlayer || m_PlayReplay || m_PartialRun || m_MatchIsAutoplay;
}

// Null covers four cases alike: no table, no raid id in the configuration, no entry for that id,
// or an entry that is itself null. The configuration itself must exist.
const TutorialConfig* Simulator::FindTutorialConfig() const {
  const std::optional<TutorialConfigTable>& configs = Database().TutorialConfigs();
  const std::optional<std::string>& raidId = Config().m_RaidDefId;
  if (!configs || !raidId) return nullptr;
  // The entry may be present and null.
  const std::shared_ptr<const TutorialConfig>* entry = configs->Find(*raidId);
  return entry != nullptr ? entry->get() : nullptr;
}

StatusEffectData Simulator::CreateStatusEffectData(const GameDatabase& database, const std::string& statusEffectId,
                                                   bool guaranteed, int32_t amount) {
  StatusEffectData statusEffect;
  statusEffect.m_Target = TargetType::SELF;
  statusEffect.m_Amount = Decimal(amount);
  statusEffect.m_IsGuaranteed = guaranteed;
  statusEffect.m_ChancePerHit = Decimal(100);
  statusEffect.m_HitsAmount = 1;
  statusEffect.m_Id = statusEffectId;
  statusEffect.m_Element = Element::NORMAL;
  statusEffect.m_IsFast = true;
  statusEffect.m_StatusEffect = database.StatusEffects().At(statusEffectId);
  return statusEffect;
}

// The same comparison converts both ways between "is player 1" and "is the local side". With
// m_Player1 false, true gives false and false gives true.
bool Simulator::SideOf(bool player1) const { return player1 == m_SimBoard->m_Player1; }

bool Simulator::IsPlayer1Character(const Character& character) const {
  return character.m_IsPlayer == m_SimBoard->m_Player1;
}

void Simulator::BuildStageCharacters() {
  const SimBoard& board = *m_SimBoard;
  // The log's texts are built only when someone reads them.
  const bool logged = IsDebugLogged();
  if (logged) LogDebug("Initializing a Stage " + std::to_string(board.m_CurrentStage));
  // Player 1's characters come first whichever side is local, so walks over m_StageCharacters
  // visit both sides in the same order from either point of view. With m_Player1 false, the enemy
  // list is therefore the first.
  const CharacterList& first = board.m_Player1 ? board.m_AllyCharacters : board.m_EnemyCharacters;
  const CharacterList& second = board.m_Player1 ? board.m_EnemyCharacters : board.m_AllyCharacters;
  m_StageCharacters.clear();
  m_StageCharacters.reserve(first.size() + second.size());
  for (const CharacterList* side : {&first, &second}) {
    for (const CharacterPtr& character : *side) {
      if (character) character->m_CooldownsUpdated = false;
      m_StageCharacters.push_back(character);
    }
  }
  if (!logged) return;
  for (const CharacterPtr& ally : board.m_AllyCharacters) {
    if (ally) LogDebug("The characters playing are " + ally->m_Id);
  }
  for (const CharacterPtr& enemy : board.m_EnemyCharacters) {
    if (enemy) LogDebug("The stage has the enemy " + enemy->m_Id);
  }
}

}  // namespace Raid
