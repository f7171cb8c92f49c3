#include "fight/controller/game_manager.h"

#include <algorithm>
#include <string>

#include "content/database/addressable_manager.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tutorial/tutorial_data.h"
#include "core/errors/gameplay_server_error.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/fight_options.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "fight/widgets/persistent_ui_access.h"
#include "model/json/enum_names.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/endpoints/matches_api.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/slots/net_slots.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/combat/character.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

std::string SimulationTypeName(Raid::SimulationType type) {
  return std::string(Model::Json::EnumName(type).value_or("UNDEFINED"));
}

std::string JoinSeeds(const std::vector<std::int32_t>& seeds) {
  std::string text;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(seeds[i]);
  }
  return text;
}

}  // namespace

namespace {

template <class I>
void ClearIfOurs(Slot<I>& slot, const I* self) {
  if (slot.Get() == self) slot.Clear();
}

}  // namespace

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  BindParts();
  FillSlots();
}

void GameManager::OnDestroyed() { ClearSlots(); }

void GameManager::BindParts() {
  for (ControllerPart* part : std::initializer_list<ControllerPart*>{
           &stages_, &timeline_, &hands_, &targets_, &round_, &timer_, &choices_, &end_, &tutorial_, &presentation_}) {
    part->BindTo(*this);
  }
}

void GameManager::FillSlots() {
  engine::Engine& engine = GetEngine();
  net::SessionSlotsOf(engine).fight.Fill(*this);
  engine.Facility<net::NetSlots>().fightClient.Fill(*this);
  ui::GameManagerSlot(engine).Fill(*this);
  // A second controller destroys itself on creation; the cards keep the first.
  if (Instance() == this) {
    fight::FightControllerSlot(engine).Fill(*this);
    fight::HandPlaySlot(engine).Fill(hands_);
    EngineSlot<fight::ChosenCardsLinks>(engine).Fill(timeline_);
    EngineSlot<fight::TargetPreviewLinks>(engine).Fill(targets_);
    EngineSlot<fight::InputPhaseLinks>(engine).Fill(round_);
    EngineSlot<fight::TutorialRulesLinks>(engine).Fill(tutorial_);
    fight::PhaseChoiceSlot(engine).Fill(choices_);
    fight::ScreenControllerSlot(engine).Fill(*this);
  }
  SlotsOf(engine).heroVoiceLines.Fill(*this);
  shell::GameplayLogicSlot(engine).Fill(*this);
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>()) popups->m_Fight.Fill(*this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine)) persistent->m_Fight.Fill(*this);
}

void GameManager::ClearSlots() {
  engine::Engine& engine = GetEngine();
  ClearIfOurs<net::FightLink>(net::SessionSlotsOf(engine).fight, this);
  ClearIfOurs<FightClientState>(engine.Facility<net::NetSlots>().fightClient, this);
  ClearIfOurs<ui::GameManagerView>(ui::GameManagerSlot(engine), this);
  ClearIfOurs<fight::FightControllerLinks>(fight::FightControllerSlot(engine), this);
  ClearIfOurs<fight::HandPlayLinks>(fight::HandPlaySlot(engine), &hands_);
  ClearIfOurs<fight::ChosenCardsLinks>(EngineSlot<fight::ChosenCardsLinks>(engine), &timeline_);
  ClearIfOurs<fight::TargetPreviewLinks>(EngineSlot<fight::TargetPreviewLinks>(engine), &targets_);
  ClearIfOurs<fight::InputPhaseLinks>(EngineSlot<fight::InputPhaseLinks>(engine), &round_);
  ClearIfOurs<fight::TutorialRulesLinks>(EngineSlot<fight::TutorialRulesLinks>(engine), &tutorial_);
  ClearIfOurs<fight::PhaseChoiceLinks>(fight::PhaseChoiceSlot(engine), &choices_);
  ClearIfOurs<fight::ScreenControllerLinks>(fight::ScreenControllerSlot(engine), this);
  ClearIfOurs<ActiveHeroVoiceLines>(SlotsOf(engine).heroVoiceLines, this);
  ClearIfOurs<shell::GameplayLogic>(shell::GameplayLogicSlot(engine), this);
  if (ui::PopupsManager* popups = engine.FindFirst<ui::PopupsManager>())
    ClearIfOurs<ui::FightUiSlot>(popups->m_Fight, this);
  if (ui::PersistentUIManager* persistent = fight::FindPersistentUi(engine))
    ClearIfOurs<ui::FightUiSlot>(persistent->m_Fight, this);
}

Raid::Simulator* GameManager::MatchSimulator() const { return m_Simulator.get(); }

