/*
 * Takes a finished fight from its result back to the menus or the treasure room. OnRaidEnded acts
 * once and splits the way: a local match runs LocalMatchEnd, with TutorialFlag beside it after a
 * won training match, while an online match asks the backend for rewards and continues in
 * OnRewards. The waiting is done in tasks started on the game controller, which share their state
 * through its flags: LocalMatchEnd waits for m_TutorialFlagDone, and m_LeavingMatch marks that the
 * way out has begun. A surrender does not end the match here but is handed to the simulator as a
 * request.
 */
#include "fight/controller/match_end.h"

#include <optional>
#include <string>
#include <vector>

#include "content/defs/mission_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/errors/gameplay_server_error.h"
#include "core/log/game_log.h"
#include "core/slots/input_control.h"
#include "core/slots/server_clock.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/controller/combat_results_panel.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/match_end_popup.h"
#include "fight/links/fight_playback_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/matchmaking/online_rewards.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/fight_options.h"
#include "model/json/enum_names.h"
#include "model/match/match_instance_data.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "model/profile/tutorial_flag.h"
#include "net/endpoints/matches_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using Model::AccountFlag;
using Model::TutorialStep;

// A state without a known name is written as UNDEFINED, so the journal entry always has text.
std::string EndStateName(Raid::EndState state) {
  return std::string(Model::Json::EnumName(state).value_or("UNDEFINED"));
}

constexpr int kRequestTries = 20;

std::int64_t ServerNowSeconds(const ControllerServices& services) {
  const ServerClock* clock = ui::kit::Seated(services.m_ServerClock);
  // Whole seconds, with the remainder dropped: 1999 milliseconds give 1. Without a clock the
  // result is 0.
  return clock != nullptr ? clock->GetCurrentEpochTimeMilliSeconds() / 1000 : 0;
}

}  // namespace

void MatchEnd::OnRaidEnded() {
  // The flag makes repeated calls harmless no-ops. A call that comes without a simulator returns
  // before setting it, so a later call can still run the end.
  if (game_->m_RaidEnded || game_->m_Simulator == nullptr) return;
  game_->m_RaidEnded = true;
  game_->StopTimerCoroutine();
  // The queued replay data is moved into its arrays before onMatchEnd below receives the
  // simulator.
  if (game_->m_Simulator->m_ReplayFull) game_->m_Simulator->m_ReplayFull->FillArraysFromQueues();
  const Raid::Simulator::SimulationResult& result = game_->m_Simulator->m_SimResult;
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "end", {{"state", EndStateName(result.m_EndState)}});
  if (const FightOptions* options = services_->m_Options; options != nullptr && options->onMatchEnd) {
    options->onMatchEnd(*game_->m_Simulator);
  }
  const fight::MatchManager* match = game_->Match();
  // A missing match manager is treated like the local server: no rewards are asked for, and the
  // end is played out locally.
  if (match == nullptr || match->m_IsUsingLocalServer) {
    // VICTORY alone is not enough; the local side must also be the one that won.
    const bool won = result.m_EndState == Raid::EndState::VICTORY && result.m_LocalSideWon;
    if (game_->m_Simulator->Config().IsAnyTraining() && won) {
      // This must come before LocalMatchEnd is started: SendTutorialFlag sets m_TutorialFlagDone
      // to false, and that task would otherwise find an old value and not wait for the answer.
      SendTutorialFlag(20);
    } else {
      // With no flag to send, the mark is set at once, so the wait in LocalMatchEnd ends
      // immediately, for example after a lost training match.
      game_->m_TutorialFlagDone = true;
    }
    engine::StartTask(*game_, LocalMatchEnd());
    return;
  }
  Model::MatchInstanceData::MatchResult played;
  played.m_EndState = result.m_EndState;
  played.m_Player1 = game_->m_Simulator->m_SimBoard->m_Player1;
  played.m_Checksum = game_->m_Simulator->GetChecksum();
  // The rewards call retries by itself and hands its answer only to a
  // callback, which does nothing once the game is gone.
  net::MatchesApi::GetRewards(
      played,
      engine::WhileAlive(*game_,
                         [](GameManager& game, const Model::VornResponse<Model::ValidateResponse>* reply) {
                           // The part is reached again through the live game rather than by
                           // capturing this, so the callback depends on nothing but the object
                           // that WhileAlive watches.
                           game.End().OnRewards(reply);
                         }),
      50);
}

