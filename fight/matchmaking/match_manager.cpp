/*
 * Starts matches played against a local opponent and keeps their data for the fight. A start
 * chooses a raid, has LocalMatchServer build the match data, adjusts it where the raid's type asks
 * for that, and hands it to StartLocal. StartLocal refuses data without a simulation
 * configuration, or a raid without a map, before it changes any state; otherwise it stores the
 * match and loads the map's gameplay scene. CreateSimulator then reads the stored data, so it has
 * to be called after a start and before MatchEnd, which drops it.
 */
#include "fight/matchmaking/match_manager.h"

#include <utility>

#include "content/convert/client_game_database.h"
#include "content/defs/map_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tutorial/tutorial_data.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "fight/local_server/local_match_server.h"
#include "fight/scene/gameplay_scenes.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/simulator.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

namespace {

using Raid::SimulationType;

// The local opponent of a match.
Raid::PlayerInfo BotInfo(const Model::PlayerData* player, std::string username, std::int32_t elo) {
  // The bot takes the player's own level, so a level 7 player meets a level 7 bot; without player
  // data it is level 1.
  Raid::PlayerInfo bot;
  bot.m_Id = "[BOT]";
  bot.m_AvatarId = "avatar_0015";
  bot.m_Level = player != nullptr ? player->m_Level : 1;
  bot.m_Username = std::move(username);
  bot.m_ELO = elo;
  return bot;
}

Raid::PlayerInfo OwnInfo(const Model::PlayerData* player) {
  return player != nullptr ? player->GetPlayerInfo(false, player->m_Level, 0, 0, 0.0f) : Raid::PlayerInfo();
}

LocalMatchServer::HeroConfigs PlayerTeam(const Model::PlayerData* player) {
  return player != nullptr ? player->BuildHeroConfigs(std::nullopt) : LocalMatchServer::HeroConfigs();
}

// The returned function keeps the bare pointer, so the player data must outlive it. It builds
// configurations for the ids it is given, where PlayerTeam names no ids at all.
LocalMatchServer::PlayerLineUp PlayerLineUpOf(const Model::PlayerData* player) {
  return [player](const std::vector<std::string>& ids) {
    return player != nullptr ? player->BuildHeroConfigs(ids) : LocalMatchServer::HeroConfigs();
  };
}

}  // namespace

void MatchManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

