// The stage transition: the stage's opening dialogue, the new enemies
// brought on by the fight controller, the music, the stage or boss title and
// entry, a hero's greeting of a boss and the HUDs bound to the new line-up.
#include "fight/playback/playback_start.h"

#include <string>
#include <vector>

#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// How long the new enemies' views may take to load before the stage goes
// on without the ones still missing.
constexpr float kEnemyLoadLimit = 10.0f;

bool AllLoaded(const std::vector<CharacterManager::View>& views) {
  for (const CharacterManager::View& view : views) {
    if (view.handler.Get() == nullptr) return false;
  }
  return true;
}

}  // namespace

engine::Task PlaybackStart::NextStage() {
  face_->m_CurrentTurnInThisStage = 0;
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  if (fight::RaidUIManager* screen = game->m_RaidUIManager.Get()) screen->UpdateGold(face_->Shown().m_Gold);
  if (MemoryManager* memory = ui::kit::Seated(services_->m_Memory)) {
    co_await memory->LoadStageCharacters(game->m_Simulator->m_StageCharacters);
  }
  co_await face_->WatchStageDialogue(face_->GetStageDialogue(face_->Shown().m_CurrentStage, 0));
  const Raid::SimConfig& config = game->m_Simulator->Config();
  if (config.IsPvE()) {
    game->SpawnStageEnemies();
    float waited = 0.0f;
    while (waited < kEnemyLoadLimit) {
      const CharacterManager* characters = game->m_CharacterManager.Get();
      if (characters == nullptr || AllLoaded(characters->m_EnemyViews)) break;
      co_await engine::NextFrame();
      waited += face_->GetEngine().GetTime().Delta();
    }
  }
  face_->RefreshPlaySpeed();
  const Raid::Character* boss = nullptr;
  for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
    if (character != nullptr && character->m_BossIdName != Raid::BossIdName::NONE) {
      boss = character.get();
      break;
    }
  }
  const Raid::BossIdName bossId = boss != nullptr ? boss->m_BossIdName : Raid::BossIdName::NONE;
  game->SetupRaidMusic(boss != nullptr, false);
  const VisualizationManager::TimelineKind kind =
      boss != nullptr ? TimelineKind::BOSS_ENTRANCE : TimelineKind::STAGE_CHANGE;
  face_->SetupTimelineCallbacks(kind);
  const bool played = config.IsRaidPvE() && !face_->m_DebugNoVisuals && ShowTimelinesOfMap();
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (played && screen != nullptr) screen->ShowUI(false);
  if (MapSetupHandler* map = game->m_MapSetupHandler.Get(); map != nullptr && map->m_TimelineController.Get()) {
    co_await map->m_TimelineController.Get()->StartTimeline(kind, played, true);
  } else {
    co_await ActivateCharactersAtOnce(false, true);
  }
  if (bossId != Raid::BossIdName::NONE) game->PlayRandomAliveCharacterVoiceline(static_cast<VoiceLineType>(bossId));
  screen = game->m_RaidUIManager.Get();
  const int stage = face_->Shown().m_CurrentStage;
  if (screen != nullptr) {
    // Binds the bars to the new line-up (the enemies' health copied) and
    // refreshes the lives and kills.
    screen->LinkCharacterHUDs(face_->Shown().m_StageCharacters);
    if (!config.IsOnlinePvP()) screen->SetupTab();
  }
  if (config.IsTraining()) {
    const std::string raid = face_->RaidId();
    const std::vector<CharacterHandler*> heroes = face_->HeroViews();
    if (raid == "raid_0008") {
      if (!heroes.empty() && heroes[0] != nullptr) heroes[0]->ShowHUD(false);
      if (heroes.size() > 2 && heroes[2] != nullptr) heroes[2]->ShowHUD(stage > 0);
    } else if (raid == "raid_0013" && !heroes.empty() && heroes[0] != nullptr) {
      heroes[0]->ShowHUD(stage >= 0);
    }
  }
  if (!(config.IsAnyTraining() && stage == 0) && screen != nullptr) {
    screen->SetManaBar();
    screen->ShowUI(true);
  }
  face_->ApplyRemainingCombatSnapshots();
  face_->VisualizationCompleteCallback();
}

}  // namespace fight
