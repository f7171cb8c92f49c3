/*
 * Carries a match from the scene's start to each applied round answer. StartUp waits for the
 * assets and the sign-in, lets SetUpMatch build the simulator and hook its snapshots to the
 * playback, then starts the simulation and opens the input once loading is over. Steps of the
 * simulator pass through RunSimulator, which turns an exception into a logged failure and a way
 * back to the menus. The parts share their state through the GameManager: m_LeavingMatch,
 * m_SetUpFailed and m_SimulationFailed tell the later steps to stop.
 */
#include "fight/controller/match_run.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tutorial/tutorial_data.h"
#include "core/errors/gameplay_server_error.h"
#include "core/log/game_log.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/fight_options.h"
#include "model/fight/match_models.h"
#include "model/json/enum_names.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"
#include "ui/loading/loading_screen_manager.h"

namespace fight {

namespace {

// A value without a name is journalled as UNDEFINED rather than failing the start.
std::string SimulationTypeName(Raid::SimulationType type) {
  return std::string(Model::Json::EnumName(type).value_or("UNDEFINED"));
}

// Seeds 5, 9 and 13 give "5,9,13"; an empty list gives an empty text.
std::string JoinSeeds(const std::vector<std::int32_t>& seeds) {
  std::string text;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(seeds[i]);
  }
  return text;
}

}  // namespace

// Each wait hands control back to the engine, so the match can be ended between two steps; that is
// why the flags are tested again after the waits.
engine::Task MatchRun::StartUp() {
  GameManager& game = *game_;
  game.m_GameplayLogicReady = false;
  game.m_WaitingForMulligan = false;
  game.m_PlayerIsReady = false;
  game.m_WaitingForPlayerInput = false;
  game.m_ControllingPlayer2 = false;
  game.m_Surrender = false;
  game.m_HeroesWithChosenSkill.clear();
  game.m_MulliganChoiceId.reset();
  // Autoplay that is already on stays on: the option can only add it here, not take it away.
  game.m_Autoplay = game.m_Autoplay || services_->m_Options->autoplay;

  // The root and its asset manager are looked up again on every poll, because either may still be
  // absent when the wait begins.
  co_await engine::Until([this] {
    shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
    const AddressableManager* assets = root != nullptr ? root->m_AddressableManager.Get() : nullptr;
    return assets != nullptr && assets->m_IsLoaded;
  });
  co_await engine::Until([] { return GameUtils::IsUserAuthenticated(); });

  // The task has no result of its own, so SetUpMatch reports through this reference. It stays
  // false on each of its early exits.
  bool ok = false;
  co_await SetUpMatch(ok);
  // A set-up that succeeded is still dropped when the match was ended while its characters were
  // loading.
  if (!ok || game.m_LeavingMatch) co_return;

  if (RaidUIManager* screen = game.m_RaidUIManager.Get()) {
    screen->Setup();
    // A developer's build (the headless client's --development) offers the
    // debug buttons that the set-up hides.
    if (game.GetEngine().GetDevice().development) ui::kit::SetShown(screen->m_ContainerDebugButtons, true);
  }
  fight::MatchManager* match = game.Match();
  StartSimulation(match->m_FirstSeed);
  // RunSimulator has already shown the error and started the way out, so nothing more is set up
  // here.
  if (game.m_SimulationFailed) co_return;
  // Set only after the first run: RunSimulator reads false here as a failure during set-up and
  // then raises m_SetUpFailed as well.
  game.m_GameplayLogicReady = true;

  // Only a missing root keeps this waiting. A scene manager, memory manager or loading screen that
  // does not exist counts as ready, otherwise a scene without one would never start its playback.
  co_await engine::Until([this] {
    shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
    if (root == nullptr) return false;
    const shell::GameSceneManager* scenes = root->m_GameScenesManager.Get();
    const MemoryManager* memory = root->m_MemoryManager.Get();
    const ui::LoadingScreenManager* loading = ui::kit::Seated(services_->m_LoadingScreen);
    return (scenes == nullptr || scenes->IsCurrentSceneFullyLoaded()) &&
           (memory == nullptr || !memory->m_LoadingMemory) && (loading == nullptr || !loading->IsLoadingScreenActive());
  });
  if (RaidUIManager* screen = game.m_RaidUIManager.Get()) screen->SetupAfterLoadingMemory();
  if (fight::FightPlaybackLinks* playback = game.FightPlayback())
    playback->StartProcessingVisualizationQueueCoroutine();
  // Input is opened last, when the screen is complete and the playback has been told to start.
  if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
}