fight::CharacterViewsLinks* GameManager::FightCharacters() const { return m_CharacterManager.Get(); }

fight::FightPlaybackLinks* GameManager::FightPlayback() const { return fight::FightPlaybackSlot(GetEngine()).Get(); }

fight::MatchSideLinks* GameManager::FightMatchManager() const { return m_MatchManager.Get(); }

fight::StageSpawnLinks* GameManager::FightMap() const { return m_MapSetupHandler.Get(); }

fight::FightTutorialLinks* GameManager::FightTutorial() const { return fight::FightTutorialSlot(GetEngine()).Get(); }

void GameManager::SetWaitingForAnyPress(bool waiting) { m_WaitingForAnyPress = waiting; }

bool GameManager::IsSummaryTabShown() const {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  const fight::TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr;
  return tab != nullptr && tab->GetObject().ActiveSelf();
}

void GameManager::HideSummaryTab() {
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (fight::TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr) {
    tab->GetObject().SetActive(false);
  }
}

int GameManager::GetMatchLevel() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->GetMatchLevel() : 0;
}

void GameManager::OnStart() { engine::StartTask(*this, StartUp()); }

fight::MatchManager* GameManager::Match() const {
  fight::MatchManager* set = m_MatchManager.Get();
  return set != nullptr ? set : fight::CurrentMatchManager();
}

engine::Task GameManager::StartUp() {
  m_GameplayLogicReady = false;
  m_WaitingForMulligan = false;
  m_PlayerIsReady = false;
  m_WaitingForPlayerInput = false;
  m_ControllingPlayer2 = false;
  m_Surrender = false;
  m_HeroesWithChosenSkill.clear();
  m_MulliganChoiceId.reset();
  m_Autoplay = m_Autoplay || GetEngine().Facility<FightOptions>().autoplay;

  co_await engine::Until([] {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    const AddressableManager* assets = root != nullptr ? root->m_AddressableManager.Get() : nullptr;
    return assets != nullptr && assets->m_IsLoaded;
  });
  co_await engine::Until([] { return GameUtils::IsUserAuthenticated(); });

  bool ok = false;
  co_await SetUpMatch(ok);
  if (!ok || m_LeavingMatch) co_return;

  if (RaidUIManager* screen = m_RaidUIManager.Get()) {
    screen->Setup();
    // A developer's build (the headless client's --development) offers the
    // debug buttons that the set-up hides.
    if (GetEngine().GetDevice().development) ui::kit::SetShown(screen->m_ContainerDebugButtons, true);
  }
  fight::MatchManager* match = Match();
  StartSimulation(match->m_FirstSeed);
  if (m_SimulationFailed) co_return;
  m_GameplayLogicReady = true;

  co_await engine::Until([this] {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    if (root == nullptr) return false;
    const shell::GameSceneManager* scenes = root->m_GameScenesManager.Get();
    const MemoryManager* memory = root->m_MemoryManager.Get();
    const ui::LoadingScreenManager* loading = GetEngine().FindFirst<ui::LoadingScreenManager>();
    return (scenes == nullptr || scenes->IsCurrentSceneFullyLoaded()) &&
           (memory == nullptr || !memory->m_LoadingMemory) && (loading == nullptr || !loading->IsLoadingScreenActive());
  });
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->SetupAfterLoadingMemory();
  if (fight::FightPlaybackLinks* playback = FightPlayback()) playback->StartProcessingVisualizationQueueCoroutine();
  if (shell::InputManager* input = GetEngine().FindFirst<shell::InputManager>()) input->BlockInput(false);
}