void MatchEnd::OnRewards(const Model::VornResponse<Model::ValidateResponse>* reply) {
  // No reply, a failed reply and a success without payload are treated alike: no rewards are
  // applied, no popup is shown, and the player goes straight back to the menus.
  if (reply == nullptr || !reply->IsSuccess() || !reply->payload) {
    game_->GetEngine().GetJournal().Info(GameManager::kChannel, "rewards", {{"answer", "unsuccessful"}});
    engine::StartTask(*game_, BackToMenus());
    return;
  }
  const Model::ValidateResponse& answer = *reply->payload;
  // The rewards are applied before the end task starts, so the results panel and the popup come
  // after that and only present the answer.
  fight::ApplyOnlineRewards(answer, game_->m_Simulator->Config().m_SimulationType, services_->m_Rewards);
  const std::string scores =
      std::to_string(answer.m_ScorePlayer1Expected) + "," + std::to_string(answer.m_ScorePlayer2Expected);
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "rewards",
                                       {{"result", std::to_string(static_cast<int>(answer.m_MatchResult))},
                                        {"checksum", std::to_string(answer.m_ChecksumExpected)},
                                        {"scores", scores}});
  // RunEndOfMatch takes the answer by value and so keeps its own copy. It runs on over many frames
  // after this callback has returned, when the reply behind the pointer may no longer exist.
  engine::StartTask(*game_, RunEndOfMatch(answer));
}

void MatchEnd::HideVictoryDefeatCanvas() {
  const fight::MapSetupHandler* map = game_->m_MapSetupHandler.Get();
  if (engine::Object* canvas = map != nullptr ? map->m_CanvasVictoryDefeat.Get() : nullptr) canvas->SetActive(false);
}

engine::Task MatchEnd::RunEndOfMatch(Model::ValidateResponse answer) {
  HideVictoryDefeatCanvas();
  const Raid::SimConfig& config = game_->m_Simulator->Config();
  // The type and the training mark are copied before the first wait, so the popup steps further
  // down do not read the simulator's config again.
  const Raid::SimulationType type = config.m_SimulationType;
  const bool training = config.IsAnyTraining();
  if (config.IsOnlinePvP() || config.IsPvE()) {
    // Input is released before the panel opens, because the wait inside ShowCombatResults lasts
    // until the panel is closed.
    if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
    co_await ShowCombatResults(answer.m_MatchResult, config.IsOnlinePvP());
  }
  // Released here as well for the match types that skip the results panel, since the popup also
  // has to be closed by a press.
  if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->ShowCombatLog(false);
  // A won training match rewards its mission's chest, whatever the answer
  // holds.
  const Model::MatchReward reward = training && answer.m_MatchResult == Raid::MatchResult::VICTORY
                                        ? MissionReward()
                                        : answer.m_Reward.value_or(Model::MatchReward());
  co_await EndOfMatchPopup(answer.m_PlayerOutcome, reward, answer.m_MatchResult, type, false);
  co_await BackToMenus();
}

engine::Task MatchEnd::ShowCombatResults(Raid::MatchResult result, bool betweenPlayers) {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  const fight::FoundCombatResultsPanel results =
      screen != nullptr ? fight::FindCombatResultsPanel(screen->GetObject()) : fight::FoundCombatResultsPanel{};
  fight::CombatResultsPanel* panel = results.Get();
  // Without a screen or a panel this step ends at once, and RunEndOfMatch goes on to the popup.
  if (panel == nullptr) co_return;
  panel->Open(result, betweenPlayers);
  // The panel is looked up anew at each check, because it may disappear between frames. A panel
  // that is gone counts as closed, so the waits below cannot hang on it.
  const auto open = [&results] {
    const fight::CombatResultsPanel* shown = results.Get();
    return shown != nullptr && shown->IsOpen();
  };
  // Autoplay plays the player's side to the end: it presses continue a
  // frame after the panel shows, and again while it stays open.
  while (game_->m_Autoplay && open()) {
    co_await engine::NextFrame();
    // A frame has passed since the loop's own check, so the panel is fetched and tested again
    // before it is pressed.
    fight::CombatResultsPanel* shown = results.Get();
    if (shown == nullptr || !shown->IsOpen()) break;
    game_->GetEngine().GetJournal().Info("client", "autoplay tap " + shown->ContinuePath());
    shown->ClickToContinue();
  }
  // Without autoplay this is the whole wait. If autoplay is switched off while the panel is open,
  // the loop above ends and the player's own press is awaited here.
  co_await engine::Until([&open] { return !open(); });
}

