// The last request of a leaderboard (PvP or tournament), kept by the engine
// for the whole run and shared by every screen that shows that board: a
// running request is awaited, never doubled; a successful board is reused
// until the server configuration announces one with another update time; a
// failed one is asked again at the next showing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/async_result.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/replies/vorn_response.h"
#include "model/season/season_models.h"

namespace engine {
class Engine;
}  // namespace engine

namespace net {
class ServerDataManager;
}

namespace menus {

struct LeaderboardRefs;

using RankingReply = Model::VornResponse<Model::RankingResponse>;

class LeaderboardRequest {
 public:
  explicit LeaderboardRequest(std::string path) : path_(std::move(path)) {}

  // True with no request yet, after a failure or an answer without a
  // board, and when `announcedUpdate` differs from the board held; false
  // while one runs.
  bool NeedsRankingRequest(std::int64_t announcedUpdate) const;
  // The request to wait for: a new one when needed, else the one held.
  engine::AsyncResult<RankingReply> Request(std::int64_t announcedUpdate);

 private:
  std::string path_;
  std::optional<engine::AsyncResult<RankingReply>> task_;
};

// The PvP board ("rankings/PVP"), one per engine.
struct PvpLeaderboard : LeaderboardRequest {
  explicit PvpLeaderboard(engine::Engine&);
};

// The tournament board ("rankings/TOURNAMENT"), one per engine.
struct TournamentLeaderboard : LeaderboardRequest {
  explicit TournamentLeaderboard(engine::Engine&);
};

// The update times that `server`'s configuration announces; 0 without one.
std::int64_t AnnouncedPvpRanking(const net::ServerDataManager* server);
std::int64_t AnnouncedTournamentRanking(const net::ServerDataManager* server);

// Waits for `reply` to complete, showing the loading text in the board's
// warning box meanwhile.
engine::Task AwaitLeaderboard(engine::AsyncResult<RankingReply> reply, const LeaderboardRefs& board);

// "Last update" followed by the board's time, in the device's local time.
std::string LastUpdateText(std::int64_t updatedTimeMs);

}  // namespace menus