engine::Task GameManager::SetUpMatch(bool& ok) {
  if (engine::Object* tagged = GetEngine().FindByTag(fight::MapSetupHandler::kTag)) {
    m_MapSetupHandler = tagged->Get<fight::MapSetupHandler>();
  }
  const fight::MapSetupHandler* mapSetup = m_MapSetupHandler.Get();
  m_RaidDef = mapSetup != nullptr ? mapSetup->m_RaidDef : nullptr;
  co_await engine::Until([] { return GameUtils::GameData().IsLoaded(); });
  // The match was ended while the scene loaded (the backend withdrew it).
  if (m_LeavingMatch) co_return;

  fight::MatchManager* match = Match();
  const Raid::MatchData* data = match != nullptr ? match->m_MatchData.get() : nullptr;
  if (data == nullptr || !data->m_SimConfig || !data->m_SimConfig->m_RaidDefId) {
    LeaveWithError("The match has no data to play");
    co_return;
  }
  try {
    m_RaidDef = &GameUtils::GameData().GetRaidById(*data->m_SimConfig->m_RaidDefId);
  } catch (const std::exception& error) {
    LeaveWithError(std::string("The match names a raid that is not loaded: ") + error.what());
    co_return;
  }
  m_Simulator = match->CreateSimulator();
  stages_.Clear();
  // The controller plays the local side itself with autoplay: the
  // simulator's own autoplay would never stop for the round input, so the
  // rounds would not be handed over and recorded as the backend sees them.
  m_Simulator->m_MatchIsAutoplay = false;

  fight::FightPlaybackLinks* playback = FightPlayback();
  if (playback != nullptr) {
    playback->Setup();
    FightOptions& options = GetEngine().Facility<FightOptions>();
    const Raid::Simulator* simulator = m_Simulator.get();
    m_Simulator->m_VisualizationRequestCallback = [this, playback, &options,
                                                   simulator](const Raid::SimulatorStateSnapshot& snapshot) {
      if (options.onSnapshot) options.onSnapshot(*simulator, snapshot);
      NoteStageEnemies(snapshot);
      playback->VisualizationRequestOnStateChangeCallback(snapshot);
    };
  }
  NoteNewTutorialDate();
  if (fight::CharacterManager* characters = m_CharacterManager.Get()) {
    characters->Setup(*m_Simulator->m_SimBoard);
    co_await engine::Until([this] {
      const fight::CharacterManager* loading = m_CharacterManager.Get();
      return loading == nullptr || loading->m_LoadingCharacters < 1;
    });
  }
  ok = true;
}

void GameManager::StartSimulation(const std::array<std::int32_t, 3>& seeds) {
  const Raid::SimConfig& config = m_Simulator->Config();
  const fight::MatchManager* match = Match();
  GetEngine().GetJournal().Info(kChannel, "start",
                                {{"type", SimulationTypeName(config.m_SimulationType)},
                                 {"raid", config.m_RaidDefId.value_or(std::string())},
                                 {"server", match != nullptr && match->m_IsUsingLocalServer ? "local" : "online"}});
  if (config.IsRemotePvP()) StartRoundTimer(RoundDeadlineMs());
  // A tutorial match hands its script to the tutorial before the first
  // snapshot is shown.
  fight::FightTutorialLinks* tutorial = FightTutorial();
  const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
  const TutorialData::TutorialConfig* script =
      config.IsAnyTraining() && tutorials != nullptr
          ? tutorials->GetTutorialConfig(config.m_RaidDefId.value_or(std::string()))
          : nullptr;
  if (tutorial != nullptr && script != nullptr) tutorial->Setup(*script);
  m_LastRandomSeeds.assign(seeds.begin(), seeds.end());
  RunSimulator([this](Raid::Simulator& simulator) { simulator.SetSeedsAndRun(m_LastRandomSeeds, true); });
}

void GameManager::LeaveWithError(const std::string& reason) {
  m_SetUpFailed = true;
  GameUtils::GameLog::LogError("[GameManager] " + reason, true);
  LeaveFailedMatch();
}

void GameManager::LeaveFailedMatch() {
  if (shell::PopupsControl* popups = shell::CurrentPopups(GetEngine())) {
    popups->ShowConfirmation({"POPUPS/TID_TEXT_ERROR", "ERROR/TID_INTERNAL_ERROR", "MISC/TID_OK", "", nullptr, nullptr},
                             false);
  }
  if (m_LeavingMatch) return;
  m_LeavingMatch = true;
  engine::StartTask(*this, end_.BackToMenus());
}

bool GameManager::RunSimulator(const std::function<void(Raid::Simulator&)>& step) {
  if (m_Simulator == nullptr || m_SimulationFailed) return false;
  std::string failure;
  try {
    step(*m_Simulator);
    return true;
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "an exception of no known type";
  }
  m_SimulationFailed = true;
  const std::string raid = m_Simulator->HasConfig() ? m_Simulator->Config().m_RaidDefId.value_or("") : std::string();
  GameUtils::GameLog::LogError("[GameManager] The simulation of raid " + (raid.empty() ? "(none)" : raid) +
                               " failed: " + failure);
  // What the simulator handed over before it threw is never shown: the
  // request being played ends, nothing after it starts.
  if (fight::FightPlaybackLinks* playback = FightPlayback()) playback->ClearVisualizationQueue();
  StopTimerCoroutine();
  // A start that fails is a set-up that gave up: the scene's load ends.
  if (!m_GameplayLogicReady) m_SetUpFailed = true;
  LeaveFailedMatch();
  return false;
}