// Builds a reward with a single chest from the first mission that uses the current raid; later
// missions with the same raid are ignored. Without a raid definition or a matching mission the
// reward stays empty.
Model::MatchReward MatchEnd::MissionReward() const {
  Model::MatchReward reward;
  if (game_->m_RaidDef == nullptr) return reward;
  for (const MissionDef* mission : GameUtils::GameData().GetAllMissions()) {
    if (mission == nullptr || mission->m_RaidDef != game_->m_RaidDef->m_Id) continue;
    Model::PlayerChest chest;
    chest.m_ChestId = mission->m_Reward;
    reward.m_Chests = std::vector<Model::PlayerChest>{chest};
    break;
  }
  return reward;
}

// The outcome and reward are taken by value, so they outlive the caller's copies while this task
// waits. It returns only when the popup is gone or no longer showing, which lets callers leave the
// scene right after it.
engine::Task MatchEnd::EndOfMatchPopup(std::optional<Model::PlayerOutcome> outcome, Model::MatchReward reward,
                                       Raid::MatchResult result, Raid::SimulationType type, bool tutorial) {
  if (game_->m_Simulator == nullptr) co_return;
  // The reward's chests are drawn by the popup: their assets come first.
  shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
  if (MemoryManager* memory = root != nullptr ? root->m_MemoryManager.Get() : nullptr) {
    // The list stays unset when the reward has no chest list, which differs from a list that is
    // present but empty. A chest without an id adds an empty string, so the list keeps one entry
    // per chest.
    std::optional<std::vector<std::string>> chestIds;
    if (reward.m_Chests) {
      chestIds.emplace();
      for (const Model::PlayerChest& chest : *reward.m_Chests) chestIds->push_back(chest.m_ChestId.value_or(""));
    }
    co_await memory->LoadEndMatchReward(chestIds);
  }
  // The last tutorial's popup is the two-player one, though its raid is
  // fought against the environment.
  const ui::PopupKind kind =
      game_->m_Simulator->Config().IsPvE() && !tutorial ? ui::PopupKind::END_MATCH_PVE : ui::PopupKind::END_MATCH_PVP;
  fight::MatchEndPopup* shown =
      fight::ShowMatchEndPopup(ui::kit::Seated(services_->m_Popups), kind, outcome, reward, result, type);
  if (shown == nullptr) co_return;
  shown->SetTutorial(tutorial);
  // Held as a reference that can turn null, not as the raw pointer, because the popup may be
  // destroyed during the waits below.
  const engine::Ref<fight::MatchEndPopup> popup(shown);
  const auto showing = [&popup] {
    const fight::MatchEndPopup* open = popup.Get();
    return open != nullptr && open->IsShowing();
  };
  if (game_->m_Autoplay) {
    // Autoplay presses close a frame after the popup's buttons appear.
    co_await engine::Until([&popup, &showing] {
      const fight::MatchEndPopup* open = popup.Get();
      // The wait also ends when the popup closes before its buttons appear; otherwise it would
      // wait for buttons that never come.
      return !showing() || (open != nullptr && open->AreButtonsShown());
    });
    co_await engine::NextFrame();
    // The popup is checked again after the extra frame, since it may have been closed in the
    // meantime.
    if (fight::MatchEndPopup* open = popup.Get(); open != nullptr && open->IsShowing()) {
      game_->GetEngine().GetJournal().Info(
          "client", "autoplay tap " + ui::kit::PathOf(open->GetObject()) + "/" + open->CloseButtonPath());
      open->OnCloseButtonClicked();
    }
  }
  // Waits for the popup to close however that happens, by the player's press or by the autoplay
  // press above.
  co_await engine::Until([&showing] { return !showing(); });
}

void MatchEnd::SendTutorialFlag(int triesLeft) {
  // Cleared at each try, also when the error handling sends the flag again, so LocalMatchEnd keeps
  // waiting through the retries.
  game_->m_TutorialFlagDone = false;
  engine::StartTask(*game_, TutorialFlag(triesLeft));
}