void MatchManager::OnDestroyed() {
  // Only the manager that still holds the seat empties it: if another one has filled it since,
  // destroying this one must not remove its successor.
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

void MatchManager::LoadGameplay(const MapDef& map) {
  // The address is kept, not a copy, so the definition must outlive its use here. It is recorded
  // even when there is no scene manager and nothing loads.
  m_MapDef = &map;
  fight::EnsureMapScene(GetEngine(), map);
  shell::GameSceneManager* scenes = ui::kit::Seated(m_Scenes);
  if (scenes == nullptr) return;
  scenes->LoadScene(map.m_PrefabReference, shell::GameSceneManager::SCENE::GAMEPLAY, false, &map, true);
}

void MatchManager::SetLoadingScreenActive(bool active) {
  if (ui::PersistentUIManager* persistent = ui::kit::Seated(m_PersistentUi)) persistent->SetLoadingScreenActive(active);
}

void MatchManager::RefuseStart(const std::string& reason) {
  GameUtils::GameLog::LogError("[MatchManager] " + reason, true);
  SetLoadingScreenActive(false);
  if (shell::PopupsControl* popups = ui::kit::Seated(m_Prompts)) {
    popups->ShowConfirmation({"POPUPS/TID_TEXT_ERROR", "ERROR/TID_INTERNAL_ERROR", "MISC/TID_OK", "", nullptr, nullptr},
                             false);
  }
}

// Takes the match by value because it becomes the shared, constant m_MatchData; changes to it,
// such as a line-up or a sandbox type, have to be made before this call.
bool MatchManager::StartLocal(Raid::MatchData match, const RaidDef& raid) {
  if (!match.m_SimConfig) {
    RefuseStart("No simulation configuration for the raid " + raid.m_Id + ": the match does not start");
    return false;
  }
  const MapDef* map = raid.m_Map.Get();
  if (map == nullptr) {
    RefuseStart("The raid " + raid.m_Id + " has no map: the match does not start");
    return false;
  }
  // Read before the move below, which leaves `match` unfit for use; the tracking event still needs
  // the type.
  const SimulationType type = match.m_SimConfig->m_SimulationType;
  m_MatchData = std::make_shared<const Raid::MatchData>(std::move(match));
  m_Player1 = true;
  const std::vector<std::int32_t> seeds = LocalMatchServer::NewSeeds(GetEngine().GetRandom());
  // Copies as many seeds as m_FirstSeed holds, three, so NewSeeds must give at least that many.
  for (std::size_t i = 0; i < m_FirstSeed.size(); ++i) m_FirstSeed[i] = seeds[i];
  m_IsUsingLocalServer = true;
  m_IsReplaying = false;
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendMatchStartEvent(type, raid.m_Id);
  LoadGameplay(*map);
  return true;
}

void MatchManager::StartMatchUsingLocalServer(SimulationType type) {
  std::vector<const RaidDef*> kept;
  for (const RaidDef* raid : GameUtils::GameData().GetAllRaids()) {
    if (raid == nullptr || !raid->m_ServerReady) continue;
    // SANDBOX also accepts PVP raids, since the start below turns a PVP raid's match into a
    // sandbox one. Asked for RAID_PVE, only raids of exactly that type are kept.
    if (raid->m_TypeOfRaid == type || (type == SimulationType::SANDBOX && raid->m_TypeOfRaid == SimulationType::PVP)) {
      kept.push_back(raid);
    }
  }
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendMatchStartEvent(type, "Sandbox");
  if (kept.empty()) {
    RefuseStart(std::string("No server-ready raid for a local match of type ") +
                std::to_string(static_cast<int>(type)));
    return;
  }
  // The pick indexes `kept` directly, so the upper bound has to be exclusive: three raids give 0,
  // 1 or 2. The empty list has already returned above.
  const int pick = GetEngine().GetRandom().Int(0, static_cast<int>(kept.size()));
  StartMatchUsingLocalServer(*kept[static_cast<std::size_t>(pick)]);
}

void MatchManager::StartMatchUsingLocalServer(const RaidDef& raid) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  Raid::MatchData match =
      LocalMatchServer::CreateMatchData(PlayerTeam(player), raid, OwnInfo(player), BotInfo(player, "Local", 0), false,
                                        GetEngine().GetRandom(), PlayerLineUpOf(player));
  // Without a configuration there is nothing to adjust, and StartLocal refuses the match. An
  // endless raid goes on from the player's saved stage: with a progress of 12, m_InitialStage is
  // 12.
  if (match.m_SimConfig) {
    if (raid.m_TypeOfRaid == SimulationType::ENDLESS_PVE && player != nullptr) {
      match.m_InitialStage = player->m_EndlessStageProgress;
    }
    // Both teams are played on this device.
    if (raid.m_TypeOfRaid == SimulationType::PVP) match.m_SimConfig->m_SimulationType = SimulationType::SANDBOX;
  }
  StartLocal(std::move(match), raid);
}