void GameManager::SimulatorContinueWithSameSeed() {
  RunSimulator([](Raid::Simulator& simulator) { simulator.Run(); });
}

void GameManager::OnServerMatchResponseReceived(const Model::RoundActionResponse& response) {
  if (m_Simulator == nullptr || m_SimulationFailed) return;
  if (m_Simulator->HasConfig() && m_Simulator->Config().IsRemotePvP()) StartRoundTimer(RoundDeadlineMs());
  m_AskingServerForRoundActions = false;
  const int round = ShownRound();
  if (!response.m_RandomSeeds || response.m_RandomSeeds->size() != 3 || !response.m_RoundActions) {
    // A round has its three seeds: never one played from stale seeds, an
    // index past the end, or seeds meant for something else.
    GameUtils::GameLog::LogError("[GameManager] A round answer without three seeds and the round's actions", true);
    GameUtils::HandleGameplayServerError(BackendResponseCode::INTERNAL_ERROR, nullptr, 0);
    return;
  }
  // The backend's answer resolves the round this client waits for, named as
  // its post names it (the round counter minus 1); the local match server
  // answers in place and names none.
  const fight::MatchManager* match = Match();
  const int awaited = m_Simulator->m_SimBoard != nullptr ? m_Simulator->m_SimBoard->m_CurrentRound - 1 : 0;
  if (match != nullptr && !match->m_IsUsingLocalServer && response.m_Round != awaited) {
    GameUtils::GameLog::LogError("[GameManager] A round answer for round " + std::to_string(response.m_Round) +
                                     " while round " + std::to_string(awaited) + " waits for its answer",
                                 true);
    // One already applied (asked twice) changes nothing; any other cannot
    // be played.
    if (response.m_Round < awaited) return;
    GameUtils::HandleGameplayServerError(BackendResponseCode::INTERNAL_ERROR, nullptr, 0);
    return;
  }
  m_RoundActionsReceived = true;
  m_LastRandomSeeds.assign(response.m_RandomSeeds->begin(), response.m_RandomSeeds->begin() + 3);
  GetEngine().GetJournal().Info(kChannel, "answer",
                                {{"round", std::to_string(round)}, {"seeds", JoinSeeds(m_LastRandomSeeds)}});
  const bool applied = RunSimulator([this, &response](Raid::Simulator& simulator) {
    simulator.ApplyServerRoundActions(std::make_shared<const Raid::ServerRoundActions>(*response.m_RoundActions),
                                      m_LastRandomSeeds);
  });
  if (applied && m_Simulator->m_SimResult.m_EndState == Raid::EndState::ERROR) {
    GameUtils::GameLog::LogError(std::string("[GameManager] The simulator refused the round actions of player ") +
                                     (m_Simulator->m_SimResult.m_Player1Error ? "1" : "2"),
                                 true);
    Surrender();
  }
}

void GameManager::OnEnemyEmoteReceived(const Raid::AssetId& emote) {
  GetEngine().GetJournal().Info("fight.emotes", "enemy emote", {{"id", emote.m_DefId.value_or(std::string())}});
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (fight::GameplayEmotesManager* emotes = screen != nullptr ? screen->m_EmotesManager.Get() : nullptr) {
    emotes->OnEnemyEmoteReceived(emote);
  }
}

std::int64_t GameManager::RoundDeadlineMs() const {
  const net::DatabaseManager* database = net::CurrentDatabaseManager();
  return database != nullptr ? database->m_DisconnectionTime() : 0;
}

int GameManager::ShownRound() const {
  const fight::FightPlaybackLinks* playback = FightPlayback();
  if (playback != nullptr && playback->CurrentSnapshot() != nullptr) return playback->CurrentSnapshot()->m_CurrentRound;
  return BoardRound();
}

int GameManager::BoardRound() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr ? m_Simulator->m_SimBoard->m_CurrentRound : 0;
}

bool GameManager::LocalIsPlayer1() const {
  return m_Simulator != nullptr && m_Simulator->m_SimBoard != nullptr && m_Simulator->m_SimBoard->m_Player1;
}

bool GameManager::IsLocalSide(const Raid::Character& character) const {
  return character.m_IsPlayer != m_ControllingPlayer2;
}

void GameManager::ShowRefusal(std::string_view textId) {
  ui::PersistentUIManager* persistent = fight::FindPersistentUi(GetEngine());
  if (ui::InvalidActionBannerSlot* banner =
          persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr) {
    banner->ShowMessage(GameUtils::GetTranslationOrTerm(textId), 2.5f);
  }
  GetEngine().GetJournal().Info("fight.screen", "refused", {{"text", std::string(textId)}});
}

}  // namespace fight