engine::Task MatchRun::SetUpMatch(bool& ok) {
  GameManager& game = *game_;
  if (engine::Object* tagged = game.GetEngine().FindByTag(fight::MapSetupHandler::kTag)) {
    game.m_MapSetupHandler = tagged->Get<fight::MapSetupHandler>();
  }
  // The scene's raid serves only until the match data names its own, which replaces it below.
  const fight::MapSetupHandler* mapSetup = game.m_MapSetupHandler.Get();
  game.m_RaidDef = mapSetup != nullptr ? mapSetup->m_RaidDef : nullptr;
  co_await engine::Until([] { return GameUtils::GameData().IsLoaded(); });
  // The match was ended while the scene loaded (the backend withdrew it).
  if (game.m_LeavingMatch) co_return;

  fight::MatchManager* match = game.Match();
  const Raid::MatchData* data = match != nullptr ? match->m_MatchData.get() : nullptr;
  // The tests run from left to right, each one guarding the dereference in the next; the lookup
  // below relies on all three.
  if (data == nullptr || !data->m_SimConfig || !data->m_SimConfig->m_RaidDefId) {
    LeaveWithError("The match has no data to play");
    co_return;
  }
  // The lookup returns a reference, so an unknown raid can only be reported by a throw. It is
  // caught here because the simulator must not be created without a raid.
  try {
    game.m_RaidDef = &GameUtils::GameData().GetRaidById(*data->m_SimConfig->m_RaidDefId);
  } catch (const std::exception& error) {
    LeaveWithError(std::string("The match names a raid that is not loaded: ") + error.what());
    co_return;
  }
  game.m_Simulator = match->CreateSimulator();
  game.Stages().Clear();
  // The controller plays the local side itself with autoplay: the
  // simulator's own autoplay would never stop for the round input, so the
  // rounds would not be handed over and recorded as the backend sees them.
  game.m_Simulator->m_MatchIsAutoplay = false;

  fight::FightPlaybackLinks* playback = game.FightPlayback();
  if (playback != nullptr) {
    playback->Setup();
    FightOptions& options = *services_->m_Options;
    // The callback is stored inside the simulator, so it holds a plain pointer to it: a shared one
    // would make the simulator own itself and never be freed.
    const Raid::Simulator* simulator = game.m_Simulator.get();
    GameManager* controller = game_;
    game.m_Simulator->m_VisualizationRequestCallback = [controller, playback, &options,
                                                        simulator](const Raid::SimulatorStateSnapshot& snapshot) {
      // The option's observer sees the snapshot first, then the controller notes the stage's
      // enemies, and the playback gets it last.
      if (options.onSnapshot) options.onSnapshot(*simulator, snapshot);
      controller->NoteStageEnemies(snapshot);
      playback->VisualizationRequestOnStateChangeCallback(snapshot);
    };
  }
  game.NoteNewTutorialDate();
  if (fight::CharacterManager* characters = game.m_CharacterManager.Get()) {
    characters->Setup(*game.m_Simulator->m_SimBoard);
    // The manager is fetched again on every poll; if it goes away in the meantime the wait ends
    // instead of reading a dead object.
    co_await engine::Until([this] {
      const fight::CharacterManager* loading = game_->m_CharacterManager.Get();
      return loading == nullptr || loading->m_LoadingCharacters < 1;
    });
  }
  // The only place that reports success, reached after the raid, the simulator and the characters
  // are in place.
  ok = true;
}

// Needs the simulator and its config from SetUpMatch. The seeds are the match's first three; later
// rounds bring their own with each answer.
void MatchRun::StartSimulation(const std::array<std::int32_t, 3>& seeds) {
  GameManager& game = *game_;
  const Raid::SimConfig& config = game.m_Simulator->Config();
  const fight::MatchManager* match = game.Match();
  game.GetEngine().GetJournal().Info(
      GameManager::kChannel, "start",
      {{"type", SimulationTypeName(config.m_SimulationType)},
       {"raid", config.m_RaidDefId.value_or(std::string())},
       {"server", match != nullptr && match->m_IsUsingLocalServer ? "local" : "online"}});
  if (config.IsRemotePvP()) game.StartRoundTimer(game.RoundDeadlineMs());
  // A tutorial match hands its script to the tutorial before the first
  // snapshot is shown.
  fight::FightTutorialLinks* tutorial = game.FightTutorial();
  const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
  // Stays null outside training matches, and then the tutorial is left without a script.
  const TutorialData::TutorialConfig* script =
      config.IsAnyTraining() && tutorials != nullptr
          ? tutorials->GetTutorialConfig(config.m_RaidDefId.value_or(std::string()))
          : nullptr;
  if (tutorial != nullptr && script != nullptr) tutorial->Setup(*script);
  // Stored before the run, since the step below reads the seeds from the controller and not from
  // the parameter.
  game.m_LastRandomSeeds.assign(seeds.begin(), seeds.end());
  RunSimulator([&game](Raid::Simulator& simulator) { simulator.SetSeedsAndRun(game.m_LastRandomSeeds, true); });
}

