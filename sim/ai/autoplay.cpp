// Autoplay: the simulator plays the local side's round itself (skills out of
// the hand, mulligan, power and raid choices as they stand) with round seeds
// of its own, and the encoding of a side's choices as the round record the
// backend would send back.

#include <optional>
#include <utility>

#include "sim/combat/character.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/small_list.h"

namespace Raid {

ServerActions Simulator::BuildServerActions(const std::vector<CharacterAction>& actions,
                                            bool leaveOutPowerChoice) const {
  ServerActions record;
  BuildServerActionsInto(actions, leaveOutPowerChoice, record);
  return record;
}

void Simulator::BuildServerActionsInto(const std::vector<CharacterAction>& actions, bool leaveOutPowerChoice,
                                       ServerActions& record) const {
  const SimBoard& board = *m_SimBoard;
  // What a new record holds; the skill actions keep their buffer.
  record.mulligan = kNoIndex;
  record.powers.reset();
  record.perks.reset();
  record.EncodeSkillActions(m_StageCharacters, actions);
  const std::optional<std::vector<SkillPtr>>& options =
      board.m_Player1 ? m_MulliganOptionsPlayer1 : m_MulliganOptionsPlayer2;
  if (options) record.EncodeMulligan(options, m_MulliganChoice);

  std::size_t powerCount = 0;
  if (board.m_RandomPowerSelection) {
    powerCount = 1;
  } else if (m_RaidPowersAssignation) {
    powerCount = board.m_StarterPowerIds.size();
  }
  if (powerCount > 0) {
    if (m_RaidPowersAssignation) {
      record.EncodeRaidPowers(board.m_StarterPowerIds, *m_RaidPowersAssignation);
    } else if (leaveOutPowerChoice) {
      record.EncodePower(board.m_RandomPowerSelection, std::nullopt, m_StageCharacters, nullptr);
    } else {
      record.EncodePower(board.m_RandomPowerSelection, m_PowerChosen, m_StageCharacters, m_PowerTargetChosen);
    }
  }
  if (m_RaidPerksAssignation) record.EncodePerks(*m_RaidPerksAssignation, m_StageCharacters);
}

void Simulator::GenerateAutoplayRoundActions() {
  // The only draws of a match that no seed reproduces, unless a seed source
  // is given.
  std::optional<DeterministicRandom> clock;
  if (!m_AutoplaySeedSource) clock.emplace(DeterministicRandom::FromClock());
  DeterministicRandom& seeds = m_AutoplaySeedSource ? *m_AutoplaySeedSource : *clock;
  m_LastSeed = seeds.Next();
  m_LastPlayer1DrawSeed = seeds.Next();
  m_LastPlayer2DrawSeed = seeds.Next();

  // A board holds at most six characters.
  SmallList<CharacterPtr, 6> players;
  SmallList<CharacterPtr, 6> enemies;
  if (!m_MatchData->m_AgainstPlayer && !Config().IsSandbox()) {
    for (const CharacterPtr& character : m_StageCharacters) {
      if (character->m_IsAlive) (character->m_IsPlayer ? players : enemies).push_back(character);
    }
  }

  // A round record made earlier that nothing holds any more is rebuilt,
  // its records' buffers with it.
  std::shared_ptr<ServerRoundActions> round;
  for (std::shared_ptr<ServerRoundActions>& made : m_OwnRounds) {
    if (made.use_count() == 1) {
      round = made;
      break;
    }
  }
  std::optional<ServerActions> local;
  std::optional<ServerActions> other;
  if (round != nullptr) {
    local = round->TakeActions1();
    other = round->TakeActions2();
    if (!local) std::swap(local, other);
  }

  m_AllActions.clear();
  ChooseHandActions({players.begin(), players.end()}, false, false);
  if (!local) local.emplace();
  BuildServerActionsInto(m_AllActions, false, *local);
  if (m_MatchData->m_AgainstPlayer) {
    m_AllActions.clear();
    ChooseHandActions({enemies.begin(), enemies.end()}, true, true);
    if (!other) other.emplace();
    BuildServerActionsInto(m_AllActions, false, *other);
  } else {
    other.reset();
  }
  m_AllActions.clear();
  // The records move into the round, which keeps them.
  ServerRoundActions built = m_SimBoard->m_Player1 ? ServerRoundActions(std::move(local), std::move(other))
                                                   : ServerRoundActions(std::move(other), std::move(local));
  if (round != nullptr) {
    *round = std::move(built);
  } else {
    round = std::make_shared<ServerRoundActions>(std::move(built));
    m_OwnRounds.push_back(round);
  }
  m_ServerActions = std::move(round);
}

}  // namespace Raid
