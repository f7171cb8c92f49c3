/*
 * Keeps the latest request of a ranking board and decides when it has to be made again. The held
 * request's board is compared with an update time that comes from the server configuration through
 * the announced-time functions, so the comparison itself costs no request. AwaitLeaderboard covers
 * the time until the reply completes; showing the board or its error is left to the caller.
 */
#include "menus/rankings/leaderboard_request.h"

#include "menus/rankings/leaderboard_view.h"

#include "core/paths/endpoints.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/object.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"
#include "model/server/server_config_data.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/server_data_manager.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

const Model::ServerConfigData* ServerConfig(const net::ServerDataManager* server) {
  return server != nullptr ? server->GetServerConfigData() : nullptr;
}

}  // namespace

bool LeaderboardRequest::NeedsRankingRequest(std::int64_t announcedUpdate) const {
  if (!task_) return true;
  // A running request answers false whatever time is announced, so a newer announcement counts
  // only once that request has finished.
  if (task_->IsPending()) return false;
  const RankingReply* reply = task_->Value();
  if (reply == nullptr || !reply->IsSuccess() || !reply->payload) return true;
  // Tests for a different time, not a later one: with a board of time 500 held, an announced 500
  // reuses it, while 600 or 0 (no configuration) asks again.
  return reply->payload->m_UpdatedTime != announcedUpdate;
}

engine::AsyncResult<RankingReply> LeaderboardRequest::Request(std::int64_t announcedUpdate) {
  if (NeedsRankingRequest(announcedUpdate)) task_ = net::RestClientHelper::GetAsync<RankingReply>(path_);
  // task_ is filled here in every case, because NeedsRankingRequest is true while it is empty.
  return *task_;
}

PvpLeaderboard::PvpLeaderboard(engine::Engine&) : LeaderboardRequest(std::string(GameUtils::Endpoints::RankingsPvp)) {}

TournamentLeaderboard::TournamentLeaderboard(engine::Engine&)
    : LeaderboardRequest(std::string(GameUtils::Endpoints::RankingsTournament)) {}

std::int64_t AnnouncedPvpRanking(const net::ServerDataManager* server) {
  const Model::ServerConfigData* config = ServerConfig(server);
  return config != nullptr ? config->m_LastPVPRanking : 0;
}

std::int64_t AnnouncedTournamentRanking(const net::ServerDataManager* server) {
  const Model::ServerConfigData* config = ServerConfig(server);
  return config != nullptr ? config->m_LastTournamentRanking : 0;
}

engine::Task AwaitLeaderboard(engine::AsyncResult<RankingReply> reply, const LeaderboardRefs& board) {
  if (!reply.IsPending()) co_return;
  ShowLeaderboardLoading(board);
  // `reply` is a by-value parameter and so lives in the coroutine's frame, which keeps the
  // lambda's reference valid across the wait. The loading text stays up afterwards; hiding it is
  // the caller's part.
  co_await engine::Until([&reply] { return !reply.IsPending(); });
}

std::string LastUpdateText(std::int64_t updatedTimeMs) {
  // Held in the device's local time, written in the culture's default form.
  return GameUtils::GetTranslation("INFO/TID_LAST_UPDATE") + " " +
         engine::FormatDate(TolkDate(updatedTimeMs, true).m_Date.Civil());
}

}  // namespace menus
