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
  const SimBoard& board = *m_SimBoard;
  ServerActions record;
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
  return record;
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

  m_AllActions.clear();
  ChooseHandActions({players.begin(), players.end()}, false, false);
  std::optional<ServerActions> local = BuildServerActions(m_AllActions, false);
  std::optional<ServerActions> other;
  if (m_MatchData->m_AgainstPlayer) {
    m_AllActions.clear();
    ChooseHandActions({enemies.begin(), enemies.end()}, true, true);
    other = BuildServerActions(m_AllActions, false);
  }
  m_AllActions.clear();
  // The records move into the round, which keeps them.
  m_ServerActions = m_SimBoard->m_Player1
                        ? std::make_shared<const ServerRoundActions>(std::move(local), std::move(other))
                        : std::make_shared<const ServerRoundActions>(std::move(other), std::move(local));
}

}  // namespace Raid
