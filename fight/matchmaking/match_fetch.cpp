// The match manager's fetch of a found online match and the check that the
// opponent is there until the match starts.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "content/lookup/game_data_lookup.h"
#include "core/errors/gameplay_server_error.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/slots/popups.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/matchmaking/match_manager.h"
#include "model/fight/match_models.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/replies/vorn_response.h"
#include "net/cloud/cloud_auth_service.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/cloud_user.h"
#include "net/cloud/database_manager.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/session_managers.h"
#include "sim/match/replay.h"
#include "sim/records/match_data.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using MatchReply = Model::VornResponse<Model::MatchResponse>;
using Plain = Model::VornResponse<>;

// Null without a database, and possibly null with one, so callers test the result. The pointer is
// borrowed from the database and is fetched anew after each wait instead of being held across it.
const Model::PlayerNotificationInstanceData* Notification(const net::DatabaseManager* database) {
  return database != nullptr ? database->m_Notification() : nullptr;
}

// An empty match id counts as no match, just like a missing one. That is how a withdrawn match is
// recognised.
bool NotificationHasMatch(const net::DatabaseManager* database) {
  const Model::PlayerNotificationInstanceData* notification = Notification(database);
  return notification != nullptr && notification->m_MatchId && !notification->m_MatchId->empty();
}

// A fetch that fails so is not tried again: the error popup offers no retry.
bool FetchEnds(BackendResponseCode code, int tries) {
  // With tries at 1 a failure still offers a retry, which calls GetMatch with 0. A failure at 0
  // ends the fetch. INVALID_MATCH_ACTIONS ends it whatever number is left.
  return code == BackendResponseCode::INVALID_MATCH_ACTIONS || tries < 1;
}

// Empty when there is no auth service or nobody is signed in.
std::string SignedInCloudUser() {
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  return user != nullptr ? user->GetUserId() : std::string();
}

}  // namespace

// An empty result means the match can be played. The configuration is checked first, then the
// raid, then the map, and the first failure gives the reason. A missing id is looked up as an
// empty string and so takes the same path as an unknown one.
std::string MatchManager::UnplayableReason(const Raid::MatchData& match) {
  if (!match.m_SimConfig) return "The fetched match has no simulation configuration";
  const Raid::SimConfig& config = *match.m_SimConfig;
  const GameDataLookup& data = GameUtils::GameData();
  const std::string raid = config.m_RaidDefId.value_or(std::string());
  const std::string map = config.m_MapId.value_or(std::string());
  try {
    // Only the throw matters here; the raid that is found is not used.
    data.GetRaidById(raid);
  } catch (const std::exception&) {
    return "The fetched match names a raid that is not loaded: " + raid;
  }
  try {
    data.GetMapById(map);
  } catch (const std::exception&) {
    return "The fetched match names a map that is not loaded: " + map;
  }
  return std::string();
}

// Asking again for a match that was given up takes the mark back at once, before any answer
// arrives. A mark for another match stays.
void MatchManager::GetMatch(const std::string& matchDate, const std::string& matchId, int tries) {
  GetEngine().GetJournal().Info(kChannel, "match found", {{"tries", std::to_string(tries)}});
  if (m_GaveUpMatchId == matchId) m_GaveUpMatchId.clear();
  engine::StartTask(*this, FetchMatch(matchDate, matchId, tries));
}

