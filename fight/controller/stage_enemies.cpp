#include "fight/controller/stage_enemies.h"

#include <optional>
#include <string>
#include <vector>

#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

bool EndsTheMatch(Raid::SimulatorState state) {
  return state == Raid::SimulatorState::PLAYER_WINS || state == Raid::SimulatorState::PLAYER_LOSES ||
         state == Raid::SimulatorState::DRAW || state == Raid::SimulatorState::OUT_OF_ROUNDS;
}

Raid::CharacterList Copies(const Raid::CharacterList& characters) {
  Raid::CharacterList copies;
  for (const Raid::CharacterPtr& character : characters) {
    if (character != nullptr) copies.push_back(character->Clone());
  }
  return copies;
}

Raid::CharacterList Copies(const std::optional<Raid::CharacterList>& characters) {
  return characters ? Copies(*characters) : Raid::CharacterList();
}

Raid::CharacterList EnemiesOf(const Raid::CharacterList& stage) {
  Raid::CharacterList enemies;
  for (const Raid::CharacterPtr& character : stage) {
    if (character != nullptr && !character->m_IsPlayer) enemies.push_back(character);
  }
  return enemies;
}

std::vector<std::string> IdsOf(const Raid::CharacterList& characters) {
  std::vector<std::string> ids;
  for (const Raid::CharacterPtr& character : characters) {
    if (character != nullptr) ids.push_back(character->m_Id);
  }
  return ids;
}

std::vector<std::string> IdsOf(const std::vector<fight::CharacterManager::View>& views) {
  std::vector<std::string> ids;
  for (const fight::CharacterManager::View& view : views) ids.push_back(view.id);
  return ids;
}

}  // namespace

void StageEnemies::NoteStageEnemies(const Raid::SimulatorStateSnapshot& snapshot) {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) return;
  // The transition is handed over before the simulator enters the stage;
  // the next snapshot comes from inside it (or from the match's end, when
  // no stage followed).
  if (!noted_.empty() && !noted_.back().taken) {
    Noted& last = noted_.back();
    if (!EndsTheMatch(snapshot.m_State)) last.next = Copies(game_->m_Simulator->m_SimBoard->m_NextEnemyCharacters);
    last.taken = true;
  }
  if (snapshot.m_State == Raid::SimulatorState::NEXT_STAGE) noted_.push_back({});
}

void StageEnemies::SpawnStageEnemies() {
  if (game_->m_Simulator == nullptr) return;
  const fight::FightPlaybackLinks* playback = game_->FightPlayback();
  const Raid::SimulatorStateSnapshot* shown = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  const Raid::CharacterList after = TakeEnemiesAfterShownStage(shown);
  fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (characters == nullptr) return;
  if (shown != nullptr) {
    const Raid::CharacterList enemies = EnemiesOf(shown->m_StageCharacters);
    if (IdsOf(characters->m_NextStageViews) != IdsOf(enemies)) {
      // The preloaded views are not the shown stage's: load the shown ones
      // and bring them on.
      characters->SpawnStageEnemies(enemies);
    }
  }
  characters->SpawnStageEnemies(after);
}

Raid::CharacterList StageEnemies::TakeEnemiesAfterShownStage(const Raid::SimulatorStateSnapshot* shown) {
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  if (noted_.empty()) {
    // No transition noted (a simulator set up without the playback's
    // hand-over): read from the board, which may be a stage further than
    // the screen; the stage after the shown one is then its current stage.
    const int shownStage = shown != nullptr ? shown->m_CurrentStage : board.m_CurrentStage;
    if (board.m_CurrentStage == shownStage) return Copies(board.m_NextEnemyCharacters);
    if (board.m_CurrentStage == shownStage + 1) return Copies(board.m_EnemyCharacters);
    return {};
  }
  Noted noted = std::move(noted_.front());
  noted_.pop_front();
  // Shown before the simulator went on: its board is in the new stage only
  // after this frame's run, so it still has the stage to come.
  return noted.taken ? std::move(noted.next) : Copies(board.m_NextEnemyCharacters);
}

}  // namespace fight
