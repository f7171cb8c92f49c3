// `MatchManager`: the persistent holder of the current match, from a queue
// or a local start until the fight leaves the gameplay scene (`MatchEnd`):
// its data, id, first seeds, map and whether the local match server answers
// its rounds. It fills the session's match slot and the root's match place;
// the fight controller builds the match's simulator from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/links/match_side_links.h"
#include "fight/matchmaking/search_popups.h"
#include "model/json/untyped_json.h"
#include "net/rest/rest_outcome.h"
#include "platform/http/http.h"
#include "shell/root/match_control.h"
#include "sim/records/match_data.h"
#include "ui/kit/services.h"

namespace Raid {
class Simulator;
}

class MapDef;
class MemoryManager;
class Popups;
class RaidDef;

namespace engine {
class Engine;
}  // namespace engine

namespace net {
class DatabaseManager;
class MatchLink;
class ServerDataManager;
}  // namespace net

namespace shell {
class GameSceneManager;
class InputManager;
class PopupsControl;
}  // namespace shell

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace fight {

class FightControllerLinks;
class HeroPicker;

// What the match manager uses of the rest of the game, handed in where it
// is created (`MatchManagerServicesOf`).
struct MatchManagerServices : ui::kit::Services<MatchManagerServices> {
  // The session's match seat, which the manager fills while it lives.
  Slot<net::MatchLink>* m_Seat = nullptr;
  // The scenes, which load the match's gameplay scene.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
  // The assets of the first tutorial, loaded before it starts.
  ui::kit::Source<MemoryManager> m_Memory;
  // The input, blocked while a queue or join request runs.
  ui::kit::Source<shell::InputManager> m_Input;
  // The pre-match hero selection, closed or let play again by a queue's
  // answer.
  Slot<HeroPicker>* m_HeroPicker = nullptr;
  // The server configuration: the queue's time limit.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The player's notification document: the found match and its start.
  ui::kit::Source<net::DatabaseManager> m_Database;
  // The persistent UI's reconnecting and confirmation popups.
  Slot<Popups>* m_Confirmations = nullptr;
  // The searching-match, penalty and match-found popups.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The running fight, sent back to the menus by a withdrawn match.
  Slot<FightControllerLinks>* m_Fight = nullptr;
  // The persistent UI's loading screen, shown while a match loads.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // The shell's confirmation: a refused start, a queue's or a join's
  // error, a withdrawn match.
  ui::kit::Source<shell::PopupsControl> m_Prompts;
};

class MatchManager : public engine::Component,
                     public shell::MatchControl,
                     public MatchSideLinks,
                     public MatchManagerServices {
 public:
  static constexpr const char* kChannel = "fight";
  // The search's detail lines: each poke of the matchmaker and each check
  // of the opponent.
  static constexpr const char* kSearchChannel = "fight.search";

  explicit MatchManager(const MatchManagerServices& services = {}) : MatchManagerServices(services) {}
  MatchManager(const MatchManager&) = default;

  std::shared_ptr<const Raid::MatchData> m_MatchData;
  std::string m_MatchId;
  std::string m_MatchDate;
  bool m_Player1 = true;
  std::array<std::int32_t, 3> m_FirstSeed{};
  const MapDef* m_MapDef = nullptr;
  // The editor's default raid of a training-arena match; none here.
  const RaidDef* m_TrainingArena = nullptr;
  bool m_IsUsingLocalServer = true;
  bool m_IsReplaying = false;
  bool m_IsCancelling = false;
  bool m_Penalized = false;
  Raid::SimulationType m_LastQueueType = Raid::SimulationType::UNDEFINED;
  Raid::SimulationType m_SimulationType = Raid::SimulationType::UNDEFINED;
  // The searching-match popup while a search is shown.
  engine::Ref<MatchSearchPopup> m_FindMatchPopup;
  // The match-found popup was shown for the current match.
  bool m_MatchFoundShown = false;

  void OnCreate() override;
  void OnDestroyed() override;

  // ---- the session's match slot ----
  Raid::SimulationType GetSimulationType() const override { return m_SimulationType; }
  void SetSimulationType(Raid::SimulationType type) override { m_SimulationType = type; }
  bool IsCancelling() const override { return m_IsCancelling; }
  void SetCancelling(bool cancelling) override { m_IsCancelling = cancelling; }
  std::string GetMatchId() const override { return m_MatchId; }
  const Raid::MatchData* GetMatchData() const override { return m_MatchData.get(); }
  bool LocalIsPlayer1() const override { return m_Player1; }
  void QueueCancelled() override;
  void GetMatch(const std::string& matchDate, const std::string& matchId, int tries) override;
  bool GaveUpOn(const std::string& matchId) const override { return !matchId.empty() && matchId == m_GaveUpMatchId; }
  void LoadGameplay(const MapDef& map) override;

  // ---- online queues ----
  // Queues for PVP, FRIENDLY_PVP or TOURNAMENT; UNDEFINED cancels the
  // running search. Raids are refused (they have their own queues).
  engine::Task FindMatch(Raid::SimulationType type);
  void FindMatchHelper(Raid::SimulationType type);
  // The searching-match popup's cancel: leaves the queue, then pokes the
  // matchmaker once more. The popup stays until the backend confirms.
  engine::Task ClosePopupAndWaitServerConfirmation(Raid::SimulationType type);
  // The searching-match popup closes at once and is forgotten.
  void CloseSearchPopup();
  void WeeklyRaid();
  engine::Task EndlessRaid();

  // ---- local starts ----
  // A random server-ready raid of the type (a PVP one for SANDBOX), started
  // as below. Without one nothing starts: an error line and the error popup.
  void StartMatchUsingLocalServer(Raid::SimulationType type);
  // A sandbox (for a PVP raid) or raid match against a local opponent.
  void StartMatchUsingLocalServer(const RaidDef& raid);
  // With no raid the first tutorial after its assets are loaded; else a
  // training-ground match of the raid with the tutorial line-ups.
  void StartTrainingGroundMatch(const RaidDef* raid) override;
  // No raid: the editor's training arena (none here: an error line).
  void StartTrainingArenaMatch(const RaidDef* raid);
  // The first tutorial raid the account has not completed; nothing when
  // every tutorial is completed.
  void StartNextTutorialMatch() override;
  engine::Task LoadFirstTutorial();
  engine::Task FriendlyPVP(std::string code) override;

  // ---- the fight's end of it ----
  // A new simulator of the match, seen from player 1 when m_Player1 is set,
  // recording its replay. Null without match data.
  std::shared_ptr<Raid::Simulator> CreateSimulator() const;
  void MatchEnd();
  void ResetUserState() { m_IsCancelling = false; }
  bool IsUsingLocalServer() const { return m_IsUsingLocalServer; }
  bool StartReplaying() const { return m_IsReplaying; }

  // The tutorial index of the account's flags: 0 to 4, or -1 when every
  // tutorial is completed.
  static int NextTutorialIndex(std::int32_t accountFlags);

 private:
  // The common end of every local start; false (nothing started) when the
  // match data has no simulation configuration or the raid no map.
  bool StartLocal(Raid::MatchData match, const RaidDef& raid);
  // Shows the error popup, with the loading screen off so that the player
  // can read and close it.
  void RefuseStart(const std::string& reason);
  // Through the persistent UI layer; nothing without it.
  void SetLoadingScreenActive(bool active);
  // Why a fetched match cannot be played here (its raid or map is not
  // loaded, or it has no simulation configuration); empty when it can.
  static std::string UnplayableReason(const Raid::MatchData& match);
  // A fetch of the found match that failed with this code: the match is
  // given up once the error offers no retry, the loading screen goes down
  // so that the error and its retry are not covered, and the error shows.
  void FetchFailed(const std::string& matchId, BackendResponseCode code, int tries, std::function<void()> retry);
  // POST "matches/queue/{type}" (cancel for UNDEFINED) with input blocked;
  // the answer's code and error.
  engine::Task QueueRequest(Raid::SimulationType type, BackendResponseCode& code, std::string& idOut,
                            Model::UntypedJson& error);
  engine::Task RaidQueue(Raid::SimulationType type);
  void ShowQueueError(const char* titleId, BackendResponseCode code);
  // Checks the opponent, 10 s after the data and every 3 s, until the
  // match starts, is withdrawn or the backend no longer knows it.
  engine::Task CheckOpponent();
  // One check that the opponent is connected; `failed` is set when the
  // backend no longer knows the match.
  engine::Task CheckOpponentOnce(std::shared_ptr<bool> failed);
  // The fetch of the found match, a task of the manager.
  engine::Task FetchMatch(std::string matchDate, std::string matchId, int tries);
  // The searching-match popup of a search that was queued: its pokes, the
  // friendly match's code and its cancel.
  void ShowSearch(Raid::SimulationType type, const std::string& code);
  // The matchmaker is poked for a PVP or TOURNAMENT search; a poke that
  // fails ends the search it was sent for.
  void Poke(Raid::SimulationType type);
  engine::Task WatchPoke(net::BackendCall<platform::HttpResponse> call, int search, std::string queue);
  // The matchmaker failed with `code`: the search ends as the server's
  // failure, the popup telling it, and the queue is left.
  void EndFailedSearch(BackendResponseCode code);
  // A search past the queue's time limit that the backend has not ended
  // (its pokes never reached a matchmaker that pairs): the client ends it
  // as the backend would, the popup telling the time limit and the queue
  // left.
  void EndOverdueSearch();

  // Seconds of the search shown now, counted by its pokes.
  int m_SearchSeconds = 0;
  // Counts the searches shown, so that a poke's late answer is matched to
  // the search it was sent for.
  int m_SearchNumber = 0;

  // The last fetched match that was not kept; empty while none.
  std::string m_GaveUpMatchId;
  // Fetches of a found match that failed. A raid is found while its queue
  // request is answered, so the match's notification, its fetch and the
  // fetch's error can all come before the queue's answer: that answer then
  // leaves the loading screen down instead of covering the error.
  int m_FailedFetches = 0;
};

// The match manager of the current engine's persistent root; null when none.
MatchManager* CurrentMatchManager();
// The manager's services as the engine's managers and seats answer them
// (`register_match_manager.cpp`), for the persistent root's manager and
// the tests' own.
MatchManagerServices MatchManagerServicesOf(engine::Engine& engine);

}  // namespace fight
