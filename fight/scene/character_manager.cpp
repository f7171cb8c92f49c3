#include "fight/scene/character_manager.h"

#include "engine/core/engine.h"
#include "fight/client/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"

CharacterManager::View CharacterManager::MakeView(const Raid::Character& character) {
  View view;
  view.id = character.m_Id;
  view.isPlayer = character.m_IsPlayer;
  view.object = &GetEngine().CreateObject("Character " + view.id, &GetObject());
  return view;
}

void CharacterManager::Setup(const Raid::SimBoard& board) {
  m_PlayerViews.clear();
  for (const Raid::CharacterPtr& character : board.m_AllyCharacters) {
    if (character != nullptr) m_PlayerViews.push_back(MakeView(*character));
  }
  SpawnStageEnemies(board.m_EnemyCharacters);
  GetEngine().GetJournal().Info(
      kChannel, "setup",
      {{"players", std::to_string(m_PlayerViews.size())}, {"enemies", std::to_string(m_EnemyViews.size())}});
}

void CharacterManager::SpawnStageEnemies(const Raid::CharacterList& enemies) {
  for (View& view : m_EnemyViews) {
    if (engine::Object* object = view.object.Get()) GetEngine().Destroy(*object);
  }
  m_EnemyViews.clear();
  for (const Raid::CharacterPtr& character : enemies) {
    if (character != nullptr) m_EnemyViews.push_back(MakeView(*character));
  }
  GetEngine().GetJournal().Info(kChannel, "stage enemies", {{"count", std::to_string(m_EnemyViews.size())}});
}

const CharacterManager::View* CharacterManager::Find(const std::string& id, bool isPlayer) const {
  for (const std::vector<View>* views : {&m_PlayerViews, &m_EnemyViews}) {
    for (const View& view : *views) {
      if (view.id == id && view.isPlayer == isPlayer) return &view;
    }
  }
  return nullptr;
}

const Raid::Character* CharacterManager::GetCharacterById(const std::string& id) const {
  const GameManager* game = GameManager::Instance();
  const VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  if (snapshot == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character.get();
  }
  return nullptr;
}
