// `MatchesApi`: the player's current online match: emotes, surrender, the
// check that the backend still agrees about the match, the rewards of the
// finished match, and the short task that enrols the player in the current
// tournament. Surrender, check and rewards settle the reconnecting popup and
// the soft input block themselves and retry through the shared gameplay
// error handling (an odd number of retries left retries at once, an even one
// asks the player, none left shows the last popup), so the fight client only
// starts them; INVALID_MATCH_ACTIONS never retries.
#pragma once

#include <functional>

#include "core/errors/backend_response_code.h"
#include "engine/core/task.h"
#include "model/fight/match_models.h"
#include "model/match/match_instance_data.h"
#include "model/replies/vorn_response.h"

namespace net {

class MatchesApi {
 public:
  using RewardsReply = Model::VornResponse<Model::ValidateResponse>;
  // The rewards answer, whatever its code; null for an empty answer.
  using RewardsDone = std::function<void(const RewardsReply*)>;

  // POST "matches/current/emotes"; every result is ignored.
  static void SendEmote(const Model::EmoteRequest& request);
  // POST "matches/current/surrender" with no body. Any answer lifts the soft
  // block and closes the reconnecting popup; a failure retries.
  static void Surrender(int retriesLeft);
  // POST "matches/current/check" with no body, unless the fight client is
  // posting a round's actions: then nothing is sent and its silent re-check
  // runs instead. Code 0 lifts the block and closes the reconnecting popup;
  // INVALID_MATCH_ACTIONS also closes the error popup and stops; another
  // code starts the silent re-check; a failure retries.
  static void CheckMatch(int retriesLeft);
  // GET "matches/current/rewards". An answer lifts the block, closes the
  // reconnecting popup and reaches `done` whatever its code (the fight
  // client compares the expected checksum and scores with `result`); a
  // failure retries with the same result and `done`.
  static void GetRewards(const Model::MatchInstanceData::MatchResult& result, RewardsDone done, int retriesLeft);
  // A task to start on the caller's component: POST
  // "tournaments/current/players" with the JSON body null, then `done`
  // with the answer's code (0 on success) or the failure code; the task
  // ends at its next step.
  static engine::Task JoinTournament(std::function<void(BackendResponseCode)> done);
};

}  // namespace net
