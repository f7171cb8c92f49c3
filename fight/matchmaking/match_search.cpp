// The match manager's searching-match popup: shown for a queued search,
// poking the matchmaker, cancelled by the player, stopped by the backend
// (the queue ended, or a found match was withdrawn) or by a failed poke, or
// closed once the match is found.
#include "core/errors/backend_response_code.h"
#include "core/log/game_log.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/links/fight_controller_links.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/matchmaking/search_popups.h"
#include "model/server/server_config_data.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/input/input_manager.h"
#include "shell/root/popups_control.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using Raid::SimulationType;

// The interval of the matchmaker's pokes; a friendly search waits for the
// other player without any.
constexpr int kPokeSeconds = 5;

// The queue's time limit of the server configuration; 0 when none is set.
int QueueSeconds(const net::ServerDataManager* server) {
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  return config != nullptr ? config->m_QueuePVPTime : 0;
}

}  // namespace

namespace {

// The player's cancel, run by the popup: it waits for the match manager's
// cancel and its last poke.
engine::Task CancelSearch(engine::Ref<MatchManager> manager, SimulationType type) {
  MatchManager* running = manager.Get();
  if (running == nullptr) co_return;
  const engine::TaskHandle cancel = engine::StartTask(*running, running->ClosePopupAndWaitServerConfirmation(type));
  co_await engine::Until([&cancel] { return cancel.IsDone(); });
}

}  // namespace

void MatchManager::ShowSearch(SimulationType type, const std::string& code) {
  using Search = MatchSearchPopup::MatchSearchType;
  const bool friendly = type == SimulationType::FRIENDLY_PVP;
  const Search search = type == SimulationType::TOURNAMENT ? Search::TOURNAMENT
                        : friendly                         ? Search::FRIENDLY_MATCH
                                                           : Search::PVP;
  std::function<void()> poke;
  m_SearchSeconds = 0;
  ++m_SearchNumber;
  if (!friendly) {
    poke = engine::WhileAlive(*this, [type](MatchManager& manager) {
      manager.m_SearchSeconds += kPokeSeconds;
      // The backend ends a queue at its time limit; one it has not ended a
      // poke later is ended here, so that the player is not left waiting.
      const int limit = QueueSeconds(ui::kit::Seated(manager.m_ServerData));
      if (limit > 0 && manager.m_SearchSeconds >= limit + kPokeSeconds) {
        manager.EndOverdueSearch();
        return;
      }
      manager.Poke(type);
    });
  }
  // The popup's cancel hands back the task it waits for, so it holds the
  // manager itself (WhileAlive gives back nothing) and does nothing once
  // the manager is gone.
  m_FindMatchPopup = fight::ShowPopupFindMatch(
      ui::kit::Seated(m_Popups), search,
      [self = engine::Ref<MatchManager>(this), type] { return CancelSearch(self, type); }, friendly ? 0 : kPokeSeconds,
      std::move(poke), friendly ? std::optional<std::string>(code) : std::nullopt);
}

void MatchManager::Poke(SimulationType type) {
  if (type != SimulationType::TOURNAMENT && type != SimulationType::PVP) return;
  const bool tournament = type == SimulationType::TOURNAMENT;
  const char* queue = tournament ? "TOURNAMENT" : "PVP";
  GetEngine().GetJournal().Info(kSearchChannel, "poke", {{"type", queue}});
  engine::StartTask(*this, WatchPoke(tournament ? net::RestClientHelper::TriggerTournamentMatchmaking()
                                                : net::RestClientHelper::TriggerPvpMatchmaking(),
                                     m_SearchNumber, queue));
}

engine::Task MatchManager::WatchPoke(net::BackendCall<platform::HttpResponse> call, int search, std::string queue) {
  const net::BackendCall<platform::HttpResponse> done = co_await engine::Await(std::move(call));
  const net::RestOutcome<platform::HttpResponse>* outcome = done.Value();
  if (outcome != nullptr && outcome->succeeded) co_return;
  const BackendResponseCode code = outcome != nullptr ? outcome->code : BackendResponseCode::INTERNAL_ERROR;
  GetEngine().GetJournal().Warning(kSearchChannel, "poke failed",
                                   {{"type", queue},
                                    {"code", BackendResponseCodeName(code)},
                                    {"status", std::to_string(outcome != nullptr ? outcome->status : 0)}});
  // The poke of a search that has ended, or the last one of the player's
  // cancel, changes nothing more.
  if (search != m_SearchNumber || m_IsCancelling) co_return;
  EndFailedSearch(code);
}