// For failures found before the simulator runs. The flag is raised first, so the set-up already
// counts as failed when the way out begins.
void MatchRun::LeaveWithError(const std::string& reason) {
  game_->m_SetUpFailed = true;
  GameUtils::GameLog::LogError("[GameManager] " + reason, true);
  LeaveFailedMatch();
}

// The popup comes before the guard: a failure on the way out is still shown to the player, but the
// return to the menus is not started twice.
void MatchRun::LeaveFailedMatch() {
  if (shell::PopupsControl* popups = ui::kit::Seated(services_->m_Confirmations)) {
    popups->ShowConfirmation({"POPUPS/TID_TEXT_ERROR", "ERROR/TID_INTERNAL_ERROR", "MISC/TID_OK", "", nullptr, nullptr},
                             false);
  }
  if (game_->m_LeavingMatch) return;
  // Raised before the task starts, so that a set-up still waiting and any second failure find the
  // match already leaving.
  game_->m_LeavingMatch = true;
  engine::StartTask(*game_, game_->End().BackToMenus());
}

// After one failed step the simulator is not run again through here: m_SimulationFailed makes each
// later call return false at once, without a second log line or popup.
bool MatchRun::RunSimulator(const std::function<void(Raid::Simulator&)>& step) {
  GameManager& game = *game_;
  if (game.m_Simulator == nullptr || game.m_SimulationFailed) return false;
  std::string failure;
  try {
    step(*game.m_Simulator);
    return true;
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "an exception of no known type";
  }
  // Raised before the clean-up, so nothing the clean-up triggers can run another step on the
  // half-computed board.
  game.m_SimulationFailed = true;
  const std::string raid =
      game.m_Simulator->HasConfig() ? game.m_Simulator->Config().m_RaidDefId.value_or("") : std::string();
  GameUtils::GameLog::LogError("[GameManager] The simulation of raid " + (raid.empty() ? "(none)" : raid) +
                               " failed: " + failure);
  // What the simulator handed over before it threw is never shown: the
  // request being played ends, nothing after it starts.
  if (fight::FightPlaybackLinks* playback = game.FightPlayback()) playback->ClearVisualizationQueue();
  game.StopTimerCoroutine();
  // A start that fails is a set-up that gave up: the scene's load ends.
  if (!game.m_GameplayLogicReady) game.m_SetUpFailed = true;
  LeaveFailedMatch();
  return false;
}

// Runs on without handing over new seeds. The result can be ignored, as RunSimulator deals with a
// failure itself.
void MatchRun::SimulatorContinueWithSameSeed() {
  RunSimulator([](Raid::Simulator& simulator) { simulator.Run(); });
}

void MatchRun::OnServerMatchResponseReceived(const Model::RoundActionResponse& response) {
  GameManager& game = *game_;
  if (game.m_Simulator == nullptr || game.m_SimulationFailed) return;
  // The timer restarts and the pending request is closed before the answer is checked, so this
  // also happens for an answer that is refused below.
  if (game.m_Simulator->HasConfig() && game.m_Simulator->Config().IsRemotePvP()) {
    game.StartRoundTimer(game.RoundDeadlineMs());
  }
  game.m_AskingServerForRoundActions = false;
  const int round = game.ShownRound();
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
  const fight::MatchManager* match = game.Match();
  // With the round counter at 4, round 3 is awaited: an answer for round 2 is logged and dropped,
  // while one for round 5 is logged and raised as a server error. Without a board, round 0 is
  // awaited.
  const int awaited = game.m_Simulator->m_SimBoard != nullptr ? game.m_Simulator->m_SimBoard->m_CurrentRound - 1 : 0;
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
  game.m_RoundActionsReceived = true;
  game.m_LastRandomSeeds.assign(response.m_RandomSeeds->begin(), response.m_RandomSeeds->begin() + 3);
  game.GetEngine().GetJournal().Info(GameManager::kChannel, "answer",
                                     {{"round", std::to_string(round)}, {"seeds", JoinSeeds(game.m_LastRandomSeeds)}});
  // The actions are copied into a shared object, so the simulator can hold on to them after the
  // response is gone.
  const bool applied = RunSimulator([&game, &response](Raid::Simulator& simulator) {
    simulator.ApplyServerRoundActions(std::make_shared<const Raid::ServerRoundActions>(*response.m_RoundActions),
                                      game.m_LastRandomSeeds);
  });
  // A refusal is not a throw: the step returns normally and leaves ERROR as the end state.
  // RunSimulator has handled a throw already, so only the refusal leads to a surrender here.
  if (applied && game.m_Simulator->m_SimResult.m_EndState == Raid::EndState::ERROR) {
    GameUtils::GameLog::LogError(std::string("[GameManager] The simulator refused the round actions of player ") +
                                     (game.m_Simulator->m_SimResult.m_Player1Error ? "1" : "2"),
                                 true);
    game.Surrender();
  }
}

}  // namespace fight