engine::Task MatchEnd::TutorialFlag(int triesLeft) {
  const Model::PlayerData* current = GameUtils::GetPlayerData();
  // The step is fixed before the request goes out, and the switch further down uses this value,
  // because the account flags change in between. Without player data it counts as COMPLETED.
  const TutorialStep step = current != nullptr ? current->GetCurrentTutorialStep() : TutorialStep::COMPLETED;
  const std::optional<Model::TutorialPlayerFlagRequest> built = Model::TutorialFlagRequestFor(
      step, game_->m_Simulator->m_SimBoard->m_KillCountPlayer1, game_->GetEngine().GetDevice().batteryLevel);
  // No request for this step means there is nothing to wait for, so the mark is set and
  // LocalMatchEnd can go on.
  if (!built) {
    game_->m_TutorialFlagDone = true;
    co_return;
  }
  // Refers to the local optional, which lives in the task's frame, so it is still valid after the
  // wait for the reply.
  const Model::TutorialPlayerFlagRequest& request = *built;
  auto call = net::PlayerSelfApi::SetTutorialFlag(request);
  const auto reply = co_await net::Reply(std::move(call));
  // Neither an envelope nor an empty answer means that no answer came at all. The retry starts a
  // fresh TutorialFlag with one try less, 20 becoming 19, and this task ends.
  if (reply.envelope == nullptr && !reply.emptyAnswer) {
    // The call itself failed: the player may send it again.
    GameUtils::HandleGameplayServerError(
        reply.code,
        engine::WhileAlive(*game_, [triesLeft](GameManager& game) { game.End().SendTutorialFlag(triesLeft - 1); }),
        triesLeft);
    co_return;
  }
  const Model::TutorialPlayerFlagResponse* granted = reply.Success();
  if (granted == nullptr) {
    // Here an answer did arrive but grants nothing, so no retry callback is passed. Without an
    // envelope it was an empty answer, reported as INTERNAL_ERROR.
    GameUtils::HandleGameplayServerError(
        reply.envelope != nullptr ? reply.envelope->code : BackendResponseCode::INTERNAL_ERROR, nullptr, 0);
    co_return;
  }
  // Fetched again instead of using the pointer from the start, as the player's record may have
  // been replaced during the call.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) co_return;
  const Model::TutorialPlayerFlagResponse& answer = *granted;
  if (answer.deltaSkulls > 0) {
    // The time of the first skull is set only when the player had none, so this test has to run
    // before SetSkulls changes the count.
    if (player->m_SkullData.m_Skulls < 1) player->m_SkullData.m_FirstSkullTime = ServerNowSeconds(*services_);
    // The count wraps at 15: 14 skulls plus 3 make 17, which is stored as 2.
    player->SetSkulls((player->m_SkullData.m_Skulls + answer.deltaSkulls) % 15);
  }
  if (answer.deltaElo > 0) {
    player->m_MaxELO += answer.deltaElo;
    player->m_StatsSeason.m_PVPMaxTrophies += answer.deltaElo;
    player->SetELO(player->m_ELO + answer.deltaElo);
    // The quest is notified after the new trophy values are in place.
    player->NotifyQuestGoal(Raid::QuestType::MAX_ELO);
  }
  std::string chestIds;
  if (answer.chests) {
    for (const Model::PlayerChest& chest : *answer.chests) {
      player->AddChest(chest, false);
      // Each chest overwrites the id, so the last one remains and is what LocalMatchEnd shows in
      // the popup. The joined string is only for the journal: chests a and b give "a,b" there and
      // leave b as the id.
      game_->m_TutorialRewardChestId = chest.m_ChestId.value_or(std::string());
      if (!chestIds.empty()) chestIds += ",";
      chestIds += game_->m_TutorialRewardChestId;
    }
  }
  ++player->m_StatsSeason.m_PVPMatchesWon;
  if (request.tutorialCompleted) {
    for (AccountFlag flag : {AccountFlag::TUTO_01, AccountFlag::TUTO_02, AccountFlag::TUTO_03, AccountFlag::TUTO_04,
                             AccountFlag::TUTO_05, AccountFlag::TUTOS_COMPLETED}) {
      player->SetAccountFlag(flag, true);
    }
  }
  // The answer's player record is applied by the session when it
  // carries one; the steps below then act on it.
  if (answer.player) {
    shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
    if (net::BackendManager* backend = root != nullptr ? root->m_BackendManager.Get() : nullptr) {
      backend->SetPlayerData(std::make_shared<Model::PlayerData>(*answer.player), true);
      // SetPlayerData hands over a new record, so the old pointer is replaced here. The switch
      // must stay below this, or its flags would be set on the former record.
      player = GameUtils::GetPlayerData();
    }
  }
  switch (step) {
    case TutorialStep::TUTO_01:
      player->SetAccountFlag(AccountFlag::TUTO_01, true);
      player->m_ShowMenusChestTutorial = true;
      player->m_ShowTreasureRoomChestTutorial = true;
      if (answer.chests && !answer.chests->empty()) {
        shell::PersistentManagers* root = ui::kit::Seated(services_->m_Root);
        if (shell::TreasureRoomHelperManager* room =
                root != nullptr ? root->m_TreasureRoomHelperManager.Get() : nullptr) {
          room->SetTutorialChest(answer.chests->back());
        }
      }
      break;
    case TutorialStep::TUTO_02:
      player->SetAccountFlag(AccountFlag::TUTO_02, true);
      player->m_ShowMenusDialogueBeforeFrenzy = true;
      break;
    case TutorialStep::TUTO_03:
      player->SetAccountFlag(AccountFlag::TUTO_03, true);
      // The third step also sets the fourth's flag, and it opens the before-boss stage that the
      // fourth and fifth steps close.
      player->SetAccountFlag(AccountFlag::TUTO_04, true);
      player->m_ShowMenusDialogueBeforeBoss = true;
      break;
    case TutorialStep::TUTO_04:
      player->SetAccountFlag(AccountFlag::TUTO_04, true);
      player->m_ShowMenusDialogueBeforeBoss = false;
      player->m_ShowMenusArenaTutorial = true;
      break;
    case TutorialStep::TUTO_05:
      player->SetAccountFlag(AccountFlag::TUTO_05, true);
      // The third match's answer already set the fourth's flag, so
      // the before-boss stage ends here rather than never.
      player->m_ShowMenusDialogueBeforeBoss = false;
      player->m_ShowMenusArenaTutorial = true;
      player->EnqueueUnlockedHero("hero_0003");
      break;
    default:
      break;
  }
  game_->GetEngine().GetJournal().Info(
      GameManager::kChannel, "rewards",
      {{"chests", chestIds}, {"elo", std::to_string(answer.deltaElo)}, {"skulls", std::to_string(answer.deltaSkulls)}});
  // Set at the very end, because it releases LocalMatchEnd, which then reads the chest id and the
  // tutorial step changed above.
  game_->m_TutorialFlagDone = true;
}