void MatchManager::EndFailedSearch(BackendResponseCode code) {
  MatchSearchPopup* popup = m_FindMatchPopup.Get();
  if (popup == nullptr) return;
  // A matchmaker that fails pairs nobody: the search ends now, the popup
  // saying why, rather than running to the queue's time limit as if
  // nobody had been found.
  popup->StopByFailure(code);
  m_FindMatchPopup = {};
  engine::StartTask(*this, FindMatch(SimulationType::UNDEFINED));
}

void MatchManager::EndOverdueSearch() {
  GetEngine().GetJournal().Info(kSearchChannel, "search overdue", {{"seconds", std::to_string(m_SearchSeconds)}});
  // The popup shows the end of the search and lets the player close it, as
  // when the backend stops the queue at its limit.
  if (MatchSearchPopup* popup = m_FindMatchPopup.Get()) popup->StopByServer();
  m_FindMatchPopup = {};
  // The backend forgets the queue; its notification then ends the search.
  engine::StartTask(*this, FindMatch(SimulationType::UNDEFINED));
}

engine::Task MatchManager::ClosePopupAndWaitServerConfirmation(SimulationType type) {
  co_await FindMatch(SimulationType::UNDEFINED);
  Poke(type);
  // A refused cancel leaves the search running (the error popup says why).
  if (m_LastQueueType != SimulationType::UNDEFINED) {
    if (MatchSearchPopup* popup = m_FindMatchPopup.Get()) popup->CancelRefused();
  }
}

void MatchManager::CloseSearchPopup() {
  if (MatchSearchPopup* popup = m_FindMatchPopup.Get()) popup->HardClosePopup();
  m_FindMatchPopup = {};
}

void MatchManager::QueueCancelled() {
  GameUtils::GameLog::Log("QueueCancelled: the queue was cancelled");
  GetEngine().GetJournal().Info(kChannel, "queue cancelled", {{"cancelling", m_IsCancelling ? "true" : "false"}});
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (m_MatchId.empty()) {
    if (m_IsCancelling) {
      CloseSearchPopup();
      if (popups != nullptr) popups->ClosePopupConfirmation();
    } else if (MatchSearchPopup* popup = m_FindMatchPopup.Get()) {
      // The player reads the end of the search and closes the popup.
      popup->StopByServer();
      m_FindMatchPopup = {};
    }
  } else if (m_MatchFoundShown && popups != nullptr && popups->IsPopupShown(ui::PopupKind::CONFIRMATION)) {
    // The match found was withdrawn before it started.
    popups->ClosePopupConfirmation();
    CloseSearchPopup();
    if (shell::PopupsControl* control = ui::kit::Seated(m_Prompts)) {
      control->ShowConfirmation(
          {"POPUPS/TID_TEXT_ERROR", "POPUPS/TID_OPPONENT_COULDNT_JOIN", "POPUPS/TID_TEXT_ACCEPT", "", nullptr, nullptr},
          false);
    }
  }
  MatchEnd();
  m_IsCancelling = false;
  m_SimulationType = SimulationType::UNDEFINED;
  if (GameUtils::IsMenusSceneLoaded()) {
    // A raid's queue put the loading screen up for a match that now never
    // comes; the menus are left behind it with input hard-blocked otherwise.
    SetLoadingScreenActive(false);
    if (fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker)) picker->EnablePlayButton(true);
  } else if (GameUtils::IsGameplaySceneLoaded()) {
    // The fight's scene is there (perhaps still loading): it leaves.
    if (fight::FightControllerLinks* game = ui::kit::Seated(m_Fight)) game->ProcessBackToMenuCoroutine();
  }
  if (shell::InputManager* input = ui::kit::Seated(m_Input)) input->BlockInput(false);
}

}  // namespace fight