void MatchManager::StartTrainingGroundMatch(const RaidDef* raid) {
  // LoadFirstTutorial calls back into this method, but with a raid it has found, so the null case
  // cannot start itself again.
  if (raid == nullptr) {
    engine::StartTask(*this, LoadFirstTutorial());
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The tutorial fixes the player's heroes by raid id; the flag selects the side, true for the
  // player's line-up and false for the opponent's used below.
  const LocalMatchServer::HeroConfigs heroes = LocalMatchServer::TutorialLineUp(raid->m_Id, true);
  Raid::MatchData match = LocalMatchServer::CreateMatchData(
      heroes, *raid, OwnInfo(player),
      BotInfo(player, GameUtils::GetTranslation(raid->m_NameTID), player ? player->m_ELO : 0), false,
      GetEngine().GetRandom(), PlayerLineUpOf(player));
  if (raid->m_TypeOfRaid == SimulationType::TRAINING_ARENA) {
    match.m_HeroLineUp = Raid::HeroLineUp(heroes, LocalMatchServer::TutorialLineUp(raid->m_Id, false));
  }
  StartLocal(std::move(match), *raid);
}

void MatchManager::StartTrainingArenaMatch(const RaidDef* raid) {
  // The caller's raid wins over m_TrainingArena, which serves only as the fallback.
  const RaidDef* chosen = raid != nullptr ? raid : m_TrainingArena;
  if (chosen == nullptr) {
    RefuseStart("No training arena raid: the match does not start");
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const LocalMatchServer::HeroConfigs heroes = PlayerTeam(player);
  LocalMatchServer::HeroConfigs opponents;
  // The opponent's team is the same three default heroes whatever the raid, while the player
  // brings the current team.
  for (const char* id : {"hero_0002", "hero_0003", "hero_0006"}) {
    opponents.push_back(LocalMatchServer::DefaultHeroConfig(id));
  }
  Raid::MatchData match = LocalMatchServer::CreateMatchData(
      heroes, *chosen, OwnInfo(player), BotInfo(player, GameUtils::GetTranslation("MISC/TID_KING_OF_THE_ARENA"), 0),
      false, GetEngine().GetRandom(), PlayerLineUpOf(player));
  match.m_HeroLineUp = Raid::HeroLineUp(heroes, opponents);
  StartLocal(std::move(match), *chosen);
}

// Finds the first flag not set, not the number of set ones: with TUTO_01 and TUTO_03 set the
// result is 1, for TUTO_02. The order of the list is therefore the order of the raids in the
// tutorial data.
int MatchManager::NextTutorialIndex(std::int32_t accountFlags) {
  using Model::AccountFlag;
  int index = 0;
  for (AccountFlag flag :
       {AccountFlag::TUTO_01, AccountFlag::TUTO_02, AccountFlag::TUTO_03, AccountFlag::TUTO_04, AccountFlag::TUTO_05}) {
    if (!Model::HasFlag(accountFlags, flag)) return index;
    ++index;
  }
  return -1;
}

namespace {

// The tutorial raid at `index` of the ordered list; null (after an error
// line) when the tutorial data or the raid is missing.
const RaidDef* TutorialRaid(std::size_t index) {
  const TutorialData* tutorial = GameUtils::GameData().GetTutorialData();
  if (tutorial == nullptr || index >= tutorial->m_OrderedRaidDefIds.size()) {
    // The log counts from one: index 0 is reported as tutorial raid number 1.
    GameUtils::GameLog::LogError("[MatchManager] No tutorial raid number " + std::to_string(index + 1), true);
    return nullptr;
  }
  // A lookup that throws becomes an error line and null, so callers have a single failure to test
  // for and no exception reaches the task that loads the tutorial.
  try {
    return &GameUtils::GameData().GetRaidById(tutorial->m_OrderedRaidDefIds[index]);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError(std::string("[MatchManager] ") + error.what(), true);
    return nullptr;
  }
}

}  // namespace

void MatchManager::StartNextTutorialMatch() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int index = NextTutorialIndex(player != nullptr ? player->m_AccountFlags : 0);
  // Must come before the cast: -1 would turn into a huge index and log an error, though a finished
  // tutorial is no failure. Missing player data counts as no flags, hence index 0.
  if (index < 0) return;
  if (const RaidDef* raid = TutorialRaid(static_cast<std::size_t>(index))) StartTrainingGroundMatch(raid);
}

engine::Task MatchManager::LoadFirstTutorial() {
  SetLoadingScreenActive(true);
  // The assets are awaited before the raid is started; without a memory manager the step is
  // skipped and the start goes on.
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) co_await memory->OnFirstTutorialLoad();
  SetLoadingScreenActive(false);
  SetLoadingScreenActive(true);
  // The gameplay scene's load takes the screen down; without a raid
  // nothing loads, and the player is not left behind a blocked screen.
  if (const RaidDef* raid = TutorialRaid(0))
    StartTrainingGroundMatch(raid);
  else
    SetLoadingScreenActive(false);
}

std::shared_ptr<Raid::Simulator> MatchManager::CreateSimulator() const {
  // No match has been started, or MatchEnd has already run; callers must expect null.
  if (m_MatchData == nullptr) return nullptr;
  return std::make_shared<Raid::Simulator>(GameDatabaseOf(GetEngine()), m_MatchData, m_Player1, true);
}

void MatchManager::MatchEnd() {
  // Releases only the manager's share of the data: another holder of the shared pointer keeps it
  // alive, but a raw pointer from GetMatchData may dangle from here on. Seeds, map and the
  // local-server flag keep their values until the next start.
  m_MatchData.reset();
  m_MatchId.clear();
  m_MatchDate.clear();
  m_MatchFoundShown = false;
}

}  // namespace fight