engine::Task MatchEnd::LocalMatchEnd() {
  // Only training matches wait, whether won or lost; for a loss OnRaidEnded has already set the
  // mark.
  if (game_->m_Simulator->Config().IsAnyTraining())
    co_await engine::Until([this] { return game_->m_TutorialFlagDone; });
  const Raid::Simulator::SimulationResult& result = game_->m_Simulator->m_SimResult;
  const bool victory = result.m_EndState == Raid::EndState::VICTORY && result.m_LocalSideWon;
  HideVictoryDefeatCanvas();
  if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Read after the wait, so the flags set from the tutorial answer are already in the record. It
  // is read once, and both tests below use the same step even if the popup has been open for a
  // while.
  const TutorialStep step = player != nullptr ? player->GetCurrentTutorialStep() : TutorialStep::COMPLETED;
  if (victory && step == TutorialStep::TUTO_05) {
    // The last tutorial's popup, with the chest the tutorial gave.
    Model::MatchReward reward;
    // Without a kept chest id the popup still opens, but with an empty reward.
    if (game_->m_Simulator->Config().IsAnyTraining() && !game_->m_TutorialRewardChestId.empty()) {
      Model::PlayerChest chest;
      chest.m_ChestId = game_->m_TutorialRewardChestId;
      reward.m_Chests = std::vector<Model::PlayerChest>{chest};
    }
    // The local end has no player outcome from the backend, so none is passed. The last argument
    // marks the tutorial, which selects the two-player popup.
    co_await EndOfMatchPopup(std::nullopt, reward, Raid::MatchResult::VICTORY,
                             game_->m_Simulator->Config().m_SimulationType, true);
  }
  // Only a victory at this step leads to the treasure room; a defeat, or any other step, leads to
  // the menus.
  if (victory && step == TutorialStep::TUTO_02) {
    co_await BackToTreasureRoom();
  } else {
    co_await BackToMenus();
  }
}

