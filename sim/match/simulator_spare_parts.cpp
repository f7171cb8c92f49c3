// Handing a finished match's characters and working lists to the next
// simulator.

#include "sim/match/simulator_spare_parts.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"

namespace Raid {

SimulatorSpareParts::SimulatorSpareParts() = default;

SimulatorSpareParts::~SimulatorSpareParts() = default;

void Simulator::GiveSpareParts(SimulatorSpareParts& spares) {
  CharacterList& characters = spares.m_Characters;
  characters.clear();
  const auto collect = [&characters](const CharacterList& list) {
    for (const CharacterPtr& character : list) {
      if (character != nullptr && std::find(characters.begin(), characters.end(), character) == characters.end()) {
        characters.push_back(character);
      }
    }
  };
  collect(m_StageCharacters);
  if (m_SimBoard != nullptr) {
    const SimBoard& board = *m_SimBoard;
    collect(board.m_AllyCharacters);
    collect(board.m_EnemyCharacters);
    if (board.m_NextEnemyCharacters) collect(*board.m_NextEnemyCharacters);
    collect(board.m_SpareEnemies);
  }
  // The round queue's buffer goes with the working lists.
  if (m_CharacterActions) {
    m_CharacterActionsRoom = std::move(*m_CharacterActions);
    m_CharacterActions.reset();
  }
  // So do the generators and the context, into the stash the swap trades.
  std::unique_ptr<DeterministicRandom>* const generators[] = {&m_TolkRandom, &m_TolkRandomDrawPlayer1,
                                                              &m_TolkRandomDrawPlayer2};
  for (std::size_t i = 0; i < m_SpareGenerators.size(); ++i) {
    if (*generators[i] != nullptr) m_SpareGenerators[i] = std::move(*generators[i]);
  }
  if (m_SkillResolutionContext) m_SpareResolutionContext = std::move(m_SkillResolutionContext);
  SwapWorkingLists(spares);
  spares.m_ReplayCycle = std::move(m_ReplayCycle);
  spares.m_ReplayFull = std::move(m_ReplayFull);
  // A look-ahead copy shares the cards of the character it copies; its next
  // refill shares them anew, so they are let go for the next match to be
  // built into.
  for (const CharacterPtr& copy : spares.m_LookAheadCharacters) {
    if (copy != nullptr && copy.use_count() == 1) copy->m_Skills.clear();
  }
}

void Simulator::SwapWorkingLists(SimulatorSpareParts& spares) {
  const auto swapEmptied = [](auto& list, auto& spare) {
    list.clear();
    spare.clear();
    std::swap(list, spare);
  };
  CharacterList* const characterLists[] = {&m_StageCharacters,    &m_TargetsShield1,    &m_TargetsShield2,
                                           &m_TargetsDamage1,     &m_TargetsDamage2,    &m_TargetsSpecial,
                                           &m_TargetsSpecial2,    &m_TargetsHeal1,      &m_TargetsHeal2,
                                           &m_TargetsStatChanges, &m_TargetsStatusFast, &m_TargetsStatusSlow};
  spares.m_CharacterLists.resize(std::size(characterLists));
  for (std::size_t i = 0; i < std::size(characterLists); ++i) {
    swapEmptied(*characterLists[i], spares.m_CharacterLists[i]);
  }
  std::vector<CharacterAction>* const actionLists[] = {&m_AllActions,      &m_PlayerAttemptedActions,
                                                       &m_HandChoice,      &m_DecodedActions1,
                                                       &m_DecodedActions2, &m_CharacterActionsRoom};
  spares.m_ActionLists.resize(std::size(actionLists));
  for (std::size_t i = 0; i < std::size(actionLists); ++i) swapEmptied(*actionLists[i], spares.m_ActionLists[i]);
  swapEmptied(m_HandChoiceExclusions, spares.m_HandChoiceExclusions);
  swapEmptied(m_CombatStateSnapshots, spares.m_CombatStateSnapshots);
  swapEmptied(m_MovesetSnapshots, spares.m_MovesetSnapshots);
  swapEmptied(m_LootChests, spares.m_LootChests);
  std::swap(m_LookAheadCharacters, spares.m_LookAheadCharacters);
  std::swap(m_LookAheadSkill, spares.m_LookAheadSkill);
  std::swap(m_LookAheadPassiveMarks, spares.m_LookAheadPassiveMarks);
  // The stash of generators and context trades; the next match takes them
  // out of it when a round first asks for them.
  std::swap(m_SpareGenerators, spares.m_Generators);
  std::swap(m_SpareResolutionContext, spares.m_ResolutionContext);
  std::swap(m_OwnRounds, spares.m_Rounds);
}

}  // namespace Raid
