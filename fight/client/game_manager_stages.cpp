// The enemies of each new stage shown. The simulator runs ahead of the
// playback (a round is played as soon as its input is handed over), so by
// the time a stage transition is shown its board may already be a stage or
// more further; the enemies the transition brings are taken from the board
// when the simulator entered that stage, not when the screen gets there.
#include <optional>

#include "fight/client/game_manager.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"

namespace {

bool EndsTheMatch(Raid::SimulatorState state) {
  return state == Raid::SimulatorState::PLAYER_WINS || state == Raid::SimulatorState::PLAYER_LOSES ||
         state == Raid::SimulatorState::DRAW || state == Raid::SimulatorState::OUT_OF_ROUNDS;
}

Raid::CharacterList Copies(const std::optional<Raid::CharacterList>& characters) {
  Raid::CharacterList copies;
  if (!characters) return copies;
  for (const Raid::CharacterPtr& character : *characters) {
    if (character != nullptr) copies.push_back(character->Clone());
  }
  return copies;
}

}  // namespace

void GameManager::NoteStageEnemies(const Raid::SimulatorStateSnapshot& snapshot) {
  if (m_Simulator == nullptr || m_Simulator->m_SimBoard == nullptr) return;
  // The transition is handed over before the simulator enters the stage;
  // the next snapshot comes from inside it (or from the match's end, when
  // no stage followed).
  if (!stageEnemies_.empty() && !stageEnemies_.back().taken) {
    StageEnemies& last = stageEnemies_.back();
    if (!EndsTheMatch(snapshot.m_State)) last.next = Copies(m_Simulator->m_SimBoard->m_NextEnemyCharacters);
    last.taken = true;
  }
  if (snapshot.m_State == Raid::SimulatorState::NEXT_STAGE) stageEnemies_.push_back({});
}

void GameManager::SpawnStageEnemies() {
  if (m_Simulator == nullptr) return;
  CharacterManager* characters = m_CharacterManager.Get();
  if (stageEnemies_.empty()) {
    // No transition noted (a simulator set up without the playback's
    // hand-over): the board's own next stage.
    const std::optional<Raid::CharacterList>& next = m_Simulator->m_SimBoard->m_NextEnemyCharacters;
    if (characters != nullptr && next) characters->SpawnStageEnemies(*next);
    return;
  }
  StageEnemies shown = std::move(stageEnemies_.front());
  stageEnemies_.pop_front();
  if (!shown.taken) {
    // Shown before the simulator went on: its board is in the new stage
    // only after this frame's run, so it still has the stage to come.
    shown.next = Copies(m_Simulator->m_SimBoard->m_NextEnemyCharacters);
  }
  if (characters != nullptr) characters->SpawnStageEnemies(shown.next);
}