void MatchEnd::ProcessBackToMenuCoroutine() {
  if (game_->m_LeavingMatch) return;
  // Set before the task starts, so a second request is stopped by the check above and cannot start
  // another way out.
  game_->m_LeavingMatch = true;
  // A set-up still running gives up, so the scene's load can end.
  if (!game_->m_GameplayLogicReady) game_->m_SetUpFailed = true;
  engine::StartTask(*game_, BackToMenus());
}

namespace {

// Null when either the persistent root or its scene manager is missing, so both cases are covered
// by one check at the caller.
shell::GameSceneManager* Scenes(const ControllerServices& services) {
  shell::PersistentManagers* root = ui::kit::Seated(services.m_Root);
  return root != nullptr ? root->m_GameScenesManager.Get() : nullptr;
}

// A scene load asked for while the gameplay scene still loads would be
// refused: the way out waits for that load to end.
engine::Task SceneLoadEnded(const ControllerServices* services) {
  const auto loaded = [services] {
    const shell::GameSceneManager* scenes = Scenes(*services);
    // A missing scene manager counts as loaded, so the wait ends; the callers then find no manager
    // and skip the load.
    return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
  };
  co_await engine::Until(loaded);
}

}  // namespace

engine::Task MatchEnd::BackToMenus() {
  // Set here too, because this task is also started from the reward and local ends, which do not
  // pass through ProcessBackToMenuCoroutine.
  game_->m_LeavingMatch = true;
  // The match is ended and input released before the wait, so neither is held up by a scene that
  // is still loading.
  if (fight::MatchManager* match = game_->Match()) match->MatchEnd();
  if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
  co_await SceneLoadEnded(services_);
  if (shell::GameSceneManager* scenes = Scenes(*services_))
    scenes->LoadMenusScene(true, shell::TreasureRoomMode::NORMAL);
}

engine::Task MatchEnd::BackToTreasureRoom() {
  game_->m_LeavingMatch = true;
  if (fight::MatchManager* match = game_->Match()) match->MatchEnd();
  if (shell::InputManager* input = ui::kit::Seated(services_->m_InputManager)) input->BlockInput(false);
  co_await SceneLoadEnded(services_);
  // Unlike the way to the menus, this load is itself awaited, so the task ends only when the load
  // task has finished.
  if (shell::GameSceneManager* scenes = Scenes(*services_)) co_await scenes->LoadTreasureRoomScene(false);
}

// Player numbers start at 1: the result is 2 while the second player is controlled and 1
// otherwise.
std::uint8_t MatchEnd::LocalSurrenderIndex() const { return game_->m_ControllingPlayer2 ? 2 : 1; }

void MatchEnd::Surrender() {
  // The mark is set in SurrenderTookPlace and not here, so on the online path it stays clear until
  // the backend's answer is reported.
  if (game_->m_Surrender) return;
  // Input is blocked before the request, so the player cannot go on playing while an online answer
  // is on its way.
  if (InputControl* input = ui::kit::Seated(services_->m_Input)) input->BlockInput(true);
  const fight::MatchManager* match = game_->Match();
  if (match != nullptr && !match->m_IsUsingLocalServer) {
    // The backend's answer comes back through the notification document,
    // which reports the surrender to SurrenderTookPlace.
    game_->GetEngine().GetJournal().Info(GameManager::kChannel, "surrender", {{"server", "online"}});
    net::MatchesApi::Surrender(kRequestTries);
    return;
  }
  // Without an online server there is no answer to wait for, so the surrender takes effect in the
  // same call.
  SurrenderTookPlace(LocalSurrenderIndex(), true);
}

void MatchEnd::SurrenderTookPlace(std::uint8_t surrenderIdx, bool local) {
  // Playback still queued is dropped before the simulator gets the request, so old steps are not
  // shown ahead of the surrender's outcome.
  if (fight::FightPlaybackLinks* playback = game_->FightPlayback()) playback->ClearVisualizationQueue();
  game_->m_Surrender = true;
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "surrender",
                                       {{"index", std::to_string(surrenderIdx)}, {"local", local ? "true" : "false"}});
  game_->RunSimulator([surrenderIdx](Raid::Simulator& simulator) { simulator.RequestSurrender(surrenderIdx); });
  // A local surrender has already blocked input in Surrender; one that is reported from outside
  // may not have passed through there, so it is blocked here.
  if (!local) {
    if (InputControl* input = ui::kit::Seated(services_->m_Input)) input->BlockInput(true);
  }
}

}  // namespace fight