// The strings are taken by value because the coroutine outlives the caller's arguments: references
// could dangle after the first co_await.
engine::Task MatchManager::FetchMatch(std::string matchDate, std::string matchId, int tries) {
  auto call = net::RestClientHelper::Get<MatchReply>("matches/current", nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(call));
  // A match withdrawn meanwhile: the answer is stale.
  if (!NotificationHasMatch(ui::kit::Seated(m_Database))) co_return;
  // Closed before the answer is judged, so a failed fetch takes the search popup down as well as a
  // successful one.
  CloseSearchPopup();
  // Each retry has one try less, 20 then 19. The ids are copied and the call is bound to the
  // manager's life, as the player may press retry long after this task has ended.
  const auto retry = engine::WhileAlive(
      *this, [matchDate, matchId, tries](MatchManager& manager) { manager.GetMatch(matchDate, matchId, tries - 1); });
  // An empty answer does not end here. It falls through to the usability check below and is
  // reported as INTERNAL_ERROR.
  if (reply.envelope == nullptr && !reply.emptyAnswer) {
    // No usable answer came at all.
    FetchFailed(matchId, reply.code, tries, retry);
    co_return;
  }
  const Model::MatchResponse* match = reply.Success();
  // Three seeds are the minimum because the copy into m_FirstSeed below indexes them without a
  // further check.
  const bool usable = match != nullptr && match->m_MatchData && match->m_Replay && match->m_Replay->m_Seeds &&
                      match->m_Replay->m_Seeds->size() >= 3;
  if (!usable) {
    const BackendResponseCode code =
        reply.envelope != nullptr ? reply.envelope->code : BackendResponseCode::INTERNAL_ERROR;
    GameUtils::GameLog::LogError("Failed GetMatch: " + std::to_string(static_cast<int>(code)), true);
    // A success without the match's data or seeds is no match either.
    const BackendResponseCode failure =
        code == BackendResponseCode::SUCCESS ? BackendResponseCode::INTERNAL_ERROR : code;
    FetchFailed(matchId, failure, tries, retry);
    co_return;
  }
  // Checked before any member is written, so a refused match leaves no data of its own behind.
  if (const std::string reason = UnplayableReason(*match->m_MatchData); !reason.empty()) {
    // Nothing of it is kept: the search ends with the error popup.
    RefuseStart(reason);
    MatchEnd();
    // Set after MatchEnd, so the mark holds whatever MatchEnd resets.
    m_GaveUpMatchId = matchId;
    co_return;
  }
  // The match belongs to the reply, which dies with this coroutine, so the manager keeps its own
  // immutable copy.
  m_MatchData = std::make_shared<const Raid::MatchData>(*match->m_MatchData);
  m_MatchId = matchId;
  m_MatchDate = matchDate;
  const std::optional<Raid::PlayerInfo>& player1 = match->m_MatchData->m_Player1Info;
  // True only when player 1 has an id and it is the signed-in user's. In all other cases this
  // client is treated as the other side.
  m_Player1 = player1 && player1->m_Id && *player1->m_Id == SignedInCloudUser();
  // Only the leading seeds are kept: an answer with 4, 5, 6, 7 fills the three places with 4, 5,
  // 6.
  for (std::size_t i = 0; i < m_FirstSeed.size(); ++i) {
    m_FirstSeed[i] = (*match->m_Replay->m_Seeds)[i];
  }
  m_IsUsingLocalServer = false;
  m_IsReplaying = false;
  GetEngine().GetJournal().Info(kChannel, "match fetched", {{"player1", m_Player1 ? "true" : "false"}});
  if (Popups* popups = ui::kit::Seated(m_Confirmations)) popups->CloseReconnecting();
  const Model::PlayerNotificationInstanceData* notification = Notification(ui::kit::Seated(m_Database));
  const bool started = notification != nullptr && notification->IsMatchStarted();
  ui::PopupsManager* shown = ui::kit::Seated(m_Popups);
  // Against a player the popup waits for the other side to connect.
  if (!started && match->m_MatchData->m_AgainstPlayer && shown != nullptr) {
    shown->ShowPopupConfirmationOnlyText("POPUPS/TID_MATCH_FOUND", "POPUPS/TID_MATCH_CONNECTING", true);
    m_MatchFoundShown = true;
  }
  // Started even when the match has already begun. The loop then ends on its first pass and the
  // task goes straight to closing the confirmation popup.
  engine::StartTask(*this, CheckOpponent());
}

// The mark, the counter and the loading screen are settled before the error handler is called, so
// whatever reacts to the popup already sees the final state.
void MatchManager::FetchFailed(const std::string& matchId, BackendResponseCode code, int tries,
                               std::function<void()> retry) {
  if (FetchEnds(code, tries)) m_GaveUpMatchId = matchId;
  // A raid's queue put the loading screen up: the error and its retry must
  // not sit under it with input hard-blocked.
  ++m_FailedFetches;
  SetLoadingScreenActive(false);
  GameUtils::HandleGameplayServerError(code, std::move(retry), tries);
}

// Watches the notification every frame and asks the backend now and then. It ends when the match
// starts, is withdrawn, or is reported as not found.
engine::Task MatchManager::CheckOpponent() {
  // The first check comes after ten seconds, later ones three seconds apart. The three seconds run
  // from the start of a check and not from its answer, so a slow check can overlap the next.
  float countdown = 10.0f;
  // Shared with the checks, which may end after this task has ended.
  auto failed = std::make_shared<bool>(false);
  while (true) {
    const net::DatabaseManager* database = ui::kit::Seated(m_Database);
    const Model::PlayerNotificationInstanceData* notification = Notification(database);
    if (*failed || !NotificationHasMatch(database) || (notification != nullptr && notification->IsMatchStarted()))
      break;
    if (countdown <= 0.0f) {
      GetEngine().GetJournal().Info(kSearchChannel, "opponent check");
      engine::StartTask(*this, CheckOpponentOnce(failed));
      countdown = 3.0f;
    }
    co_await engine::NextFrame();
    countdown -= GetEngine().GetTime().Delta();
  }
  // This also closes the popup after a failed check, as long as the notification still names a
  // match. After a withdrawal the popup is left alone here.
  if (NotificationHasMatch(ui::kit::Seated(m_Database))) {
    if (Popups* popups = ui::kit::Seated(m_Confirmations)) popups->ClosePopupConfirmation();
  }
}

// Runs as a task of its own so that the loop keeps watching the notification while the call is
// under way. Holding the shared flag by value keeps it valid even if the loop has finished.
engine::Task MatchManager::CheckOpponentOnce(std::shared_ptr<bool> failed) {
  auto call = net::RestClientHelper::Post<Plain>("matches/current/check", nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  // Neither a failed call nor an empty answer says the match is gone.
  if (reply.envelope == nullptr || reply.envelope->IsSuccess()) co_return;
  // Only this code sets the flag, which ends the loop on its next pass. Other codes are logged and
  // the checks go on.
  if (reply.envelope->code == BackendResponseCode::MATCH_NOT_FOUND) {
    *failed = true;
    GameUtils::GameLog::LogError("Error checking if opponent is connected: Match not found", true);
  } else {
    GameUtils::GameLog::LogError(
        "Error checking if opponent is connected: " + std::to_string(static_cast<int>(reply.envelope->code)), true);
  }
}

}  // namespace fight
